#pragma once

#include <functional>
#include <string>

#include "framework/Singleton.h"

// The seven guided tours: whether each is complete (a stored preference, cached here), opening one
// until it is, and one analytics event per step. Used only through its static operations.
class TutorialManager : public Singleton<TutorialManager> {
    PLATFORM_COMPONENT(TutorialManager)
public:
    enum class TutorialType {
        Account = 0,
        Note = 1,
        NoteEditor = 2,
        NoteSetup = 3,
        NoteTemplate = 4,
        Yard = 5,
        PetFastPlay = 6,
    };

    static inline const std::string TUTORIAL_ACCOUNT{"tutorial_account"};
    static inline const std::string TUTORIAL_NOTE{"tutorial_note"};
    static inline const std::string TUTORIAL_NOTE_EDITOR{"tutorial_note_editor"};
    static inline const std::string TUTORIAL_NOTE_SETUP{"tutorial_note_setup"};
    static inline const std::string TUTORIAL_NOTE_TEMPLATE{"tutorial_note_template"};
    static inline const std::string TUTORIAL_YARD{"tutorial_yard"};
    static inline const std::string TUTORIAL_PET_FAST_PLAY{"tutorial_pet_fast_play"};

    // A cache of the stored flags; false at start and after each runtime.
    static inline bool isComplete_Account{false};
    static inline bool isComplete_Note{false};
    static inline bool isComplete_NoteEditor{false};
    static inline bool isComplete_NoteSetup{false};
    static inline bool isComplete_NoteTemplate{false};
    static inline bool isComplete_Yard{false};
    static inline bool isComplete_PetFastPlay{false};

    // Shows the tour's panel unless the tour is complete.
    static void OpenTutorial(TutorialType type);
    // A type outside the seven counts as complete.
    static bool CheckTutorialIsComplete(TutorialType type);
    static void TutorialComplete(TutorialType type);
    static void ResetTutorials();
    static void SkipTutorials();
    static void ClearAccoutTutorial();
    static void ClearNotepadTutorial();
    static void ClearYardTutorial();
    // The analytics event "tutorial" with the tour's name, the step number and whether it finished.
    static void TutorialEvent(const std::string& key, int step, bool isFinish);

    // The analytics front lives above this room: start-up registers what sends the event.
    using EventSender = std::function<void(const std::string& key, int step, bool isFinish)>;
    static void SetEventSender(EventSender sender);

    // Per type: the stored preference's key, the name analytics knows the tour by, and the panel
    // class; empty for a type outside the seven.
    static std::string PreferenceKey(TutorialType type);
    static std::string AnalyticsName(TutorialType type);
    static std::string PanelName(TutorialType type);

private:
    // The cached flag of a type; null outside the seven.
    static bool* Cache(TutorialType type);
    static void Store(TutorialType type, bool complete);

    static inline EventSender eventSender{};
    // The cache and the sender belong to the run whose preferences and analytics they serve.
    static const bool resetRegistered;
};
