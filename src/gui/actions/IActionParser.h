#pragma once

#include "gui/actions/IAction.h"

class TiXmlElement;

namespace qf {

/// Builds the action that one kind of element of an action file describes. ActionXml reads the attributes.
class IActionParser {
public:
    QF_RTTI_ROOT(IActionParser);

    explicit IActionParser(std::string_view tag) : m_tag(tag) {}
    virtual ~IActionParser() = default;

    const std::string& getTag() const { return m_tag; }
    /// `folder` is where the file lies. Null if the action cannot be built.
    virtual ActionPtr parse(IWindow* window, const TiXmlElement& element, const std::string& folder) const = 0;

    /// Reads "tween_type" and "ease_type".
    static void setupTweens(IAction& action, const TiXmlElement& element);

protected:
    /// Builds an action with the element's easing.
    template <class Action, class... Args>
    static std::unique_ptr<Action> makeEased(const TiXmlElement& element, Args&&... args) {
        auto action = std::make_unique<Action>(std::forward<Args>(args)...);
        setupTweens(*action, element);
        return action;
    }

private:
    std::string m_tag;
};

} // namespace qf
