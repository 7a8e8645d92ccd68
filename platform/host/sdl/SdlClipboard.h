#pragma once

#include "platform/services/ClipboardBackend.h"

namespace platform {

// The window system's clipboard; needs SDL's video subsystem running.
class SdlClipboard : public ClipboardBackend {
public:
    std::string GetText() override;
    void SetText(std::string_view text) override;
};

}  // namespace platform
