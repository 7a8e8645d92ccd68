#pragma once

namespace platform {
class Runtime;
}

// A small scene that shows what the platform draws until the application's own scenes exist:
// generated art, Chinese, Japanese and English text with emoji, and a button whose label changes
// when tapped (the tap count is kept in the preferences).
class SampleScene {
public:
    static constexpr const char* kButtonPath = "Canvas/Main/Button";
    static constexpr const char* kLabelPath = "Canvas/Main/Button/Label";

    static bool Build(platform::Runtime& runtime);
};
