/*
 * Runs the entry keypad: key presses edit an amount text, and enter turns that text into a stored
 * charge. Awake wires the buttons; while the panel is enabled, signals keep the date label and the
 * note's placeholder in step with ChargeManager. The amount lives only in numText, which each
 * press reads and rewrites. Enter passes the private gate, then either evaluates a pending
 * operation or saves and resets through Init.
 */
#include "accountbook/NumberPanel.h"

#include "accountbook/AmountExpression.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/MoneyText.h"
#include "accountbook/NumberKey.h"
#include "data/FString.h"
#include "data/Lang.h"
#include "data/Utf8.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/VKeyboradFitter.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(NumberPanel);

void NumberPanel::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("numText", numText);
    v.Field("symbolText", symbolText);
    v.Field("enterText", enterText);
    v.Field("noteInput", noteInput);
    v.Field("dateText", dateText);
    v.Field("enterButton", enterButton);
}

void NumberPanel::Awake() {
    for (NumberKey* key : node()->GetComponentsInChildren<NumberKey>(true)) {
        Button* button = key->node()->GetComponent<Button>();
        // A key without a Button on its own node cannot be pressed and is passed over.
        if (!button) continue;
        std::string text = key->key;
        // The lambda owns a copy of the text, so a later change to the component's key does not
        // alter what the button types.
        button->onClick.Connect(this, [this, text] { GetInput(text); });
    }
    if (enterButton) enterButton->onClick.Connect(this, &NumberPanel::EnterButton);
}

void NumberPanel::OnEnable() {
    // The tokens are kept because OnDisable needs them to undo exactly these connections.
    m_kindToken = ChargeManager::Instance()->onKindSet.Connect(this, &NumberPanel::SetPlaceholdInfo);
    m_dateToken = UIMessage::OnChargeDateChange.Connect(this, &NumberPanel::OnChargeDateChange);
}

void NumberPanel::OnDisable() {
    // The check comes first so that disabling the panel does not ask for a manager that has not
    // been instantiated.
    if (ChargeManager::IsInstantiated()) ChargeManager::Instance()->onKindSet.Disconnect(m_kindToken);
    UIMessage::OnChargeDateChange.Disconnect(m_dateToken);
}

void NumberPanel::Init() {
    SetAmountText(std::string(AmountExpression::EMPTY_TEXT));
    SetEnterLabel(false);
    if (noteInput) noteInput->SetText("");
    UpdateCureency();
    OnChargeDateChange();
    // Lifted with the whole keypad so the note stays above the soft keyboard.
    if (noteInput) VKeyboradFitter::BindInputBox(noteInput.get(), node(), 0);
}

void NumberPanel::UpdateCureency() {
    if (symbolText) symbolText->SetText(ChargeManager::Instance()->CurrentSymbol());
}

void NumberPanel::OnChargeDateChange() {
    if (!dateText) return;
    DateTime date = ChargeManager::Instance()->ChargeDate();
    // Only the calendar day is compared, so the time of day has no effect. Other days show month
    // and day without the year, such as "3/14".
    if (date.Date() == Clock::Today())
        dateText->SetText(Lang::Tran("abook_today"));
    else
        dateText->SetText(FString::Format("{0}/{1}", date.Month(), date.Day()));
}

void NumberPanel::GetInput(const std::string& num) {
    if (!numText) return;
    const std::string& text = numText->text();
    // "=" from an operator on until enter evaluates or the keypad resets; a backspace over the
    // operator leaves it.
    if ((num == "+" || num == "-") && !text.ends_with(num)) SetEnterLabel(true);
    // The label is settled first because `text` refers to the string held by numText, which this
    // call replaces.
    SetAmountText(AmountExpression::Press(text, num));
}

void NumberPanel::SetAmountText(const std::string& text) {
    if (!numText) return;
    numText->SetText(text);
    // The width follows the text so the field grows with it: "12.5" has 4 code points, giving 25 *
    // 4 + 45 = 145. Code points are counted, not bytes.
    float width = WIDTH_PER_CHARACTER * static_cast<float>(Utf8::CountCodePoints(text)) + WIDTH_MARGIN;
    numText->rectTransform().SetSizeDelta({width, TEXT_HEIGHT});
}

void NumberPanel::SetEnterLabel(bool pending) {
    if (enterText) enterText->SetText(pending ? "=" : Lang::Tran("abook_done"));
}

void NumberPanel::EnterButton() {
    ChargeManager::Instance()->RunThroughPrivateGate(Bind(this, &NumberPanel::OnEnter));
}

// Takes two presses when an operation is pending: with "12+3" shown, the first replaces the text
// by the result and restores the done label, the second stores it. If the expression does not
// resolve, text and label stay as they are.
void NumberPanel::OnEnter() {
    if (!numText) return;
    const std::string& text = numText->text();
    if (text.empty()) return;
    if (AmountExpression::HasOperator(text)) {
        if (auto resolved = AmountExpression::Resolve(text)) {
            SetAmountText(*resolved);
            SetEnterLabel(false);
        }
        return;
    }
    auto amount = MoneyText::Parse(text);
    // A charge is stored only from a readable amount of zero or more; otherwise the text stays for
    // further editing.
    if (!amount || *amount < 0) return;
    ChargeManager* manager = ChargeManager::Instance();
    manager->num = *amount;
    std::string note = GetDefaultRewark();
    // With neither a typed note nor a usable placeholder, manager->note keeps the value it had.
    if (!note.empty()) manager->note = note;
    // When saving fails, the keypad is not reset, so amount and note remain and enter can be
    // pressed again.
    if (!manager->SaveChargeData()) return;
    ZorvicStatisticsManager::Instance().GameAnalytics(ZorvicConst::Event::ACCOUNTBOOK_RECORD);
    Init();
}

Text* NumberPanel::Placeholder() const {
    return noteInput ? dynamic_cast<Text*>(noteInput->placeholder()) : nullptr;
}

std::string NumberPanel::GetDefaultRewark() const {
    if (noteInput && !noteInput->text().empty()) return noteInput->text();
    Text* placeholder = Placeholder();
    // The placeholder doubles as the default note once SetPlaceholdInfo has filled it; the
    // translated prompt is excluded so it never ends up in a stored charge.
    if (placeholder && !placeholder->text().empty() &&
        placeholder->text() != Lang::Tran("abook_rewarks_input"))
        return placeholder->text();
    return {};
}

void NumberPanel::SetPlaceholdInfo(const std::string& info, bool isSystem) {
    // For system entries `info` is a language key; otherwise it is literal text and is shown
    // untranslated.
    if (Text* placeholder = Placeholder()) placeholder->SetText(isSystem ? Lang::Tran(info) : info);
}
