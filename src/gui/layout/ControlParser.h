#pragma once

#include "base/Log.h"
#include "gui/layout/IWindowParser.h"

#include <type_traits>

namespace qf {

/// A window class whose windows may be copied from the state that a layout leaves them in, before
/// `postAttachedFromXml`: all of that state comes from its constructor and from what its parser reads, and the
/// parser's setters leave no trace outside the window. Write `QF_COPIED_FROM_LAYOUT_STATE(Class);` in the class.
template <class Window>
concept CopiedFromLayoutState = std::is_same_v<typename Window::CopiedFromLayoutStateClass, Window>;

/// A parser that reads and copies as `ControlParser` does, without a `parseWindow` or `copyWindow` of its own, and
/// whose class `Window` is one of, so that a parser of `Window` built on it may call its typed steps directly.
template <class Parser, class Window>
concept ReadsAsControlParserOf =
    requires { typename Parser::ControlParserType; } &&
    std::is_base_of_v<typename Parser::ControlParserType::ParsedWindow, Window> &&
    std::is_same_v<decltype(&Parser::parseWindow),
                   bool (Parser::ControlParserType::*)(const LayoutElement&, IWindow&) const> &&
    std::is_same_v<decltype(&Parser::copyWindow), void (Parser::ControlParserType::*)(const IWindow&, IWindow&) const>;

/// Creates a `Window`, from `Arguments` if it needs any, and leaves the reading to `Base`.
template <class Window, class Base, auto... Arguments>
class WindowFactory : public Base {
    static_assert(std::is_same_v<decltype(&Window::getRtti), const Rtti* (Window::*)() const>,
                  "Layouts know a class by its name: give it a QF_RTTI");

public:
    const char* getClassName() const override { return Window::RTTI.getClsName(); }
    std::unique_ptr<IWindow> createWindow() const override { return std::make_unique<Window>(Arguments...); }
    bool copiesWindows() const override { return Base::kCopiesReads && CopiedFromLayoutState<Window>; }

    /// A window that this factory made is known by its class record, and read without a cast at any level.
    bool parseWindow(const LayoutElement& element, IWindow& window) const override {
        if constexpr (ReadsAsControlParserOf<Base, Window>) {
            if (Window* control = windowOfClass<Window>(&window))
                return Base::readControl(element, *control);
        }
        return Base::parseWindow(element, window);
    }
    void copyWindow(const IWindow& from, IWindow& to) const override {
        if constexpr (ReadsAsControlParserOf<Base, Window>) {
            const Window* source = windowOfClass<const Window>(&from);
            Window* control = windowOfClass<Window>(&to);
            if (source && control)
                return Base::copyControl(*source, *control);
        }
        Base::copyWindow(from, to);
    }
};

/// The base of a control's parser, which reads what the control adds to the properties that `Base` has read:
///
///     struct ListParser : ControlParser<ListParser, List, ScrollContainerParser> {
///         QF_RTTI(ListParser, ScrollContainerParser);
///         static void read(const LayoutElement& element, List& list);    // bool, if it can fail
///     };
///
/// A control without properties of its own needs no `read`. Its windows are copied from their built state only where
/// a `copy` sets on the new window what `read` read, through the same setters and in the same order:
///
///         static void copy(const List& from, List& to);
///
/// A window is told to be a `Window` once, and then read by every level of parsers at once.
template <class Self, class Window, class Base = IWindowParser>
class ControlParser : public WindowFactory<Window, Base> {
public:
    using ControlParserType = ControlParser;
    using ParsedWindow = Window;

    /// Hide the `read` and `copy` of `Base`, which have had their turn.
    static void read() = delete;
    static void copy() = delete;

    static constexpr bool kCopiesReads =
        Base::kCopiesReads && (!requires { &Self::read; } || requires { &Self::copy; });

    bool copiesWindows() const override { return kCopiesReads && CopiedFromLayoutState<Window>; }

    void copyWindow(const IWindow& from, IWindow& to) const override {
        const Window* source = windowAs<const Window>(&from);
        Window* control = windowAs<Window>(&to);
        if (source && control)
            return copyControl(*source, *control);
        // Level by level, so that the first that cannot copy tells.
        Base::copyWindow(from, to);
        if constexpr (requires { &Self::copy; })
            static_cast<void>(QF_ASSERT(source && control));
    }

    bool parseWindow(const LayoutElement& element, IWindow& window) const override {
        if (Window* control = windowAs<Window>(&window))
            return readControl(element, *control);
        // Another class: what the levels below read it takes, and then it is refused, as each level would.
        if (!Base::parseWindow(element, window))
            return false;
        if constexpr (requires { &Self::read; })
            return IWindowParser::refuse(element, window, Window::RTTI);
        return true;
    }

protected:
    /// Every level's `read`, the lowest first, into a window known to be a `Window`.
    bool readControl(const LayoutElement& element, Window& control) const {
        if constexpr (ReadsAsControlParserOf<Base, Window>) {
            if (!Base::readControl(element, control))
                return false;
        } else if (!Base::parseWindow(element, control)) {
            return false;
        }
        if constexpr (requires { &Self::read; }) {
            if constexpr (std::is_void_v<decltype(Self::read(element, control))>)
                Self::read(element, control);
            else
                return Self::read(element, control);
        }
        return true;
    }

    /// Every level's `copy`, the lowest first.
    void copyControl(const Window& from, Window& to) const {
        if constexpr (ReadsAsControlParserOf<Base, Window>)
            Base::copyControl(from, to);
        else
            Base::copyWindow(from, to);
        if constexpr (requires { &Self::copy; })
            Self::copy(from, to);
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
