/*
 * Drives the settings panel through its buttons and checks what each one changes in the managers,
 * the preferences and the other panels. The fixture has already started the application in Chinese
 * and shown the panel, so a test begins with a tap or by opening one of the panel's dialogs
 * directly. Many tests run a table of cases in one application, where PINs, switches and the
 * selected tab carry over from one case to the next, so the order of the rows matters. Delays are
 * checked by counting frames of 1/64 s on either side of the expected moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/UserChargeData.h"
#include "app/DebugOptions.h"
#include "app/SettingLangListItem.h"
#include "app/SettingLangListbox.h"
#include "app/SettingPasswordEntry.h"
#include "app/SettingPasswordSetter.h"
#include "app/SettingToggleBar.h"
#include "app/SettingTutorialEntry.h"
#include "data/Lang.h"
#include "data/SystemSettingData.h"
#include "framework/MessageBox.h"
#include "framework/PasswordPanel.h"
#include "framework/SoundManager.h"
#include "framework/TutorialManager.h"
#include "journal/BookData.h"
#include "journal/NotepadManager.h"
#include "journal/TemplateSelectPanel.h"
#include "platform/audio/AudioEvents.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Preferences.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/DeleteUserPanel.h"

using namespace platform;

namespace {

using Setter = SettingPasswordSetter;

class SettingsPanelTest : public app::test::SettingsFixture {
protected:
    // Opens the dialog without going through the password choice. The host must be one of the two
    // PASSWORD_TYPE constants, since the setter ignores others.
    Setter& OpenSetter(const std::string& host) {
        Setter& setter = *settings->passwordSetter;
        setter.Open(host);
        Step();
        return setter;
    }
    // Types into the setter's field and taps OK.
    void Enter(Setter& setter, const std::string& typed) {
        setter.inputPassword->SetText(typed);
        Tap(setter.btnOK);
    }
    // Any host other than the book's is looked up in the account book's manager, so a mistyped
    // host would silently test the wrong PIN.
    static bool Matches(const std::string& host, const std::string& pin) {
        return host == Setter::PASSWORD_TYPE_FOR_BOOK ? NotepadManager::Instance()->MatchPassword(pin)
                                                      : ChargeManager::Instance()->MatchPassword(pin);
    }
    // Writes the PIN straight to its store, so the setter then opens by asking for the original.
    // The ASSERT macros need a void function, and a failure leaves only this helper, not the
    // calling test.
    static void Preset(const std::string& host, const std::string& pin) {
        if (host == Setter::PASSWORD_TYPE_FOR_BOOK)
            ASSERT_TRUE(NotepadManager::Instance()->SetBookPassword(pin));
        else
            ASSERT_TRUE(ChargeManager::userChargeData->SetPassword(pin));
    }
    // Rows are found by node name, "lang_" plus the code; a code without a row gives null.
    SettingLangListItem* Row(const std::string& code) {
        Node* row = settings->langListbox->contentNode->FindChild("lang_" + code);
        return row ? row->GetComponent<SettingLangListItem>() : nullptr;
    }
    RecordingAudioBackend& Audio() { return *AudioEvents::Get().recording(); }
    static UIManager* manager() { return UIManager::Instance(); }
};

// The first case shows the whole path: 5 and 7 characters are refused, "123456" moves on to the
// confirmation, "654321" is refused twice without leaving that step, and "123456" again stores the
// PIN. In the third case four kana are refused although they take 12 bytes in UTF-8, and six are
// accepted at 18 bytes.
TEST_F(SettingsPanelTest, TheSetterWalksEveryPathForBothPinsAndStoresOnlyAConfirmedSixCharacterPin) {
    struct Typing {
        std::string typed;
        std::string shows;
    };
    struct Case {
        std::string host;
        // Empty when the host has no PIN yet: the setter then starts at the new PIN instead of
        // asking for the original.
        std::optional<std::string> stored;
        std::vector<Typing> steps;
        std::string result;  // the PIN stored at the end
    } cases[] = {
        {Setter::PASSWORD_TYPE_FOR_BOOK,
         std::nullopt,
         {{"12345", Setter::InfoLengthError},
          {"1234567", Setter::InfoLengthError},
          {"123456", Setter::InfoConfirmNewPw},
          {"654321", Setter::InfoNotMatchPw},
          {"654321", Setter::InfoNotMatchPw},
          {"123456", Setter::InfoSetSuccess}},
         "123456"},
        {Setter::PASSWORD_TYPE_FOR_ACCOUNT,
         std::nullopt,
         {{"abc de", Setter::InfoConfirmNewPw}, {"abc de", Setter::InfoSetSuccess}},
         "abc de"},
        // Six characters are six code points, however many bytes they take.
        {Setter::PASSWORD_TYPE_FOR_BOOK,
         "246810",
         {{"111111", Setter::InfoWrongPw},
          {"246810", Setter::InfoSetNewPw},
          {"ひらがな", Setter::InfoLengthError},
          {"ひらがなカナ", Setter::InfoConfirmNewPw},
          {"ひらがなカナ", Setter::InfoSetSuccess}},
         "ひらがなカナ"},
        {Setter::PASSWORD_TYPE_FOR_ACCOUNT,
         "000000",
         {{"", Setter::InfoWrongPw},
          {"000000", Setter::InfoSetNewPw},
          {"999999", Setter::InfoConfirmNewPw},
          {"999999", Setter::InfoSetSuccess}},
         "999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host + (c.stored ? " over " + *c.stored : " first"));
        // PINs survive from case to case, so each host's first-time case must come before its case
        // with a stored PIN. Preset then replaces what the earlier case left, such as "123456" by
        // "246810" for the book.
        if (c.stored) Preset(c.host, *c.stored);
        Setter& setter = OpenSetter(c.host);
        EXPECT_TRUE(setter.node()->activeInHierarchy());
        EXPECT_EQ(setter.InfoText(),
                  Lang::Tran(c.stored ? Setter::InfoInputOriginalPw : Setter::InfoSetNewPw));
        for (const Typing& step : c.steps) {
            Enter(setter, step.typed);
            EXPECT_EQ(setter.InfoText(), Lang::Tran(step.shows)) << step.typed;
            if (step.shows != Setter::InfoSetSuccess) {
                // These three messages leave the setter at the same step with the typing still in
                // the field. Any other message before success means the step was passed, and the
                // field is emptied for the next entry.
                bool refused = step.shows == Setter::InfoWrongPw || step.shows == Setter::InfoLengthError ||
                               step.shows == Setter::InfoNotMatchPw;
                EXPECT_EQ(setter.CurPassword(), refused ? step.typed : "")
                    << "a refused typing stays in the field";
                if (c.stored) {
                    // The old PIN has to keep matching through every step before success, so a
                    // dialog abandoned halfway changes nothing.
                    EXPECT_TRUE(Matches(c.host, *c.stored)) << "nothing stored before the end";
                }
            }
        }
        EXPECT_TRUE(Matches(c.host, c.result));
        EXPECT_FALSE(setter.btnOK->node()->activeSelf());
        EXPECT_FALSE(setter.btnCancel->node()->activeSelf());
        // The stores keep it hashed, never in the clear.
        std::string kept = c.host == Setter::PASSWORD_TYPE_FOR_BOOK
                               ? *NotepadManager::Instance()->BookPassword()
                               : ChargeManager::Instance()->Password();
        EXPECT_EQ(kept.find(c.result), std::string::npos);
        EXPECT_FALSE(ChargeManager::PasswordInputted) << "setting a PIN opens no private book";
        // 32 frames are half a second, and the 40 after them bring the total to 72, or 1.125 s,
        // just past the second after which the dialog closes.
        Step(32);
        EXPECT_TRUE(setter.node()->activeSelf()) << "the success stays for a second";
        Step(40);
        EXPECT_FALSE(setter.node()->activeSelf());
    }
}

TEST_F(SettingsPanelTest, CancelLeavesThePinAsItWasAndTheFieldIsMasked) {
    Preset(Setter::PASSWORD_TYPE_FOR_BOOK, "246810");
    Setter& setter = OpenSetter(Setter::PASSWORD_TYPE_FOR_BOOK);
    EXPECT_EQ(setter.inputPassword->contentType(), InputField::ContentType::Password);
    Enter(setter, "246810");
    // By now the original has been accepted and a new PIN awaits its confirmation, the last point
    // at which Cancel can still discard it.
    Enter(setter, "135790");
    Tap(setter.btnCancel);
    EXPECT_FALSE(setter.node()->activeSelf());
    EXPECT_TRUE(NotepadManager::Instance()->MatchPassword("246810"));

    // Opening again starts over, at the current PIN.
    setter.Open(Setter::PASSWORD_TYPE_FOR_BOOK);
    EXPECT_EQ(setter.InfoText(), Lang::Tran(Setter::InfoInputOriginalPw));
    EXPECT_EQ(setter.CurPassword(), "");
    // Other hosts are ignored.
    setter.Cancel();
    // The dialog is closed first, because an ignored host shows only in the node staying inactive.
    setter.Open("password_other");
    EXPECT_FALSE(setter.node()->activeSelf());
}

TEST_F(SettingsPanelTest, OpeningDuringThePendingCloseKeepsTheNewDialogOpen) {
    Setter& setter = OpenSetter(Setter::PASSWORD_TYPE_FOR_ACCOUNT);
    Enter(setter, "112233");
    Enter(setter, "112233");
    ASSERT_EQ(setter.InfoText(), Lang::Tran(Setter::InfoSetSuccess));
    // 20 frames are about 0.3 s, so the close scheduled by the success is still pending when the
    // dialog opens for the other host. The 64 frames that follow reach 1.3 s, past the moment it
    // was due: had Open left it pending, it would have closed the new dialog.
    Step(20);
    setter.Open(Setter::PASSWORD_TYPE_FOR_BOOK);
    Step(64);
    EXPECT_TRUE(setter.node()->activeSelf());
    EXPECT_EQ(setter.InfoText(), Lang::Tran(Setter::InfoSetNewPw));
    // Success hides this button, so opening again has to bring it back.
    EXPECT_TRUE(setter.btnOK->node()->activeSelf());
}

TEST_F(SettingsPanelTest, ThePasswordChoiceOpensTheSetterForThePinChosen) {
    struct Case {
        Ref<Button> SettingPasswordEntry::*choice;
        std::string host;
    } cases[] = {{&SettingPasswordEntry::btnAccount, Setter::PASSWORD_TYPE_FOR_ACCOUNT},
                 {&SettingPasswordEntry::btnBook, Setter::PASSWORD_TYPE_FOR_BOOK}};
    SettingPasswordEntry& entry = *settings->passwordEntry;
    EXPECT_FALSE(entry.node()->activeSelf());
    for (const Case& c : cases) {
        Tap(settings->btnPassword);
        ASSERT_TRUE(entry.node()->activeSelf());
        Tap(entry.*c.choice);
        EXPECT_FALSE(entry.node()->activeSelf());
        EXPECT_TRUE(settings->passwordSetter->node()->activeSelf());
        EXPECT_EQ(settings->passwordSetter->curPasswordHost, c.host);
        // Closes the setter before the next round, and lets the last check of this test prove that
        // dismissing the choice opens no setter.
        settings->passwordSetter->Cancel();
    }
    Tap(settings->btnPassword);
    TapAt({20, 960});  // the dimmed area, away from the choice
    EXPECT_FALSE(entry.node()->activeSelf());
    EXPECT_FALSE(settings->passwordSetter->node()->activeSelf());
}

TEST_F(SettingsPanelTest, TheLanguageListChangesOnlyToAnotherLanguageAndRestartsAfterATenthOfASecond) {
    SettingLangListbox& list = *settings->langListbox;
    EXPECT_FALSE(list.node()->activeSelf());
    ASSERT_EQ(Lang::CurLangCode(), "zh");
    std::vector<std::string> codes;
    // The order counts as well as the content, since languages are chosen by their index in this
    // list.
    for (const auto& row : list._items) codes.push_back(row->_key);
    EXPECT_EQ(codes, (std::vector<std::string>{"zh", "zh-TW", "en", "ja"}));
    for (const std::string& code : codes) {
        ASSERT_NE(Row(code), nullptr) << code;
        EXPECT_EQ(Row(code)->Selected(), code == "zh");
        EXPECT_EQ(Row(code)->selectMark->activeSelf(), code == "zh");
    }
    EXPECT_EQ(Row("ja")->labelLang->text(), "日本語");
    EXPECT_EQ(settings->langLabel->text(), "简体中文");

    // The language already chosen, and an index without a language: the list stays, nothing restarts.
    Tap(settings->btnLang);
    ASSERT_TRUE(list.node()->activeSelf());
    Tap(Row("zh")->btnSelect);
    // Four languages take the indexes 0 to 3, so 7 and -1 fall outside on either side.
    list.OnClickLang(7);
    list.OnClickLang(-1);
    // 16 frames are a quarter of a second, longer than the restart delay, so a restart wrongly
    // scheduled by one of these calls would have happened by the check.
    Step(16);
    EXPECT_TRUE(list.node()->activeSelf());
    EXPECT_EQ(Lang::CurLangCode(), "zh");
    EXPECT_FALSE(settings->IsInvoking(SettingsPanel::K_RELOAD_CALL));

    // The restart destroys the panel and leaves the settings pointer dangling. This reference
    // shows when that happens, and the checks after it use the newly shown panel.
    Ref<SettingsPanel> before(settings);
    Tap(Row("en")->btnSelect);
    EXPECT_EQ(settings->langLabel->text(), "English") << "at once";
    EXPECT_FALSE(list.node()->activeSelf());
    EXPECT_TRUE(Row("en")->Selected());
    EXPECT_FALSE(Row("zh")->Selected());
    EXPECT_EQ(Lang::CurLangCode(), "en");
    EXPECT_TRUE(settings->IsInvoking(SettingsPanel::K_RELOAD_CALL));
    // 3 frames are about 0.05 s, short of the tenth of a second; the 5 after them make 8, or 0.125
    // s, just beyond it.
    Step(3);
    EXPECT_TRUE(before) << "not yet";
    Step(5);
    EXPECT_FALSE(before) << "the restart tore every panel down";
    ASSERT_TRUE(RunToMain());
    auto* again = UIManager::ShowPanel<SettingsPanel>();
    ASSERT_NE(again, nullptr);
    Step();
    EXPECT_EQ(again->langLabel->text(), "English");
    ASSERT_NE(again->langListbox->_items.size(), 0u);
    // English is the third code in the list, so its index from zero is 2.
    EXPECT_EQ(again->langListbox->_curSelectedId, 2);
    EXPECT_EQ(again->btnClearData->node()->FindChild("Label")->GetComponent<Text>()->text(), "Clear Data");
}

TEST_F(SettingsPanelTest, TheMusicSwitchStopsAndStartsTheGameMusicAndTheSoundSwitchIsStored) {
    SettingToggleBar& music = *settings->toggleMusic;
    SettingToggleBar& sound = *settings->toggleSound;
    ASSERT_TRUE(music.Value());
    ASSERT_TRUE(sound.Value());
    EXPECT_TRUE(music.onObject->activeSelf());
    EXPECT_FALSE(music.offObject->activeSelf());
    std::string normal = SoundManager::GetBGMKey("BGM_Normal");

    // Each row taps one switch and starts from the state the row before left: both on, music off,
    // both off, music on again, both on. The expected values therefore hold only in this order.
    struct Case {
        SettingToggleBar* bar;
        bool musicAfter;
        bool soundAfter;
        int normalPlaysAdded;
    } cases[] = {
        {&music, false, true, 0},
        {&sound, false, false, 0},
        {&music, true, false, 1},  // off to on starts the game music at once
        {&sound, true, true, 0},
    };
    for (const Case& c : cases) {
        // Counted before the tap, so that the difference below covers this tap alone and not the
        // music played since the start.
        int plays = Audio().Count(RecordingAudioBackend::Kind::Play, normal);
        Tap(c.bar->btnToggle);
        Step(2);
        EXPECT_EQ(SoundManager::MusicEnabled(), c.musicAfter);
        EXPECT_EQ(SoundManager::SoundEnabled(), c.soundAfter);
        // With -1 as the fallback, a flag that was never written fails the check instead of
        // passing for off.
        EXPECT_EQ(Preferences::Get().GetInt(SoundManager::K_MUSIC_ENABLE_FLAG, -1), c.musicAfter ? 1 : 0);
        EXPECT_EQ(Preferences::Get().GetInt(SoundManager::K_SOUND_ENABLE_FLAG, -1), c.soundAfter ? 1 : 0);
        EXPECT_EQ(music.Value(), c.musicAfter);
        EXPECT_EQ(music.offObject->activeSelf(), !c.musicAfter);
        EXPECT_EQ(Audio().Count(RecordingAudioBackend::Kind::Play, normal) - plays, c.normalPlaysAdded);
        // There may be no current track; if there is one, switching the music off must leave it
        // paused.
        if (!c.musicAfter && SoundManager::Instance()->_curMusic) {
            EXPECT_TRUE(SoundManager::Instance()->_curMusic->paused()) << "the music stops";
        }
    }
}

TEST_F(SettingsPanelTest, ASecondShowKeepsWhatTheFirstBuilt) {
    // Changed behind the panel's back, after its switches were built. The switch still reading on
    // after the second show proves that it was not read again.
    SoundManager::SetSoundEnabled(false);
    int rows = settings->langListbox->contentNode->childCount();
    settings->ClosePanel();
    Step(2);
    ASSERT_EQ(UIManager::ShowPanel<SettingsPanel>(), settings);
    Step();
    EXPECT_TRUE(settings->toggleSound->Value()) << "switches are read on the first visit of a run";
    // A list built twice would hold eight rows instead of four.
    EXPECT_EQ(settings->langListbox->contentNode->childCount(), rows);
    EXPECT_EQ(rows, 4);
}

TEST_F(SettingsPanelTest, EachEntryDoesItsOneThing) {
    EXPECT_FALSE(settings->btnMaterials->node()->activeSelf());
    EXPECT_EQ(settings->btnDebug->node()->activeSelf(), DebugOptions::Available());
    EXPECT_EQ(settings->versionLabel->text(), Bootstrap::VERSION);

    Tap(settings->btnVersion);
    EXPECT_EQ(Clipboard::Get().GetText(), Bootstrap::VERSION);
    Tap(settings->btnRateUs);
    // The comparison takes in the whole list of opened addresses, so it also shows that the
    // version button opened none.
    EXPECT_EQ(UrlOpener::Get().opened(),
              (std::vector<std::string>{std::string(SystemSettingData::AndroidStoreURL)}));
    Tap(settings->btnStaff);
    Tap(settings->btnClearCache);
    // Must be checked before the contact button is tapped, because that one does open a message
    // box.
    EXPECT_EQ(UIManager::GetUIPanel<MessageBox>(true), nullptr) << "neither says anything";

    Tap(settings->btnContactUs);
    auto* message = UIManager::GetUIPanel<MessageBox>(true);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->titleText->text(), Lang::Tran("set_contact_us"));
    EXPECT_EQ(message->contextText->text(), Lang::Tran("set_contact_us_info"));
    // The box is closed and given time to go before the tutorial button is tapped.
    message->ClosePanel();
    Step(30);

    Tap(settings->btnTutorial);
    EXPECT_TRUE(settings->tutorialEntry->node()->activeSelf());
    TapAt({20, 960});
    EXPECT_FALSE(settings->tutorialEntry->node()->activeSelf());

    // Comes last because the panel it opens is left open.
    Tap(settings->btnClearData);
    EXPECT_NE(UIManager::GetUIPanel<DeleteUserPanel>(true), nullptr);
}

TEST_F(SettingsPanelTest, ATutorialChosenIsMarkedNotDoneAndStartsAsItsTabOpens) {
    using Type = TutorialManager::TutorialType;
    struct Case {
        Ref<Button> SettingTutorialEntry::*choice;
        // The tours this choice marks as not done; every other one must still count as complete.
        std::vector<Type> cleared;
        int tab;
        std::string tour;
    } cases[] = {
        {&SettingTutorialEntry::btnAccount,
         {Type::Account},
         FunctionButtonPanel::Charge,
         "TutorialAccountPanel"},
        {&SettingTutorialEntry::btnNotepad,
         {Type::Note, Type::NoteEditor, Type::NoteSetup, Type::NoteTemplate},
         FunctionButtonPanel::Book,
         "TutorialNotePanel"},
        {&SettingTutorialEntry::btnYard,
         {Type::Yard, Type::PetFastPlay},
         FunctionButtonPanel::Yard,
         "TutorialYardPanel"},
    };
    auto* bar = UIManager::GetUIPanel<FunctionButtonPanel>(true);
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tour);
        // Each round starts with all tours complete, otherwise those cleared by the round before
        // would fail the check further down.
        TutorialManager::SkipTutorials();
        // Tour panels left open by earlier rounds are closed so they do not cover the settings.
        // The yard's tour needs no closing here, as its case is the last.
        for (auto* panel : {manager()->GetSubPanel("TutorialAccountPanel", true),
                            manager()->GetSubPanel("TutorialNotePanel", true)})
            if (panel) panel->ClosePanel();
        // The round before ended on another tab, so the bar has to return to the settings first.
        bar->SettingClick();
        Step(30);
        ASSERT_TRUE(settings->node()->activeInHierarchy());
        Tap(settings->btnTutorial);
        Tap(settings->tutorialEntry.get()->*c.choice);
        EXPECT_FALSE(settings->tutorialEntry->node()->activeSelf());
        // Runs over the type numbers from 0 to PetFastPlay, so it notices a tour cleared by
        // mistake as well as one left complete.
        for (int type = 0; type <= static_cast<int>(Type::PetFastPlay); ++type) {
            bool cleared =
                std::find(c.cleared.begin(), c.cleared.end(), static_cast<Type>(type)) != c.cleared.end();
            EXPECT_EQ(TutorialManager::CheckTutorialIsComplete(static_cast<Type>(type)), !cleared) << type;
        }
        EXPECT_EQ(bar->selectedIndex, c.tab);
        // The tour may take some frames to appear. The limit of 300, close to 5 s, turns one that
        // never starts into a failed check instead of an endless loop.
        for (int i = 0; i < 300 && !manager()->GetSubPanel(c.tour, true); ++i) Step();
        EXPECT_NE(manager()->GetSubPanel(c.tour, true), nullptr) << "the tour starts with its tab";
    }
}

TEST_F(SettingsPanelTest, TheDraftBoxOpensThePickerOnItsDraftsBehindTheNotebookPin) {
    struct Case {
        bool privateBook;
        bool promptShown;
    } cases[] = {{false, false}, {true, true}};
    // The public case has to come first, since the PIN and the private book made in the second
    // stay for the rest of the test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.privateBook ? "private" : "public");
        NotepadManager* notes = NotepadManager::Instance();
        if (c.privateBook) {
            ASSERT_TRUE(notes->SetBookPassword("246810"));
            auto book = notes->CreateBook("secret", 1);
            notes->AddBook(book);
            NotepadManager::currentBook = book;
        }
        // The draft button closed the settings in the round before; showing them again must return
        // the same panel.
        ASSERT_EQ(UIManager::ShowPanel<SettingsPanel>(), settings);
        Step(2);
        Tap(settings->btnDraftBox);
        Step(2);
        EXPECT_FALSE(UIManager::PanelIsShow(settings)) << "the settings close";
        auto* picker = UIManager::GetUIPanel<TemplateSelectPanel>(true);
        ASSERT_NE(picker, nullptr);
        // The picker is there in both cases, and a private current book adds the PIN prompt to it.
        EXPECT_EQ(UIManager::GetUIPanel<PasswordPanel>(true) != nullptr, c.promptShown);
        picker->ClosePanel();
        Step(30);
    }
}

}  // namespace
