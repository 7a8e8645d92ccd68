#include "data/StoreNode.h"

#include <utility>

std::optional<int64_t> StoreNode::AsInt64() const {
    if (auto* i = std::get_if<int64_t>(&Value())) return *i;
    if (auto* u = std::get_if<uint64_t>(&Value()); u && std::in_range<int64_t>(*u))
        return static_cast<int64_t>(*u);
    return std::nullopt;
}

std::optional<uint64_t> StoreNode::AsUInt64() const {
    if (auto* u = std::get_if<uint64_t>(&Value())) return *u;
    if (auto* i = std::get_if<int64_t>(&Value()); i && *i >= 0) return static_cast<uint64_t>(*i);
    return std::nullopt;
}

std::optional<double> StoreNode::AsDouble() const {
    if (auto* n = std::get_if<StoreDocument::Number>(&Value())) return n->value;
    if (auto* i = std::get_if<int64_t>(&Value())) return static_cast<double>(*i);
    if (auto* u = std::get_if<uint64_t>(&Value())) return static_cast<double>(*u);
    return std::nullopt;
}

std::optional<float> StoreNode::AsFloat() const {
    if (auto* n = std::get_if<StoreDocument::Number>(&Value())) {
        if (!n->singleFits) return std::nullopt;
        return n->single;
    }
    // Every 64-bit integer lies well inside the float's range.
    if (auto* i = std::get_if<int64_t>(&Value())) return static_cast<float>(*i);
    if (auto* u = std::get_if<uint64_t>(&Value())) return static_cast<float>(*u);
    return std::nullopt;
}

size_t StoreNode::Size() const {
    if (auto* a = std::get_if<StoreDocument::Array>(&Value())) return a->size();
    if (auto* m = std::get_if<StoreDocument::Members>(&Value())) return m->size();
    return 0;
}

StoreNode StoreNode::At(size_t i) const {
    if (auto* a = std::get_if<StoreDocument::Array>(&Value())) return {*m_document, (*a)[i]};
    return {*m_document, std::get<StoreDocument::Members>(Value())[i].second};
}

std::string_view StoreNode::KeyAt(size_t i) const {
    return std::get<StoreDocument::Members>(Value())[i].first;
}

std::optional<StoreNode> StoreNode::Find(std::string_view key) const {
    auto* members = std::get_if<StoreDocument::Members>(&Value());
    if (!members) return std::nullopt;
    // The last of repeated keys wins, as it would on a second assignment.
    for (auto it = members->rbegin(); it != members->rend(); ++it)
        if (it->first == key) return StoreNode(*m_document, it->second);
    return std::nullopt;
}
