#pragma once

#include "base/events/Subscriptions.h"
#include "base/math/Matrix4x4.h"
#include "gui/core/DynamicAttribute.h"
#include "gui/core/KeyCode.h"
#include "gui/core/LayoutOrigin.h"
#include "gui/core/WindowEvent.h"
#include "gui/core/WindowState.h"
#include "gui/render/FrameSpan.h"

#include <array>
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class TiXmlElement;

/// Lets layouts copy the class's windows from the state that a layout leaves them in (see `CopiedFromLayoutState`).
#define QF_COPIED_FROM_LAYOUT_STATE(Class) using CopiedFromLayoutStateClass = Class

namespace qf {

class Button;
struct DeferredRenderData;
class IGraphicsStyle;
class KeptDrawing;
class PieceInfo;
struct ButtonEvent;
struct RenderData;
class VertexBuffer;
class IWindow;

/// A class that gives itself a class record, so that a window of that very class answers its record.
template <class Class>
concept HasOwnRtti = std::is_same_v<decltype(&Class::getRtti), const Rtti* (Class::*)() const>;

/// The window if it is of the very class `T` (or of a class below it that keeps `T`'s record), or null: told by its
/// class record alone, without walking the classes as a `dynamic_cast` does.
template <class T, class From>
T* windowOfClass(From* window) {
    using Class = std::remove_const_t<T>;
    static_assert(std::is_base_of_v<IWindow, Class> && HasOwnRtti<Class>, "only a window class of its own record");
    return window && window->getRtti() == &Class::RTTI ? static_cast<T*>(window) : nullptr;
}

/// The window as a `T`, or null, as a `dynamic_cast` answers; one of that very class, as most windows asked for are,
/// is told by its class record.
template <class T, class From>
T* windowAs(From* window) {
    using Class = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Class, From>) {
        return window;
    } else {
        if constexpr (std::is_base_of_v<IWindow, Class> && HasOwnRtti<Class>) {
            if (T* found = windowOfClass<T>(window))
                return found;
        }
        return dynamic_cast<T*>(window);
    }
}

/// The base of everything on the screen. Coordinates are design units, y points down, and (0, 0) is the window's
/// top-left corner. Children live in the content frame, which is the window's own moved by the scroll position.
///
/// A child is either owned, and dies with its parent, or a guest that somebody else keeps alive. Any window may be
/// destroyed at any time outside drawing, also by its own handler: it then leaves its parent.
class IWindow : public IEventDispatcher {
public:
    QF_RTTI(IWindow, IEventDispatcher);

    enum class WINDOW_LAYOUT : uint8_t { None, Horizontal, Vertical };
    enum class WINDOW_LAYOUT_ALIGN_H : uint8_t { Left, Center, Right, Spread };
    enum class WINDOW_LAYOUT_ALIGN_V : uint8_t { Top, Center, Bottom, Spread };
    /// Where a tip stands in relation to its window.
    enum class ALIGN_H : uint8_t { Left = 1, Center, Right };
    enum class ALIGN_V : uint8_t { Top = 1, Center, Bottom };
    /// Only Additive has an effect: otherwise the subtree blends as its parent does.
    enum class BlendMode : uint8_t { Normal = 1, Additive };

    static constexpr Vector3 DEFAULT_SIZE{1, 1, 0};
    static constexpr Vector3 DEFAULT_ANCHOR_POINT{0.5f, 0.5f, 0};
    /// The index after the last child. Any index out of range means the same.
    static constexpr int kAppend = -1;

    IWindow();
    IWindow(const IWindow&) = delete;
    ~IWindow() override;

    // Identity

