#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host/ScriptHost.h"

namespace platform {

class Runtime;

// Where windows come from: the window backend's library registers its maker from a static
// initialiser, so that the launcher opens a window without knowing the backend.
class WindowHostFactory {
public:
    // A host with its window open, or null (and a logged error) when none could be opened; a width
    // or height of 0 takes the backend's own size.
    using Maker = std::function<std::unique_ptr<ScriptHost>(Runtime& runtime, const std::string& title,
                                                            int width, int height)>;

    static void Register(Maker maker);
    // Null, with a logged error, when the window cannot be opened or no window backend is linked.
    static std::unique_ptr<ScriptHost> Open(Runtime& runtime, const std::string& title, int width = 0,
                                            int height = 0);
};

}  // namespace platform
