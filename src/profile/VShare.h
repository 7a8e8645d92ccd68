#pragma once

#include <string>

#include "platform/render/Texture2D.h"

class IShareAgent;

// Hands pictures and texts to the device's share agent.
class VShare {
public:
    static IShareAgent& Agent();

    static void ShareContent(const std::string& message, const std::string& filePath);
    // The agent gets a copy of the picture of its own, which the caller's later changes (a
    // released or refilled capture) do not reach.
    static void ShareImage(const std::string& message, const platform::TexturePtr& texture);
    static platform::TexturePtr DeCompress(const platform::Texture2D& source);
};