    const std::string& getId() const { return m_id; }
    void setId(std::string_view id);
    /// The id's `hashOfLayoutName`, so that a search by id compares numbers before it compares texts.
    uint32_t getIdHash() const { return m_idHash; }
    const std::string& getImplementClass() const { return rare().implementClass; }
    void setImplementClass(std::string_view name) { setRare(&Rare::implementClass, name); }
    const std::string& getTemplate() const { return rare().templatePath; }
    void setTemplate(std::string_view path) { setRare(&Rare::templatePath, path); }
    /// The name of the window's own action file.
    const std::string& getActionId() const { return rare().actionId; }
    void setActionId(std::string_view name) { setRare(&Rare::actionId, name); }
    int getTag() const { return m_tag; }
    virtual void setTag(int tag) { m_tag = tag; }
    /// What the player reads in this window itself, without markup: for scripts and tests.
    virtual std::string getShownText() const { return {}; }
    /// Makes the window's own set on first use; a window that reads only should ask for the const one.
    DynamicAttribute& getAttributes() { return ownRare().attributes; }
    const DynamicAttribute& getAttributes() const { return rare().attributes; }

    // The tree. The first child is drawn first and touched last.

    IWindow* getParent() const { return m_parent; }
    const std::vector<IWindow*>& getChildren() const { return m_children; }
    int getChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null for an index out of range.
    virtual IWindow* getChildByIndex(int index) const;
    /// -1 for a window that is no child.
    int getChildIndex(const IWindow* child) const;
    bool findChild(const IWindow* child) const { return child && child->m_parent == this; }
    /// Direct children only; see `find`.
    IWindow* findChildById(std::string_view id) const;
    /// Whether the window is this one or lies below it.
    bool contains(const IWindow* window) const;

    /// Makes room for that many children in all, so that a parent whose children are known beforehand, as a layout's
    /// are, takes them in without growing their list one by one.
    void reserveChildren(int count) {
        if (count > 0)
            m_children.reserve(static_cast<size_t>(count));
    }

