#include "platform/host/HostLauncher.h"

int main(int argc, char** argv) {
    return platform::HostLauncher::Run(argc, argv,
                                       [](platform::Runtime&, const platform::HostOptions&) { return true; });
}
