/*
 * Turns program arguments into HostOptions in one pass from left to right. Parse separates names
 * from values, TakesValue decides which names are known and Apply converts and stores. Work is
 * done on a copy of the base options, so arguments override it, a repeated option keeps its last
 * value, and the first error returns no options at all.
 */
#include "platform/host/CommandLine.h"

#include <vector>

#include "platform/host/ScriptValue.h"

namespace platform {
namespace {

// "WxH" in pixels, each side 1 to 8192.
bool ReadSize(std::string_view value, int& width, int& height) {
    size_t x = value.find('x');
    if (x == std::string_view::npos) return false;
    auto w = ScriptValue::Count(value.substr(0, x));
    auto h = ScriptValue::Count(value.substr(x + 1));
    // Range checks come before the narrowing casts, and nothing is stored unless both sides pass.
    // "1280x720" gives 1280 and 720; "0x720" and "9000x720" are refused.
    if (!w || !h || *w < 1 || *h < 1 || *w > 8192 || *h > 8192) return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// Stores one option's value; false when the value is not of the option's form.
bool Apply(HostOptions& options, std::string_view name, std::string_view value) {
    if (name == "--script") {
        options.scriptPath = value;
    } else if (name == "--data-dir") {
        options.dataDir = value;
    } else if (name == "--shots") {
        options.shotsDir = value;
    } else if (name == "--lang") {
        options.language = value;
    } else if (name == "--gallery") {
        options.galleryDir = value;
    } else if (name == "--seed") {
        auto seed = ScriptValue::Count(value);
        if (!seed) return false;
        options.seed = static_cast<uint64_t>(*seed);
    } else if (name == "--clock") {
        options.clock = ScriptValue::LocalDateTime(value);
        if (!options.clock) return false;
    } else if (name == "--step") {
        auto step = ScriptValue::Number(value);
        // The step must lie above 0 and at most 1: 0.5 is accepted, 0 and 1.5 are not.
        if (!step || *step <= 0 || *step > 1) return false;
        options.step = *step;
    } else if (name == "--size") {
        return ReadSize(value, options.width, options.height);
    } else if (name == "--device-model") {
        options.deviceModel = value;
    }
    // Refuses an empty value for the text options, which are assigned above without a check of
    // their own.
    return !value.empty();
}

// Must list the same names as Apply. A name found only here would be accepted with any value that
// is not empty, yet store nothing.
bool TakesValue(std::string_view name) {
    for (std::string_view known : {"--script", "--data-dir", "--shots", "--lang", "--gallery", "--seed",
                                   "--clock", "--step", "--size", "--device-model"})
        if (name == known) return true;
    return false;
}

}  // namespace

std::optional<HostOptions> CommandLine::Parse(std::span<const std::string_view> args, std::string& error,
                                              HostOptions base) {
    HostOptions options = std::move(base);
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after a help request, so a faulty argument later on still makes the
            // call fail.
            options.help = true;
            continue;
        }
        // Without '=' the name is the whole argument. "--seed=7" splits into "--seed" and "7", and
        // "--headless=1" is unknown because that option takes no value.
        std::string_view name = arg.substr(0, arg.find('='));
        if (!TakesValue(name)) {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
        std::string_view value;
        if (name.size() < arg.size()) {
            // "--seed=" yields an empty value, which Apply refuses; the next argument is not used
            // in its place.
            value = arg.substr(name.size() + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as it stands, even when it begins with dashes.
            value = args[++i];
        } else {
            error = std::string(name) + " needs a value";
            return std::nullopt;
        }
        if (!Apply(options, name, value)) {
            error = "bad value '" + std::string(value) + "' for " + std::string(name);
            return std::nullopt;
        }
    }
    return options;
}

std::optional<HostOptions> CommandLine::Parse(int argc, const char* const* argv, std::string& error,
                                              HostOptions base) {
    std::vector<std::string_view> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error, std::move(base));
}

std::string CommandLine::Usage() {
    return "usage: app [--headless] [--script FILE] [--data-dir DIR] [--shots DIR] [--lang CODE] [--gallery "
           "DIR]\n"
           "           [--seed N] [--clock \"YYYY-MM-DD HH:MM[:SS]\"] [--step SECONDS] [--size WxH]\n"
           "           [--device-model NAME]\n";
}

}  // namespace platform
