#pragma once

#include <memory>
#include <string>

#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutItem.h"

namespace platform {

// A text laid out in the node's rectangle. The text is drawn as it is, except for
// "<color=#RRGGBB>…</color>" tags when richText is on.
class Text : public Graphic, public LayoutItem {
    PLATFORM_COMPONENT(Text)
public:
    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    const TextStyle& style() const { return m_style; }
    void SetStyle(const TextStyle& style);

    float fontSize() const { return m_style.fontSize; }
    void SetFontSize(float size) {
        Modify([&](TextStyle& s) { s.fontSize = size; });
    }
    FontStyle fontStyle() const { return m_style.fontStyle; }
    void SetFontStyle(FontStyle f) {
        Modify([&](TextStyle& s) { s.fontStyle = f; });
    }
    TextAnchor alignment() const { return m_style.alignment; }
    void SetAlignment(TextAnchor a) {
        Modify([&](TextStyle& s) { s.alignment = a; });
    }
    const std::string& font() const { return m_style.fontFamily; }
    void SetFont(std::string family) {
        Modify([&](TextStyle& s) { s.fontFamily = std::move(family); });
    }
    bool wrap() const { return m_style.wrap; }
    void SetWrap(bool v) {
        Modify([&](TextStyle& s) { s.wrap = v; });
    }
    bool richText() const { return m_style.richText; }
    void SetRichText(bool v) {
        Modify([&](TextStyle& s) { s.richText = v; });
    }
    float lineSpacing() const { return m_style.lineSpacing; }
    void SetLineSpacing(float v) {
        Modify([&](TextStyle& s) { s.lineSpacing = v; });
    }

    // The width of the text without wrapping (its longest line).
    float preferredWidth() const;
    // The height of the text wrapped at the rectangle's current width.
    float preferredHeight() const;

    void Draw(Painter& painter) override;

    float minSize(int axis) const override;
    float preferredSize(int axis) const override;

    void VisitFields(FieldVisitor& v) override;

private:
    template <class F>
    void Modify(F change) {
        TextStyle s = m_style;
        change(s);
        SetStyle(s);
    }
    void Changed();

    struct Measured {
        uint64_t version{0};
        float width{-1};
        Vec2 size{};
    };

    std::string m_text;
    TextStyle m_style{};
    uint64_t m_version{1};
    mutable Measured m_unwrapped{};
    mutable Measured m_wrapped{};
    std::shared_ptr<void> m_drawCache;
};

}  // namespace platform
