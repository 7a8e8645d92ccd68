/*
 * Keeps the completion state of the tours and opens their panels. One table links each type to its
 * preference key, cached flag, analytics name and panel, and the per-type lookups go through it.
 * Changes pass through Store, which updates cache and preference together; the public operation
 * then saves once. Step events go to a sender registered from outside.
 */
#include "framework/TutorialManager.h"

#include <array>

#include "framework/UIManager.h"
#include "platform/core/Log.h"
#include "platform/services/Preferences.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TutorialManager);

namespace {

using TutorialType = TutorialManager::TutorialType;

// The preference and flag are pointers to TutorialManager's statics, so writing through complete
// changes the shared cache itself.
struct Tour {
    TutorialType type;
    const std::string* preference;
    bool* complete;
    const char* analytics;
    const char* panel;
};

// The template tour's analytics name is not its preference key: analytics has always known it so.
const std::array<Tour, 7>& Tours() {
    // Built on first call. It takes only the addresses of the key strings, so it does not depend
    // on the order in which statics are initialized. A new tour needs a row here and a matching
    // array size.
    static const std::array<Tour, 7> tours{{
        {TutorialType::Account, &TutorialManager::TUTORIAL_ACCOUNT, &TutorialManager::isComplete_Account,
         "tutorial_account", "TutorialAccountPanel"},
        {TutorialType::Note, &TutorialManager::TUTORIAL_NOTE, &TutorialManager::isComplete_Note,
         "tutorial_note", "TutorialNotePanel"},
        {TutorialType::NoteEditor, &TutorialManager::TUTORIAL_NOTE_EDITOR,
         &TutorialManager::isComplete_NoteEditor, "tutorial_note_editor", "TutorialNoteEditorPanel"},
        {TutorialType::NoteSetup, &TutorialManager::TUTORIAL_NOTE_SETUP,
         &TutorialManager::isComplete_NoteSetup, "tutorial_note_setup", "TutorialNoteSetupPanel"},
        {TutorialType::NoteTemplate, &TutorialManager::TUTORIAL_NOTE_TEMPLATE,
         &TutorialManager::isComplete_NoteTemplate, "tutorial_template", "TutorialNoteTemplatePanel"},
        {TutorialType::Yard, &TutorialManager::TUTORIAL_YARD, &TutorialManager::isComplete_Yard,
         "tutorial_yard", "TutorialYardPanel"},
        {TutorialType::PetFastPlay, &TutorialManager::TUTORIAL_PET_FAST_PLAY,
         &TutorialManager::isComplete_PetFastPlay, "tutorial_pet_fast_play", "TutorialPetFastPlayPanel"},
    }};
    return tours;
}

// Gives null for a value without a row; the lookups below turn that into a null flag or an empty
// string.
const Tour* Find(TutorialType type) {
    for (const Tour& tour : Tours())
        if (tour.type == type) return &tour;
    return nullptr;
}

}  // namespace

// Clears only what is in memory. The stored preferences stay, so a finished tour is found complete
// again at the next check.
const bool TutorialManager::resetRegistered = Runtime::AddReset([] {
    for (const Tour& tour : Tours()) *tour.complete = false;
    eventSender = nullptr;
});

bool* TutorialManager::Cache(TutorialType type) {
    const Tour* tour = Find(type);
    return tour ? tour->complete : nullptr;
}

std::string TutorialManager::PreferenceKey(TutorialType type) {
    const Tour* tour = Find(type);
    return tour ? *tour->preference : std::string{};
}

std::string TutorialManager::AnalyticsName(TutorialType type) {
    const Tour* tour = Find(type);
    return tour ? tour->analytics : std::string{};
}

std::string TutorialManager::PanelName(TutorialType type) {
    const Tour* tour = Find(type);
    return tour ? tour->panel : std::string{};
}

// Only a true result saves work later: a false flag may just mean "not read yet", so the
// preference is read again each time. A missing preference counts as 0, not complete.
bool TutorialManager::CheckTutorialIsComplete(TutorialType type) {
    bool* cached = Cache(type);
    if (!cached) return true;
    if (*cached) return true;
    *cached = Preferences::Get().GetInt(PreferenceKey(type), 0) > 0;
    return *cached;
}

void TutorialManager::OpenTutorial(TutorialType type) {
    if (CheckTutorialIsComplete(type)) return;
    UIManager::Instance()->ShowSubPanel(PanelName(type));
}

// Leaves saving to the caller, so that changing several tours costs one Save. An unknown type is
// ignored.
void TutorialManager::Store(TutorialType type, bool complete) {
    bool* cached = Cache(type);
    if (!cached) return;
    *cached = complete;
    Preferences::Get().SetInt(PreferenceKey(type), complete ? 1 : 0);
}

// Also makes later OpenTutorial calls for this type return without showing the panel.
void TutorialManager::TutorialComplete(TutorialType type) {
    Store(type, true);
    Preferences::Get().Save();
}

void TutorialManager::ResetTutorials() {
    for (const Tour& tour : Tours()) Store(tour.type, false);
    Preferences::Get().Save();
}

// Marks every tour in the table complete without opening a panel or sending an event.
void TutorialManager::SkipTutorials() {
    for (const Tour& tour : Tours()) Store(tour.type, true);
    Preferences::Get().Save();
}

void TutorialManager::ClearAccoutTutorial() {
    Store(TutorialType::Account, false);
    Preferences::Get().Save();
}

// The four notebook tours are cleared together; the other tours keep their state.
void TutorialManager::ClearNotepadTutorial() {
    for (TutorialType type :
         {TutorialType::Note, TutorialType::NoteEditor, TutorialType::NoteSetup, TutorialType::NoteTemplate})
        Store(type, false);
    Preferences::Get().Save();
}

void TutorialManager::ClearYardTutorial() {
    Store(TutorialType::Yard, false);
    Store(TutorialType::PetFastPlay, false);
    Preferences::Get().Save();
}

// Without a registered sender the event is dropped, so tours also work before start-up has set
// one.
void TutorialManager::TutorialEvent(const std::string& key, int step, bool isFinish) {
    if (eventSender) eventSender(key, step, isFinish);
}

// Replaces any earlier sender; an empty function turns events off.
void TutorialManager::SetEventSender(EventSender sender) {
    eventSender = std::move(sender);
}
