#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Text formatting with "{n}" placeholders ("{{" and "}}" stand for braces). Never throws: a
// placeholder that is malformed or names a missing argument stays as it is.
class FString {
public:
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(format);
        } else {
            return Format(format, std::vector<std::string>{ToText(args)...});
        }
    }

    // Number texts always use "." and are the shortest that read back to the same value.
    static std::string ToText(float v);
    static std::string ToText(double v);
    static std::string ToText(bool v) { return v ? "True" : "False"; }
    static std::string ToText(const char* v) { return v ? v : ""; }
    static std::string ToText(std::string_view v) { return std::string(v); }
    static std::string ToText(const std::string& v) { return v; }
    template <class T>
    requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)static std::string ToText(T v) {
        return std::to_string(v);
    }
};
