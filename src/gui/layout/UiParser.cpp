#include "gui/layout/UiParser.h"

#include "base/IFileUtil.h"
#include "base/Localization.h"
#include "base/Log.h"
#include "base/XmlUtil.h"
#include "gui/core/KeptLayouts.h"
#include "gui/core/LayoutDocument.h"
#include "gui/layout/IWindowParser.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace qf {
namespace {

/// Stands for the file's name where a layout was given as text.
constexpr std::string_view kNoFile = "(text)";
/// How many layouts stay built for copies. A list copies its row many times in a row, so few are enough.
constexpr size_t kKeptLayoutCopies = 16;

// A document that reads well but holds no element builds nothing, and has no error to tell.
LayoutSource sourceForAttach(const LayoutDocument::Parsed& parsed) {
    if (parsed.document)
        return {parsed.document, 0};
    if (parsed.error.empty())
        return nullptr;
    logError("attachFromXml failed, Error Desc=%s, (%d, %d)", parsed.error.c_str(), parsed.row, parsed.column);
    return nullptr;
}

LayoutSource sourceForLoad(const LayoutDocument::Parsed& parsed) {
    if (parsed.document)
        return {parsed.document, 0};
    if (parsed.error.empty())
        return nullptr;
    logError("loadFromXml failed %s", parsed.error.c_str());
    return nullptr;
}

/// A layout given as text keeps it, for the lines that the log tells.
LayoutDocument::Parsed parseText(const std::string& text) {
    LayoutDocument::Parsed parsed = LayoutDocument::parse(text, std::string(kNoFile));
    if (parsed.document)
        parsed.document->keepText(text);
    return parsed;
}

/// The parsers by the hash of their class's name (`hashOfLayoutName`), which a layout keeps for each of its elements,
/// so that the look-up for an element hashes nothing: it is made for every element and every copy. Open addressing
/// over a power of two of slots, never more than half of them taken, so that a class is found, or found missing, in a
/// probe or two. There is one parser of layouts, and so one index, beside its parsers.
class ParserIndex {
public:
    /// The name's text must live as long as the parser.
    void add(std::string_view className, IWindowParser* parser) {
        constexpr size_t kFewestSlots = 64;
        if (2 * (m_count + 1) > m_slots.size()) {
            std::vector<Slot> slots(std::max(kFewestSlots, 2 * m_slots.size()));
            for (const Slot& slot : m_slots) {
                if (slot.parser)
                    place(slots, slot);
            }
            m_slots = std::move(slots);
        }
        place(m_slots, {.hash = hashOfLayoutName(className), .className = className, .parser = parser});
        ++m_count;
    }

    IWindowParser* find(uint32_t hash, std::string_view className) const {
        if (m_slots.empty())
            return nullptr;
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = m_slots[at];
            if (!slot.parser)
                return nullptr;
            if (slot.hash == hash && slot.className == className)
                return slot.parser;
        }
    }

    void clear() {
        m_slots.clear();
        m_count = 0;
    }

private:
    struct Slot {
        uint32_t hash = 0;
        std::string_view className;
        IWindowParser* parser = nullptr;
    };

    static void place(std::vector<Slot>& slots, const Slot& slot) {
        const size_t mask = slots.size() - 1;
        size_t at = slot.hash & mask;
        while (slots[at].parser)
            at = (at + 1) & mask;
        slots[at] = slot;
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};

ParserIndex& parserIndex() {
    static ParserIndex index;
    return index;
}

/// The parser of the element's own name, by the hash that its layout keeps.
IWindowParser* parserOfName(const LayoutElement& element) {
    const LayoutDocument& document = element.getDocument();
    return parserIndex().find(document.elementAt(element.getPlace()).nameHash, document.nameOf(element.getPlace()));
}

} // namespace

/// It does not keep the layout's document alive: as long as that lives, a window of the layout resolves to it, and when
/// it is let go and read again (maybe changed), the document read is another.
struct UiParser::LayoutCopy {
    std::weak_ptr<const LayoutDocument> document;
    const LayoutDocument* address = nullptr;
    uint32_t place = 0;
    uint32_t catalogVersion = 0;
    /// Null where some window of the subtree cannot be copied: copies are then attached from the layout.
    std::unique_ptr<IWindow> window;
    /// The parser of each window of it, parents before their children.
    std::vector<IWindowParser*> parsers;
};

