/*
 * Lays out the items of an interleaved vertex, giving each a byte offset and the whole a stride.
 * One table ties item types to their names, GL types and byte sizes, and the lookups in either
 * direction go through it.
 */
#include "gui/render/VertexAttribute.h"

#include "platform/gl/Gl.h"

#include <algorithm>

namespace qf {
namespace {

using Type = VertexAttribute::ATTRIBUTE_ITEM_TYPE;

struct TypeInfo {
    Type type;
    std::string_view name;
    GLenum glType;
    int bytes;
};

// The unknown type must stay in the first row, which findType returns when nothing matches.
constexpr TypeInfo kTypes[] = {
    {Type::Unknown, "AIT_UNKNOWN", GL_FLOAT, 0},
    {Type::Byte, "AIT_BYTE", GL_BYTE, 1},
    {Type::UnsignedByte, "AIT_UNSIGNED_BYTE", GL_UNSIGNED_BYTE, 1},
    {Type::Short, "AIT_SHORT", GL_SHORT, 2},
    {Type::UnsignedShort, "AIT_UNSIGNED_SHORT", GL_UNSIGNED_SHORT, 2},
    {Type::Float, "AIT_FLOAT", GL_FLOAT, 4},
    {Type::Fixed, "AIT_FIXED", GL_FIXED, 4},
};

/// The row that has the value in the column, or that of the unknown type.
template <class Value>
const TypeInfo& findType(Value TypeInfo::* column, Value value) {
    const auto* found = std::ranges::find(kTypes, value, column);
    return found != std::end(kTypes) ? *found : kTypes[0];
}

} // namespace

// Items are packed without padding, in list order. Three floats followed by two floats get offsets
// 0 and 12, and a stride of 20.
VertexAttribute::VertexAttribute(std::span<const ATTRIBUTE_ITEM_tag> items)
    : m_items(items.begin(), std::ranges::find(items, Type::Unknown, &ATTRIBUTE_ITEM_tag::type)) {
    // Cleared before the loop, so that a list that is too long also leaves the stride at 0.
    if (m_items.size() > kMaxItems)
        m_items.clear();
    for (ATTRIBUTE_ITEM_tag& item : m_items) {
        item.offset = m_stride;
        m_stride += getAttributeItemSize(item.size, item.type);
    }
}

Type VertexAttribute::parseType(std::string_view name) {
    return findType(&TypeInfo::name, name).type;
}

unsigned VertexAttribute::getGlType(Type type) {
    return findType(&TypeInfo::type, type).glType;
}

int VertexAttribute::getAttributeItemSize(int count, Type type) {
    return count * findType(&TypeInfo::type, type).bytes;
}

const VertexAttribute::ATTRIBUTE_ITEM_tag* VertexAttribute::getAttributeItem(int index) const {
    return index >= 0 && index < getNumAttributeItems() ? &m_items[index] : nullptr;
}

} // namespace qf
