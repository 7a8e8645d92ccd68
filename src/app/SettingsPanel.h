#pragma once

#include <string>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class SettingLangListbox;
class SettingPasswordEntry;
class SettingPasswordSetter;
class SettingToggleBar;
class SettingTutorialEntry;

// The settings tab: the music and sound switches and the column of entries (drafts, PINs, tutorial
// replay, language, clearing data, rating, sharing, contact, version and, in debug builds, the debug
// console). Its pop-ups live inside it and keep their state while hidden.
class SettingsPanel : public UIPanelBase {
    PLATFORM_COMPONENT(SettingsPanel)
public:
    static inline const std::string K_RELOAD_CALL{"ReloadApp"};
    static constexpr float RELOAD_DELAY{0.1f};

    // --- template --------------------------------------------------------------------------------
    platform::Ref<SettingToggleBar> toggleMusic;
    platform::Ref<SettingToggleBar> toggleSound;
    platform::Ref<platform::Button> btnDraftBox;
    platform::Ref<platform::Button> btnMaterials;
    platform::Ref<platform::Button> btnPassword;
    platform::Ref<platform::Button> btnTutorial;
    platform::Ref<platform::Button> btnVersion;
    platform::Ref<platform::Button> btnClearCache;
    platform::Ref<platform::Button> btnRateUs;
    platform::Ref<platform::Button> btnShare;
    platform::Ref<platform::Button> btnStaff;
    platform::Ref<platform::Button> btnDebug;
    platform::Ref<platform::Button> btnLang;
    platform::Ref<platform::Button> btnClearData;
    platform::Ref<platform::Button> btnContactUs;
    platform::Ref<platform::Text> versionLabel;
    platform::Ref<platform::Text> langLabel;
    platform::Ref<SettingTutorialEntry> tutorialEntry;
    platform::Ref<SettingPasswordEntry> passwordEntry;
    platform::Ref<SettingPasswordSetter> passwordSetter;
    platform::Ref<SettingLangListbox> langListbox;

    // --- operations ------------------------------------------------------------------------------
    // Builds the panel on its first show in a run; later shows keep what it holds.
    void Init() override;
    void OnMusicChanged(bool on);
    void OnSoundChanged(bool on);
    void OpenDraftBox();
    void ShowPasswordEntry();
    void ShowTutorialEntry();
    void CopyVersion();
    void ClearCache();
    void RateUs();
    void Share();
    void OpenDebug();
    void ShowLangList();
    void ClearData();
    void ContactUs();
    // Stores the language and restarts 0.1 s later, so that every screen is built in it.
    void OnChangeLanguage(const std::string& code);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    void AttachButtons();
    bool m_built{false};
};