UiParser::UiParser() = default;
UiParser::~UiParser() = default;

UiParser* UiParser::getInstance() {
    static UiParser instance;
    return &instance;
}

void UiParser::terminate() {
    freeParsers();
    m_templates.clear();
    LayoutOrigin::forgetRecent();
}

bool UiParser::addParser(std::unique_ptr<IWindowParser> parser) {
    const char* className = parser ? parser->getClassName() : nullptr;
    IWindowParser* added = parser.get();
    if (!className)
        return false;
    const auto [entry, isNew] = m_parsers.try_emplace(className, std::move(parser));
    if (isNew)
        parserIndex().add(entry->first, added);
    return isNew;
}

IWindowParser* UiParser::findParser(std::string_view className) const {
    return parserIndex().find(hashOfLayoutName(className), className);
}

IWindowParser* UiParser::findParser(const LayoutElement& element) const {
    if (const char* className = element.findAttribute("implement_class")) {
        if (IWindowParser* parser = findParser(className))
            return parser;
        logError("can not find parser for implement class %s", className);
    }
    IWindowParser* parser = parserOfName(element);
    if (!parser)
        logError("can not find parser for base class %.*s", QF_SV(element.getName()));
    return parser;
}

std::vector<std::string_view> UiParser::getClassNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, parser] : m_parsers)
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

void UiParser::freeParsers() {
    // Built with the parsers, and copied through them.
    m_layoutCopies.clear();
    parserIndex().clear();
    m_parsers.clear();
}

LayoutSource UiParser::readLayout(std::string_view path) {
    if (const auto cached = m_templates.find(path); cached != m_templates.end())
        return cached->second;
    if (const auto read = KeptLayouts::getInstance()->read(path)) {
        // The windows built from it need not keep it: their file can be read again.
        LayoutSource source = sourceForAttach(*read);
        if (source)
            LayoutOrigin::noteParsed(std::string(path), source.sharedDocument());
        return source;
    }
    logError("attachFromFile: load file failed %.*s", QF_SV(path));
    return nullptr;
}

bool UiParser::attachFromFile(std::string_view path, IWindow* window, const ITranslator* translator) {
    return attachFromXml(readLayout(path), window, translator);
}

bool UiParser::attachFromXml(const std::string& text, IWindow* window, const ITranslator* translator) {
    return attachFromXml(sourceForAttach(parseText(text)), window, translator);
}

bool UiParser::attachFromXml(const LayoutSource& element, IWindow* window, const ITranslator* translator) {
    if (!element || !QF_ASSERT(window) || !fill(element, *window, translator))
        return false;
    return postInitialize(window);
}

std::unique_ptr<IWindow> UiParser::loadFromFile(std::string_view path, const ITranslator* translator) {
    if (const auto read = KeptLayouts::getInstance()->read(path))
        return load(sourceForLoad(*read), translator);
    logError("loadFromFile: load file failed %.*s", QF_SV(path));
    return nullptr;
}

std::unique_ptr<IWindow> UiParser::loadFromXml(const std::string& text, const ITranslator* translator) {
    return load(sourceForLoad(parseText(text)), translator);
}

std::unique_ptr<IWindow> UiParser::load(const LayoutSource& source, const ITranslator* translator) {
    if (!source)
        return nullptr;
    const LayoutElement element(source.document(), source.place(), translator);
    IWindowParser* parser = findParser(element);
    std::unique_ptr<IWindow> window = parser ? parser->createWindow() : nullptr;
    if (!window || !parseWindowFromXml(source, element, *parser, *window))
        return nullptr;
    postInitialize(window.get());
    return window;
}

std::unique_ptr<IWindow> UiParser::clone(const IWindow& sample, const ITranslator* translator) {
    const IWindowParser* parser = findParser(sample.getRtti()->getClsName());
    const LayoutSource source = parser ? sample.getLayoutSource() : nullptr;
    std::unique_ptr<IWindow> copy = source ? parser->createWindow() : nullptr;
    const IWindow* created = copy.get();
    if (!created || typeid(*created) != typeid(sample)) {
        logError("can not clone %s \"%s\": it needs a layout, and a parser for its own class",
                 sample.getRtti()->getClsName(), sample.getId().c_str());
        return nullptr;
    }
    // Another translator may change its texts unseen, so only those of the global catalog are kept built.
    const LayoutCopy* built = translator ? nullptr : &layoutCopyOf(source, *parser);
    if (!built || !built->window)
        return attachFromXml(source, copy.get(), translator) ? std::move(copy) : nullptr;
    size_t next = 0;
    copyTree(*built->window, *copy, built->parsers, next);
    return postInitialize(copy.get()) ? std::move(copy) : nullptr;
}

