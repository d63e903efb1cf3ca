#include "core/startup/ScreenFade.h"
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
    Object& host = scene.AddChild(std::move(name));
    return host.Add<T>(host);
}

}  // namespace

void SetUpShell(Object& scene) {
    AddBuilding<HudController>(scene, "HudController");
    AddBuilding<TabMenu>(scene, "TabMenu");
    AddBuilding<FloatingTextManager>(scene, "FloatingTextManager");
    scene.AddChild("FeedbackManager").Add<FeedbackManager>();
    scene.AddChild("NotificationController").Add<NotificationController>();
    scene.AddChild("PopupMessage").Add<PopupMessage>();
    scene.AddChild("ScreenFade").Add<ScreenFade>();
}

}  // namespace soulstride
