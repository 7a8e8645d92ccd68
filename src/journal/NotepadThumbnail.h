#pragma once

namespace platform {
class RawImage;
}

class UserNotepadData;

// A page's thumbnail on a list row, read from the pictures folder.
class NotepadThumbnail {
public:
    // The row lets go of the picture it showed before taking the page's; with no page, or a
    // thumbnail that is missing or does not decode, it shows nothing.
    static void Show(platform::RawImage* image, const UserNotepadData* page);
};
