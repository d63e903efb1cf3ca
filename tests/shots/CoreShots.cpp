/*
 * Sets up pictures of the way into the game and of the shell around it: settings, patch notes, a
 * notice, a popup and an advertisement. The first three start the rig at boot and tap their way
 * forward as a player would; the rest take the default start and open what they show directly or
 * through the menu.
 */
#include "core/ads/AdLoader.h"
#include "core/save/SaveSystem.h"
#include "core/startup/LoadingScreen.h"
#include "engine/text/Localization.h"
#include "support/Shots.h"
#include "ui/notices/NotificationController.h"
#include "ui/notices/PopupMessage.h"

namespace soulstride {
namespace {

// Nothing is tapped, so the terms are still waiting to be accepted.
const Shot TERMS{"start-terms", [](Rig& rig) { rig.Advance(1.5f); }, Rig::Start::BOOT};

const Shot TITLE{"start-title",
                 [](Rig& rig) {
                     rig.Tap("AcceptTerms");
                     rig.Tap("Play");
                     rig.Advance(1.8f);
                 },
                 Rig::Start::BOOT};

/// The main scene's loading, held part of the way.
const Shot LOADING{"start-loading",
                   [](Rig& rig) {
                       rig.Tap("AcceptTerms");
                       rig.Tap("Play");
                       rig.Advance(1.8f);
                       // By now the real loading has had its time, so the screen is switched on
                       // again and its progress set by hand to 63 percent.
                       LoadingScreen& loading = *FindAll<LoadingScreen>().at(0);
                       loading.GetObject().SetActive(true);
                       loading.SetProgress(0.63f);
                       rig.Advance(1);
                   },
                   Rig::Start::BOOT};

void OpenSettings(Rig& rig) {
    rig.Advance(2);
    // Saving just before the menu opens means the settings page always has a fresh save behind it.
    SaveSystem::Instance()->Save();
    rig.Tap("MenuButton");
    rig.Tap("SettingsTab");
    rig.Advance(0.5f);
}

const Shot SETTINGS{"shell-settings", OpenSettings};

const Shot PATCH_NOTES{"shell-patch-notes", [](Rig& rig) {
                           OpenSettings(rig);
                           rig.Tap("PatchNotesButton");
                           rig.Advance(0.5f);
                       }};

const Shot NOTICE{"shell-notice", [](Rig& rig) {
                      // The text is looked up inside the function, when the rig is running, and
                      // not while the constants are being built.
                      NotificationController::Instance()->NotifyQuestComplete(Localize("Advertisement/Tip4"));
                      rig.Advance(0.8f);
                  }};

const Shot POPUP{"shell-popup", [](Rig& rig) {
                     PopupMessage::Instance()->Show(Localize("Popup/DamagedSave"));
                     rig.Advance(0.5f);
                 }};

const Shot ADVERTISEMENT{"shell-advertisement", [](Rig& rig) {
                             FindAll<AdLoader>().at(0)->ShowAd();
                             rig.Advance(2);
                         }};

}  // namespace
}  // namespace soulstride
