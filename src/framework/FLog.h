#pragma once

#include <string>
#include <string_view>

#include "data/FString.h"

// The application's logging front: debug and information lines carry the time, the level word and
// colour markup; errors always go to the platform's error log.
class FLog {
public:
    enum class LogLevel { None = 0, Debug = 1, Info = 2, Error = 3 };
    enum class Color {
        aqua,
        black,
        blue,
        brown,
        cyan,
        darkblue,
        fuchsia,
        green,
        grey,
        lightblue,
        lime,
        magenta,
        maroon,
        navy,
        olive,
        orange,
        purple,
        red,
        silver,
        teal,
        white,
        yellow
    };

    static inline LogLevel level{LogLevel::Info};

    template <class... Args>
    static void D(std::string_view fmt, const Args&... args) {
        // With the default Info, 2 > 1 holds and the call returns before anything is formatted.
        if (level > LogLevel::Debug) return;
        Line("green", "Debug", FString::Format(fmt, args...));
    }
    template <class... Args>
    static void I(std::string_view fmt, const Args&... args) {
        if (level > LogLevel::Info) return;
        Line("yellow", "Info", FString::Format(fmt, args...));
    }
    template <class... Args>
    static void E(std::string_view fmt, const Args&... args) {
        WriteError(FString::Format(fmt, args...));
    }
    // Writes the colour-wrapped text to the information log.
    template <class... Args>
    static void Debug(std::string_view color, std::string_view fmt, const Args&... args) {
        // The caller's text is formatted first and then inserted as a value, which keeps its own
        // placeholders apart from those of the markup.
        WriteInfo(FString::Format("<color={0}>{1}</color>\n\n", color, FString::Format(fmt, args...)));
    }
    template <class... Args>
    static void Editor(std::string_view, std::string_view, const Args&...) {}

    static std::string ColorName(Color c);

private:
    static void Line(std::string_view color, std::string_view word, const std::string& message);
    static void WriteInfo(const std::string& text);
    static void WriteError(const std::string& text);
};
