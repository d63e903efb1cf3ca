#pragma once

#include "engine/effects/Effect.h"
#include "engine/scene/Object.h"
#include "run/worlds/WorldName.h"

namespace soulstride {

class Button;
class Image;
class Widget;

/// The frame around the run: slides the top and bottom bars in and out, and blocks the interface during a fight.
/// Features fill its places with their own widgets, from the moment it is constructed. Hidden bars stay active.
class HudController final : public Component, public Single<HudController> {
public:
    /// Builds its canvases under `host`.
    explicit HudController(Object& host);

    /// The whole screen, for what stays in view whatever the bars do. A fight blocks it.
    Widget& Hud() const { return *_hud; }
    /// The top bar's panel: a padded, empty `Row`, 92 high, from the left edge up to the menu button.
    Widget& TopBar() const;
    /// An empty `Row` at the right, below the menu button, that slides away with the top bar.
    Widget& FeatureButtons() const { return *_featureButtons; }
    /// A panel like the top bar's and in its place, active only between `ShowHardmodeTopBar` and `HideHardmodeTopBar`.
    Widget& HardmodeTopBar() const { return *_hardmodeTopBar; }
    /// The bottom bar: an empty `Row`, 88 high, gathered at the right. It can be pressed during a fight.
    Widget& BotBar() const { return *_botBarContent; }
    /// Hidden at first; the reanimation menu listens to it.
    Button& ReanimateMenuButton() const { return *_reanimateMenuButton; }

    void HideTopBar();
    /// Does nothing in hard mode and in the Death Realm.
    void ShowTopBar();
    /// With a positive `duration` it hides again after that many real seconds.
    void ShowBotBar(float duration);
    /// As soon as the hero's stamina allows it.
    void HideBotBar();
    void PreventInteraction(bool prevent);
    void ToggleReanimateMenuButton(bool visible);
    void ToggleTabMenuButton(bool visible);
    void ShowHardmodeTopBar();
    void HideHardmodeTopBar();

    bool IsTopBarHidden() const { return _isTopBarHidden; }

private:
    void OnStarted() override;
    void Tick() override;
    void BuildTopBars();
    void BuildButtons();
    void BuildBotBar(Widget& canvas);
    void OnWorldChanged(WorldName world);
    Routine HideBotBarWhenAllowed();

    Widget* _hud = nullptr;
    Widget* _topBar = nullptr;
    Image* _topBarBackground = nullptr;
    Widget* _featureButtons = nullptr;
    Widget* _hardmodeTopBar = nullptr;
    Image* _botBarBackground = nullptr;
    Widget* _botBarContent = nullptr;
    Button* _tabMenuButton = nullptr;
    Button* _reanimateMenuButton = nullptr;
    Widget* _blockingPanel = nullptr;
    Effect _topBarShowFeedbacks{"top_bar_show"};
    Effect _topBarHideFeedbacks{"top_bar_hide"};
    Effect _botBarShowFeedbacks{"bot_bar_show"};
    Effect _botBarHideFeedbacks{"bot_bar_hide"};
    RoutineHandle _botBarHide;
    bool _isTopBarHidden = false;
    /// The hero stands high enough to be behind the top bar.
    bool _hidden = false;
    bool _botBarActive = false;
};

}  // namespace soulstride
