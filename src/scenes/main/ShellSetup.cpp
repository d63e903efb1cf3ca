/*
 * Constructs the interface that the later steps of the scene fill: the HUD, the tab menu, the
 * settings and the notices. The HUD and the tab menu come first, and the settings and patch notes
 * pages go into the menu as soon as it exists.
 */
#include "core/settings/PatchNotes.h"
#include "core/settings/SettingsMenu.h"
#include "core/startup/ScreenFade.h"
#include "engine/widgets/Widget.h"
#include "scenes/main/Setup.h"
#include "ui/hud/HudController.h"
#include "ui/menu/TabMenu.h"
#include "ui/notices/FeedbackManager.h"
#include "ui/notices/FloatingTextManager.h"
#include "ui/notices/NotificationController.h"
#include "ui/notices/PopupMessage.h"

namespace soulstride {

namespace {

/// For the managers whose parts must exist before the scene's other steps fill them.
template <class T>
T& AddBuilding(Object& scene, std::string name) {
    // The host is passed to the constructor as well as owning the component, so that the component
    // can build its children while it is constructed, as `HudController` does with its canvases.
    Object& host = scene.AddChild(std::move(name));
    return host.Add<T>(host);
}

}  // namespace

void SetUpShell(Object& scene) {
    AddBuilding<HudController>(scene, "HudController");
    const TabMenu& menu = AddBuilding<TabMenu>(scene, "TabMenu");
    menu.Page(MenuPage::SETTINGS).GetObject().Add<SettingsMenu>();
    menu.Page(MenuPage::PATCH_NOTES).GetObject().Add<PatchNotes>();
    menu.Page(MenuPage::PATCH_NOTES).GetObject().Add<HideTabs>();
    scene.AddChild("SettingsController").Add<SettingsController>();
    AddBuilding<FloatingTextManager>(scene, "FloatingTextManager");
    scene.AddChild("FeedbackManager").Add<FeedbackManager>();
    scene.AddChild("NotificationController").Add<NotificationController>();
    scene.AddChild("PopupMessage").Add<PopupMessage>();
    scene.AddChild("ScreenFade").Add<ScreenFade>();
}

}  // namespace soulstride
