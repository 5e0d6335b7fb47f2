#pragma once

#include "base/Rtti.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace qf {

/// The layout of a shader's interleaved vertices.
class VertexAttribute final {
public:
    QF_RTTI_ROOT(VertexAttribute);

    static constexpr size_t kMaxItems = 8;
    /// The most that GL takes for one item.
    static constexpr int kMaxComponents = 4;

    enum class ATTRIBUTE_ITEM_TYPE { Unknown, Byte, UnsignedByte, Short, UnsignedShort, Float, Fixed };

    struct ATTRIBUTE_ITEM_tag {
        /// The number of components.
        int size = 0;
        ATTRIBUTE_ITEM_TYPE type = ATTRIBUTE_ITEM_TYPE::Unknown;
        std::string name;
        /// In bytes; worked out by the layout.
        int offset = 0;

        bool operator==(const ATTRIBUTE_ITEM_tag&) const = default;
    };

    /// An item of unknown type ends the list. More than kMaxItems leave the layout empty.
    explicit VertexAttribute(std::span<const ATTRIBUTE_ITEM_tag> items);

    /// From its name in a shader file, such as "AIT_FLOAT".
    static ATTRIBUTE_ITEM_TYPE parseType(std::string_view name);
    static unsigned getGlType(ATTRIBUTE_ITEM_TYPE type);
    static int getAttributeItemSize(int count, ATTRIBUTE_ITEM_TYPE type);

    int getStride() const { return m_stride; }
    int getNumAttributeItems() const { return static_cast<int>(m_items.size()); }
    /// Null when there is no such item.
    const ATTRIBUTE_ITEM_tag* getAttributeItem(int index) const;

    bool operator==(const VertexAttribute& other) const { return m_items == other.m_items; }

private:
    std::vector<ATTRIBUTE_ITEM_tag> m_items;
    int m_stride = 0;
};

} // namespace qf