    /// Adds a child that this window owns.
    template <class T>
    T* addChild(std::unique_ptr<T> child, int index = kAppend) {
        T* added = child.release();
        adopt(added, index);
        return added;
    }
    template <class T, class... Args>
    T* createChild(Args&&... args) {
        return addChild(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// Moves a window here. If its old parent owned it, this one does now; otherwise it is a guest.
    /// False for null, for a child and for an ancestor.
    bool addChild(IWindow* child, int index = kAppend);
    bool swapChildren(IWindow* first, IWindow* second);
    /// Destroys an owned child; a guest only leaves.
    bool removeChild(IWindow* child);
    bool removeAllChildren();
    /// Takes a child out and hands it over. A guest leaves too, but the result is null.
    std::unique_ptr<IWindow> takeChild(IWindow* child);
    /// Takes a child out but keeps it alive as long as this window lives, so that it can be added again.
    bool detachChild(IWindow* child);
    /// Leaves the parent now and, if the parent owned it, is destroyed at the next update.
    void destroyLater();

    /// Calls the handler at once for each child, or for this window and all below it, parents first.
    template <class Receiver, HandlerOf<Receiver, WindowEvent> Function>
    bool enumlateChildren(Receiver* receiver, Function function, void* user = nullptr) {
        return enumerate(WindowEvent::ENUMLATE_CHILDREN, {receiver, std::move(function)}, user);
    }
    template <class Receiver, HandlerOf<Receiver, WindowEvent> Function>
    bool enumlateWindows(Receiver* receiver, Function function, void* user = nullptr) {
        return enumerate(WindowEvent::ENUMLATE_WINDOWS, {receiver, std::move(function)}, user);
    }

    // Binding. A path is an id, or ids joined by "/". Each id names the nearest window below, so a layout may group
    // controls in panels of its own; the inside of another "implement_class" is reached only through its id.

    /// For a control that a layout may leave out: null if it is missing or no `T`.
    template <class T = IWindow>
    T* find(std::string_view path) const {
        return windowAs<T>(findByPath(path));
    }
    /// Never null: a missing or mistyped control is logged, and a hidden spare takes its place.
    template <class T = IWindow>
    T* bind(std::string_view path, std::source_location caller = std::source_location::current()) {
        if (T* found = find<T>(path))
            return found;
        return static_cast<T*>(keepSpare(makeSpare<T>(), path, caller));
    }
    /// Binds numbered controls: "m_Star#0" stands for m_Star1, m_Star2 and so on.
    template <class T, size_t Count>
    std::array<T*, Count> bindEach(std::string_view pattern, int firstNumber = 1,
                                   std::source_location caller = std::source_location::current()) {
        std::array<T*, Count> controls{};
        for (T*& control : controls)
            control = bind<T>(numberedPath(pattern, firstNumber++), caller);
        return controls;
    }
    /// The same, as many as the array holds.
    template <class T, size_t Count>
    void bindEach(std::array<T*, Count>& controls, std::string_view pattern, int firstNumber = 1,
                  std::source_location caller = std::source_location::current()) {
        controls = bindEach<T, Count>(pattern, firstNumber, caller);
    }
    /// Binds a button whose clicks go to a member function of this window, or to a lambda.
    template <class T = Button, class Function, class Click = ButtonEvent>
    T* bindButton(std::string_view path, Function onClicked,
                  std::source_location caller = std::source_location::current()) {
        T* button = bind<T>(path, caller);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            auto* self = windowAs<typename MemberOf<Function>::Type>(this);
            if (!button->findRegisterEvent(Click::BUTTON_CLICKED, self, onClicked))
                button->registerEvent(Click::BUTTON_CLICKED, self, onClicked);
        } else {
            button->registerEvent(Click::BUTTON_CLICKED, this, std::move(onClicked));
        }
        return button;
    }

    /// A hidden `T` that has no layout, yet is safe to use: its own controls are spares too.
    template <class T>
    static std::unique_ptr<T> makeSpare() {
        auto spare = std::make_unique<T>();
        static_cast<IWindow&>(*spare).becomeSpare();
        return spare;
    }

    /// Subscriptions that end when this window or one above it is closed, is taken out of its parent, or is the
    /// screen being left. Make them each time the window is shown.
    Subscriptions& whileShown();

    // Layout files

    /// Called when the window's subtree has been built, children first: the place to bind controls.
    virtual bool postAttachedFromXml() { return true; }
    /// Receives the window's own element as text, if it has WINDOW_STATE_KEEP_XML.
    virtual void fetchXmlData(const std::string& /*xml*/) {}
    /// The element that the window was built from, and that `cloneWindow` builds copies from. Its file may be read
    /// again for it.
    LayoutSource getLayoutSource() const { return m_layoutOrigin.resolve(); }
    bool hasLayoutSource() const { return static_cast<bool>(m_layoutOrigin); }
    void setLayoutSource(const LayoutSource& source) { m_layoutOrigin = LayoutOrigin(source); }
    /// For copies, which come from the same element.
    const LayoutOrigin& getLayoutOrigin() const { return m_layoutOrigin; }
    void setLayoutOrigin(const LayoutOrigin& origin) { m_layoutOrigin = origin; }

    // Geometry. The three-float setters are the ones to override; add `using IWindow::setSize;` to keep the others.

    const Vector3& getPosition() const { return m_position; }
    const Vector3& getScrollPosition() const { return m_scrollPosition; }
    const Vector3& getSize() const { return m_size; }
    float getWidth() const { return m_size.x; }
    float getHeight() const { return m_size.y; }
    /// The pivot of rotation and scale: x and y are fractions of the size, z is a depth.
    const Vector3& getAnchorPoint() const { return m_anchorPoint; }
    /// In radians.
    const Vector3& getRotation() const { return m_rotation; }
    const Vector3& getScale() const { return m_scale; }

    virtual void setPosition(float x, float y, float z);
    virtual void setScrollPosition(float x, float y, float z);
    virtual void setSize(float x, float y, float z);
    virtual void setAnchorPoint(float x, float y, float z);
    virtual void setRotation(float x, float y, float z);
    virtual void setScale(float x, float y, float z);

    /// This form lets a parent with an automatic layout put the window back in line.
    void setPosition(const Vector3& position);
    void setScrollPosition(const Vector3& offset) { setScrollPosition(offset.x, offset.y, offset.z); }
    void setSize(const Vector3& size) { setSize(size.x, size.y, size.z); }
    void setAnchorPoint(const Vector3& anchor) { setAnchorPoint(anchor.x, anchor.y, anchor.z); }
    void setAnchorPoint(float x, float y) { setAnchorPoint(x, y, 0); }
    void setRotation(const Vector3& angles) { setRotation(angles.x, angles.y, angles.z); }
    void setRotation(float angle) { setRotation(0, 0, angle); }
    void setScale(const Vector3& scale) { setScale(scale.x, scale.y, scale.z); }
    void setScale(float scale) { setScale(scale, scale, scale); }

    virtual Vector3 getBestSize();
    void updateAutoSize();

    void updateTransform() {
        if (hasWindowState(WINDOW_STATE_TRANSFORM_DIRTY)) {
            internalUpdateTransform();
            m_onlyMoved = m_localMatrix.hasAxesOf({});
            m_state &= ~WINDOW_STATE_TRANSFORM_DIRTY;
        }
    }
    /// From the window's frame to its parent's content frame, as of the last `updateTransform`.
    const Matrix4x4& getLocalMatrix() const { return m_localMatrix; }
    /// Takes a point of the parent's content frame into this window's frame.
    Vector3 fromParent(const Vector3& point);
    /// Where a point of this window lies in the design area, through every transform above it.
    Vector3 toScreen(const Vector3& point);

    // Automatic layout of the children, in a row or a column

    WINDOW_LAYOUT getWindowLayout() const { return rare().layout; }
    WINDOW_LAYOUT_ALIGN_H getLayoutAlignH() const { return rare().layoutAlignH; }
    WINDOW_LAYOUT_ALIGN_V getLayoutAlignV() const { return rare().layoutAlignV; }
    void setWindowLayout(WINDOW_LAYOUT layout);
    void setLayoutAlignH(WINDOW_LAYOUT_ALIGN_H align);
    void setLayoutAlignV(WINDOW_LAYOUT_ALIGN_V align);
    void alignLayout();
    void internalUpdateLayout(bool own, bool parent);

    // State. The setters tell whether anything changed.

    uint32_t getWindowState() const { return m_state; }
    /// Whether any of the bits is set.
    bool hasWindowState(uint32_t bits) const { return (m_state & bits) != 0; }
    virtual bool setWindowState(uint32_t bits, bool on);
    virtual void resetWindowState(uint32_t state);

    bool isVisible() const { return hasWindowState(WINDOW_STATE_VISIBLE); }
    bool isEnabled() const { return hasWindowState(WINDOW_STATE_ENABLED); }
    bool isGrayed() const { return hasWindowState(WINDOW_STATE_GRAYED); }
    virtual bool setVisible(bool visible) { return setWindowState(WINDOW_STATE_VISIBLE, visible); }
    bool setEnabled(bool enabled) { return setWindowState(WINDOW_STATE_ENABLED, enabled); }
    bool setGrayed(bool grayed) { return setWindowState(WINDOW_STATE_GRAYED, grayed); }
    /// Touches pass through a window that is not touchable.
    bool setTouchable(bool touchable) { return setWindowState(WINDOW_STATE_NO_TOUCH, !touchable); }

    // Looks. Colour and gray scale multiply down the tree.

    /// Never null.
    IGraphicsStyle* getBgStyle() const { return m_bgStyle; }
    /// An unknown id gives the empty style, which draws nothing. False if the style stays the same.
    virtual bool setBgStyle(std::string_view styleId);
    const Vector4& getColorScale() const { return m_colorScale; }
    void setColorScale(const Vector4& color) {
        if (m_colorScale != color)
            markForRedraw();
        m_colorScale = color;
    }
    float getAlpha() const { return m_colorScale.w; }
    void setAlpha(float alpha) {
        if (m_colorScale.w != alpha)
            markForRedraw();
        m_colorScale.w = alpha;
    }
    float getGrayScale() const { return m_grayScale; }
    void setGrayScale(float gray) {
        if (m_grayScale != gray)
            markForRedraw();
        m_grayScale = gray;
    }
    BlendMode getBlendMode() const { return m_blendMode; }
    void setBlendMode(BlendMode mode) {
        if (m_blendMode != mode)
            markForRedraw();
        m_blendMode = mode;
    }

    // The tool tip

    const std::string& getTip() const { return rare().tipText; }
    ALIGN_H getTipAlignH() const { return m_tip.alignH; }
    ALIGN_V getTipAlignV() const { return m_tip.alignV; }
    ALIGN_H getTipTextAlignH() const { return m_tip.textAlignH; }
    /// 0 leaves the width to the tip manager.
    int getTipMaxTextW() const { return m_tip.maxTextWidth; }
    virtual void setTip(std::string_view text) { setRare(&Rare::tipText, std::string(text)); }
    void setTipAlignH(ALIGN_H align) { m_tip.alignH = align; }
    void setTipAlignV(ALIGN_V align) { m_tip.alignV = align; }
    void setTipTextAlignH(ALIGN_H align) { m_tip.textAlignH = align; }
    void setTipMaxTextW(int width) { m_tip.maxTextWidth = width; }
    /// Shows the tip, if there is one.
    virtual void alignTip(bool autoHide);
    virtual void hideTip();

    // Input. Points are in the window's own frame.

    virtual bool isOnMe(const Vector3& point) const;
    /// The top-most direct child that holds the point. A disabled window has none.
    virtual IWindow* findChildUnderPoint(const Vector3& point);
    /// The deepest window under the point, which may be this one.
    virtual IWindow* findWindowUnderPoint(const Vector3& point);
    virtual IWindow* findVisibleWindowUnderPoint(const Vector3& point);

    /// Each returns the window that handled the phase, or null if that did not survive it.
    IWindow* systemTouchBegin(const Vector3& point);
    IWindow* systemTouchMove(const Vector3& point);
    IWindow* systemTouchEnd(const Vector3& point);
    IWindow* systemTouchCancelled(const Vector3& point);
    /// Offers the key to this window, then to its children from the top down, until one takes it.
    bool systemKeyPressed(KEY_CODE key);
    void systemChar(std::string_view text);

    // Drawing

    /// Tells the next frame that the window may be drawn otherwise than in the last one, so that the frame is drawn
    /// again rather than handed on as it was. Every change of what a window is drawn from does so by itself, as
    /// does `invalidateDrawing`; a control that draws state of its own outside a kept drawing calls it whenever
    /// that changes, and an animation at each step. It makes no kept drawing again.
    void markForRedraw() {
        if (m_changedIn != s_frameNumber) [[unlikely]]
            noteChanged();
        for (IWindow* window = this; window && window->m_markedIn != s_frameNumber; window = window->m_parent)
            window->m_markedIn = s_frameNumber;
    }
    /// Whether the window or any below it was marked since the last frame began.
    bool isMarkedForRedraw() const { return m_markedIn == s_frameNumber; }

    /// Draws again, over the frame that the vertex cache keeps, the subtrees of the windows marked since it was
    /// drawn, under the layers' roots. Tells whether each of them went in place; if not, the kept frame cannot stand
    /// and the frame must be drawn anew. Nothing is drawn meanwhile.
    static bool drawChangesOverKeptFrame(std::span<IWindow* const> roots, const RenderData& data);
    /// Draws a layer's root, whose subtree may then be drawn again on its own.
    static void drawAlone(IWindow& root, const RenderData& data);

    void systemRender(const RenderData& parentData);
    /// The second pass, which draws the windows with WINDOW_STATE_DRAW_LAST.
    void systemAfterRender();

protected:
    /// Called after the change, except when this window is being destroyed. A removed child may itself be in its
    /// destructor: use no more than its address.
    virtual void onChildAdded(IWindow& /*child*/) {}
    virtual void onChildRemoved(IWindow& /*child*/) {}
    /// Called once all children have left together by removeAllChildren, after onChildRemoved for each.
    virtual void onChildrenCleared() {}
    /// Called after every addition, removal and swap.
    virtual void onChildrenChanged() {}

    /// Adds a child without ever owning it: an old parent that owns it goes on doing so.
    bool addGuest(IWindow* child, int index = kAppend);
    /// Ends the `whileShown` subscriptions of this window and of all below it.
    void endWhileShown();

    virtual void internalUpdateTransform();

    // Touch hooks get the point in the content frame. A pre hook that answers false keeps the phase from the child
    // under the finger. The main hook runs on the window that handles the phase. The post hook runs on that window
    // and then on each of its ancestors; `handler` is null if it has been destroyed meanwhile.

    virtual bool onPreTouchBegin(const Vector3& /*point*/) { return true; }
    virtual bool onPreTouchMove(const Vector3& /*point*/) { return true; }
    virtual bool onPreTouchEnd(const Vector3& /*point*/) { return true; }
    virtual bool onPreTouchCancelled(const Vector3& /*point*/) { return true; }
    virtual void onTouchBegin(const Vector3& /*point*/) {}
    virtual void onTouchMove(const Vector3& /*point*/) {}
    virtual void onTouchEnd(const Vector3& /*point*/) {}
    /// Unlike the others, this one gets the point in the window's own frame.
    virtual void onTouchCancelled(const Vector3& /*point*/) {}
    virtual void onPostTouchBegin(const Vector3& /*point*/, IWindow* /*handler*/) {}
    virtual void onPostTouchMove(const Vector3& /*point*/, IWindow* /*handler*/) {}
    virtual void onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) {}
    /// Here every window is told that it was the handler itself.
    virtual void onPostTouchCancelled(const Vector3& /*point*/, IWindow* /*handler*/) {}
    virtual void onTouchIn() {}
    virtual void onTouchOut() {}
    virtual void onFocusIn() {}
    virtual void onFocusOut() {}
    virtual bool onKeyPressed(KEY_CODE /*key*/) { return false; }
    virtual void onChar(std::string_view /*text*/) {}

