/*
 * Builds a developer's panel behind a button on the HUD and connects its widgets to cheats that
 * other classes carry out. Opening the panel stops the hero, and closing it starts the movement
 * again. The widgets come from three helpers: plain buttons, tools that also confirm that they
 * ran, and switches that hand on their new state. A list of item rows follows them.
 */
#include "core/debug/CheatMenu.h"

#include "combat/quicktime/QuickTimeEventDifficultySO.h"
#include "combat/quicktime/QuicktimeController.h"
#include "combat/quicktime/TapEvent.h"
#include "core/debug/CheatMenuItemSlot.h"
#include "core/debug/DebugGlobals.h"
#include "core/debug/DebugLog.h"
#include "core/helpers/Helper.h"
#include "core/input/InputHelper.h"
#include "core/input/SwipeDetection.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "items/inventory/ItemSO.h"
#include "platform/Display.h"
#include "progression/hardmode/HardmodeController.h"
#include "progression/offline/OfflineProgressController.h"
#include "progression/tutorial/TutorialController.h"
#include "run/movement/MovementController.h"
#include "run/powerups/PowerUpController.h"
#include "ui/hud/HudController.h"
#include "ui/kit/Kit.h"
#include "ui/notices/BaseNotification.h"

namespace soulstride {

void CheatMenu::OnStarted() {
    // The button is placed in the HUD, which must exist by now; the panel gets a screen of its
    // own.
    Button& open = *Kit::IconButton(HudController::Instance()->Hud(), "CheatMenuButton", "icons/ui/bug").button;
    open.Place(At::RIGHT, {-10, 0});
    open.onClick.Subscribe(this, &CheatMenu::Show);

    Canvas& screen = Kit::Screen(GetObject(), "CheatScreen", Theme::Order::MENU);
    _container = &Kit::Panel(screen, "CheatMenu").Fill(16).Column(Theme::GAP).Padding(18);
    _container->SetVisible(false);
    // A child of the screen and not of the panel, so hiding the panel does not hide the
    // confirmation.
    _confirmation = &screen.GetObject().AddChild("CheatDone", false).Add<TextNotification>();
    Widget& heading = Kit::Across(*_container, 24);
    Kit::Label(heading, Theme::TITLE, "Cheats").Grow();
    // The device may have no display, and the heading then says so.
    Kit::Label(heading, Theme::NOTE, TheDevice().display ? TheDevice().display->DriverName() : "No display");
    Kit::CloseButton(heading, "CloseCheats").onClick.Subscribe(this, &CheatMenu::Hide);

    Widget& list = Kit::List(*_container, "Cheats");
    Widget& buttons = list.Add("Buttons").Grid(5, Theme::GAP);
    AddCheats(buttons);
    AddChallenges(buttons);
    AddTools(buttons);
    AddSwitches(list.Add("Switches").Grid(3, Theme::GAP));
    Widget& items = list.Add("Items").Grid(2, Theme::GAP);
    // The rows follow the item assets, so a new item there gets its row without a change here.
    for (const ItemSO* item : Helper::GetResources<ItemSO>("Items")) {
        Kit::Row(items, std::string(EnumName(item->itemName))).GetObject().Add<CheatMenuItemSlot>(*item);
    }
}

void CheatMenu::Tick() {
    // The switch is tested first, so touches are not looked at while logging is off.
    if (_logsTouches && SwipeDetection::Instance()->FingerDown()) {
        InputHelper::PrintClickedElementsName();
    }
}

void CheatMenu::AddCheats(Widget& grid) {
    AddButton(grid, "Coins", [] { CurrencyController::Instance()->DebugGetCoins(); });
    AddButton(grid, "Stones for the tree", DebugGlobals::GetSoulStonesToUnlockSkillTree);
    AddButton(grid, "Unlock the tree", DebugGlobals::UnlockSkillTree);
    AddButton(grid, "World level +1", DebugGlobals::IncWorldLevel);
    AddButton(grid, "Equipment", [this] {
        // Hiding comes first here and in the other entries that open something in the game: the
        // panel is gone and movement has been started before the action runs.
        Hide();
        DebugGlobals::CreateEquipment();
    });
    AddButton(grid, "An hour away", [this] {
        Hide();
        OfflineProgressController::Instance()->DEBUG_Evaluate(1);
    });
}

void CheatMenu::AddChallenges(Widget& grid) {
    // Counts the full number of kills needed in one call, so a single press is enough.
    AddButton(grid, "Hardmode kills",
              [] { HardmodeController::Instance()->CountTowardStart(HardmodeController::KILLS_NEEDED_TO_START); });
    AddButton(grid, "Quick-time event", [this] {
        Hide();
        QuicktimeController::Instance()->StartRandomQuicktimeEvent(
            Assets().Load<QuickTimeEventDifficultySO>("quicktime/normal"));
    });
    AddButton(grid, "Rhythm strip", [this] {
        Hide();
        Object& strip = TapEvent::Instance()->GetObject();
        // Flips the present state, so the same button shows the strip and, pressed again, takes it
        // away. The menu closes both times.
        strip.SetActive(!strip.IsActiveSelf());
    });
}

// The four entries made with AddTool report back with a short notice. The others act without one.
void CheatMenu::AddTools(Widget& grid) {
    AddTool(grid, "Save", DebugGlobals::SaveGame);
    AddTool(grid, "Reload", DebugGlobals::Reload);
    AddTool(grid, "Delete the save", DebugGlobals::DeleteSaveFile);
    AddTool(grid, "Clear preferences", DebugGlobals::ClearPreferences);
    AddButton(grid, "Toggle the log", [] { DebugLog::Instance()->Toggle(); });
    AddButton(grid, "Clear the log", [] { DebugLog::Instance()->Clear(); });
    AddButton(grid, "Reset tutorials", [] { TutorialController::Instance()->ResetTutorials(); });
}

void CheatMenu::AddSwitches(Widget& grid) {
    AddSwitch(grid, "No fights", [](bool on) { DebugGlobals::Instance()->preventCombat = on; });
    AddSwitch(grid, "God mode", [](bool on) { DebugGlobals::Instance()->godMode = on; });
    AddSwitch(grid, "One-hit kills", [](bool on) { DebugGlobals::Instance()->instaKillMode = on; });
    AddSwitch(grid, "No offline rewards", [](bool on) { DebugGlobals::Instance()->preventOfflineRewards = on; });
    // Switching off goes back to 1, the factor that leaves experience unchanged; 0 would cancel
    // it.
    AddSwitch(grid, "Tenfold experience", [](bool on) { DebugGlobals::Instance()->xpMultiplicator = on ? 10 : 1; });
    AddSwitch(grid, "Power-ups everywhere", OnTogglePowerUpChance);
    AddSwitch(grid, "Log touched widgets", [this](bool on) { _logsTouches = on; });
}

// The label serves both as the widget's name and as the words on the button.
void CheatMenu::AddButton(Widget& parent, const std::string& label, std::function<void()> action) {
    const Kit::LabeledButton made = Kit::TextButton(parent, label, {});
    made.label->SetText(label);
    made.button->onClick.Subscribe(this, std::move(action));
    made.button->Width(0);
}

void CheatMenu::AddTool(Widget& parent, const std::string& label, std::function<void()> action) {
    constexpr float CONFIRMATION_SECONDS = 1;
    // The closure outlives this call, so it owns copies of the label and the action instead of
    // references to the parameters.
    AddButton(parent, label, [this, label, action = std::move(action)] {
        action();
        // Comes after the action, so the notice appears only when the action has returned.
        _confirmation->UpdateUI(label + ": done");
        _confirmation->ShowFor(CONFIRMATION_SECONDS);
    });
}

void CheatMenu::AddSwitch(Widget& parent, const std::string& label, std::function<void(bool)> set) {
    Widget& row = Kit::Row(parent, label);
    Kit::Label(row, Theme::BODY, label).Grow();
    // The setter is only subscribed and not called, so building the menu changes no setting. It
    // gets the new state each time the switch is turned.
    Kit::Switch(row, "Switch").onValueChanged.Subscribe(this, std::move(set));
}

void CheatMenu::Show() {
    // The game is not paused under the menu by this; only the hero's movement stops.
    MovementController::Instance()->StopMoving();
    _container->SetVisible(true);
}

void CheatMenu::Hide() {
    // Every cheat that hides the menu therefore also sets the hero moving.
    MovementController::Instance()->StartMoving();
    _container->SetVisible(false);
}

// Adds to the spawn chance instead of setting it. Switching on adds 100 and switching off takes
// the same 100 away, which leaves other bonuses as they were. The two calls must alternate, or the
// chance would drift by 100 each time.
void CheatMenu::OnTogglePowerUpChance(bool on) {
    PowerUpController::Instance()->DEBUG_AddSpawnChance(on ? 100 : -100);
}

}  // namespace soulstride
