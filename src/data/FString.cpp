/*
 * Turns numbers into text and fills "{n}" placeholders in one left-to-right pass. Arguments reach
 * Format already converted by the ToText overloads. Inserted text is not scanned again, so braces
 * inside an argument come out as they are.
 */
#include "data/FString.h"

#include <charconv>
#include <cmath>

std::string FString::ToText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    // to_chars ignores the locale and writes no terminating NUL, so r.ptr marks the end.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string FString::ToText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string FString::Format(std::string_view format, const std::vector<std::string>& args) {
    // Nothing is scanned here, so "{{" stays doubled when there are no arguments.
    if (args.empty()) return std::string(format);
    // One buffer per thread, reused across calls.
    thread_local std::string buffer = [] {
        std::string b;
        b.reserve(1024);
        return b;
    }();
    buffer.clear();
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            buffer += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            buffer += '}';
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inner = format.substr(i + 1, close - i - 1);
                size_t index = 0;
                auto [end, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                // The index must fill the braces: with two arguments "{1}" gives args[1], while
                // "{}", "{1x}" and "{2}" fall through and are copied character by character.
                if (ec == std::errc() && end == inner.data() + inner.size() && !inner.empty() &&
                    index < args.size()) {
                    buffer += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        buffer += c;
        ++i;
    }
    return buffer;
}
