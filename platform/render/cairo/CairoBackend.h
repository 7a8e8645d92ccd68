#pragma once

// The Cairo and Pango drawing backend; only platform/render/cairo includes this.

#include "platform/render/RenderBackend.h"
#include "platform/render/cairo/PangoShaper.h"

namespace platform {

// Surfaces in Cairo image surfaces, text by Pango. Installed before main by its own library.
class CairoBackend final : public RenderBackend {
public:
    std::unique_ptr<SurfaceBackend> MakeSurface(int width, int height) override;
    TextShaper& textShaper() override { return m_shaper; }

private:
    PangoShaper m_shaper;
};

}  // namespace platform
