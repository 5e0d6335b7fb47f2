// The window tree. Geometry, binding, input and drawing are in the files named after them.

#include "gui/core/IWindow.h"

#include "base/Log.h"
#include "gui/core/BuiltWindows.h"
#include "gui/core/DeferredDrawing.h"
#include "gui/core/LayoutName.h"
#include "gui/core/UiSystem.h"
#include "gui/render/KeptDrawing.h"
#include "gui/render/RenderData.h"
#include "gui/render/VertexBuffer.h"
#include "gui/style/StyleMgr.h"

#include <algorithm>

namespace qf {
namespace {

/// Main thread only, as windows are.
uint64_t s_builtWindows = 0;
/// Room made for the first child: most windows that hold any hold a few, and a vector grown one child at a time
/// takes three allocations and two copies to reach four.
constexpr size_t kFirstChildren = 4;

// Handles rather than pointers, so that a window destroyed before its turn reads as null.
void collectSubtree(IWindow& window, std::vector<Handle<IWindow>>& windows) {
    windows.emplace_back(&window);
    for (IWindow* child : window.getChildren())
        collectSubtree(*child, windows);
}

/// What a window without a style of its own holds: the style manager's, which lives as long as the process.
IGraphicsStyle* noBgStyle() {
    static IGraphicsStyle* const none = StyleMgr::getInstance()->findGraphicsStyle(NULL_STRING);
    return none;
}

} // namespace

// Defined here, where VertexBuffer and DeferredRenderData are complete: the header only declares
// them, and destroying a unique_ptr needs the whole type.
IWindow::Rare::Rare() = default;
IWindow::Rare::~Rare() = default;

const IWindow::Rare IWindow::kNoRare;

IWindow::Rare& IWindow::ownRare() {
    if (!m_rare)
        m_rare = std::make_unique<Rare>();
    return *m_rare;
}

// Counts constructions only; destroying a window does not lower it.
uint64_t countBuiltWindows() {
    return s_builtWindows;
}

// The hash of the empty id is set at once, so that id and hash agree even before the first
// `setId`.
IWindow::IWindow() : m_bgStyle(noBgStyle()), m_idHash(hashOfLayoutName({})) {
    ++s_builtWindows;
}

// The ownership flag is cleared first, or `unlink` would wrap this window in a unique_ptr and
// delete it a second time.
IWindow::~IWindow() {
    if (m_parent) {
        m_ownedByParent = false;
        m_parent->unlink(*this);
    }
    removeAllChildren();
}

IWindow* IWindow::getChildByIndex(int index) const {
    return index >= 0 && index < getChildCount() ? m_children[index] : nullptr;
}

int IWindow::getChildIndex(const IWindow* child) const {
    const auto found = std::ranges::find(m_children, child);
    return found != m_children.end() ? static_cast<int>(found - m_children.begin()) : -1;
}

void IWindow::setId(std::string_view id) {
    m_id = id;
    m_idHash = hashOfLayoutName(id);
}

// Of children that share an id, the one drawn first is found.
IWindow* IWindow::findChildById(std::string_view id) const {
    const auto found = std::ranges::find(m_children, id, &IWindow::m_id);
    return found != m_children.end() ? *found : nullptr;
}

// Walks up from the given window, so the cost is its depth and not the size of this subtree. Null
// gives false.
bool IWindow::contains(const IWindow* window) const {
    while (window && window != this)
        window = window->m_parent;
    return window != nullptr;
}

// `contains` counts the window itself, so the last test refuses both an ancestor and this window,
// either of which would close a loop in the tree.
bool IWindow::canAdd(const IWindow* child) const {
    return child && child->m_parent != this && !child->contains(this);
}

// Ownership comes from the old parent, or from this window's own `keptAside` if the child was
// detached here earlier; with neither, the child is a guest. It goes through `unlink` and not
// `takeChild`, so a move leaves the `whileShown` subscriptions running.
bool IWindow::addChild(IWindow* child, int index) {
    if (!canAdd(child))
        return false;
    std::unique_ptr<IWindow> owned = child->m_parent ? child->m_parent->unlink(*child) : nullptr;
    if (m_rare) {
        auto& keptAside = m_rare->keptAside;
        if (const auto kept = std::ranges::find(keptAside, child, &std::unique_ptr<IWindow>::get);
            kept != keptAside.end()) {
            owned = std::move(*kept);
            keptAside.erase(kept);
        }
    }
    link(*child, index, owned.release() != nullptr);
    return true;
}

// If the old parent owned the child, it keeps it in `keptAside`, so the guest lives no longer than
// that parent unless it is moved back or owned anew.
bool IWindow::addGuest(IWindow* child, int index) {
    if (!canAdd(child))
        return false;
    if (IWindow* oldParent = child->m_parent)
        oldParent->keepAside(oldParent->unlink(*child));
    link(*child, index, false);
    return true;
}

void IWindow::adopt(IWindow* child, int index) {
    if (!child || !QF_ASSERT(!child->contains(this)))
        return;
    if (child->m_parent)
        child->m_parent->unlink(*child);
    link(*child, index, true);
}

// The common end of every addition. With three children, index 1 puts the new one before the
// second, while 3 and -1 both append. The hooks come last, when list, parent and layout already
// agree.
void IWindow::link(IWindow& child, int index, bool owned) {
    const bool inRange = index >= 0 && index < getChildCount();
    if (m_children.capacity() == 0)
        m_children.reserve(kFirstChildren);
    m_children.insert(inRange ? m_children.begin() + index : m_children.end(), &child);
    child.m_parent = this;
    child.m_ownedByParent = owned;
    // A subtree marked before it came stops its own mark at its root.
    child.markForRedraw();
    markForRedraw();
    alignLayout();
    onChildAdded(child);
    onChildrenChanged();
}

// The result is the ownership: a caller that drops it destroys an owned child, and a guest gives
// null. The hooks run before the return, so they still find the child's memory alive.
std::unique_ptr<IWindow> IWindow::unlink(IWindow& child) {
    std::erase(m_children, &child);
    child.m_parent = nullptr;
    markForRedraw();
    std::unique_ptr<IWindow> owned(std::exchange(child.m_ownedByParent, false) ? &child : nullptr);
    alignLayout();
    onChildRemoved(child);
    onChildrenChanged();
    return owned;
}

// Null, which is what a guest's `unlink` gives, is ignored and makes no rare block.
void IWindow::keepAside(std::unique_ptr<IWindow> window) {
    if (window)
        ownRare().keptAside.push_back(std::move(window));
}

// Swaps places in the list, and with them the order of drawing and touch. The parent checks come
// first because `getChildIndex` answers -1 for a stranger, which must not index the list.
bool IWindow::swapChildren(IWindow* first, IWindow* second) {
    if (!findChild(first) || !findChild(second))
        return false;
    std::swap(m_children[getChildIndex(first)], m_children[getChildIndex(second)]);
    markForRedraw();
    alignLayout();
    onChildrenChanged();
    return true;
}

// Subscriptions end before the child leaves, over its whole subtree.
std::unique_ptr<IWindow> IWindow::takeChild(IWindow* child) {
    if (!findChild(child))
        return nullptr;
    child->endWhileShown();
    return unlink(*child);
}

// `found` is read beforehand: `takeChild` answers null for a guest as well as for a stranger, and
// an owned child is already destroyed when its dropped result goes.
bool IWindow::removeChild(IWindow* child) {
    const bool found = findChild(child);
    takeChild(child);
    return found;
}

// An owned child moves to `keptAside`, where `addChild` looks for it later.
bool IWindow::detachChild(IWindow* child) {
    const bool found = findChild(child);
    keepAside(takeChild(child));
    return found;
}

bool IWindow::removeAllChildren() {
    if (m_children.empty())
        return false;
    // Nothing is destroyed until all have left: one child may be what keeps a guest alive.
    std::vector<IWindow*> children = std::exchange(m_children, {});
    markForRedraw();
    for (IWindow* child : children) {
        // Without a parent, a child's destructor does not call back into `unlink` here.
        child->m_parent = nullptr;
        if (!child->m_ownedByParent)
            child->endWhileShown();
    }
    // Every child is still alive during these calls, and the list is already empty.
    for (IWindow* child : children)
        onChildRemoved(*child);
    onChildrenCleared();
    onChildrenChanged();
    // Which were owned is settled for all before any is destroyed, in their order, at the front of the list.
    size_t ownedCount = 0;
    // Owned children move to the front over places already read. For owned A, guest G and owned B
    // the list becomes A, B, B with a count of 2, and only the first two are deleted. The flags
    // cannot be read later, since deleting A may destroy G.
    for (IWindow* child : children) {
        if (std::exchange(child->m_ownedByParent, false))
            children[ownedCount++] = child;
    }
    for (size_t place = 0; place < ownedCount; ++place)
        delete children[place];
    return true;
}

// The window leaves at once, but UiSystem takes over the ownership, so one of its own handlers can
// call this and still return through it. A window without a parent is left as it is.
void IWindow::destroyLater() {
    if (m_parent)
        UiSystem::getInstance()->destroyLater(m_parent->takeChild(this));
}

// Works on a list taken beforehand, so a handler may add, remove or destroy windows: new ones are
// not visited, destroyed ones are skipped, and ones merely removed still get their call. The loop
// uses nothing of this window, which may itself be destroyed meanwhile.
bool IWindow::enumerate(const EventKey& name, const Callback<WindowEvent&>& handler, void* user) {
    std::vector<Handle<IWindow>> windows;
    if (name == WindowEvent::ENUMLATE_WINDOWS)
        collectSubtree(*this, windows);
    else
        windows.assign(m_children.begin(), m_children.end());

    WindowEvent event{.user = user};
    event.setOrigin(name, getDispatcherId());
    for (const Handle<IWindow>& window : windows) {
        event.window = window.get();
        if (event.window)
            handler(event);
    }
    return true;
}

// Made on first use. `endWhileShown` empties the set but keeps the object, ready to be filled at
// the next showing.
Subscriptions& IWindow::whileShown() {
    std::unique_ptr<Subscriptions>& subscriptions = ownRare().whileShown;
    if (!subscriptions)
        subscriptions = std::make_unique<Subscriptions>(*this);
    return *subscriptions;
}

// Reads `m_rare` directly, since `ownRare` would make a block for every window of the subtree.
void IWindow::endWhileShown() {
    if (m_rare && m_rare->whileShown)
        m_rare->whileShown->clear();
    for (IWindow* child : m_children)
        child->endWhileShown();
}

} // namespace qf
