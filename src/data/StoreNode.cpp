/*
 * Navigates a parsed document through light views of a document pointer and an index; lookups by
 * name can resume where the last one ended.
 */
#include "data/StoreNode.h"

StoreScalar StoreNode::Scalar() const {
    if (IsArray() || IsObject()) return {Value().type, {}};
    return {Value().type, AsString()};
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
    // With repeated names the hint is neither used nor moved, as the first match from it might not
    // be the last one.
    if (object.repeatedNames) {
        // The last of repeated keys wins, as it would on a second assignment.
        for (size_t i = n; i-- > 0;)
            if (KeyAt(i) == key) return at(i);
        return std::nullopt;
    }
    for (size_t k = 0; k < n; ++k) {
        // Wraps around, so each member is tried once: with n = 3 and hint 2 the order is 2, 0, 1.
        size_t i = (hint + k) % n;
        if (KeyAt(i) == key) {
            hint = i + 1;
            return at(i);
        }
    }
    return std::nullopt;
}
