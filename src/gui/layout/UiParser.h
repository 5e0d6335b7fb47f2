#pragma once

#include "base/HashedByName.h"
#include "gui/core/IWindow.h"

#include <map>
#include <span>
#include <vector>

namespace qf {

class ITranslator;
class LayoutDocument;
class IWindowParser;
class LayoutElement;

/// Builds windows from `.ui` layouts. An element's "implement_class", or else its name, chooses the parser.
/// Failures are logged with the file; an element that fails is left out and its siblings are still built.
/// Without a translator, texts go through the global catalog.
class UiParser {
public:
    QF_RTTI_ROOT(UiParser);

    static UiParser* getInstance();
    virtual ~UiParser();

    /// Registers the parsers of the built-in controls.
    bool initialize();
    void terminate();

    /// False if the class has a parser already, which stays.
    bool addParser(std::unique_ptr<IWindowParser> parser);
    template <class Parser>
    bool addParser() {
        return addParser(std::make_unique<Parser>());
    }
    IWindowParser* findParser(std::string_view className) const;
    IWindowParser* findParser(const LayoutElement& element) const;
    /// Every class that a layout may name, sorted.
    std::vector<std::string_view> getClassNames() const;
    void freeParsers();

    /// The root element of a file, for `attachFromXml`. Null, with an error in the log, if it cannot be read.
    LayoutSource readLayout(std::string_view path);
    /// Applies the root element to the window, builds the rest below it and calls `postAttachedFromXml` on all.
    bool attachFromFile(std::string_view path, IWindow* window, const ITranslator* translator = nullptr);
    bool attachFromXml(const std::string& text, IWindow* window, const ITranslator* translator = nullptr);
    bool attachFromXml(const LayoutSource& element, IWindow* window, const ITranslator* translator = nullptr);

    /// The same for a new window, of the class that the root element names. Null on failure.
    std::unique_ptr<IWindow> loadFromFile(std::string_view path, const ITranslator* translator = nullptr);
    std::unique_ptr<IWindow> loadFromXml(const std::string& text, const ITranslator* translator = nullptr);

    /// See `cloneWindow`.
    std::unique_ptr<IWindow> clone(const IWindow& sample, const ITranslator* translator = nullptr);

    /// Replaces the window's children and properties by its template's. It keeps only its id, position and scale: what
    /// else its own element writes is not read.
    void updateTemplate(IWindow& window);
    /// Calls `postAttachedFromXml` through the tree, children first, and stops at the first that fails.
    bool postInitialize(IWindow* window);

    /// Whether the windows being read are those that a layout builds once for its copies (see `cloneWindow`), which
    /// are never shown: a parser whose setters would act outside the window keeps what the layout says and leaves
    /// the acting to the copies.
    bool isBuildingForCopies() const { return m_buildingForCopies; }

private:
    /// A window built from a layout and never shown, which copies of that layout's windows are made from.
    struct LayoutCopy;

    UiParser();

    std::unique_ptr<IWindow> load(const LayoutSource& source, const ITranslator* translator);
    bool fill(const LayoutSource& source, IWindow& window, const ITranslator* translator);
    bool parseWindowFromXml(const LayoutSource& source, const LayoutElement& element, IWindowParser& parser,
                            IWindow& window);
    void buildChildren(const LayoutSource& source, IWindow& parent, const ITranslator* translator);

    /// The window built from the element with the global catalog as it stands, made now if there is none.
    const LayoutCopy& layoutCopyOf(const LayoutSource& source, const IWindowParser& parser);
    /// Whether the class of every element of the subtree, with the templates that it names, may be copied: most
    /// layouts that cannot be copied are told by it before a window is built. The windows built from a layout that
    /// passes are looked at all the same (`listCopiers`).
    /// `templates` counts the templates that the element stands in.
    bool mayCopyElements(const LayoutDocument& document, uint32_t place, int templates) const;
    bool mayCopyChildren(const LayoutDocument& document, uint32_t place, int templates) const;
    /// Lists the parser of each window of the subtree, parents first; false if any cannot copy its window.
    bool listCopiers(const IWindow& window, std::vector<IWindowParser*>& parsers) const;
    /// Gives `to`, a new window of `from`'s class, what the layout set in `from` and copies of its children.
    static void copyTree(const IWindow& from, IWindow& to, std::span<IWindowParser* const> parsers, size_t& next);

    /// Looked up for every element and every copy, so by hash.
    HashedByName<std::unique_ptr<IWindowParser>> m_parsers;
    /// Templates repeat, so they stay parsed. Plain layouts are read each time.
    std::map<std::string, LayoutSource, std::less<>> m_templates;
    std::vector<std::string> m_templatesBeingApplied;
    /// The most recently used last.
    std::vector<std::unique_ptr<LayoutCopy>> m_layoutCopies;
    bool m_buildingForCopies = false;
};

/// A new window of the sample's class, as the sample's layout describes it: what code has done to the sample since
/// is not copied. It works for any window that came from a layout. Null, with a logged error, for any other.
/// Where every window of the layout's subtree can be copied (see `CopiedFromLayoutState`), the copy is made from a
/// window built once from the layout and never shown, rather than from the layout itself; `postAttachedFromXml`
/// then runs on it as on a window attached from the layout.
template <class T>
std::unique_ptr<T> cloneWindow(const T& sample) {
    return std::unique_ptr<T>(static_cast<T*>(UiParser::getInstance()->clone(sample).release()));
}

/// A new `T` with a layout attached, or null if that fails.
template <class T, class... Args>
std::unique_ptr<T> createFromLayout(std::string_view path, Args&&... args) {
    auto window = std::make_unique<T>(std::forward<Args>(args)...);
    return UiParser::getInstance()->attachFromFile(path, window.get()) ? std::move(window) : nullptr;
}

} // namespace qf
