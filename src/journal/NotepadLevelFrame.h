#pragma once

#include <optional>
#include <string_view>

namespace platform {
class Image;
}

// The rarity frames around the pickers' pictures, read from the rarity written in a picture's name.
class NotepadLevelFrame {
public:
    static constexpr std::string_view ATLAS{"Notepad_LevelFrame"};
    static constexpr std::string_view STICKER{"Pic_Sticker_"};
    static constexpr std::string_view COVER{"Pic_CoverLevel_"};
    static constexpr std::string_view TAPE{"Pic_Tape_"};

    // `frame` shows "<prefix><rarity of name>"; with no picture name it is hidden.
    static void Apply(platform::Image* frame, std::string_view prefix, std::optional<std::string_view> name);
};
