#pragma once

#include <string>

#include "platform/render/Texture2D.h"

// What hands a picture and a text to the other applications of the device. The phone's agent
// opens the system chooser; the desktop's stops short of it.
class IShareAgent {
public:
    virtual ~IShareAgent() = default;

    // An empty or missing file shares the text alone.
    virtual void ShareContent(const std::string& message, const std::string& filePath) = 0;
    virtual void ShareImage(const std::string& message, const platform::TexturePtr& texture) = 0;
};
