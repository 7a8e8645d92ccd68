/*
 * Finds the installation's id on first use and keeps it in memory for the rest of the run. The
 * stored file is tried first; a text that is not a valid id is moved aside, and a new random id is
 * made and written in its place.
 */
#include "platform/services/DeviceId.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Crypto.h"

namespace platform {
namespace {

constexpr size_t kBytes = 16;

// Accepts exactly what Crypto::Hex makes of 16 bytes: 32 lower-case digits. Upper-case hex is
// refused.
bool IsValid(std::string_view id) {
    return id.size() == kBytes * 2 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

DeviceId& DeviceId::Get() {
    return Runtime::Current().Service<DeviceId>();
}

DeviceId::DeviceId(Runtime&) {}

DeviceId::DeviceId(std::string filePath) : m_path(std::move(filePath)) {}

const std::string& DeviceId::value() {
    if (!m_value.empty()) return m_value;
    if (m_path.empty()) m_path = Application::DataFile(kFileName);

    if (auto stored = AtomicFile::Read(m_path)) {
        std::string id = *stored;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
        if (IsValid(id)) return m_value = id;
        AtomicFile::MoveAside(m_path);
    }
    auto bytes = Crypto::RandomBytes(kBytes);
    // m_value stays empty here, so the next call tries again from the start.
    if (bytes.empty()) return m_value;
    m_value = Crypto::Hex(bytes);
    // Unsaved, the id still holds for this run; the next run makes another.
    AtomicFile::Write(m_path, m_value + "\n");
    return m_value;
}

}  // namespace platform
