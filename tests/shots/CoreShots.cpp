#include "core/startup/GameManager.h"
#include "support/Shots.h"
#include "ui/notices/NotificationController.h"

namespace soulstride {
namespace {

const Shot TERMS{"start-terms", [](Rig& rig) { rig.Advance(1.5f); }, Rig::Start::BOOT};

const Shot TITLE{"start-title",
                 [](Rig& rig) {
                     rig.Tap("AcceptTerms");
                     rig.Tap("Play");
                     rig.Advance(1.8f);
                 },
                 Rig::Start::BOOT};

}  // namespace
}  // namespace soulstride
