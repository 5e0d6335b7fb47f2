#pragma once

#include "gui/layout/IWindowParser.h"

namespace qf {

/// Creates a `Window`, from `Arguments` if it needs any, and leaves the reading to `Base`.
template <class Window, class Base, auto... Arguments>
class WindowFactory : public Base {
    static_assert(std::is_same_v<decltype(&Window::getRtti), const Rtti* (Window::*)() const>,
                  "Layouts know a class by its name: give it a QF_RTTI");

public:
    const char* getClassName() const override { return Window::RTTI.getClsName(); }
    std::unique_ptr<IWindow> createWindow() const override { return std::make_unique<Window>(Arguments...); }
};

/// The base of a control's parser, which reads what the control adds to the properties that `Base` has read:
///
///     struct ListParser : ControlParser<ListParser, List, ScrollContainerParser> {
///         QF_RTTI(ListParser, ScrollContainerParser);
///         static void read(const LayoutElement& element, List& list);    // bool, if it can fail
///     };
///
/// A control without properties of its own needs no `read`.
template <class Self, class Window, class Base = IWindowParser>
class ControlParser : public WindowFactory<Window, Base> {
public:
    /// Hides the `read` of `Base`, which has had its turn.
    static void read() = delete;

    bool parseWindow(const LayoutElement& element, IWindow& window) const override {
        if (!Base::parseWindow(element, window))
            return false;
        if constexpr (requires { &Self::read; }) {
            auto* control = dynamic_cast<Window*>(&window);
            if (!control)
                return IWindowParser::refuse(element, window, Window::RTTI);
            if constexpr (std::is_void_v<decltype(Self::read(element, *control))>)
                Self::read(element, *control);
            else
                return Self::read(element, *control);
        }
        return true;
    }
};

} // namespace qf

/// Declares the family of parsers that make any window class and read it as `Base` does. One line then makes a
/// class known to layouts, with constructor arguments if it needs any:
///
///     reader.addParser<PanelParserTemplate<PanelMailItem>>();
///     reader.addParser<PictureMaskParserTemplate<PictureCard, false>>();
#define QF_PARSER_TEMPLATE(Family, Base)                                                                               \
    template <class Window, auto... Arguments>                                                                         \
    struct Family final : ::qf::WindowFactory<Window, Base, Arguments...> {                                            \
        QF_RTTI(Family, Base);                                                                                         \
    }
