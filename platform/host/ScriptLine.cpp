/*
 * Converts the stored words to values anew on each call. The parser has already checked their
 * form, so the fallbacks are there for optional arguments that were left out.
 */
#include "platform/host/ScriptLine.h"

#include "platform/host/ScriptValue.h"

namespace platform {

const std::string& ScriptLine::Text(size_t index) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string kNone;
    return Has(index) ? args[index] : kNone;
}

double ScriptLine::Number(size_t index, double fallback) const {
    return Has(index) ? ScriptValue::Number(args[index]).value_or(fallback) : fallback;
}

long long ScriptLine::Count(size_t index, long long fallback) const {
    return Has(index) ? ScriptValue::Count(args[index]).value_or(fallback) : fallback;
}

DateTime ScriptLine::Time(size_t index) const {
    return Has(index) ? ScriptValue::LocalDateTime(args[index]).value_or(DateTime{}) : DateTime{};
}

Vec2 ScriptLine::Point(size_t index) const {
    auto point = Has(index) ? ScriptValue::Point(args[index]) : std::nullopt;
    return point ? Vec2{static_cast<float>(point->first), static_cast<float>(point->second)} : Vec2{};
}

}  // namespace platform