    /// Render state that `preRender` sets holds for the children too, until `postRender`.
    virtual void preRender(const RenderData& data);
    virtual void render(const RenderData& data);
    virtual void postRender(const RenderData& data);
    /// The walks of the two passes over the children. Neither is called for a window without children.
    virtual bool systemRenderChildren(const RenderData& data);
    virtual bool systemAfterRenderChildren();

    /// The buffer that the background is drawn through, made on first use: the styles that write into the frame
    /// never need one, and most windows have none.
    VertexBuffer& getVertexBuffer();
    /// Whether the background is drawn through GL buffer objects of the window's own, past the vertex cache.
    bool drawsThroughGlBuffers() const;
    /// Draws the background style over a rectangle of the window, keeping its geometry from frame to frame.
    void renderBackground(const RenderData& data, const Vector3& position, const Vector3& size);
    /// Draws it afresh, into whatever the vertex cache gathers now.
    void paintBackground(const RenderData& data, const Vector3& position, const Vector3& size);

    /// Has whatever the window keeps of its drawing made again at its next draw. Changes of size, anchor and style,
    /// and whatever sets WINDOW_STATE_VERTEX_DIRTY, do so by themselves; content of a control's own calls it.
    void invalidateDrawing() {
        ++m_drawingVersion;
        markForRedraw();
    }
    /// Counts those changes.
    uint32_t getDrawingVersion() const { return m_drawingVersion; }

private:
    friend class UiSystem;

