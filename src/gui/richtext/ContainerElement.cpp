/*
 * Keeps sub-elements in the order they were added, hands them to the layout one by one and answers
 * hit tests through them.
 */
#include "gui/richtext/ContainerElement.h"

#include <algorithm>

namespace qf {

IGraphElement* ContainerElement::getSubElement(int index) const {
    return index >= 0 && index < std::ssize(m_subElements) ? m_subElements[index].get() : nullptr;
}

bool ContainerElement::addSubElement(std::unique_ptr<IGraphElement> element) {
    if (!element)
        return false;
    m_subElements.push_back(std::move(element));
    return true;
}

bool ContainerElement::isOnMe(const Vector3& point) const {
    return hasState(ElementState::Clickable) &&
           std::ranges::any_of(m_subElements, [&](const auto& element) { return element->isOnMe(point); });
}

// The row gets bare pointers: the container still owns the elements and must outlive their use
// there.
void ContainerElement::appendTo(std::vector<IGraphElement*>& row) {
    for (const auto& element : m_subElements)
        row.push_back(element.get());
}

} // namespace qf
