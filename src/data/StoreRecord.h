#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/StoreFields.h"

// What the store readers and the writer know of a record: whether a type is one (it declares
// STORE_FIELDS or a StoreFields visitor), how to visit its fields, and their names in order.
class StoreRecord {
public:
    template <class T>
    static constexpr bool Is() {
        return HasMemberFields<T> || HasFreeFields<T>;
    }

    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor& visit) {
        using T = std::remove_const_t<Self>;
        if constexpr (HasMemberFields<T>)
            T::StoreFields(self, visit);
        else
            StoreFields(self, visit);
    }

    // The member names of T in the order its visitor gives them; std::nullopt when a name or a
    // field is visited twice, which only a reader that looks each name up can take, or when a
    // name is not plain ASCII (no quote, backslash or control character).
    template <class T>
    static const std::optional<std::vector<std::string_view>>& Names() {
        static const std::optional<std::vector<std::string_view>> names = [] {
            T sample{};
            NameList list;
            Visit(sample, list);
            return list.Plain() && list.Distinct() ? std::optional(list.names) : std::nullopt;
        }();
        return names;
    }

    // A map's key from a member name: the name itself, or a whole number that the key type holds.
    template <class K>
    static bool Key(std::string_view name, K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            key = std::string(name);
            return true;
        } else {
            auto number = Number(name);
            if (!number || !std::in_range<K>(*number)) return false;
            key = static_cast<K>(*number);
            return true;
        }
    }

private:
    struct Probe {
        template <class Field>
        void operator()(const char*, Field&) {}
    };
    template <class T>
    static constexpr bool HasMemberFields = requires(T& self, Probe& probe) {
        T::StoreFields(self, probe);
    };
    template <class T>
    static constexpr bool HasFreeFields = requires(T& self, Probe& probe) {
        StoreFields(self, probe);
    };

    struct NameList {
        std::vector<std::string_view> names{};
        std::vector<const void*> places{};
        template <class Field>
        void operator()(const char* name, Field& field) {
            names.emplace_back(name);
            places.push_back(&field);
        }
        bool Plain() const;
        bool Distinct() const;
    };

    static std::optional<int64_t> Number(std::string_view name);
};
