/*
 * Converts parameter lists into the platform's form, either flattened to text or with their types
 * kept, and renders a platform list as one line for reading. Entries are appended one by one, so
 * their order and any repeated names survive.
 */
#include "profile/AnalyticsDictionaryText.h"

#include "data/FString.h"

std::string AnalyticsDictionaryText::Value(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return FString::ToText(v); }, value);
}

platform::AnalyticsParams AnalyticsDictionaryText::Params(const AnalyticsDictionary& dictionary) {
    platform::AnalyticsParams params;
    params.reserve(dictionary.size());
    for (const auto& [name, value] : dictionary) params.emplace_back(name, Value(value));
    return params;
}

platform::AnalyticsParams AnalyticsDictionaryText::Typed(const AnalyticsDictionary& dictionary) {
    platform::AnalyticsParams params;
    params.reserve(dictionary.size());
    for (const auto& [name, value] : dictionary)
        params.emplace_back(
            name, std::visit([](const auto& v) { return platform::AnalyticsParamValue(v); }, value));
    return params;
}

std::string AnalyticsDictionaryText::Describe(const platform::AnalyticsParams& params) {
    std::string text;
    for (const auto& [name, value] : params) {
        // The text is empty only before the first entry, because each entry adds at least its "=".
        // Even an entry with no name and no value is therefore followed by a separator.
        if (!text.empty()) text += ", ";
        text += name + "=" + std::visit([](const auto& v) { return FString::ToText(v); }, value);
    }
    return text;
}
