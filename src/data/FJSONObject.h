#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/FJSONDict.h"

// One JSON value as the configuration reader hands it out. Objects and arrays hold null entries
// for JSON null; a wrapper can also hold nothing, which reads as false, 0 or an absent text.
class FJSONObject {
public:
    using Ptr = std::shared_ptr<FJSONObject>;
    using Dict = FJSONDict;
    using List = std::vector<Ptr>;
    using Value =
        std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string, Dict, List>;

    Value o;

    FJSONObject() = default;
    explicit FJSONObject(Value value) : o(std::move(value)) {}

    // A new wrapper of a plain value: booleans, integers of any width, floats, texts, characters.
    template <class T>
    static Ptr Wrap(T value);
    static Ptr CreateDict() { return std::make_shared<FJSONObject>(Value(Dict{})); }
    static Ptr CreateList() { return std::make_shared<FJSONObject>(Value(List{})); }

    bool isNull() const { return std::holds_alternative<std::monostate>(o); }
    bool isDict() const { return std::holds_alternative<Dict>(o); }
    bool isList() const { return std::holds_alternative<List>(o); }
    Dict* dict() { return std::get_if<Dict>(&o); }
    const Dict* dict() const { return std::get_if<Dict>(&o); }
    List* list() { return std::get_if<List>(&o); }
    const List* list() const { return std::get_if<List>(&o); }
    // Members of an object or elements of an array; -1 for anything else.
    int count() const;

    // The text form: a number's digits, True or False, an object or array as JSON text;
    // nullopt for a wrapper holding nothing.
    std::optional<std::string> s() const;

    // Conversions; nullopt when the value cannot be converted (an object, an array, a text that
    // is not a number, a number out of range). Nothing converts to false or 0.
    std::optional<bool> ToBool() const;
    std::optional<int64_t> ToLong() const;
    std::optional<int32_t> ToInt() const;
    std::optional<int32_t> ToShort() const;  // 16-bit range, widened
    std::optional<double> ToDouble() const;
    std::optional<float> ToFloat() const;

    // The same conversions; a value that does not convert is logged and reads as false or 0.
    bool b() const;
    int64_t l() const;
    int32_t i() const;
    int32_t si() const;
    double d() const;
    float f() const;

    // Null when the key or index is absent or holds JSON null. Asking an object for an index
    // or an array for a key is logged and yields null.
    Ptr Get(std::string_view key) const;
    Ptr Get(int index) const;
    Ptr operator[](std::string_view key) const { return Get(key); }
    Ptr operator[](int index) const { return Get(index); }
    // True only when the member is a wrapper holding a value.
    bool TryGet(std::string_view key, Ptr& json) const;

    // `def` when the member is absent, JSON null or holds nothing; otherwise the converted value
    // (a value that does not convert is logged and gives `def`).
    int GetInt(std::string_view key, int def = 0) const;
    int64_t GetLong(std::string_view key, int64_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    double GetDouble(std::string_view key, double def = 0) const;
    bool GetBool(std::string_view key, bool def = false) const;
    std::string GetString(std::string_view key, std::string def = {}) const;

    // Stores the value under the key, in place of a member of that key or as a new last member;
    // a null pointer stores JSON null.
    void Set(std::string key, Ptr value);
    template <class T>
    void Set(std::string key, T value) {
        Set(std::move(key), Wrap(std::move(value)));
    }
    void Set(std::string key, std::nullptr_t) { Set(std::move(key), Ptr()); }
    template <class T>
    void Add(std::string key, T value) {
        Set(std::move(key), std::move(value));
    }
    // Pads the array with null entries up to the index; a negative index does nothing.
    void Set(int index, Ptr item);
    template <class T>
    void Set(int index, T item) {
        Set(index, Wrap(std::move(item)));
    }
    void Set(int index, std::nullptr_t) { Set(index, Ptr()); }
    template <class T>
    void Add(T item) {
        Set(count(), std::move(item));
    }
    void Remove(std::string_view key);
    void RemoveAt(int index);
    // Moves a member holding a value to a new key (replacing a member of that name).
    void ChangeKeyName(std::string_view beforeName, std::string newName);

    // Objects and arrays are copied deeply (through their text); other values are shared.
    Ptr Clone() const;
    // Objects and arrays as JSON text with \u escapes; other values as their text form.
    std::string ToString() const;

    // Value equality of the held values; objects and arrays are equal only to themselves.
    bool Equals(const FJSONObject* other) const;
    size_t GetHashCode() const;
    // The equality of two wrapper references: the same wrapper, equal held values, or a null
    // reference against a wrapper holding nothing.
    static bool Same(const FJSONObject* a, const FJSONObject* b);

private:
    void Fault(std::string_view what) const;
    template <class T>
    T OrZero(std::optional<T> value, std::string_view kind) const;
};

template <class T>
FJSONObject::Ptr FJSONObject::Wrap(T value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, Ptr>) {
        return value;
    } else if constexpr (std::is_same_v<V, bool>) {
        return std::make_shared<FJSONObject>(Value(value));
    } else if constexpr (std::is_same_v<V, char>) {
        return std::make_shared<FJSONObject>(Value(std::string(1, value)));
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        return std::make_shared<FJSONObject>(Value(static_cast<int64_t>(value)));
    } else if constexpr (std::is_integral_v<V>) {
        if (static_cast<uint64_t>(value) <= static_cast<uint64_t>(INT64_MAX)) {
            return std::make_shared<FJSONObject>(Value(static_cast<int64_t>(value)));
        }
        return std::make_shared<FJSONObject>(Value(static_cast<uint64_t>(value)));
    } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
        return std::make_shared<FJSONObject>(Value(value));
    } else if constexpr (std::is_same_v<V, Dict> || std::is_same_v<V, List>) {
        return std::make_shared<FJSONObject>(Value(std::move(value)));
    } else {
        return std::make_shared<FJSONObject>(Value(std::string(value)));
    }
}