    /// Where the tip stands. Windows read from a layout place it apart from the defaults, so these stand in the
    /// window itself, and only the text in the rare members.
    struct TipPlace {
        ALIGN_H alignH = ALIGN_H::Center;
        ALIGN_V alignV = ALIGN_V::Center;
        ALIGN_H textAlignH = ALIGN_H::Center;
        int maxTextWidth = 0;
    };

    /// What few windows set or make. It lies in a block of its own, made when a value other than the default is
    /// first set, so that the many windows without it stay small.
    struct Rare {
        Rare();
        ~Rare();

        std::string implementClass;
        std::string templatePath;
        std::string actionId;
        std::string tipText;
        /// Owned windows that are not children: detached ones and spares.
        std::vector<std::unique_ptr<IWindow>> keptAside;
        DynamicAttribute attributes;
        std::unique_ptr<Subscriptions> whileShown;
        /// See `getVertexBuffer`.
        std::unique_ptr<VertexBuffer> vertexBuffer;
        /// What a window drawn last keeps of its first pass for the second.
        std::unique_ptr<DeferredRenderData> deferredRenderData;
        WINDOW_LAYOUT layout = WINDOW_LAYOUT::None;
        WINDOW_LAYOUT_ALIGN_H layoutAlignH = WINDOW_LAYOUT_ALIGN_H::Center;
        WINDOW_LAYOUT_ALIGN_V layoutAlignV = WINDOW_LAYOUT_ALIGN_V::Center;
    };

