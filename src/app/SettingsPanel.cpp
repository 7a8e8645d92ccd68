/*
 * Wires the settings screen to the managers that do the work. Init runs the one-time set-up: it
 * gives the switches and pop-ups their callbacks, fills in the labels and connects the buttons.
 * After that each tap lands in a short method that shows a pop-up, opens another panel or calls a
 * service. The template references are tested before use, so a layout without some of them still
 * works. Changing the language ends in a delayed reload of the game.
 */
#include "app/SettingsPanel.h"

#include "app/Bootstrap.h"
#include "app/DebugOptions.h"
#include "app/GameManager.h"
#include "app/SettingLangListbox.h"
#include "app/SettingPasswordEntry.h"
#include "app/SettingPasswordSetter.h"
#include "app/SettingToggleBar.h"
#include "app/SettingTutorialEntry.h"
#include "data/Lang.h"
#include "data/SystemSettingData.h"
#include "framework/MessageBox.h"
#include "framework/SoundManager.h"
#include "framework/UIManager.h"
#include "journal/KindItem.h"
#include "journal/TemplateSelectPanel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/services/Clipboard.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/DeleteUserPanel.h"
#include "profile/ShareManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SettingsPanel);

void SettingsPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("toggleMusic", toggleMusic);
    v.Field("toggleSound", toggleSound);
    v.Field("btnDraftBox", btnDraftBox);
    v.Field("btnMaterials", btnMaterials);
    v.Field("btnPassword", btnPassword);
    v.Field("btnTutorial", btnTutorial);
    v.Field("btnVersion", btnVersion);
    v.Field("btnClearCache", btnClearCache);
    v.Field("btnRateUs", btnRateUs);
    v.Field("btnShare", btnShare);
    v.Field("btnStaff", btnStaff);
    v.Field("btnDebug", btnDebug);
    v.Field("btnLang", btnLang);
    v.Field("btnClearData", btnClearData);
    v.Field("btnContactUs", btnContactUs);
    v.Field("versionLabel", versionLabel);
    v.Field("langLabel", langLabel);
    v.Field("tutorialEntry", tutorialEntry);
    v.Field("passwordEntry", passwordEntry);
    v.Field("passwordSetter", passwordSetter);
    v.Field("langListbox", langListbox);
}

void SettingsPanel::Init() {
    UIPanelBase::Init();
    // The base Init runs on each call, the rest once. A second pass would connect the buttons
    // again and reset the pop-ups.
    if (m_built) return;
    m_built = true;
    // The switch starts from the stored setting. Init draws it without calling OnMusicChanged, so
    // opening the panel does not start the music.
    if (toggleMusic)
        toggleMusic->Init(SoundManager::MusicEnabled(), Bind(this, &SettingsPanel::OnMusicChanged));
    if (toggleSound)
        toggleSound->Init(SoundManager::SoundEnabled(), Bind(this, &SettingsPanel::OnSoundChanged));
    if (versionLabel) versionLabel->SetText(std::string(Bootstrap::VERSION));
    AttachButtons();
    // AttachButtons gives this button no action, so it is hidden.
    if (btnMaterials) btnMaterials->node()->SetActive(false);
    if (passwordEntry) {
        // The entry pop-up does not know the setter: these two callbacks join them, each passing
        // the host text that tells Open which PIN to work on. passwordSetter is tested when the
        // callback runs, not when it is stored.
        passwordEntry->OnOpenAccountPassowrd = Bind(this, [this] {
            if (passwordSetter) passwordSetter->Open(SettingPasswordSetter::PASSWORD_TYPE_FOR_ACCOUNT);
        });
        passwordEntry->OnOpenBookPassword = Bind(this, [this] {
            if (passwordSetter) passwordSetter->Open(SettingPasswordSetter::PASSWORD_TYPE_FOR_BOOK);
        });
        passwordEntry->Hide();
    }
    // Hidden until one of the callbacks above calls Open on it.
    if (passwordSetter) passwordSetter->node()->SetActive(false);
    if (tutorialEntry) tutorialEntry->Hide();
    if (btnDebug) btnDebug->node()->SetActive(DebugOptions::Available());
    if (langListbox) langListbox->Init(Bind(this, &SettingsPanel::OnChangeLanguage));
    if (langLabel) langLabel->SetText(Lang::CurLangName());
}

