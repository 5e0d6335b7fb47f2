#pragma once

#include "gui/core/IWindow.h"
#include "gui/layout/LayoutElement.h"

namespace qf {

/// Raised by a parser as soon as it has read a window's own properties.
struct ParserEvent : Event<ParserEvent> {
    QF_EVENT(POST_PARSE);

    IWindow* getTargetWindow() const { return target.get(); }

    Handle<IWindow> target;
};

/// Makes the windows of one class and reads their properties. Derive through ControlParser.
class IWindowParser : public IEventDispatcher {
public:
    QF_RTTI(IWindowParser, IEventDispatcher);

    /// The name by which layouts ask for the class.
    virtual const char* getClassName() const = 0;
    virtual std::unique_ptr<IWindow> createWindow() const = 0;
    /// This version reads the properties that every window has.
    virtual bool parseWindow(const LayoutElement& element, IWindow& window) const;

    /// `parseWindow`, and then POST_PARSE.
    bool parse(const LayoutElement& element, IWindow& window);

protected:
    /// Logs that a layout tried to fill a window of another class, and returns false.
    static bool refuse(const LayoutElement& element, const IWindow& window, const Rtti& expected);
};

} // namespace qf
