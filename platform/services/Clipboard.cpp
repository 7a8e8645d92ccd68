/*
 * Keeps copied text in the installed backend or, without one, in memory.
 */
#include "platform/services/Clipboard.h"

#include "platform/core/Runtime.h"

namespace platform {

Clipboard& Clipboard::Get() {
    return Runtime::Current().Service<Clipboard>();
}

std::string Clipboard::GetText() {
    return m_backend ? m_backend->GetText() : m_text;
}

// Only one place is written, so removing the backend brings back the older in-memory text.
void Clipboard::SetText(std::string_view text) {
    if (m_backend)
        m_backend->SetText(text);
    else
        m_text = text;
}

}  // namespace platform
