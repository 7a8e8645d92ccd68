#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/services/ClipboardBackend.h"

namespace platform {

class Runtime;

// Copy and paste of text. Keeps the text in memory unless a host installed the system clipboard.
class Clipboard {
public:
    static Clipboard& Get();

    explicit Clipboard(Runtime&) {}

    std::string GetText();
    void SetText(std::string_view text);

    // nullptr returns to the in-memory clipboard.
    void SetBackend(std::unique_ptr<ClipboardBackend> backend) { m_backend = std::move(backend); }

private:
    std::unique_ptr<ClipboardBackend> m_backend;
    std::string m_text;
};

}  // namespace platform
