/*
 * Keeps one hidden label and reuses it, so a new gain replaces the text of the one before.
 */
#include "run/worlds/ExpFloatingText.h"

#include <fmt/format.h>

#include "run/worlds/LevelProgressController.h"
#include "ui/kit/Kit.h"

namespace soulstride {

void ExpFloatingText::OnCreated() {
    Canvas& screen = Kit::Screen(GetObject(), "ExpScreen", Theme::Order::NOTICES);
    _expUI = &Kit::Label(screen, {Typeface::BOLD, 28, Theme::GREEN, Theme::INK});
    _expUI->Place(At::TOP_LEFT, {270, 108}).SetVisible(false);
    LevelProgressController::Instance()->onLevelProgress.Subscribe(this, &ExpFloatingText::OnLevelProgress);
}

void ExpFloatingText::OnLevelProgress(const LevelProgressArgs& args) {
    // Resets, restored saves and the first announcement carry a gain of 0, and would otherwise
    // show as "+0 Exp".
    if (args.actualExpGain != 0) {
        _expUI->SetText(fmt::format("+{} Exp", args.actualExpGain));
        _onEnableFeedback.Play(_expUI->GetObject());
    }
}

}  // namespace soulstride
