#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/StoreDocument.h"
#include "data/StoreScalar.h"

// One value inside a StoreDocument; valid while the document lives.
class StoreNode {
public:
    StoreNode(const StoreDocument& document, uint32_t index) : m_document(&document), m_index(index) {}

    bool IsNull() const { return Is(Type::Null); }
    bool IsBool() const { return Is(Type::True) || Is(Type::False); }
    // A JSON number written without a fraction or exponent that a 64-bit integer holds.
    bool IsInteger() const { return Is(Type::Integer); }
    bool IsNumber() const { return IsInteger() || Is(Type::Float); }
    bool IsString() const { return Is(Type::String); }
    bool IsArray() const { return Is(Type::Array); }
    bool IsObject() const { return Is(Type::Object); }

    bool AsBool() const { return Is(Type::True); }
    std::string_view AsString() const { return m_document->Text(Value()); }
    // The value with its characters; an array's or an object's have none.
    StoreScalar Scalar() const;
    // Integers that the type holds; std::nullopt otherwise.
    std::optional<int64_t> AsInt64() const { return Scalar().AsInt64(); }
    std::optional<uint64_t> AsUInt64() const { return Scalar().AsUInt64(); }
    // Numbers as the nearest double, or the float their text reads as; std::nullopt when not a
    // number or beyond the float's range.
    std::optional<double> AsDouble() const { return Scalar().AsDouble(); }
    std::optional<float> AsFloat() const { return Scalar().AsFloat(); }

    // Elements of an array, members of an object.
    size_t Size() const;
    StoreNode At(size_t i) const;
    std::string_view KeyAt(size_t i) const;
    std::optional<StoreNode> Find(std::string_view key) const;
    // The same, looking first at member `hint` (members are usually read in their written order);
    // `hint` moves past the member found.
    std::optional<StoreNode> Find(std::string_view key, size_t& hint) const;

private:
    using Type = StoreDocument::Type;

    const StoreDocument::Value& Value() const { return m_document->value(m_index); }
    bool Is(Type type) const { return Value().type == type; }

    const StoreDocument* m_document{nullptr};
    uint32_t m_index{0};
};
