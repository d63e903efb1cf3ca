#pragma once

#include <map>

#include "engine/effects/Effect.h"
#include "ui/kit/Kit.h"

namespace soulstride {

struct InventoryArgs;
struct ItemSO;

/// One line of the log. Gains of its item add up on it until it fades, a while after the last one.
class InventoryLogText final : public Component {
public:
    /// Seconds of real time.
    static constexpr float TIMER_MAX = 3.5f;

    explicit InventoryLogText(Text& text) : _text(text) {}

    void UpdateUI(int amount);

private:
    void OnDisabled() override { _amount = 0; }
    void Tick() override;

    Text& _text;
    int _amount = 0;
    float _timer = 0;
    Effect _showFeedbacks{"items/chip_in"};
    Effect _scaleFeedbacks{"punch"};
    Effect _fadeOutFeedbacks{"vanish"};
};

/// The running list of gained items over the world. It fills the column on its object, and keeps one line for each
/// item.
class InventoryLog final : public Component {
private:
    void OnCreated() override;
    void OnItemAdded(const InventoryArgs& gain);

    std::map<const ItemSO*, InventoryLogText*> _lines;
};

}  // namespace soulstride
