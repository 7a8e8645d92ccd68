/*
 * Leads the user through setting a PIN, with the current step held as a function in onInputHandle.
 * Open chooses the store by its host string and begins with AskOriginal if a password exists,
 * otherwise with AskNew; AskConfirm compares the second entry, stores the PIN and calls Finish.
 * Each step installs the handler for the next OK, so a rejected entry leaves the same step
 * waiting. Open must run first, because MatchOriginal and Store pick their manager by
 * curPasswordHost.
 */
#include "app/SettingPasswordSetter.h"

#include "accountbook/ChargeManager.h"
#include "accountbook/UserChargeData.h"
#include "data/Lang.h"
#include "data/PinHash.h"
#include "journal/NotepadManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SettingPasswordSetter);

namespace {
// Invoke in Finish and CancelInvoke in Open must use the same name, or a pending close would not
// be found.
const char* const kCloseCall = "Close";
}

void SettingPasswordSetter::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("inputPassword", inputPassword);
    v.Field("labelInfo", labelInfo);
    v.Field("btnOK", btnOK);
    v.Field("btnCancel", btnCancel);
}

void SettingPasswordSetter::Awake() {
    if (btnOK) btnOK->onClick.Connect(this, &SettingPasswordSetter::OnOK);
    if (btnCancel) btnCancel->onClick.Connect(this, &SettingPasswordSetter::Cancel);
}

void SettingPasswordSetter::Open(const std::string& host) {
    // Any other host is turned away before state is touched, so a dialog already open keeps its
    // step.
    if (host != PASSWORD_TYPE_FOR_BOOK && host != PASSWORD_TYPE_FOR_ACCOUNT) return;
    // A close still pending from the last success would hide the dialog just opened.
    CancelInvoke(kCloseCall);
    curPasswordHost = host;
    // Clears what an earlier run left: the PIN awaiting confirmation, the typed text and the
    // buttons that Finish hid.
    newPassword.clear();
    SetCurPassword("");
    ShowButtons(true);
    node()->SetActive(true);
    if (host == PASSWORD_TYPE_FOR_BOOK)
        oldPassword =
            NotepadManager::IsInstantiated() ? NotepadManager::Instance()->BookPassword() : std::nullopt;
    else
        oldPassword = ChargeManager::userChargeData ? std::optional(ChargeManager::Instance()->Password())
                                                    : std::nullopt;
    // The old PIN is asked for only when there is one. No value means the store is not there, and
    // an empty string means no password is set; both go straight to the new PIN.
    if (oldPassword && !oldPassword->empty())
        AskOriginal();
    else
        AskNew();
}

void SettingPasswordSetter::OnOK() {
    // The copy is needed: a handler replaces onInputHandle while it runs, by moving to the next
    // step or in Finish, and calling the member directly would destroy the lambda in mid-call.
    if (auto handle = onInputHandle) handle();
}

void SettingPasswordSetter::Cancel() {
    // With the handler gone, a later OK does nothing until Open starts again.
    onInputHandle = nullptr;
    node()->SetActive(false);
}

std::string SettingPasswordSetter::CurPassword() const {
    return inputPassword ? inputPassword->text() : std::string();
}

void SettingPasswordSetter::SetCurPassword(const std::string& text) {
    if (inputPassword) inputPassword->SetText(text);
}

std::string SettingPasswordSetter::InfoText() const {
    return labelInfo ? labelInfo->text() : std::string();
}

void SettingPasswordSetter::SetInfoText(const std::string& key) {
    if (labelInfo) labelInfo->SetText(Lang::Tran(key));
}

void SettingPasswordSetter::AskOriginal() {
    SetInfoText(InfoInputOriginalPw);
    onInputHandle = [this] {
        // On a mismatch only the message changes: the handler and the typed text stay, so the next
        // OK checks the field again.
        if (!MatchOriginal(CurPassword())) {
            SetInfoText(InfoWrongPw);
            return;
        }
        // Emptied before moving on, so the old PIN is not left in the field as the new one.
        SetCurPassword("");
        AskNew();
    };
}

void SettingPasswordSetter::AskNew() {
    SetInfoText(InfoSetNewPw);
    onInputHandle = [this] {
        std::string typed = CurPassword();
        if (!PinHash::IsValidPin(typed)) {
            SetInfoText(InfoLengthError);
            return;
        }
        // Kept only after the PIN check has passed, so AskConfirm never compares against a
        // rejected entry.
        newPassword = typed;
        SetCurPassword("");
        AskConfirm();
    };
}

void SettingPasswordSetter::AskConfirm() {
    SetInfoText(InfoConfirmNewPw);
    onInputHandle = [this] {
        // A mismatch keeps newPassword, so the user repeats just the second entry and does not go
        // back to AskNew.
        if (CurPassword() != newPassword) {
            SetInfoText(InfoNotMatchPw);
            return;
        }
        // If storing fails, the dialog stays at this step and another OK tries again; the success
        // text appears only after a real store.
        if (!Store(newPassword)) return;
        Finish();
    };
}

bool SettingPasswordSetter::MatchOriginal(const std::string& typed) const {
    if (curPasswordHost == PASSWORD_TYPE_FOR_BOOK)
        return NotepadManager::IsInstantiated() && NotepadManager::Instance()->MatchPassword(typed);
    return ChargeManager::userChargeData && ChargeManager::Instance()->MatchPassword(typed);
}

bool SettingPasswordSetter::Store(const std::string& pin) const {
    bool stored = false;
    if (curPasswordHost == PASSWORD_TYPE_FOR_BOOK)
        stored = NotepadManager::IsInstantiated() && NotepadManager::Instance()->SetBookPassword(pin);
    // The store's own setter: the manager's would also open the private account books for the run.
    else if (ChargeManager::userChargeData)
        stored = ChargeManager::userChargeData->SetPassword(pin);
    if (!stored) Log::Error("SettingPasswordSetter: the " + curPasswordHost + " was not stored");
    return stored;
}

void SettingPasswordSetter::Finish() {
    // Drops the handler so that the PIN cannot be stored again while the dialog waits for its
    // delayed close.
    onInputHandle = nullptr;
    SetInfoText(InfoSetSuccess);
    ShowButtons(false);
    Invoke(kCloseCall, CLOSE_DELAY, Bind(this, [this] { node()->SetActive(false); }));
}

void SettingPasswordSetter::ShowButtons(bool shown) {
    if (btnOK) btnOK->node()->SetActive(shown);
    if (btnCancel) btnCancel->node()->SetActive(shown);
}