void SettingsPanel::AttachButtons() {
    // Takes the button by reference and skips an empty one, so each entry below needs no test of
    // its own. The actions must be members without parameters.
    auto attach = [this](const Ref<Button>& button, void (SettingsPanel::*action)()) {
        if (button) button->onClick.Connect(this, action);
    };
    attach(btnDraftBox, &SettingsPanel::OpenDraftBox);
    attach(btnPassword, &SettingsPanel::ShowPasswordEntry);
    attach(btnTutorial, &SettingsPanel::ShowTutorialEntry);
    attach(btnVersion, &SettingsPanel::CopyVersion);
    attach(btnClearCache, &SettingsPanel::ClearCache);
    attach(btnRateUs, &SettingsPanel::RateUs);
    attach(btnShare, &SettingsPanel::Share);
    attach(btnDebug, &SettingsPanel::OpenDebug);
    attach(btnLang, &SettingsPanel::ShowLangList);
    attach(btnClearData, &SettingsPanel::ClearData);
    attach(btnContactUs, &SettingsPanel::ContactUs);
    // btnStaff has no action.
}

void SettingsPanel::OnEnable() {
    UIPanelBase::OnEnable();
    // Done here and not in Init, whose set-up runs once: a list left open when the panel was
    // hidden is closed when the panel is enabled again.
    if (langListbox) langListbox->Hide();
}

void SettingsPanel::OnMusicChanged(bool on) {
    // The old setting must be read before SetMusicEnabled changes it. From off to on, the test
    // fails, the setting is stored and the game music is started. From on to off, or on to on,
    // storing the setting is enough and the method returns early.
    if (SoundManager::MusicEnabled()) {
        SoundManager::SetMusicEnabled(on);
        return;
    }
    SoundManager::SetMusicEnabled(on);
    if (on) SoundManager::PlayBGMGame();
}

void SettingsPanel::OnSoundChanged(bool on) {
    SoundManager::SetSoundEnabled(on);
}

void SettingsPanel::OpenDraftBox() {
    // The picker asks for the notebook PIN itself when the current notebook is private.
    if (auto* picker = UIManager::ShowPanel<TemplateSelectPanel>()) picker->UpdateTemplate(KindItem::DRAFT);
    // Closes the settings even when no picker came up.
    ClosePanel();
}

void SettingsPanel::ShowPasswordEntry() {
    if (passwordEntry) passwordEntry->Show();
}

void SettingsPanel::ShowTutorialEntry() {
    if (tutorialEntry) tutorialEntry->Show();
}

void SettingsPanel::CopyVersion() {
    Clipboard::Get().SetText(Bootstrap::VERSION);
}

void SettingsPanel::ClearCache() {
    Runtime::Current().Service<AssetCatalogue>().UnloadUnused();
}

void SettingsPanel::RateUs() {
    UrlOpener::Get().Open(SystemSettingData::AndroidStoreURL);
}

void SettingsPanel::Share() {
    ShareManager::Instance()->ShareWithPromotionContent();
}

void SettingsPanel::OpenDebug() {
    DebugOptions::OpenConsole();
}

void SettingsPanel::ShowLangList() {
    if (langListbox) langListbox->Show();
}

// Deletes nothing itself: it opens the panel that handles the deletion.
void SettingsPanel::ClearData() {
    UIManager::ShowPanel<DeleteUserPanel>();
}

void SettingsPanel::ContactUs() {
    UIManager::ShowMessage(MessageBoxStyle::OneButton, Lang::Tran("set_contact_us"),
                           Lang::Tran("set_contact_us_info"));
}

void SettingsPanel::OnChangeLanguage(const std::string& code) {
    // The code is set first because CurLangName below reads the current language. The label thus
    // shows the new name during the short wait before the reload.
    Lang::SetLangCode(code);
    if (langLabel) langLabel->SetText(Lang::CurLangName());
    // The lambda captures nothing, so the reload does not depend on this panel's members.
    Invoke(K_RELOAD_CALL, RELOAD_DELAY, [] { GameManager::ReloadGame(); });
}
