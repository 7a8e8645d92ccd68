#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"

class IShareAgent;

// Hands pictures and texts to the device's share agent.
class VShare {
public:
    static IShareAgent& Agent();

    static void ShareContent(const std::string& message, const std::string& filePath);
    // The agent gets a copy of the picture of its own, which the caller's later changes (a
    // released or refilled capture) do not reach.
    static void ShareImage(const std::string& message, platform::TexturePtr texture);
    static platform::TexturePtr DeCompress(const platform::Texture2D& source);
    // Standard Base64; of a picture, its PNG encoding.
    static std::string BytesToBase64(const std::vector<uint8_t>& bytes);
    static std::string Textrue2DToBase64(const platform::Texture2D& texture);
};
