/*
 * Holds the settings in memory and mirrors them in the preference store, which is read through the
 * two lists in LoadPreferences, so a new setting must join one of them to be restored at the
 * start.
 */
#include "core/settings/PlayerPreferences.h"

#include <algorithm>

#include "core/helpers/Lasting.h"
#include "engine/data/Preferences.h"

namespace soulstride {

namespace {
constexpr float DEFAULT_VOLUME = 0.5f;
}

PlayerPreferences* PlayerPreferences::Instance() {
    return FindOrCreate<PlayerPreferences>("PlayerPreferences");
}

void PlayerPreferences::LoadPreferences() {
    for (Flag* flag : {&_acceptedTermsAndConditions, &_isFirstAppStart, &_showPlayerTrail, &_showAscendDialog,
                       &_showEternalArmorOutline, &_use120Fps, &_scientificNotation, &_isMuted}) {
        flag->value = Preferences().GetInt(flag->key, flag->fallback) != 0;
    }
    for (Volume* volume : {&_volumeMaster, &_volumeMusic, &_volumeSfx, &_volumeUI}) {
        // A stored value outside the range is pulled to its nearer end: 1.7 becomes 1. A missing
        // key gives half volume.
        volume->value = std::clamp(Preferences().GetFloat(volume->key, DEFAULT_VOLUME), 0.0f, 1.0f);
    }
}

void PlayerPreferences::DeleteAllPreferences() {
    Preferences().DeleteAll();
}

void PlayerPreferences::Flag::Set(bool on) {
    value = on;
    Preferences().SetInt(key, on);
    Preferences().Flush();
}

void PlayerPreferences::Volume::Set(float volume) {
    value = volume;
    Preferences().SetFloat(key, volume);
}

}  // namespace soulstride
