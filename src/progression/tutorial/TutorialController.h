#pragma once

#include <map>
#include <optional>

#include "engine/scene/Component.h"
#include "progression/tutorial/TutorialType.h"

namespace soulstride {

class Record;
class Widget;

/// Remembers which tutorial figures have had their say, and holds what they share: the skip button and a panel that
/// blocks the top bar.
class TutorialController final : public Component, public Single<TutorialController> {
public:
    struct SaveData {
        std::map<TutorialType, bool> flags;

        void Members(Record& record);
    };

    Event<> onSkipTutorialButtonClick;

    /// From the load on.
    bool IsInitialized() const { return _isInitialized; }
    bool IsFigureTalking() const;
    bool HasShown(TutorialType tutorialType) const;
    void SetHasShownFlag(TutorialType tutorialType);
    /// The figures appear again; the hints don't.
    void ResetTutorials();
    void SetSkipTutorialButton(bool state);
    void SetBlockingPanel(bool state);

private:
    void OnCreated() override;
    SaveData OnSave() { return {hasShown}; }
    void OnLoad(std::optional<SaveData> data) { _saveData = std::move(data); }
    void OnDataPassed();

    std::map<TutorialType, bool> hasShown;
    std::optional<SaveData> _saveData;
    Widget* _topBarBlockingPanel = nullptr;
    Widget* _skipTutorialButton = nullptr;
    bool _isInitialized = false;
};

}  // namespace soulstride