    /// The defaults, for a window that has set none of them.
    static const Rare kNoRare;

    const Rare& rare() const { return m_rare ? *m_rare : kNoRare; }
    Rare& ownRare();
    /// Sets a rare value; the default, on a window without the block, makes none.
    template <typename Member, typename Value>
    void setRare(Member Rare::* member, const Value& value) {
        if (m_rare || value != kNoRare.*member)
            ownRare().*member = value;
    }

    /// The background's buffer if one was made.
    VertexBuffer* vertexBufferIfAny() const;
    bool canAdd(const IWindow* child) const;
    void adopt(IWindow* child, int index);
    void link(IWindow& child, int index, bool owned);
    std::unique_ptr<IWindow> unlink(IWindow& child);
    void keepAside(std::unique_ptr<IWindow> window);
    bool enumerate(const EventKey& name, const Callback<WindowEvent&>& handler, void* user);

    IWindow* findByPath(std::string_view path) const;
    void becomeSpare();
    IWindow* keepSpare(std::unique_ptr<IWindow> spare, std::string_view path, const std::source_location& caller);
    static std::string numberedPath(std::string_view pattern, int number);

    /// Whether a change of the state word changes what is drawn.
    static bool drawsOtherwise(uint32_t before, uint32_t after);

    Vector3 getAnchorOffset() const {
        return {m_size.x * m_anchorPoint.x, m_size.y * m_anchorPoint.y, m_anchorPoint.z};
    }
    void renderDebugInfo(const RenderData& data) const;

