/*
 * Resolves a text path to a visible window, lists the window tree, and reads a window's text.
 * Lookup and listing start from the same layers and skip a hidden window with everything below it.
 * For a path, findAmong parses one step, collects its matches, and calls itself on their children
 * for the rest. Nothing is kept between calls.
 */
#include "hosts/desktop/driver/WindowPath.h"

#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"

#include <charconv>
#include <optional>

namespace qf {
namespace {

using Windows = std::vector<IWindow*>;

struct Step {
    std::string_view name;
    std::optional<size_t> index;
};

// "Row[2]" gives the name "Row" and the index 2. Without a number right after the bracket, as in
// "Row[x]", the whole text is the name and there is no index.
Step parseStep(std::string_view text) {
    const size_t bracket = text.find('[');
    size_t index = 0;
    if (bracket == text.npos ||
        std::from_chars(text.data() + bracket + 1, text.data() + text.size(), index).ec != std::errc())
        return {text};
    return {text.substr(0, bracket), index};
}

/// Those that take input come first, the top-most leading.
Windows layers() {
    const UiSystem& ui = *UiSystem::getInstance();
    Windows roots;
    if (const ModalScreen* modal = ui.getModalScreen(); ui.isModalWindowShowing())
        roots.assign(modal->getChildren().rbegin(), modal->getChildren().rend());
    roots.insert(roots.end(), {ui.getCurrentScreen(), ui.getForegroundWindow(), ui.getParticleScreen()});
    // The walks below dereference each root unchecked, so absent screens must go.
    std::erase(roots, nullptr);
    return roots;
}

void collect(const Windows& windows, std::string_view name, Windows& matches) {
    for (IWindow* window : windows) {
        if (!window->isVisible())
            continue;
        const Rtti& type = *window->getRtti();
        if (window->getId() == name || type.isType(name) || type.isDerived(name))
            matches.push_back(window);
        collect(window->getChildren(), name, matches);
    }
}

IWindow* findAmong(const Windows& roots, std::string_view path) {
    const size_t slash = path.find('/');
    const Step step = parseStep(path.substr(0, slash));
    Windows matches;
    if (!step.name.empty())
        collect(roots, step.name, matches);
    // The index counts over the matches under all roots together; one past the end leaves no
    // match, so the result is null.
    if (step.index)
        matches = *step.index < matches.size() ? Windows{matches[*step.index]} : Windows{};
    // A match whose remaining path fails gives way to the next: for "Panel/Ok" with an Ok only in
    // the second Panel, that Ok is found.
    for (IWindow* match : matches) {
        if (IWindow* found = slash == path.npos ? match : findAmong(match->getChildren(), path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::string whole(float number) {
    return std::to_string(std::lround(number));
}

void describe(const Windows& windows, const std::string& indent, std::string& lines) {
    for (IWindow* window : windows) {
        if (!window->isVisible())
            continue;
        const Vector3 corner = window->toScreen({});
        const std::string text = window->getShownText();
        lines += indent + window->getId() + " (" + window->getRtti()->getClsName() + ") " + whole(corner.x) + "," +
                 whole(corner.y) + " " + whole(window->getWidth()) + "x" + whole(window->getHeight()) +
                 (window->isEnabled() ? "" : " disabled") + (text.empty() ? "" : " \"" + text + "\"") + "\n";
        describe(window->getChildren(), indent + "  ", lines);
    }
}

} // namespace

IWindow* findWindowByPath(std::string_view path) {
    return findAmong(layers(), path);
}

std::string readText(const IWindow& window) {
    std::string text = window.getShownText();
    if (!text.empty())
        return text;
    // Reached only when the window has no text of its own. Children reading "Buy", "" and "5" give
    // "Buy 5".
    for (const IWindow* child : window.getChildren()) {
        if (const std::string part = child->isVisible() ? readText(*child) : ""; !part.empty())
            text += (text.empty() ? "" : " ") + part;
    }
    return text;
}

std::string describeWindows() {
    std::string lines;
    describe(layers(), "", lines);
    return lines;
}

} // namespace qf
