/*
 * Passes text measuring and font loading to the installed backend's shaper. Without a backend,
 * sizes and rectangles are value-initialised, hits give index 0 and adding a font reports failure.
 */
#include "platform/render/TextEngine.h"

#include "platform/render/RenderBackend.h"
#include "platform/render/TextShaper.h"

namespace platform {
namespace {

// Looked up on each call rather than cached, so a backend installed later is picked up; null when
// there is none.
TextShaper* Shaper() {
    RenderBackend* backend = RenderBackend::Get();
    return backend ? &backend->textShaper() : nullptr;
}

}  // namespace

Vec2 TextEngine::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    TextShaper* shaper = Shaper();
    return shaper ? shaper->Measure(text, style, maxWidth) : Vec2{};
}

Rect TextEngine::CaretRect(std::string_view text, const TextStyle& style, float maxWidth, size_t byteIndex) {
    TextShaper* shaper = Shaper();
    return shaper ? shaper->CaretRect(text, style, maxWidth, byteIndex) : Rect{};
}

size_t TextEngine::IndexAt(std::string_view text, const TextStyle& style, float maxWidth, Vec2 point) {
    TextShaper* shaper = Shaper();
    return shaper ? shaper->IndexAt(text, style, maxWidth, point) : 0;
}

bool TextEngine::AddFontFile(const std::string& path) {
    TextShaper* shaper = Shaper();
    return shaper && shaper->AddFontFile(path);
}

}  // namespace platform
