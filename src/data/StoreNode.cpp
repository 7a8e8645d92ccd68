#include "data/StoreNode.h"

#include <charconv>
#include <cmath>
#include <utility>

StoreNode::Whole StoreNode::Integer() const {
    std::string_view text = AsString();
    Whole whole;
    whole.negative = !text.empty() && text[0] == '-';
    // The parser kept only integers that fit their type.
    if (whole.negative)
        std::from_chars(text.data(), text.data() + text.size(), whole.signedValue);
    else
        std::from_chars(text.data(), text.data() + text.size(), whole.unsignedValue);
    return whole;
}

std::optional<int64_t> StoreNode::AsInt64() const {
    if (!IsInteger()) return std::nullopt;
    Whole w = Integer();
    if (w.negative) return w.signedValue;
    if (std::in_range<int64_t>(w.unsignedValue)) return static_cast<int64_t>(w.unsignedValue);
    return std::nullopt;
}

std::optional<uint64_t> StoreNode::AsUInt64() const {
    if (!IsInteger()) return std::nullopt;
    Whole w = Integer();
    if (!w.negative) return w.unsignedValue;
    if (w.signedValue >= 0) return static_cast<uint64_t>(w.signedValue);  // "-0"
    return std::nullopt;
}

std::optional<double> StoreNode::AsDouble() const {
    if (Is(Type::Float)) {
        std::string_view text = AsString();
        double value = 0;
        // Out of range here is too small, which reads as zero (the parser refused the too large).
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
            std::errc::result_out_of_range)
            return text[0] == '-' ? -0.0 : 0.0;
        return value;
    }
    if (!IsInteger()) return std::nullopt;
    Whole w = Integer();
    return w.negative ? static_cast<double>(w.signedValue) : static_cast<double>(w.unsignedValue);
}

std::optional<float> StoreNode::AsFloat() const {
    if (Is(Type::Float)) {
        std::string_view text = AsString();
        float value = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
            std::errc::result_out_of_range) {
            // Too small for a float reads as zero; too large is not a float.
            auto wide = AsDouble();
            if (std::fabs(*wide) < 1.0) return std::signbit(*wide) ? -0.0f : 0.0f;
            return std::nullopt;
        }
        return value;
    }
    // Every 64-bit integer lies well inside the float's range.
    if (!IsInteger()) return std::nullopt;
    Whole w = Integer();
    return w.negative ? static_cast<float>(w.signedValue) : static_cast<float>(w.unsignedValue);
}

size_t StoreNode::Size() const {
    return IsArray() || IsObject() ? Value().length : 0;
}

StoreNode StoreNode::At(size_t i) const {
    if (IsArray()) return {*m_document, m_document->Element(Value(), i)};
    return {*m_document, m_document->MemberAt(Value(), i).value};
}

std::string_view StoreNode::KeyAt(size_t i) const {
    return m_document->Name(m_document->MemberAt(Value(), i));
}

std::optional<StoreNode> StoreNode::Find(std::string_view key) const {
    size_t hint = 0;
    return Find(key, hint);
}

std::optional<StoreNode> StoreNode::Find(std::string_view key, size_t& hint) const {
    if (!IsObject()) return std::nullopt;
    const StoreDocument::Value& object = Value();
    size_t n = object.length;
    auto at = [&](size_t i) { return StoreNode(*m_document, m_document->MemberAt(object, i).value); };
    if (object.repeatedNames) {
        // The last of repeated keys wins, as it would on a second assignment.
        for (size_t i = n; i-- > 0;)
            if (KeyAt(i) == key) return at(i);
        return std::nullopt;
    }
    for (size_t k = 0; k < n; ++k) {
        size_t i = (hint + k) % n;
        if (KeyAt(i) == key) {
            hint = i + 1;
            return at(i);
        }
    }
    return std::nullopt;
}
