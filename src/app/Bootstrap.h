#pragma once

namespace platform {
class Runtime;
}

// Prepares a runtime for the application (assets, scenes, translations) and loads the loading
// scene, where start-up takes over.
class Bootstrap {
public:
    static bool Start(platform::Runtime& runtime);
};
