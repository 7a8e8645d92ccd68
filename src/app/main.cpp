#include "app/Bootstrap.h"
#include "platform/host/HostLauncher.h"
#include "platform/services/AtomicFile.h"

int main(int argc, char** argv) {
    // Stores and thumbnails are written off the main thread; the runtime's end waits for them.
    platform::AtomicFile::SetBackground(true);
    return platform::HostLauncher::Run(
        argc, argv, Bootstrap::HostDefaults(),
        [](platform::Runtime& runtime, const platform::HostOptions&) { return Bootstrap::Start(runtime); });
}
