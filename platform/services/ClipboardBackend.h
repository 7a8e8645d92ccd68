#pragma once

#include <string>
#include <string_view>

namespace platform {

// Where copied text really goes (the window system's clipboard).
class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    virtual std::string GetText() = 0;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace platform
