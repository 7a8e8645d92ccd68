#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Texture2D.h"

namespace platform {

// The pixels of one RenderSurface, kept by the drawing backend; RenderSurface documents each call.
class SurfaceBackend {
public:
    virtual ~SurfaceBackend() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Resize(int width, int height) = 0;
    virtual void Clear(Color color) = 0;
    virtual void SetThreadCount(int threads) = 0;
    virtual std::unique_ptr<Painter> BeginPaint() = 0;
    // Reading settles drawing that is still pending, hence not const.
    virtual TexturePtr ReadPixels(RectInt rect) = 0;
    virtual bool SavePng(const std::string& path) = 0;
    virtual const uint8_t* pixels() = 0;
    virtual int stride() const = 0;
};

}  // namespace platform
