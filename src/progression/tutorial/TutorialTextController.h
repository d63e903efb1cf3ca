#pragma once

#include <map>
#include <optional>

#include "engine/effects/Effect.h"

namespace soulstride {

class Image;
class Text;
class Widget;

/// Shows five hints, each once in the life of a save, at the moment when it is of use. The run waits while one shows.
class TutorialTextController final : public Component, public Single<TutorialTextController> {
public:
    enum class TutorialState { FIRST_FIGHT, PURCHASE_STATS, SKILL_TREE, FIRST_CLASS_UNLOCKED, SECOND_CLASS_UNLOCKED };

    struct SaveData {
        std::map<TutorialState, bool> tutorialStateDict;

        void Members(Record& record);
    };

    bool IsActive() const { return _isActive; }
    /// False if that hint was shown before.
    bool Show(TutorialState state);
    /// It won't be shown any more.
    void MarkShown(TutorialState state) { _tutorialStateDict[state] = true; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void LateTick() override;
    void BuildHint();
    void Hide();
    /// Also frames the parts of the HUD, by name, that the hint is about.
    void ShowFraming(TutorialState state, std::initializer_list<std::string_view> widgetNames);
    void OnClassUnlocked();
    SaveData OnSave() { return {_tutorialStateDict}; }
    void OnLoad(std::optional<SaveData> data) { _saveData = std::move(data); }
    void OnDataPassed();

    struct Frame {
        Handle<Widget> around;
        Image* rim;
    };

    std::map<TutorialState, bool> _tutorialStateDict;
    std::optional<SaveData> _saveData;
    bool _isActive = false;
    int _classesUnlockedCount = 0;
    Widget* _hint = nullptr;
    Image* _icon = nullptr;
    Text* _text = nullptr;
    Widget* _dismiss = nullptr;
    Widget* _frameLayer = nullptr;
    std::vector<Frame> _frames;
    Effect _showFeedbacks{"tutorial/show_hint"};
    Effect _hideFeedbacks{"vanish"};
};

}  // namespace soulstride
