#pragma once

namespace platform {

class Runtime;

// The desktop versions of the phone services a window host offers: the system clipboard, the
// sound device, the browser for links and the pictures folder as the gallery. SDL's video
// subsystem must be running (the clipboard needs it).
class SdlServices {
public:
    static void Install(Runtime& runtime);
};

}  // namespace platform
