#pragma once

namespace platform {

class Runtime;

// How much of the screen the soft keyboard covers, in pixels from the bottom. Desktops have no
// soft keyboard (0); tests and phone hosts set it.
class KeyboardMetrics {
public:
    static KeyboardMetrics& Get();

    explicit KeyboardMetrics(Runtime&) {}

    int height() const { return m_height; }
    bool visible() const { return m_height > 0; }
    void SetHeight(int pixels) { m_height = pixels > 0 ? pixels : 0; }

private:
    int m_height{0};
};

}  // namespace platform
