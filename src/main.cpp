/*
 * Starts the program by handing the command line and a scene-building callback to the host
 * launcher, whose result becomes the exit code.
 */
#include "platform/host/HostLauncher.h"
#include "sample/SampleScene.h"

int main(int argc, char** argv) {
    return platform::HostLauncher::Run(
        argc, argv,
        [](platform::Runtime& runtime, const platform::HostOptions&) { return SampleScene::Build(runtime); });
}
