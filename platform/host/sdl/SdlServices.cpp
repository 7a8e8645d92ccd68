/*
 * Replaces the runtime's service backends with desktop ones in a single call, each handed over to
 * the service that uses it. Sound is the one optional part, since opening the device can fail.
 */
#include "platform/host/sdl/SdlServices.h"

#include "platform/audio/AudioEvents.h"
#include "platform/core/Runtime.h"
#include "platform/host/GalleryChooser.h"
#include "platform/host/sdl/SdlAudioBackend.h"
#include "platform/host/sdl/SdlClipboard.h"
#include "platform/services/Clipboard.h"
#include "platform/services/FolderGallery.h"
#include "platform/services/Gallery.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/XdgOpenLauncher.h"

namespace platform {

void SdlServices::Install(Runtime& runtime) {
    runtime.Service<Clipboard>().SetBackend(std::make_unique<SdlClipboard>());
    runtime.Service<UrlOpener>().SetLauncher(std::make_unique<XdgOpenLauncher>());
    Gallery& gallery = runtime.Service<Gallery>();
    auto folder = std::make_unique<FolderGallery>(gallery.folder());
    // The chooser must be given the folder gallery before the move below, which leaves `folder`
    // null; the object itself stays at the same address.
    GalleryChooser::Install(runtime, *folder);
    gallery.SetBackend(std::move(folder));
    // Without a device the recording backend stays: the application runs silently.
    if (auto device = SdlAudioBackend::Open()) runtime.Service<AudioEvents>().SetBackend(std::move(device));
}

}  // namespace platform
