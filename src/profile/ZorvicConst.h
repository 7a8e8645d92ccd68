/*
 * Holds the fixed texts for analytics in two groups, event names and the names of the parameters
 * sent along with them. Callers use the constants instead of literals, so a misspelt name fails to
 * compile. The members are inline, which gives the whole program one object for each without a
 * definition in a source file.
 */
#pragma once

#include <string>

// Every analytics event and parameter name the application sends.
class ZorvicConst {
public:
    // Each text is its constant's name in lower case, except that TIMEEVENT is written
    // "time_event": TIMEEVENT_GIFT gives "time_event_gift", while ACCOUNTBOOK_CREATE gives
    // "accountbook_create". A text can therefore not be derived from the constant's name by rule.
    // Renaming a constant leaves its text as it was; changing the text changes the event's name.
    class Event {
    public:
        static inline const std::string TUTORIAL{"tutorial"};
        static inline const std::string ACHIEVEMENT_COMPLETE{"achievement_complete"};
        static inline const std::string ACHIEVEMENT_REWARD{"achievement_reward"};
        static inline const std::string TIMEEVENT_COMPLETE{"time_event_complete"};
        static inline const std::string TIMEEVENT_REWARD{"time_event_reward"};
        static inline const std::string TIMEEVENT_GIFT{"time_event_gift"};
        static inline const std::string PET_GET{"pet_get"};
        static inline const std::string PET_UNLOCK{"pet_unlock"};
        static inline const std::string PET_CLEAN{"pet_clean"};
        static inline const std::string PET_GIFT{"pet_gift"};
        static inline const std::string BUILDING_GET{"building_get"};
        static inline const std::string BUILDING_UNLOCK{"building_unlock"};
        static inline const std::string GACHA_ONE{"gacha_one"};
        static inline const std::string GACHA_TEN{"gacha_ten"};
        static inline const std::string PET_INTERACTION{"pet_interaction"};
        static inline const std::string PET_INTERACTION_GIFT{"pet_interaction_gift"};
        static inline const std::string ACCOUNTBOOK_RECORD{"accountbook_record"};
        static inline const std::string NOTEPAD{"notepad"};
        static inline const std::string NOTEPAD_DRAFT{"notepad_draft"};
        static inline const std::string SHARE{"share"};
        static inline const std::string NOTETEMP_COLLECT{"notetemp_collect"};
        static inline const std::string ACCOUNTBOOK_CREATE{"accountbook_create"};
        static inline const std::string KIND_INCOME_CREATE{"kind_income_create"};
        static inline const std::string KIND_EXPENDITURE_CREATE{"kind_expenditure_create"};
    };

    // These follow the lower-case spelling without exception. Singular and plural forms are
    // separate parameters, so PET and PETS, or PET_PLAY_TODAY and PETS_PLAY_TODAY, are one letter
    // apart and the compiler accepts either.
    class Param {
    public:
        static inline const std::string STEP{"step"};
        static inline const std::string FINISH{"finish"};
        static inline const std::string NAME{"name"};
        static inline const std::string ACHIEVEMENT{"achievement"};
        static inline const std::string PET{"pet"};
        static inline const std::string PETS{"pets"};
        static inline const std::string PET_PLAY_TODAY{"pet_play_today"};
        static inline const std::string PETS_PLAY_TODAY{"pets_play_today"};
        static inline const std::string BUILDING{"building"};
        static inline const std::string GIFT{"gift"};
        static inline const std::string TEMPLATE{"template"};
        static inline const std::string TIME_EVENT{"time_event"};
        static inline const std::string GIFT_INDEX{"gift_index"};
    };
};
