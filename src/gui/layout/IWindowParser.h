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

    /// Whether `copyWindow` gives a window of this parser's class all that `parseWindow` reads into one, so that a
    /// copy of a window built from a layout can be made from a window freshly built from it (see `UiParser::clone`).
    /// Both the parser's family and the window class must say so.
    virtual bool copiesWindows() const { return false; }
    /// Sets on a new window what `parseWindow` read into `from`, through the same setters, in the same order. This
    /// version copies what every window has.
    virtual void copyWindow(const IWindow& from, IWindow& to) const;
    /// `copyWindow`, and then POST_PARSE.
    void copy(const IWindow& from, IWindow& to);

    /// Whether every property that a family of parsers reads is copied by its `copyWindow`.
    static constexpr bool kCopiesReads = true;

protected:
    /// Logs that a layout tried to fill a window of another class, and returns false.
    static bool refuse(const LayoutElement& element, const IWindow& window, const Rtti& expected);
};

} // namespace qf
