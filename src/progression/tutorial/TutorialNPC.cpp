/*
 * Plays out a figure's talk. Contact with the hero's body calls `SetState` with `ACTIVE`, which
 * opens the speech box, stops the run and starts `ShowPagesCo`. The end of the last page or the
 * skip button leads to `FINISHED`, which closes the box, saves the flag and lets the run go on.
 * The flag lives in `TutorialController`, and its saved value must be loaded before the figure may
 * appear.
 */
#include "progression/tutorial/TutorialNPC.h"

#include <fmt/format.h>

#include "core/input/SwipeDetection.h"
#include "core/save/SaveSystem.h"
#include "engine/data/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "progression/tutorial/TutorialController.h"
#include "run/hero/Player.h"
#include "run/movement/MovementController.h"
#include "ui/kit/Kit.h"

namespace soulstride {

namespace {

/// It reaches ahead of the figure, so that the hero stops at a polite distance, and is too high to jump over.
constexpr Vec2 TRIGGER_SIZE{1, 30};
constexpr Vec2 TRIGGER_OFFSET{-3, 10};
/// Real seconds after a skipped reveal in which a tap doesn't turn the page.
constexpr float SKIP_PAUSE = 0.25f;

// Taps count only while game time runs, so one made while it stands still turns no page.
bool IsTapped() {
    return SwipeDetection::Instance()->FingerDown() && Time().scale > 0;
}

}  // namespace

void PageContent::Members(Record& record) {
    record("text", text);
    record("picture", picture);
    record("centered", centered);
}

void TutorialNPC::Script::Members(Record& record) {
    record("figure", figure);
    record("name", name);
    record("pages", pages);
}

TutorialNPC::TutorialNPC(TutorialType tutorialType)
    : _tutorialType(tutorialType),
      _script(Assets().Load<Script>(tutorialType == TutorialType::INTRODUCTION ? "tutorial/introduction"
                                                                               : "tutorial/first_death")) {}

void TutorialNPC::SkipTutorial() {
    // Otherwise `ShowPagesCo` would go on turning pages and finish the talk a second time.
    StopAllRoutines();
    SetState(TutorialState::FINISHED);
}

void TutorialNPC::OnCreated() {
    GetObject().Add<Collider>("Tutorial", Collider::Kind::TRIGGER, TRIGGER_SIZE, TRIGGER_OFFSET);
    _container = &GetObject().AddChild("Container", false);
    _animator = &AddFigure(*_container, _script.figure, SortingLayer::ENEMIES);
    SaveSystem::Instance()->onDataProcessed.Subscribe(this, &TutorialNPC::Initialize);
    TutorialController::Instance()->onSkipTutorialButtonClick.Subscribe(this, [this] {
        // The event is shared by the figures, so only the one talking may answer it.
        if (_state == TutorialState::ACTIVE) {
            SkipTutorial();
        }
    });
}

void TutorialNPC::OnEnabled() {
    // Before the load a figure already heard would appear, as its flag isn't known yet;
    // `onDataProcessed` calls `Initialize` in that case.
    if (TutorialController::Instance()->IsInitialized()) {
        Initialize();
    }
}

// Its segment may be taken away in the middle of a page, as when the hero is reanimated while the keeper of the Death
// Realm talks. What it had begun to say counts as heard then, and it isn't told again.
void TutorialNPC::OnDisabled() {
    if (std::exchange(_state, TutorialState::NONE) == TutorialState::ACTIVE) {
        SetTalking(false);
        TutorialController::Instance()->SetHasShownFlag(_tutorialType);
    }
}

void TutorialNPC::OnContactBegin(Collider& other) {
    // The trigger is on the object itself and not in the container, hence the test that the figure
    // is showing. After a talk `_state` is `NONE` again, and the flag is what keeps a second one
    // from starting.
    if (&other == Player::Instance()->BodyCollider() && _state == TutorialState::NONE && _container->IsActive() &&
        !TutorialController::Instance()->HasShown(_tutorialType)) {
        SetState(TutorialState::ACTIVE);
    }
}

void TutorialNPC::BuildTextBox() {
    // It swallows the taps that turn the pages, which would otherwise make the hero jump.
    _textBox = &Kit::Screen(GetObject(), "TutorialSpeech", Theme::Order::WORLD_PANELS).Solid();
    Image& bubble = _textBox->Add<Image>("Panel", "ui/kit/bubble");
    bubble.Column(6).Padding(30, 20).Place(At::TOP, {0, 124}).Size(820, 236);
    bubble.Add<Image>("Tail", "ui/kit/bubble_tail").Anchor(At::BOTTOM, At::TOP, {-60, -5}).Size(32, 24);
    Widget& heading = Kit::Across(bubble);
    Kit::Caption(heading, _script.name, Theme::HEADING.Colored(Color::Hex(0x7a2f1c))).Grow();
    _pageIndexUI = &Kit::Label(heading, Theme::NOTE.Colored(Theme::INK));
    Widget& body = Kit::Across(bubble, 20).Padding({0, 0, 36, 0}).Grow();
    _picture = &Kit::Icon(body, {}, 104);
    _pageUI = &Kit::Label(body, Theme::BODY.Sized(28).Colored(Theme::INK));
    _pageUI->Grow();
    _tapIndicator = &Kit::Icon(bubble, "icons/ui/tap", 60);
    _tapIndicator->Place(At::BOTTOM_RIGHT, {-12, -12});
}

void TutorialNPC::Initialize() {
    _container->SetActive(!TutorialController::Instance()->HasShown(_tutorialType));
}

void TutorialNPC::SetState(TutorialState state) {
    _state = state;
    SetTalking(state == TutorialState::ACTIVE);
    if (state == TutorialState::ACTIVE) {
        MovementController::Instance()->StopMoving();
        StartRoutine(ShowPagesCo());
    } else {
        TutorialController::Instance()->SetHasShownFlag(_tutorialType);
        _animator->Play("Idle");
        MovementController::Instance()->StartMoving();
        // `FINISHED` lasts only for this call, so `State` reads `NONE` after a talk.
        _state = TutorialState::NONE;
    }
}

void TutorialNPC::SetTalking(bool talking) {
    // Built at the first talk, so a figure that never speaks has no box.
    if (!_textBox) {
        BuildTextBox();
    }
    _textBox->SetVisible(talking);
    TutorialController::Instance()->SetSkipTutorialButton(talking);
    TutorialController::Instance()->SetBlockingPanel(talking);
    talking ? _pulse.Play(_tapIndicator->GetObject()) : _pulse.Stop();
}

void TutorialNPC::ShowPage(std::size_t index) {
    const PageContent& page = _script.pages[index];
    // `ShowPagesCo` brings it back once the text is fully out and a tap turns the page.
    _tapIndicator->SetVisible(false);
    // Counted from 1 for the player: index 0 of 3 pages reads 1/3.
    _pageIndexUI->SetText(fmt::format("{}/{}", index + 1, _script.pages.size()));
    _pageUI->SetKey(page.text).Align(page.centered ? At::CENTER : At::TOP_LEFT);
    _picture->sprite = page.picture;
    _picture->SetVisible(static_cast<bool>(page.picture));
    _reveal.Play(_pageUI->GetObject());
    _animator->Play("Talk");
}

// A page takes one tap to turn, or two if the first cuts the reveal short. A reveal still playing
// after the inner loop means that a tap ended it; one that ran out needs no pause.
Routine TutorialNPC::ShowPagesCo() {
    for (std::size_t page = 0; page < _script.pages.size(); ++page) {
        ShowPage(page);
        do {
            co_await NextFrame{};
        } while (_reveal.IsPlaying() && !IsTapped());
        if (_reveal.IsPlaying()) {
            _reveal.Skip();
            co_await RealSeconds{SKIP_PAUSE};
        }
        _animator->Play("Idle");
        _tapIndicator->SetVisible(true);
        while (!IsTapped()) {
            co_await NextFrame{};
        }
        // Lets the frame of that tap pass before the next page or, after the last, before
        // `SetState` takes away the box that swallows taps.
        co_await NextFrame{};
    }
    SetState(TutorialState::FINISHED);
}

}  // namespace soulstride
