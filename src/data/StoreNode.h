#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/StoreDocument.h"

// One value inside a StoreDocument; valid while the document lives.
class StoreNode {
public:
    StoreNode(const StoreDocument& document, uint32_t index) : m_document(&document), m_index(index) {}

    bool IsNull() const { return Is<std::nullptr_t>(); }
    bool IsBool() const { return Is<bool>(); }
    // A JSON number written without a fraction or exponent.
    bool IsInteger() const { return Is<int64_t>() || Is<uint64_t>(); }
    bool IsNumber() const { return IsInteger() || Is<StoreDocument::Number>(); }
    bool IsString() const { return Is<std::string>(); }
    bool IsArray() const { return Is<StoreDocument::Array>(); }
    bool IsObject() const { return Is<StoreDocument::Members>(); }

    bool AsBool() const { return std::get<bool>(Value()); }
    const std::string& AsString() const { return std::get<std::string>(Value()); }
    // Integers that the type holds; std::nullopt otherwise.
    std::optional<int64_t> AsInt64() const;
    std::optional<uint64_t> AsUInt64() const;
    // Numbers as the nearest double, or the float their text reads as; std::nullopt when not a
    // number or beyond the float's range.
    std::optional<double> AsDouble() const;
    std::optional<float> AsFloat() const;

    // Elements of an array, members of an object.
    size_t Size() const;
    StoreNode At(size_t i) const;
    std::string_view KeyAt(size_t i) const;
    std::optional<StoreNode> Find(std::string_view key) const;

private:
    const StoreDocument::Value& Value() const { return m_document->value(m_index); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(Value());
    }

    const StoreDocument* m_document{nullptr};
    uint32_t m_index{0};
};
