#pragma once

#include "gui/richtext/IGraphElement.h"

namespace qf {

/// An element that is laid out as its sub-elements, but clicked as a whole.
class ContainerElement : public IGraphElement {
public:
    QF_RTTI(ContainerElement, IGraphElement);

    /// Null for an index out of range.
    IGraphElement* getSubElement(int index) const;
    /// False for null.
    bool addSubElement(std::unique_ptr<IGraphElement> element);

    bool isOnMe(const Vector3& point) const override;
    void appendTo(std::vector<IGraphElement*>& row) override;

private:
    std::vector<std::unique_ptr<IGraphElement>> m_subElements;
};

} // namespace qf
