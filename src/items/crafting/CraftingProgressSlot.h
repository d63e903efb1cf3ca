#pragma once

#include "engine/effects/Effect.h"
#include "ui/kit/Kit.h"

namespace soulstride {

struct CraftingProcess;

/// The row of one job, of any kind: what it makes, how long that still takes, and the button that collects it, once.
class CraftingProgressSlot final : public Component {
public:
    /// Adds a row to a list, and takes over the job's callbacks.
    static CraftingProgressSlot& AddTo(Widget& list, CraftingProcess& process);

    explicit CraftingProgressSlot(CraftingProcess& process) : _process(&process) {}

    /// The job has been collected, and is gone.
    Event<> onCollect;

    void UpdateUI();
    void PlayOnCreateFeedbacks() { PlayEffect("workshop/job_started", GetObject()); }

private:
    void Build(Widget& row);
    void BuildOutputs(Widget& parent) const;
    void UpdateTimerUI();
    void OnProcessFinished();
    void OnCollectButtonClick();

    /// Null once collected.
    CraftingProcess* _process;
    Button* _collectButton = nullptr;
    Text* _hammerXpUI = nullptr;
    Kit::LabeledBar _timeUI;
    Effect _onCollectFeedbacks{"workshop/job_collected"};
};

}  // namespace soulstride