const UiParser::LayoutCopy& UiParser::layoutCopyOf(const LayoutSource& source, const IWindowParser& parser) {
    const uint32_t catalogVersion = Localization::getInstance()->getTranslator().getVersion();
    std::erase_if(m_layoutCopies, [](const auto& built) { return built->document.expired(); });
    const auto found = std::ranges::find_if(m_layoutCopies, [&](const auto& built) {
        return built->address == &source.document() && built->place == source.place() &&
               built->catalogVersion == catalogVersion;
    });
    if (found != m_layoutCopies.end()) {
        // The most recent stays last: lists copy a row many times over.
        std::rotate(found, found + 1, m_layoutCopies.end());
        return *m_layoutCopies.back();
    }
    auto built = std::make_unique<LayoutCopy>(LayoutCopy{.document = source.sharedDocument(),
                                                         .address = &source.document(),
                                                         .place = source.place(),
                                                         .catalogVersion = catalogVersion});
    std::unique_ptr<IWindow> window =
        mayCopyElements(source.document(), source.place(), 0) ? parser.createWindow() : nullptr;
    const bool wasBuildingForCopies = std::exchange(m_buildingForCopies, true);
    const bool mayCopy = window && fill(source, *window, nullptr) && listCopiers(*window, built->parsers);
    m_buildingForCopies = wasBuildingForCopies;
    if (mayCopy)
        built->window = std::move(window);
    else
        built->parsers.clear();
    if (m_layoutCopies.size() == kKeptLayoutCopies)
        m_layoutCopies.erase(m_layoutCopies.begin());
    m_layoutCopies.push_back(std::move(built));
    return *m_layoutCopies.back();
}

bool UiParser::mayCopyElements(const LayoutDocument& document, uint32_t place, int templates) const {
    const LayoutElement element(document, place, nullptr);
    // As `findParser(element)` chooses, without its errors: an attach tells them.
    const char* className = element.findAttribute("implement_class");
    const IWindowParser* parser = className ? findParser(className) : nullptr;
    if (!parser)
        parser = parserOfName(element);
    if (!parser || !parser->copiesWindows())
        return false;
    // A window with a template has the template's children, not its own. A template not read yet is left to the
    // windows built.
    const char* path = element.findAttribute("template");
    if (path && *path) {
        // Deeper than this, a template most likely includes itself, which an attach tells.
        constexpr int kDeepestTemplates = 16;
        const auto plate = m_templates.find(std::string_view(path));
        return plate == m_templates.end() ||
               (templates < kDeepestTemplates &&
                mayCopyChildren(plate->second.document(), plate->second.place(), templates + 1));
    }
    return mayCopyChildren(document, place, templates);
}

bool UiParser::mayCopyChildren(const LayoutDocument& document, uint32_t place, int templates) const {
    for (uint32_t child = document.elementAt(place).firstChild; child != kNoLayoutPlace;
         child = document.elementAt(child).nextSibling) {
        if (!document.isProperty(child) && !mayCopyElements(document, child, templates))
            return false;
    }
    return true;
}

bool UiParser::listCopiers(const IWindow& window, std::vector<IWindowParser*>& parsers) const {
    IWindowParser* parser = findParser(window.getRtti()->getClsName());
    if (!parser || !parser->copiesWindows() || window.hasWindowState(WINDOW_STATE_KEEP_XML | WINDOW_STATE_IN_TEMPLATE))
        return false;
    // A copy of the window itself must be of its class and hold no children yet: then every child that the window
    // holds came from the layout, and none is made twice.
    const std::unique_ptr<IWindow> trial = parser->createWindow();
    const IWindow& made = *trial;
    if (typeid(made) != typeid(window))
        return false;
    parser->copyWindow(window, *trial);
    if (trial->getChildCount() != 0)
        return false;
    parsers.push_back(parser);
    return std::ranges::all_of(window.getChildren(),
                               [&](const IWindow* child) { return listCopiers(*child, parsers); });
}