    /// The frames that marks for redrawing fall in: the number of the next frame to be drawn.
    static inline uint32_t s_frameNumber = 1;
    /// Begins the next frame's marks; those made before now belong to the frame about to be drawn.
    static void beginFrameMarks();
    /// Lists the window among those marked themselves in this frame.
    [[gnu::cold]] void noteChanged();
    /// Where only some windows changed: the window whose subtree is drawn again for this one, or null where the
    /// kept frame cannot stand.
    IWindow* patchTarget(std::span<IWindow* const> roots, uint32_t keptFrame);
    /// Draws the target's subtree over its span in the kept frame, under the windows `above` it, from the root down.
    static bool drawOver(IWindow& target, std::span<IWindow* const> above, const RenderData& data);
    RenderData renderDataUnder(const RenderData& parentData) const;

    // What every frame reads stands together, first.
    uint32_t m_state = kDefaultWindowState;
    /// The frame whose marks for redrawing last reached this window; marks go up the tree until they meet one of
    /// the same frame, so every window above a marked one is marked.
    uint32_t m_markedIn = 0;
    /// The frame whose marks last named this window itself, so that its whole subtree is drawn again.
    uint32_t m_changedIn = 0;
    /// The patch that last drew the subtree again, so that no window is drawn twice in one.
    uint32_t m_patchedIn = 0;
    /// Where the subtree lay in the frame drawn last.
    FrameSpan m_frameSpan;
    float m_grayScale = 1;
    BlendMode m_blendMode = BlendMode::Normal;
    /// Whether the local matrix neither turns nor scales.
    bool m_onlyMoved = true;
    bool m_ownedByParent = false;
    bool m_isSpare = false;
    Matrix4x4 m_localMatrix;
    Vector4 m_colorScale{1, 1, 1, 1};
    Vector3 m_size = DEFAULT_SIZE;
    Vector3 m_scrollPosition;
    uint32_t m_drawingVersion = 0;
    IGraphicsStyle* m_bgStyle;
    std::vector<IWindow*> m_children;
    std::unique_ptr<KeptDrawing> m_keptBackground;
    IWindow* m_parent = nullptr;
    std::unique_ptr<Rare> m_rare;

    Vector3 m_position;
    Vector3 m_anchorPoint = DEFAULT_ANCHOR_POINT;
    Vector3 m_rotation;
    Vector3 m_scale{1, 1, 1};
    int m_tag = 0;
    uint32_t m_idHash;
    std::string m_id;
    TipPlace m_tip;
    LayoutOrigin m_layoutOrigin;
};

} // namespace qf
