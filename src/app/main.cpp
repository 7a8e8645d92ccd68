#include "app/Bootstrap.h"
#include "platform/host/HostLauncher.h"

int main(int argc, char** argv) {
    return platform::HostLauncher::Run(
        argc, argv, Bootstrap::HostDefaults(),
        [](platform::Runtime& runtime, const platform::HostOptions&) { return Bootstrap::Start(runtime); });
}
