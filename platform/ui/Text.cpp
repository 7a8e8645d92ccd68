/*
 * Holds a text with its style, measures it for layout and draws it. Changes raise a version
 * number, and the two cached measurements are redone lazily when their stored version no longer
 * matches. Setters that change nothing leave both the caches and the dirty state alone.
 */
#include "platform/ui/Text.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/render/Painter.h"
#include "platform/render/TextEngine.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(Text);

void Text::SetText(std::string text) {
    if (m_text == text) return;
    m_text = std::move(text);
    Changed();
}

void Text::SetStyle(const TextStyle& style) {
    if (m_style == style) return;
    m_style = style;
    Changed();
}

void Text::Changed() {
    ++m_version;
    SetDirty();
}

float Text::preferredWidth() const {
    if (m_unwrapped.version != m_version) {
        m_unwrapped = {m_version, 0, TextEngine::Measure(m_text, m_style, 0)};
    }
    return m_unwrapped.size.x;
}

float Text::preferredHeight() const {
    float width = node() ? rectTransform().rect().width : 0;
    // The wrapped height also depends on the rectangle's width, which can change without a new
    // version. With wrapping off, 0 is passed as the width, as in preferredWidth.
    if (m_wrapped.version != m_version || m_wrapped.width != width) {
        m_wrapped = {m_version, width, TextEngine::Measure(m_text, m_style, m_style.wrap ? width : 0)};
    }
    return m_wrapped.size.y;
}

void Text::Draw(Painter& painter) {
    if (m_text.empty()) return;
    painter.DrawText(m_text, m_style, rectTransform().rect(), m_color, m_drawCache);
}

float Text::minSize(int) const {
    return 0;
}

float Text::preferredSize(int axis) const {
    return axis == 0 ? preferredWidth() : preferredHeight();
}

void Text::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("text", m_text);
    v.Field("font", m_style.fontFamily);
    v.Field("fontSize", m_style.fontSize);
    v.Field("fontStyle", m_style.fontStyle);
    v.Field("alignment", m_style.alignment);
    v.Field("wrap", m_style.wrap);
    v.Field("richText", m_style.richText);
    v.Field("lineSpacing", m_style.lineSpacing);
    // The visitor may have written the fields past the setters, so both measurements are made
    // stale.
    ++m_version;
}

}  // namespace platform
