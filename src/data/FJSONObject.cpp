/*
 * Gives one JSON value, held in the variant `o`, its conversions, member and item access, copying
 * and comparison. The To methods return nothing when a value does not fit. The short accessors
 * such as i() build on them through OrZero, which logs and gives zero, while the keyed getters go
 * through Member, which gives the caller's default. Members and items are shared pointers, so a
 * change made through one that Get returned shows in its parent too.
 */
#include "data/FJSONObject.h"

#include <cmath>
#include <functional>
#include <limits>

#include "data/FJSON.h"
#include "data/FJSONParser.h"
#include "data/NumberText.h"
#include "data/Overloaded.h"
#include "platform/core/Log.h"

namespace {

std::string FloatText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return NumberText::Format(value);
}

// Checks the range while the value is still 64 bits wide, so the cast cannot change it.
std::optional<int32_t> Narrow(std::optional<int64_t> value, int64_t min, int64_t max) {
    if (!value || *value < min || *value > max) return std::nullopt;
    return static_cast<int32_t>(*value);
}

// NaN compares unequal to itself, so two NaNs are matched explicitly.
bool SameFloat(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

// Only logs; each caller must still return its own fallback.
void FJSONObject::Fault(std::string_view what) const {
    platform::Log::Error("FJSONObject: " + std::string(what));
}

// Gives -1 for a value that is neither object nor array, which tells it apart from an empty one
// with 0.
int FJSONObject::count() const {
    if (auto* d = dict()) return static_cast<int>(d->size());
    if (auto* l = list()) return static_cast<int>(l->size());
    return -1;
}

// Null has no text and yields nothing. Objects and arrays fall to the generic last branch and come
// back as JSON with non-ASCII characters escaped.
std::optional<std::string> FJSONObject::s() const {
    return std::visit(
        Overloaded{
            [](std::monostate) -> std::optional<std::string> { return std::nullopt; },
            [](bool v) -> std::optional<std::string> { return v ? "True" : "False"; },
            [](int64_t v) -> std::optional<std::string> { return NumberText::Format(v); },
            [](uint64_t v) -> std::optional<std::string> { return NumberText::Format(v); },
            [](float v) -> std::optional<std::string> {
                // Formats the float itself instead of widening it first, since 0.1f as a double is
                // 0.10000000149011612.
                return std::isfinite(v) ? NumberText::Format(v) : FloatText(v);
            },
            [](double v) -> std::optional<std::string> { return FloatText(v); },
            [](const std::string& v) -> std::optional<std::string> { return v; },
            [this](const auto&) -> std::optional<std::string> { return FJSON::Serialize(this, true); },
        },
        o);
}

// Null reads as false and a nonzero number as true; objects and arrays do not convert.
std::optional<bool> FJSONObject::ToBool() const {
    return std::visit(Overloaded{
                          [](std::monostate) -> std::optional<bool> { return false; },
                          [](bool v) -> std::optional<bool> { return v; },
                          [](int64_t v) -> std::optional<bool> { return v != 0; },
                          [](uint64_t v) -> std::optional<bool> { return v != 0; },
                          [](float v) -> std::optional<bool> { return v != 0; },
                          [](double v) -> std::optional<bool> { return v != 0; },
                          [](const std::string& v) { return NumberText::ParseBoolText(v); },
                          [](const auto&) -> std::optional<bool> { return std::nullopt; },
                      },
                      o);
}

// Null counts as 0 and a boolean as 0 or 1, while fractions go through rounding and texts through
// parsing, either of which may yield nothing.
std::optional<int64_t> FJSONObject::ToLong() const {
    return std::visit(Overloaded{
                          [](std::monostate) -> std::optional<int64_t> { return 0; },
                          [](bool v) -> std::optional<int64_t> { return v ? 1 : 0; },
                          [](int64_t v) -> std::optional<int64_t> { return v; },
                          [](uint64_t v) -> std::optional<int64_t> {
                              // Anything above 9223372036854775807 has no signed 64-bit form and
                              // is refused instead of wrapping to a negative number.
                              if (v > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
                              return static_cast<int64_t>(v);
                          },
                          [](float v) { return NumberText::RoundToInt64(v); },
                          [](double v) { return NumberText::RoundToInt64(v); },
                          [](const std::string& v) { return NumberText::ParseInt64Text(v); },
                          [](const auto&) -> std::optional<int64_t> { return std::nullopt; },
                      },
                      o);
}

// Builds on ToLong, so it accepts the same kinds of value and then refuses results outside 32
// bits: 3000000000 yields nothing.
std::optional<int32_t> FJSONObject::ToInt() const {
    return Narrow(ToLong(), INT32_MIN, INT32_MAX);
}

// The result type is 32 bits wide, but only -32768 to 32767 gets through, so 40000 yields nothing.
std::optional<int32_t> FJSONObject::ToShort() const {
    return Narrow(ToLong(), INT16_MIN, INT16_MAX);
}

// Integers beyond 2^53 may lose their lowest digits here, so use ToLong for large ids.
std::optional<double> FJSONObject::ToDouble() const {
    return std::visit(Overloaded{
                          [](std::monostate) -> std::optional<double> { return 0.0; },
                          [](bool v) -> std::optional<double> { return v ? 1.0 : 0.0; },
                          [](int64_t v) -> std::optional<double> { return static_cast<double>(v); },
                          [](uint64_t v) -> std::optional<double> { return static_cast<double>(v); },
                          [](float v) -> std::optional<double> { return v; },
                          [](double v) -> std::optional<double> { return v; },
                          [](const std::string& v) { return NumberText::ParseDoubleText(v); },
                          [](const auto&) -> std::optional<double> { return std::nullopt; },
                      },
                      o);
}

std::optional<float> FJSONObject::ToFloat() const {
    if (auto* v = std::get_if<float>(&o)) return *v;
    auto d = ToDouble();
    if (!d) return std::nullopt;
    return static_cast<float>(*d);
}

template <class T>
T FJSONObject::OrZero(std::optional<T> value, std::string_view kind) const {
    // The log keeps just the first 80 bytes of the value, so a large object does not flood it.
    if (!value) Fault("value is not " + std::string(kind) + ": " + ToString().substr(0, 80));
    return value.value_or(T{});
}

// Null gives false without a log line, because ToBool converts it; an object or array is logged
// and also gives false.
bool FJSONObject::b() const {
    return OrZero(ToBool(), "a boolean");
}
int64_t FJSONObject::l() const {
    return OrZero(ToLong(), "a 64-bit integer");
}
// A value outside 32 bits is logged and becomes 0, not the nearest limit.
int32_t FJSONObject::i() const {
    return OrZero(ToInt(), "a 32-bit integer");
}
int32_t FJSONObject::si() const {
    return OrZero(ToShort(), "a 16-bit integer");
}
double FJSONObject::d() const {
    return OrZero(ToDouble(), "a number");
}
float FJSONObject::f() const {
    return OrZero(ToFloat(), "a number");
}

// A null result can mean a non-object, which is logged, an absent key or a member stored as null;
// the last two are not logged.
FJSONObject::Ptr FJSONObject::Get(std::string_view key) const {
    const Dict* d = dict();
    if (!d) {
        Fault("Get(\"" + std::string(key) + "\") on a value that is not an object");
        return nullptr;
    }
    const Ptr* slot = d->Find(key);
    return slot ? *slot : nullptr;
}

FJSONObject::Ptr FJSONObject::Get(int index) const {
    const List* l = list();
    if (!l) {
        Fault("Get(" + std::to_string(index) + ") on a value that is not an array");
        return nullptr;
    }
    // An index outside the array is an ordinary miss and is not logged, unlike a call on a value
    // that is not an array.
    if (index < 0 || static_cast<size_t>(index) >= l->size()) return nullptr;
    return (*l)[index];
}

bool FJSONObject::TryGet(std::string_view key, Ptr& json) const {
    // The output is overwritten even when the answer is false, so its earlier content is lost.
    json = Get(key);
    // A JSON null may be a null pointer or an object holding null; both count as not found.
    return json && !json->isNull();
}

namespace {

// The getters share one rule: a missing member gives the default, a value that does not
// convert is logged and gives the default.
template <class T, class Convert>
T Member(const FJSONObject& self, std::string_view key, T def, Convert convert) {
    FJSONObject::Ptr member = self.Get(key);
    // Null is caught before the conversion, which would turn it into zero: with a default of 5, a
    // null member gives 5, not 0.
    if (!member || member->isNull()) return def;
    auto value = convert(*member);
    if (!value) {
        platform::Log::Error("FJSONObject: member \"" + std::string(key) +
                             "\" does not convert: " + member->ToString().substr(0, 80));
        return def;
    }
    return static_cast<T>(*value);
}

}  // namespace

// A number too large for 32 bits is logged and gives the default as well.
int FJSONObject::GetInt(std::string_view key, int def) const {
    return Member(*this, key, def, [](const FJSONObject& v) { return v.ToInt(); });
}

int64_t FJSONObject::GetLong(std::string_view key, int64_t def) const {
    return Member(*this, key, def, [](const FJSONObject& v) { return v.ToLong(); });
}

float FJSONObject::GetFloat(std::string_view key, float def) const {
    return Member(*this, key, def, [](const FJSONObject& v) { return v.ToFloat(); });
}

double FJSONObject::GetDouble(std::string_view key, double def) const {
    return Member(*this, key, def, [](const FJSONObject& v) { return v.ToDouble(); });
}

bool FJSONObject::GetBool(std::string_view key, bool def) const {
    return Member(*this, key, def, [](const FJSONObject& v) { return v.ToBool(); });
}

// Not limited to text members: numbers and booleans come back as their text, and objects and
// arrays as JSON.
std::string FJSONObject::GetString(std::string_view key, std::string def) const {
    return Member(*this, key, std::move(def), [](const FJSONObject& v) { return v.s(); });
}

// An existing key keeps its place and gets the new value; a new key goes to the end.
void FJSONObject::Set(std::string key, Ptr value) {
    Dict* d = dict();
    if (!d) {
        Fault("Set(\"" + key + "\") on a value that is not an object");
        return;
    }
    d->Set(std::move(key), std::move(value));
}

void FJSONObject::Set(int index, Ptr item) {
    List* l = list();
    if (!l) {
        Fault("Set(" + std::to_string(index) + ") on a value that is not an array");
        return;
    }
    if (index < 0) return;
    // Writing past the end grows the array, filling the gap with null pointers: index 5 on two
    // items makes six, with positions 2 to 4 null.
    if (l->size() < static_cast<size_t>(index) + 1) l->resize(static_cast<size_t>(index) + 1);
    (*l)[index] = std::move(item);
}

// Removing an absent key does nothing and is not logged.
void FJSONObject::Remove(std::string_view key) {
    Dict* d = dict();
    if (!d) {
        Fault("Remove(\"" + std::string(key) + "\") on a value that is not an object");
        return;
    }
    d->Remove(key);
}

void FJSONObject::RemoveAt(int index) {
    List* l = list();
    if (!l) {
        Fault("RemoveAt(" + std::to_string(index) + ") on a value that is not an array");
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= l->size()) return;
    // Later items move down one position, so indexes taken before the call no longer match; loop
    // backwards when removing several.
    l->erase(l->begin() + index);
}

// The renamed member moves to the end, or replaces the value of an existing `newName` where that
// stands. A missing or null member is left alone.
void FJSONObject::ChangeKeyName(std::string_view beforeName, std::string newName) {
    Ptr value;
    // Taking the pointer first keeps the value alive while its old entry is removed.
    if (!TryGet(beforeName, value)) return;
    Remove(beforeName);
    Set(std::move(newName), std::move(value));
}

FJSONObject::Ptr FJSONObject::Clone() const {
    // Containers hold shared pointers, so copying `o` would leave both copies with the same
    // children. Writing the value out and parsing it back builds new ones, whose number types are
    // those the parser picks.
    if (isDict() || isList()) return FJSON::Parser::Parse(FJSON::Serialize(this, true), true);
    return std::make_shared<FJSONObject>(o);
}

// Null gives an empty text here, where s() gives nothing.
std::string FJSONObject::ToString() const {
    if (isDict() || isList()) return FJSON::Serialize(this, true);
    return s().value_or("");
}

// Objects and arrays equal only themselves, so two with the same content differ, and a clone is
// not equal to its source. A null pointer equals a JSON null.
bool FJSONObject::Equals(const FJSONObject* other) const {
    if (!other) return isNull();
    if (this == other) return true;
    // Kinds must match before the visit, which also keeps std::get below on the alternative it
    // names; an integer 1 and a double 1.0 are therefore not equal.
    if (o.index() != other->o.index()) return false;
    return std::visit(
        Overloaded{
            [](std::monostate) { return true; },
            [other](float v) { return SameFloat(v, std::get<float>(other->o)); },
            [other](double v) { return SameFloat(v, std::get<double>(other->o)); },
            [](const Dict&) { return false; },
            [](const List&) { return false; },
            [other](const auto& v) { return v == std::get<std::decay_t<decltype(v)>>(other->o); },
        },
        o);
}

// Objects and arrays are hashed by address to agree with Equals, which compares them by identity,
// so editing one does not change its hash.
size_t FJSONObject::GetHashCode() const {
    return std::visit(Overloaded{
                          [](std::monostate) -> size_t { return 0; },
                          [this](const Dict&) { return std::hash<const void*>{}(this); },
                          [this](const List&) { return std::hash<const void*>{}(this); },
                          [](const auto& v) { return std::hash<std::decay_t<decltype(v)>>{}(v); },
                      },
                      o);
}

// Compares two pointers where either may be null, treating a null pointer and a JSON null as the
// same.
bool FJSONObject::Same(const FJSONObject* a, const FJSONObject* b) {
    if (a == b) return true;
    // Here `b` cannot be null, since two null pointers were already found equal above.
    if (!a) return b->isNull();
    return a->Equals(b);
}