void UiParser::copyTree(const IWindow& from, IWindow& to, std::span<IWindowParser* const> parsers, size_t& next) {
    parsers[next++]->copy(from, to);
    // As `buildChildren` does: the children are lined up once, at the end.
    const IWindow::WINDOW_LAYOUT layout = to.getWindowLayout();
    to.setWindowLayout(IWindow::WINDOW_LAYOUT::None);
    to.reserveChildren(to.getChildCount() + from.getChildCount());
    for (const IWindow* child : from.getChildren()) {
        IWindow* copy = to.addChild(parsers[next]->createWindow());
        copyTree(*child, *copy, parsers, next);
    }
    to.setWindowLayout(layout);
    to.setLayoutOrigin(from.getLayoutOrigin());
}

bool UiParser::fill(const LayoutSource& source, IWindow& window, const ITranslator* translator) {
    const LayoutElement element(source.document(), source.place(), translator);
    IWindowParser* parser = findParser(element);
    return parser && parseWindowFromXml(source, element, *parser, window);
}

bool UiParser::parseWindowFromXml(const LayoutSource& source, const LayoutElement& element, IWindowParser& parser,
                                  IWindow& window) {
    if (!parser.parse(element, window)) {
        logError("parseWindowFromXml: parse window failed, class=%s", parser.getClassName());
        return false;
    }
    const bool inTemplate = window.hasWindowState(WINDOW_STATE_IN_TEMPLATE);
    if (inTemplate || window.getTemplate().empty())
        buildChildren(source, window, element.getTranslator());
    else
        updateTemplate(window);

    if (!inTemplate) {
        window.setLayoutSource(source);
        if (window.hasWindowState(WINDOW_STATE_KEEP_XML))
            window.fetchXmlData(source.document().print(source.place()));
    }
    return true;
}

void UiParser::buildChildren(const LayoutSource& source, IWindow& parent, const ITranslator* translator) {
    // The children are lined up once, at the end, rather than three times for each of them.
    const IWindow::WINDOW_LAYOUT layout = parent.getWindowLayout();
    parent.setWindowLayout(IWindow::WINDOW_LAYOUT::None);
    const LayoutDocument& document = source.document();
    const uint32_t firstChild = document.elementAt(source.place()).firstChild;
    int windows = parent.getChildCount();
    for (uint32_t place = firstChild; place != kNoLayoutPlace; place = document.elementAt(place).nextSibling)
        windows += document.isProperty(place) ? 0 : 1;
    parent.reserveChildren(windows);
    for (uint32_t place = firstChild; place != kNoLayoutPlace; place = document.elementAt(place).nextSibling) {
        if (document.isProperty(place))
            continue;
        const LayoutElement element(document, place, translator);
        IWindowParser* parser = findParser(element);
        IWindow* child = parser ? parent.addChild(parser->createWindow()) : nullptr;
        if (child && !parseWindowFromXml(source.at(place), element, *parser, *child))
            parent.removeChild(child);
    }
    parent.setWindowLayout(layout);
}

void UiParser::updateTemplate(IWindow& window) {
    const std::string path = window.getTemplate();
    if (std::ranges::find(m_templatesBeingApplied, path) != m_templatesBeingApplied.end()) {
        logError("template %s includes itself", path.c_str());
        return;
    }
    window.removeAllChildren();
    const LayoutSource source = readLayout(path);
    if (!source)
        return;
    m_templates.try_emplace(path, source);

    const std::string id = window.getId();
    const Vector3 scale = window.getScale();
    const Vector3 position = window.getPosition();

    m_templatesBeingApplied.push_back(path);
    window.setWindowState(WINDOW_STATE_IN_TEMPLATE, true);
    fill(source, window, nullptr);
    window.setWindowState(WINDOW_STATE_IN_TEMPLATE, false);
    m_templatesBeingApplied.pop_back();

    window.setId(id);
    window.setScale(scale);
    window.setPosition(position);
}

bool UiParser::postInitialize(IWindow* window) {
    if (!window || window->hasWindowState(WINDOW_STATE_IN_TEMPLATE))
        return false;
    // By index, because a hook may add windows or take them out.
    for (int index = 0; index < window->getChildCount(); ++index) {
        if (!postInitialize(window->getChildren()[index]))
            return false;
    }
    if (window->postAttachedFromXml())
        return true;
    logError("window %s post attached from xml failed", window->getId().c_str());
    return false;
}

} // namespace qf
