/*
 * Runs the hints from trigger to dismissal. Events for gold, soul stones and unlocked classes go
 * through `ShowFraming`, which calls `Show` and then puts frames around widgets found by name;
 * `LateTick` keeps the frames in place. `Show` stops the run and `Hide` starts it again, called by
 * the dismiss button, an opened menu, the end of a fight or a class change. `_isActive` joins the
 * two, and `_tutorialStateDict` keeps a hint from coming twice.
 */
#include "progression/tutorial/TutorialTextController.h"

#include "combat/classes/ClassController.h"
#include "combat/fight/CombatController.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "engine/scene/Stage.h"
#include "progression/tree/GraphManager.h"
#include "run/movement/MovementController.h"
#include "ui/kit/Kit.h"
#include "ui/menu/TabMenu.h"

namespace soulstride {

namespace {

struct Hint {
    const char* key;
    const char* icon;
};

// Indexed by the value of `TutorialState`, so both must keep the same order: `SKILL_TREE` is 2 and
// picks the third row.
constexpr Hint HINTS[] = {{"FirstFight", "icons/ui/tap"},
                          {"PurchaseStats", "icons/currency/coins"},
                          {"SkillTree", "icons/menu/world_tree"},
                          {"FirstClassUnlocked", "icons/menu/skills"},
                          {"SecondClassUnlocked", "icons/menu/classes"}};

/// Canvas pixels between a frame and what it is around.
constexpr float FRAME_MARGIN = 6;

}  // namespace

void TutorialTextController::SaveData::Members(Record& record) {
    record("tutorialStateDict", tutorialStateDict);
}

bool TutorialTextController::Show(TutorialState state) {
    // Reads and sets the flag in one step. A state not yet in the map is added as false, so its
    // hint goes on; one already true ends here, before the run is stopped.
    if (std::exchange(_tutorialStateDict[state], true)) {
        return false;
    }
    TabMenu::Instance()->Hide();
    MovementController::Instance()->StopMoving();
    _isActive = true;
    const Hint& hint = HINTS[static_cast<int>(state)];
    _text->Bind([&hint] { return Texts().Get("Tutorial", hint.key, {}); });
    _icon->sprite = hint.icon;
    // What a hint points at can be out of reach, as under a hidden bar. The fight's hint ends with the fight.
    _dismiss->SetVisible(state != TutorialState::FIRST_FIGHT);
    _hideFeedbacks.Stop();
    _showFeedbacks.Play(_hint->GetObject());
    return true;
}

void TutorialTextController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &TutorialTextController::OnSave, &TutorialTextController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &TutorialTextController::OnDataPassed);
    BuildHint();
}

void TutorialTextController::OnStarted() {
    CombatController::Instance()->onCombatPreEnd.Subscribe(this, [this] {
        Hide();
        // Only the first fight to end after `OnStarted` hides a hint this way.
        CombatController::Instance()->onCombatPreEnd.Unsubscribe(this);
    });
    Statistics::Instance()->OnReachedFirst100Gold.Subscribe(this, [this] {
        ShowFraming(TutorialState::PURCHASE_STATS, {"CoinsTotal", "MenuButton"});
    });
    Statistics::Instance()->OnReachedFirst10SoulStoneStock.Subscribe(this, [this] {
        ShowFraming(TutorialState::SKILL_TREE, {"SoulStones", "MenuButton"});
    });
    GraphManager::Instance()->Watch<NodeEffect_UnlockPlayerClass>(this, [this](const auto& /*effect*/, bool active) {
        if (active) {
            OnClassUnlocked();
        }
    });
    TabMenu::Instance()->OnMenuOpened.Subscribe(this, &TutorialTextController::Hide);
}

void TutorialTextController::LateTick() {
    for (const auto& [around, rim] : _frames) {
        // A framed widget can be hidden or destroyed while the hint shows; its frame then vanishes
        // with it.
        rim->SetVisible(around && around->IsVisible());
        if (around) {
            // Screen pixels become canvas units. At a scale factor of 2, a widget 200 pixels wide
            // at x 300 becomes 100 wide at 150, and the rim, 6 beyond it on each side, is 112 wide
            // at 144.
            const Rect area = Transform::From({}, 0, Vec2{1 / Canvas::ScaleFactor()}).Covering(around->ScreenRect());
            const Vec2 size = area.size + 2 * FRAME_MARGIN;
            rim->Place(At::TOP_LEFT, area.min - FRAME_MARGIN).Size(size.x, size.y);
        }
    }
}

void TutorialTextController::BuildHint() {
    Canvas& canvas = Kit::Screen(GetObject(), "TutorialHints", Theme::Order::NOTICES);
    _frameLayer = &canvas.Add("Frames");
    _hint =
        &canvas.Add<Image>("Hint", "ui/kit/bubble").Row(16).Padding(22, 10).Place(At::BOTTOM, {0, -8}).Size(940, 112);
    _icon = &Kit::Icon(*_hint, {}, 72);
    _text = &Kit::Label(*_hint, Theme::BODY.Sized(26).Colored(Theme::INK));
    _text->Grow();
    Button& dismiss = *Kit::IconButton(*_hint, "DismissHint", "icons/ui/check", Kit::Tone::BUY).button;
    dismiss.onClick.Subscribe(this, &TutorialTextController::Hide);
    _dismiss = &dismiss;
    _hint->SetVisible(false);
}

void TutorialTextController::Hide() {
    // An opened menu calls this whether or not a hint shows; without the test it would start the
    // run each time.
    if (!std::exchange(_isActive, false)) {
        return;
    }
    _showFeedbacks.Stop();
    _hideFeedbacks.Play(_hint->GetObject());
    // Emptied together with the layer, because `LateTick` uses the rims, which are children of
    // that layer.
    _frames.clear();
    _frameLayer->Clear();
    ClassController::Instance()->OnClassChanged.Unsubscribe(this);
    MovementController::Instance()->StartMoving();
}

void TutorialTextController::ShowFraming(TutorialState state, std::initializer_list<std::string_view> widgetNames) {
    if (!Show(state)) {
        return;
    }
    for (const std::string_view name : widgetNames) {
        // A name that isn't found just goes without a frame.
        if (const Object* framed = TheStage().Root().Descendant(name)) {
            _frames.push_back({framed->Get<Widget>(), &_frameLayer->Add<Image>("Frame", "ui/kit/frame", Theme::GOLD)});
            PlayEffect("tutorial/frame", _frames.back().rim->GetObject());
        }
    }
    if (state == TutorialState::SECOND_CLASS_UNLOCKED) {
        ClassController::Instance()->OnClassChanged.Subscribe(this, &TutorialTextController::Hide);
    }
}

void TutorialTextController::OnClassUnlocked() {
    // The count isn't part of the save data and starts from 0 with a new controller; the flags
    // checked in `Show` still keep the hints from repeating. A third class and later ones bring
    // none.
    if (++_classesUnlockedCount == 1) {
        ShowFraming(TutorialState::FIRST_CLASS_UNLOCKED, {"SkillsButton"});
    } else if (_classesUnlockedCount == 2) {
        ShowFraming(TutorialState::SECOND_CLASS_UNLOCKED, {"ClassButton"});
    }
}

void TutorialTextController::OnDataPassed() {
    if (_saveData) {
        _tutorialStateDict = _saveData->tutorialStateDict;
    }
}

}  // namespace soulstride
