#pragma once

#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/StoreRecord.h"

// A deep copy of a store record through its STORE_FIELDS, for the writer thread: every record
// pointer of the copy is followed and copied as well, so the copy shares nothing the main thread
// may change while it is written. Pointers are copied as their declared type, which is all the
// store serializer writes of them.
class StoreClone {
public:
    template <class T>
    static T Copy(const T& value) {
        T copy(value);
        Own(copy);
        return copy;
    }

private:
    struct OwnVisit {
        template <class Field>
        void operator()(const char*, Field& field) {
            Own(field);
        }
    };

    // Numbers, texts, date-times: a copy owns them already.
    template <class T>
    static void Own(T&) {}
    template <class T>
    static void Own(std::shared_ptr<T>& pointer) {
        if (!pointer) return;
        auto own = std::make_shared<std::remove_const_t<T>>(std::as_const(*pointer));
        Own(*own);
        pointer = std::move(own);
    }
    template <class T>
    static void Own(std::optional<T>& value) {
        if (value) Own(*value);
    }
    template <class T, class A>
    static void Own(std::vector<T, A>& list) {
        for (auto&& element : list) Own(element);
    }
    template <class K, class V, class C, class A>
    static void Own(std::map<K, V, C, A>& map) {
        for (auto& entry : map) Own(entry.second);
    }
    template <class T>
    requires(StoreRecord::Is<T>()) static void Own(T& record) {
        OwnVisit visit;
        StoreRecord::Visit(record, visit);
    }
};
