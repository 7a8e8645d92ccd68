#pragma once

// How a store record names its members for the store serializer (StoreJson), once, at the record:
//
//     struct AnimalData {
//         int id { 0 };
//         int love { 0 };
//         STORE_FIELDS(id, love)
//     };
//
// A derived record lists its own fields after its base: STORE_FIELDS_WITH_BASE(NotepadDataBase,
// imageID). Where a member's JSON name is not the field's name, write the visitor by hand:
//
//     template <class Self, class Visit>
//     static void StoreFields(Self& self, Visit& visit) { visit("BookDatas", self.bookDataList); }
//
// A type that cannot be edited gets its fields at namespace scope: STORE_FIELDS_OF(Type, x, y).

#include <concepts>
#include <type_traits>

#define STORE_FIELDS(...)                                                   \
    template <class StoreSelf, class StoreVisit>                            \
    static void StoreFields(StoreSelf& storeSelf, StoreVisit& storeVisit) { \
        STORE_FIELDS_FOR_EACH(STORE_FIELDS_ONE, __VA_ARGS__)                \
    }

#define STORE_FIELDS_WITH_BASE(Base, ...)                                   \
    template <class StoreSelf, class StoreVisit>                            \
    static void StoreFields(StoreSelf& storeSelf, StoreVisit& storeVisit) { \
        Base::StoreFields(storeSelf, storeVisit);                           \
        STORE_FIELDS_FOR_EACH(STORE_FIELDS_ONE, __VA_ARGS__)                \
    }

#define STORE_FIELDS_OF(Type, ...)                                   \
    template <class StoreSelf, class StoreVisit>                     \
    requires std::same_as<std::remove_const_t<StoreSelf>, Type>      \
    void StoreFields(StoreSelf& storeSelf, StoreVisit& storeVisit) { \
        STORE_FIELDS_FOR_EACH(STORE_FIELDS_ONE, __VA_ARGS__)         \
    }

#define STORE_FIELDS_ONE(field) storeVisit(#field, storeSelf.field);

// Applies `macro` to every argument (up to a few hundred of them).
#define STORE_FIELDS_FOR_EACH(macro, ...) \
    __VA_OPT__(STORE_FIELDS_EXPAND(STORE_FIELDS_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define STORE_FIELDS_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(STORE_FIELDS_FOR_EACH_AGAIN STORE_FIELDS_PARENS(macro, __VA_ARGS__))
#define STORE_FIELDS_FOR_EACH_AGAIN() STORE_FIELDS_FOR_EACH_STEP
#define STORE_FIELDS_PARENS ()
#define STORE_FIELDS_EXPAND(...) \
    STORE_FIELDS_EXPAND4(STORE_FIELDS_EXPAND4(STORE_FIELDS_EXPAND4(STORE_FIELDS_EXPAND4(__VA_ARGS__))))
#define STORE_FIELDS_EXPAND4(...) \
    STORE_FIELDS_EXPAND3(STORE_FIELDS_EXPAND3(STORE_FIELDS_EXPAND3(STORE_FIELDS_EXPAND3(__VA_ARGS__))))
#define STORE_FIELDS_EXPAND3(...) \
    STORE_FIELDS_EXPAND2(STORE_FIELDS_EXPAND2(STORE_FIELDS_EXPAND2(STORE_FIELDS_EXPAND2(__VA_ARGS__))))
#define STORE_FIELDS_EXPAND2(...) \
    STORE_FIELDS_EXPAND1(STORE_FIELDS_EXPAND1(STORE_FIELDS_EXPAND1(STORE_FIELDS_EXPAND1(__VA_ARGS__))))
#define STORE_FIELDS_EXPAND1(...) __VA_ARGS__
