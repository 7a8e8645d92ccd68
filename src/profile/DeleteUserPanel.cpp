#include "profile/DeleteUserPanel.h"

#include <cctype>
#include <filesystem>

#include "data/Lang.h"
#include "data/Localization.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Preferences.h"
#include "platform/services/Share.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

using namespace platform;
namespace fs = std::filesystem;

PLATFORM_REGISTER_COMPONENT(DeleteUserPanel);

namespace {

// What clearing removes from the data folder, and nothing else: the stores, the pictures, and the
// shared and captured images (the platform keeps shared pictures in a folder of their own).
constexpr std::string_view kUserEntries[] = {"Data", "ImageData", "shareImage.png", Share::kFolderName,
                                             "Screenshot.png"};

}  // namespace

void DeleteUserPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("input", input);
    v.Field("confirmButton", confirmButton);
    v.Field("confirmDisable", confirmDisable);
    v.Field("closeButton", closeButton);
}

void DeleteUserPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (confirmButton)
        if (auto* button = confirmButton->GetComponent<Button>())
            button->onClick.Connect(this, &DeleteUserPanel::ClearData);
    if (closeButton) closeButton->onClick.Connect(this, &DeleteUserPanel::ClosePanel);
}

void DeleteUserPanel::Init() {
    UIPanelBase::Init();
    if (input) input->SetText("");
    UpdateButtonState(false);
}

void DeleteUserPanel::Update() {
    UIPanelBase::Update();
    OnInputTextChange();
}

bool DeleteUserPanel::IsConfirmation(std::string_view text) {
    if (text.size() != CONFIRM_WORD.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != CONFIRM_WORD[i]) return false;
    return true;
}

void DeleteUserPanel::OnInputTextChange() {
    UpdateButtonState(input && IsConfirmation(input->text()));
}

void DeleteUserPanel::UpdateButtonState(bool enable) {
    if (confirmButton) confirmButton->SetActive(enable);
    if (confirmDisable) confirmDisable->SetActive(!enable);
}

bool DeleteUserPanel::RemoveChild(const std::string& folder, std::string_view name) {
    fs::path path = fs::path(folder) / name;
    std::error_code ec;
    // The entry itself: a link is removed as a link, never followed.
    auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return true;
    fs::remove_all(path, ec);
    if (ec) {
        Log::Error("DeleteUserPanel: " + path.string() + " could not be deleted: " + ec.message());
        return false;
    }
    return true;
}

void DeleteUserPanel::ClearData() {
    bool cleared = true;
    Preferences& preferences = Preferences::Get();
    preferences.DeleteAll();
    if (!preferences.Save()) {
        Log::Error("DeleteUserPanel: the preferences could not be cleared");
        cleared = false;
    }
    preferences.StopSaving();
    cleared = Localization::Get().ForgetStoredCode() && cleared;
    // A clock, a pending save or a routine still running must not bring any of it back; a save
    // already on its way to the disk lands before the files go.
    AtomicFile::RefuseWrites();
    std::string folder = Application::persistentDataPath();
    if (folder.empty() || !fs::path(folder).is_absolute() ||
        fs::path(folder) == fs::path(folder).root_path()) {
        Log::Error("DeleteUserPanel: the data folder \"" + folder + "\" is not one to delete from");
        cleared = false;
    } else {
        for (std::string_view name : kUserEntries) cleared = RemoveChild(folder, name) && cleared;
    }

    std::string key = cleared ? "set_clear_success" : "set_clear_fail";
    UIManager::ShowMessage(MessageBoxStyle::OneButton, Lang::Tran(key), Lang::Tran(key + "_content"),
                           [] { Application::Quit(); });
}
