// How a window finds the controls of its layout.

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "gui/core/BindingSource.h"
#include "gui/core/ControlSearch.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/IWindow.h"

namespace qf {
namespace {

/// Searches level by level. A window of a class of its own keeps its ids to itself.
IWindow* findNearest(const IWindow& root, std::string_view id) {
    std::vector<const IWindow*>& queue = windowSearchQueue();
    queue.clear();
    queue.push_back(&root);
    for (size_t next = 0; next < queue.size(); ++next) {
        for (IWindow* child : queue[next]->getChildren()) {
            if (child->getId() == id)
                return child;
            if (child->getChildCount() > 0 && child->getImplementClass().empty())
                queue.push_back(child);
        }
    }
    return nullptr;
}

} // namespace

std::vector<const IWindow*>& windowSearchQueue() {
    thread_local std::vector<const IWindow*> queue;
    return queue;
}

IWindow* IWindow::findByPath(std::string_view path) const {
    const size_t slash = path.find('/');
    IWindow* found = findNearest(*this, path.substr(0, slash));
    return found && slash != std::string_view::npos ? found->findByPath(path.substr(slash + 1)) : found;
}

IWindow* IWindow::keepSpare(std::unique_ptr<IWindow> spare, std::string_view path, const std::source_location& caller) {
    // A spare has no layout, so its own controls are spares too, and no news.
    if (!m_isSpare) {
        const std::string_view file = caller.file_name();
        const std::string_view fileName = file.substr(file.rfind('/') + 1);
        const IWindow* found = findByPath(path);
        logError("SAFE_CAST Failed, %.*s[%u]", QF_SV(bindingSource(caller, getRtti())), caller.line());
        logDebug("%.*s:%u: %s \"%s\" has no %s \"%.*s\"%s%s", QF_SV(fileName), caller.line(), getRtti()->getClsName(),
                 CoordinateUtil::getWindowPath(this).c_str(), spare->getRtti()->getClsName(), QF_SV(path),
                 found ? ": it is a " : "", found ? found->getRtti()->getClsName() : "");
    }
    return ownRare().keptAside.emplace_back(std::move(spare)).get();
}

void IWindow::becomeSpare() {
    m_isSpare = true;
    postAttachedFromXml();
    setVisible(false);
}

std::string IWindow::numberedPath(std::string_view pattern, int number) {
    return formatText(pattern, number);
}

} // namespace qf
