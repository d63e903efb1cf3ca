#pragma once

#include "engine/scene/Component.h"

namespace soulstride {

/// The device's settings, which are no part of the save file. Read once; every change is written through to the store.
/// A flag reaches the disk as it changes. A volume waits for the finger to let go of its slider (`SettingsMenu`), so
/// that a drag doesn't write at every step.
class PlayerPreferences final : public Component {
public:
    /// Made on first use.
    static PlayerPreferences* Instance();

    PlayerPreferences() { LoadPreferences(); }

    bool AcceptedTermsAndConditions() const { return _acceptedTermsAndConditions.value; }
    bool IsFirstAppStart() const { return _isFirstAppStart.value; }
    bool ShowPlayerTrail() const { return _showPlayerTrail.value; }
    bool ShowAscendDialog() const { return _showAscendDialog.value; }
    bool ShowEternalArmorOutline() const { return _showEternalArmorOutline.value; }
    bool Use120Fps() const { return _use120Fps.value; }
    bool ScientificNotation() const { return _scientificNotation.value; }
    bool IsMuted() const { return _isMuted.value; }
    float VolumeMaster() const { return _volumeMaster.value; }
    float VolumeMusic() const { return _volumeMusic.value; }
    float VolumeSfx() const { return _volumeSfx.value; }
    float VolumeUI() const { return _volumeUI.value; }

    void Set_AcceptedTermsAndConditions(bool value) { _acceptedTermsAndConditions.Set(value); }
    void Set_IsFirstAppStart(bool value) { _isFirstAppStart.Set(value); }
    void Set_ShowPlayerTrail(bool value) { _showPlayerTrail.Set(value); }
    void Set_ShowAscendDialog(bool value) { _showAscendDialog.Set(value); }
    void Set_ShowEternalArmorOutline(bool value) { _showEternalArmorOutline.Set(value); }
    void Set_Use120Fps(bool value) { _use120Fps.Set(value); }
    void Set_ScientificNotation(bool value) { _scientificNotation.Set(value); }
    void Set_IsMuted(bool value) { _isMuted.Set(value); }
    void Set_VolumeMaster(float value) { _volumeMaster.Set(value); }
    void Set_VolumeMusic(float value) { _volumeMusic.Set(value); }
    void Set_VolumeSfx(float value) { _volumeSfx.Set(value); }
    void Set_VolumeUI(float value) { _volumeUI.Set(value); }

    void LoadPreferences();
    /// Empties the store; the values in use stay until the next start.
    static void DeleteAllPreferences();

private:
    struct Flag {
        const char* key;
        bool fallback;
        bool value = false;

        void Set(bool on);
    };

    struct Volume {
        const char* key;
        float value = 0;

        void Set(float volume);
    };

    Flag _acceptedTermsAndConditions{"AcceptedTermsAndConditions", true};
    Flag _isFirstAppStart{"IsFirstAppStart", true};
    Flag _showPlayerTrail{"ShowPlayerTrail", true};
    Flag _showAscendDialog{"ShowAscendDialog", true};
    Flag _showEternalArmorOutline{"ShowEternalArmorOutline", true};
    Flag _use120Fps{"Use120Fps", false};
    Flag _scientificNotation{"ScientificNotation", false};
    Flag _isMuted{"IsMuted", false};
    Volume _volumeMaster{"VolumeMaster"};
    Volume _volumeMusic{"VolumeMusic"};
    Volume _volumeSfx{"VolumeSfx"};
    Volume _volumeUI{"VolumeUI"};
};

}  // namespace soulstride
