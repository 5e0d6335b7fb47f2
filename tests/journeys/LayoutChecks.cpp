#include "tests/journeys/LayoutChecks.h"

#include "base/StringBuilder.h"
#include "game/common/view/PictureMarking.h"
#include "game/lobby/view/ButtonLobbyEntry.h"
#include "game/tutorial/view/PanelTutorial.h"
#include "gui/animation/FlashSprite.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteData.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/Grid.h"
#include "gui/controls/GridList.h"
#include "gui/controls/Label.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RandomContainer.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/controls/Slider.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"
#include "gui/richtext/CharElement.h"
#include "gui/richtext/IGraphElement.h"
#include "gui/style/ColorStyle.h"
#include "gui/style/IGraphicsStyle.h"
#include "gui/style/PieceInfo.h"
#include "gui/text/TextStyle.h"
#include "tests/journeys/KnownFaults.h"
#include "tests/journeys/TextContrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace qf::layout_checks {
namespace {

/// A button's rim may overhang its frame by this much, in design units, and so the screen's edge.
constexpr float kEdgeSlack = 4;
/// Glyph boxes hold the line's spacing above and below the letters: a picture may touch that much of a text's box
/// unseen.
constexpr float kTextInset = 4;
/// A text that comes nearer a side of the screen than this, in design units, touches the device's rim.
constexpr float kSideClearance = 4;
/// A glyph's side bearing, which may pass its window's edge unseen.
constexpr float kBearing = 1;
/// Less of a text than this, as a share of its box, may lie under a picture, such as the corner of an icon beside it.
constexpr float kCoveredShare = 0.04F;
/// Where a text is looked at, to tell whether what lies over it hides it whole: shares of its width and height.
constexpr auto kSamples = [] {
    constexpr int kAcross = 8;
    constexpr int kDown = 3;
    std::array<Vector3, kAcross * kDown> points{};
    for (int x = 0; x < kAcross; ++x) {
        for (int y = 0; y < kDown; ++y)
            points[x * kDown + y] = {(x + 0.5F) / kAcross, (y + 0.5F) / kDown, 0};
    }
    return points;
}();
/// A picture thinner than this share of a text's height is a line through it or under it.
constexpr float kLineShare = 0.35F;

/// The least font size, in design units, at which a figure is read at a glance: that of the smallest figures that the
/// game draws, a card's tower bonus. Its digits then stand some 9 units tall, 9 pixels at 16:9 and 11 at 4:3.
constexpr float kLeastFigureSize = 15;

/// The dimming layer of the modal screen, which is no box.
constexpr std::string_view kModalBackground = "m_PanelModelScreenBg";

/// A rectangle of the design area, as the screen shows it.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    float area() const { return isEmpty() ? 0 : width() * height(); }
    Rect inset(float by) const { return {left + by, top + by, right - by, bottom - by}; }
    /// Less that share of the width and of the height at each side.
    Rect shrunk(float share) const {
        return {left + share * width(), top + share * height(), right - share * width(), bottom - share * height()};
    }
    /// The point at those shares of the width and the height.
    Vector3 at(const Vector3& share) const { return {left + share.x * width(), top + share.y * height(), 0}; }
    bool contains(const Vector3& point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    Rect intersect(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

/// The rectangle that holds a rectangle of the window's own frame, through every transform above it.
Rect shownRect(IWindow& window, const Vector3& first, const Vector3& last) {
    const std::array corners{window.toScreen(first), window.toScreen({last.x, first.y, 0}),
                             window.toScreen({first.x, last.y, 0}), window.toScreen(last)};
    Rect rect{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector3& corner : corners) {
        rect.left = std::min(rect.left, corner.x);
        rect.top = std::min(rect.top, corner.y);
        rect.right = std::max(rect.right, corner.x);
        rect.bottom = std::max(rect.bottom, corner.y);
    }
    return rect;
}

Rect windowRect(IWindow& window) {
    return shownRect(window, {}, window.getSize());
}

Rect screenRect() {
    const UiSystem& ui = *UiSystem::getInstance();
    const Vector3 first = CoordinateUtil::toDesignPos({}) - ui.getOffsetPos();
    const Vector3 last = CoordinateUtil::toDesignPos(ui.getScreenSize()) - ui.getOffsetPos();
    return {first.x, first.y, last.x, last.y};
}

bool isOverTheEdge(const Rect& shown) {
    const Rect screen = screenRect();
    return shown.left < screen.left - kEdgeSlack || shown.top < screen.top - kEdgeSlack ||
           shown.right > screen.right + kEdgeSlack || shown.bottom > screen.bottom + kEdgeSlack;
}

/// Where a rich label draws, in its own frame: its laid-out elements less the blanks, such as the spaces that make
/// room for a button at the end of a caption.
std::optional<std::pair<Vector3, Vector3>> drawnBox(RichLabel& label) {
    std::optional<std::pair<Vector3, Vector3>> box;
    for (const IGraphElement* element : label.getTextLayout().getCharacters()) {
        if (element->hasState(ElementState::Invisible))
            continue;
        const Vector3 first = element->getPosition();
        const Vector3 last = first + element->getAdvance();
        if (!box)
            box = std::pair{first, last};
        box->first = {std::min(box->first.x, first.x), std::min(box->first.y, first.y), 0};
        box->second = {std::max(box->second.x, last.x), std::max(box->second.y, last.y), 0};
    }
    if (box) {
        box->first = box->first + label.getTextOffset();
        box->second = box->second + label.getTextOffset();
    }
    return box;
}

/// Where the label's text lies, in its own frame; none for a label without text.
std::optional<std::pair<Vector3, Vector3>> textBox(Label& label) {
    if (label.getText().empty())
        return std::nullopt;
    if (auto* rich = dynamic_cast<RichLabel*>(&label))
        return drawnBox(*rich);
    const Vector3 text = label.getTextSize();
    if (text.x <= 0 || text.y <= 0)
        return std::nullopt;
    const Vector3 first = Vector3{alignedOffset(label.getTextAlignH(), label.getWidth() - text.x),
                                  alignedOffset(label.getTextAlignV(), label.getHeight() - text.y), 0} +
                          label.getTextOffset();
    return std::pair{first, first + text};
}

/// What clips its children to its own rectangle as it draws them.
bool clipsChildren(const IWindow& window) {
    return dynamic_cast<const ScrollContainer*>(&window) || dynamic_cast<const RandomContainer*>(&window) ||
           dynamic_cast<const EditBox*>(&window);
}

/// The frame of a tip.
constexpr std::string_view kTipFrame = "frame_tooltip";
/// The clear picture that gives a window a place to be touched, and shows nothing.
constexpr std::string_view kClear = "blank";

/// A window that draws a frame of its own, which a text inside it must fit.
bool hasFrame(const IWindow& window) {
    return dynamic_cast<const NoneStyle*>(window.getBgStyle()) == nullptr && window.getBgStyle()->getId() != kClear;
}

/// The control that a window is part of: the nearest button at or above it. A control may draw its own marks over
/// its own texts, such as the line through an old price or the tick on a chosen card.
IWindow* controlOf(IWindow& window) {
    for (IWindow* at = &window; at; at = at->getParent()) {
        if (dynamic_cast<Button*>(at))
            return at;
    }
    return nullptr;
}

/// A tip is laid over what it explains, for as long as the finger holds it.
bool isTip(const IWindow& window) {
    for (const IWindow* at = &window; at; at = at->getParent()) {
        if (at->getBgStyle()->getId() == kTipFrame)
            return true;
    }
    return false;
}

/// The hand of a newly opened function's pointer.
constexpr std::string_view kPointingHand = "guide_hand";

/// The hand that points at a newly opened function lies on the window that leads there, yet is no mark of it: the
/// window's caption must still be read.
bool isPointingHand(const IWindow& window) {
    const auto* picture = dynamic_cast<const Picture*>(&window);
    return picture && picture->getPieceInfo() && picture->getPieceInfo()->getId() == kPointingHand;
}

/// A newly opened function's pointer: the picture that holds the hand and the ring round what it points at.
bool isPointer(const IWindow& window) {
    return std::ranges::any_of(window.getChildren(), [](const IWindow* child) { return isPointingHand(*child); });
}

/// The ring's light reaches this share of its picture's half-width: the glow round it is faint, but its line and the
/// stars that run on it stand out against any text they cross (the ring's art draws its line at 62 and its stars to
/// 73, in a glow of 78).
constexpr float kRingReach = 73.0F / 78.0F;

/// A tutorial lays its shade, its light and its pointing hand over what it points at, on purpose.
bool isInTutorial(const IWindow& window) {
    for (const IWindow* at = &window; at; at = at->getParent()) {
        if (dynamic_cast<const PanelTutorial*>(at))
            return true;
    }
    return false;
}

/// Where the sprite's present frame is drawn: on the window's centre, scaled about it, whatever its anchor.
std::optional<Rect> spriteRect(Sprite& sprite) {
    const SpriteData* data = sprite.getSpriteData();
    const SpriteData::SPRITE_INFO_tag* frame = data ? data->getSpriteInfoByIndex(sprite.getFrameIndex()) : nullptr;
    IWindow* parent = sprite.getParent();
    if (!frame || !parent || ((sprite.getSpriteState() & Sprite::HiddenWhenStopped) && !sprite.isPlaying()))
        return std::nullopt;
    const Vector3 centre = sprite.getPosition() + sprite.getSize() / 2;
    const Vector3 scale = sprite.getScale() * data->getScale();
    const Vector3 shift = data->getOffset() - data->getBox() / 2;
    Vector3 first{frame->positions[0].x, frame->positions[0].y, 0};
    Vector3 last = first;
    for (const Vector4& corner : frame->positions) {
        first = {std::min(first.x, corner.x), std::min(first.y, corner.y), 0};
        last = {std::max(last.x, corner.x), std::max(last.y, corner.y), 0};
    }
    const auto place = [&](const Vector3& point) {
        return Vector3{centre.x + (point.x + shift.x) * scale.x, centre.y + (point.y + shift.y) * scale.y, 0};
    };
    const Vector3 a = place(first);
    const Vector3 b = place(last);
    const Vector3 screenA = parent->toScreen({std::min(a.x, b.x), std::min(a.y, b.y), 0});
    const Vector3 screenB = parent->toScreen({std::max(a.x, b.x), std::max(a.y, b.y), 0});
    return Rect{screenA.x, screenA.y, screenB.x, screenB.y};
}

/// Where an effect plays: the middle that it is drawn about, and the rectangle that it fills.
struct EffectPlace {
    Vector3 middle;
    Rect rect;
};

/// A sprite is drawn on its window's middle, and a particle effect is emitted from it: whatever the window's anchor,
/// the middle is what stands on the thing it decorates.
std::optional<EffectPlace> effectPlace(IWindow& window) {
    IWindow* parent = window.getParent();
    if (!parent)
        return std::nullopt;
    if (auto* sprite = dynamic_cast<Sprite*>(&window)) {
        const auto rect = spriteRect(*sprite);
        if (!rect)
            return std::nullopt;
        return EffectPlace{parent->toScreen(sprite->getPosition() + sprite->getSize() / 2), *rect};
    }
    auto* particle = dynamic_cast<Particle*>(&window);
    if (!particle || !particle->isPlaying())
        return std::nullopt;
    // The emitter's y points up, the window's down.
    const Vector2& emitter = particle->getSettings().position.value;
    const Vector3 shift{emitter.x, -emitter.y, 0};
    const Vector3 middle = parent->toScreen(particle->getPosition() + particle->getSize() / 2 + shift);
    const Rect box = windowRect(*particle);
    const Vector3 moved = middle - box.at({0.5F, 0.5F, 0});
    return EffectPlace{middle, {box.left + moved.x, box.top + moved.y, box.right + moved.x, box.bottom + moved.y}};
}

/// Where a picture draws, or none for one that draws nothing.
std::optional<Rect> pictureRect(Picture& picture) {
    if (picture.getAlpha() <= 0)
        return std::nullopt;
    Vector3 position;
    Vector3 size;
    if (picture.getTexture())
        picture.calculateTexturePosAndSize(position, size, picture.getTexture());
    else if (picture.getPieceInfo()->getImageInfo() && picture.getPieceInfo()->getId() != kClear)
        picture.calculatePiecePosAndSize(position, size, picture.getPieceInfo());
    else
        return std::nullopt;
    return shownRect(picture, position, position + size);
}

/// What the layer draws, in the order in which it draws it.
struct Drawn {
    enum Kind { Text, Picture, Effect, Frame, Ring };

    IWindow* window;
    Rect rect;
    Kind kind;
};

class DrawWalk {
public:
    void walk(IWindow& window, const Rect& clip) {
        if (!window.isVisible() || window.hasWindowState(WINDOW_STATE_NOT_DRAWN) || window.getAlpha() <= 0)
            return;
        const bool isDrawnLast = window.hasWindowState(WINDOW_STATE_DRAW_LAST);
        std::vector<Drawn>& pass = isDrawnLast ? m_last : m_first;
        if (hasFrame(window))
            add(pass, {&window, windowRect(window), Drawn::Frame}, clip);
        if (auto* label = dynamic_cast<Label*>(&window)) {
            // An edit box scrolls what is typed within itself.
            const Rect within = dynamic_cast<EditBox*>(&window) ? clip.intersect(windowRect(window)) : clip;
            if (const auto box = textBox(*label))
                add(pass, {&window, shownRect(window, box->first, box->second), Drawn::Text}, within);
        } else if (auto* picture = dynamic_cast<Picture*>(&window)) {
            // Light added over a text brightens it and leaves it legible.
            if (const auto rect = pictureRect(*picture);
                rect && picture->getBlendMode() != IWindow::BlendMode::Additive)
                add(pass, {&window, *rect, Drawn::Picture}, clip);
        } else if (auto* sprite = dynamic_cast<Sprite*>(&window)) {
            // So is an effect drawn as added light, such as the ring of a newly opened function's pointer.
            const auto rect = spriteRect(*sprite);
            // The ring of a pointer is light too, yet one that runs over another window's text draws the eye from
            // what it rings: it is kept whole, as its middle and reach are measured.
            if (rect && sprite->getParent() && isPointer(*sprite->getParent()))
                pass.push_back({&window, *rect, Drawn::Ring});
            if (rect && sprite->getSpriteData()->getBlendMode() != RenderState::BLEND_MODE::Additive)
                add(pass, {&window, *rect, Drawn::Effect}, clip);
        }
        const Rect inner = clipsChildren(window) ? clip.intersect(windowRect(window)) : clip;
        for (IWindow* child : window.getChildren())
            walk(*child, inner);
    }

    std::vector<Drawn> inOrder() const {
        std::vector<Drawn> all = m_first;
        all.insert(all.end(), m_last.begin(), m_last.end());
        return all;
    }

private:
    static void add(std::vector<Drawn>& pass, Drawn drawn, const Rect& clip) {
        drawn.rect = drawn.rect.intersect(clip);
        if (!drawn.rect.isEmpty())
            pass.push_back(drawn);
    }

    std::vector<Drawn> m_first;
    std::vector<Drawn> m_last;
};

/// Lists and grids place their children as they are drawn: where drawing is stubbed, they are placed here.
void layOut(IWindow& window) {
    if (auto* list = dynamic_cast<List*>(&window))
        list->getContentSize();
    else if (auto* grid = dynamic_cast<GridList*>(&window))
        grid->updateLayout();
    else if (auto* plain = dynamic_cast<Grid*>(&window))
        plain->updateLayout();
    else if (auto* pooled = dynamic_cast<FastScroll*>(&window))
        pooled->updateLayout();
    for (IWindow* child : window.getChildren())
        layOut(*child);
}

/// The ids from the layer's root down to the window; one without an id, such as a box's root, goes by its class, so
/// that the fault still says where it lies.
std::string pathOf(const IWindow& window) {
    const std::string name = window.getId().empty() ? window.getRtti()->getClsName() : window.getId();
    return window.getParent() ? pathOf(*window.getParent()) + '.' + name : name;
}

void collectCutControls(IWindow& window, std::vector<std::string>& cut) {
    if (!window.isVisible() || dynamic_cast<ScrollContainer*>(&window))
        return;
    bool isCut = dynamic_cast<Button*>(&window) && isOverTheEdge(windowRect(window));
    if (auto* label = dynamic_cast<Label*>(&window)) {
        if (const auto box = textBox(*label)) {
            const Rect shown = shownRect(window, box->first, box->second);
            // An edit box draws only what fits inside it.
            isCut =
                isCut || isOverTheEdge(dynamic_cast<EditBox*>(&window) ? shown.intersect(windowRect(window)) : shown);
        }
    }
    if (isCut)
        cut.push_back(pathOf(window) + " runs over the edge of the screen");
    for (IWindow* child : window.getChildren())
        collectCutControls(*child, cut);
}

void collectZeroBadges(IWindow& window, std::vector<std::string>& found) {
    if (!window.isVisible())
        return;
    if (dynamic_cast<PictureMarking*>(&window)) {
        const IWindow* count = window.findChildById("m_LblCount");
        if (count && count->isVisible() && count->getShownText() == "0")
            found.push_back(pathOf(window) + " is a badge that counts 0");
    }
    for (IWindow* child : window.getChildren())
        collectZeroBadges(*child, found);
}

void collectControlsAtTheSide(IWindow& window, const Rect& screen, std::vector<std::string>& found) {
    if (!window.isVisible() || dynamic_cast<ScrollContainer*>(&window))
        return;
    // A button's frame may reach the side unseen, as the lobby's icons do; its caption may not.
    std::optional<Rect> shown;
    if (auto* label = dynamic_cast<Label*>(&window)) {
        if (const auto box = textBox(*label))
            shown = shownRect(window, box->first, box->second);
        // An edit box draws only what fits inside it: a long text scrolls within, whatever its letters' places.
        if (shown && dynamic_cast<EditBox*>(&window))
            shown = shown->intersect(windowRect(window));
    }
    // What runs over the edge is a cut control; what stops just short of it is found here.
    const auto touches = [](float gap) { return gap >= -kEdgeSlack && gap < kSideClearance; };
    if (shown && !shown->isEmpty() && (touches(shown->left - screen.left) || touches(screen.right - shown->right)))
        found.push_back(pathOf(window) + " touches a side of the screen");
    for (IWindow* child : window.getChildren())
        collectControlsAtTheSide(*child, screen, found);
}

void collectOverflowingTexts(IWindow& window, const Rect& clip, std::vector<std::string>& found) {
    if (!window.isVisible() || window.hasWindowState(WINDOW_STATE_NOT_DRAWN))
        return;
    // A text set off from its window, as a check box's caption, is placed beside it on purpose.
    // An edit box scrolls what is typed within itself.
    auto* label = dynamic_cast<EditBox*>(&window) ? nullptr : dynamic_cast<Label*>(&window);
    if (label && label->getWidth() > 0 && label->getTextOffset().x == 0) {
        const auto box = textBox(*label);
        // A line broken at the width may end in the space after its last word.
        const float slack = label->getTextStyle() & TextStyle::Wrap ? kTextInset : kBearing;
        const Rect text = box ? shownRect(window, box->first, box->second).inset(slack) : Rect{};
        // Its margins keep a line off what the window draws at its sides, such as the folds of a title's ribbon. A text
        // that wraps is broken at the window's own width, and judged by it.
        const bool wraps = label->getTextStyle() & TextStyle::Wrap;
        const Vector4 margin = wraps ? Vector4{} : label->getTextMargin();
        const Rect room = shownRect(window, {margin.z, 0, 0}, {label->getWidth() - margin.w, label->getHeight(), 0});
        if (box && !text.intersect(clip).isEmpty() && (text.left < room.left || text.right > room.right)) {
            found.push_back(formatText("#0: \"#1\" is #2 wide, in a window #3 wide", pathOf(window), label->getText(),
                                       static_cast<int>(text.width() + 2 * slack), static_cast<int>(room.width())));
        }
    }
    const Rect inner = clipsChildren(window) ? clip.intersect(windowRect(window)) : clip;
    for (IWindow* child : window.getChildren())
        collectOverflowingTexts(*child, inner, found);
}

/// The font size of each digit that the label draws: none for a text without a figure.
std::vector<int> digitSizes(Label& label) {
    std::vector<int> sizes;
    const auto isDigit = [](auto code) { return code >= '0' && code <= '9'; };
    if (auto* rich = dynamic_cast<RichLabel*>(&label)) {
        for (const IGraphElement* element : rich->getTextLayout().getCharacters()) {
            const auto* letter = dynamic_cast<const CharElement*>(element);
            if (letter && letter->getGlyph() && !letter->hasState(ElementState::Invisible) &&
                isDigit(letter->getGlyph()->code))
                sizes.push_back(letter->getFontSize());
        }
    } else if (std::ranges::any_of(label.getText(), isDigit)) {
        sizes.push_back(label.getFontSize());
    }
    return sizes;
}

/// How tall the window's own unit is drawn, in design units, through every scale above it.
float shownHeightOfAUnit(IWindow& window) {
    const Vector3 top = window.toScreen({});
    const Vector3 below = window.toScreen({0, 1, 0});
    return std::hypot(below.x - top.x, below.y - top.y);
}

void collectSmallFigures(IWindow& window, const Rect& clip, std::vector<std::string>& found) {
    if (!window.isVisible() || window.hasWindowState(WINDOW_STATE_NOT_DRAWN) || window.getAlpha() <= 0)
        return;
    auto* label = dynamic_cast<EditBox*>(&window) ? nullptr : dynamic_cast<Label*>(&window);
    if (label && !windowRect(window).intersect(clip).isEmpty()) {
        const std::vector<int> sizes = digitSizes(*label);
        if (!sizes.empty()) {
            const float shown = static_cast<float>(std::ranges::min(sizes)) * shownHeightOfAUnit(window);
            if (shown < kLeastFigureSize) {
                found.push_back(formatText("#0: the figures of \"#1\" are drawn at size #2, less than #3",
                                           pathOf(window), label->getShownText(), static_cast<int>(std::lround(shown)),
                                           static_cast<int>(kLeastFigureSize)));
            }
        }
    }
    const Rect inner = clipsChildren(window) ? clip.intersect(windowRect(window)) : clip;
    for (IWindow* child : window.getChildren())
        collectSmallFigures(*child, inner, found);
}

bool isEffect(const IWindow& window) {
    return dynamic_cast<const Sprite*>(&window) || dynamic_cast<const Particle*>(&window);
}

/// What an effect decorates: the control that holds it; or else, of the windows beside it, the control or picture that
/// it lies over most, as a glow laid over a button of its row or sparks over a door of the backdrop; or else the window
/// that holds it.
IWindow& decoratedBy(IWindow& effect, const Rect& plays) {
    IWindow* decorated = effect.getParent();
    // One held by a control decorates it, whatever parts of it lie under its light.
    if (dynamic_cast<Button*>(decorated))
        return *decorated;
    float most = 0;
    for (IWindow* sibling : effect.getParent()->getChildren()) {
        const bool isText = dynamic_cast<Label*>(sibling) && !dynamic_cast<Button*>(sibling);
        // A pointer's hand points at what its ring decorates.
        if (sibling == &effect || !sibling->isVisible() || sibling->hasWindowState(WINDOW_STATE_NOT_DRAWN) ||
            isEffect(*sibling) || isText || isPointingHand(*sibling))
            continue;
        if (const float covered = windowRect(*sibling).intersect(plays).area(); covered > most) {
            most = covered;
            decorated = sibling;
        }
    }
    return *decorated;
}

/// A halo drawn under a window beside it, such as the glow round a button that can be claimed, stands round its middle:
/// this share of the window's width and height at each side is off it. An effect drawn over what it decorates may mark
/// a part of it, such as the sparks on a card's corner badge, as long as it plays on it.
constexpr float kOffMiddle = 0.25F;

bool isDrawnAfter(const IWindow& window, const IWindow& sibling) {
    const auto& children = window.getParent()->getChildren();
    return std::ranges::find(children, &window) > std::ranges::find(children, &sibling);
}

void collectStrayEffects(IWindow& window, const Rect& clip, std::vector<std::string>& found) {
    if (!window.isVisible() || window.hasWindowState(WINDOW_STATE_NOT_DRAWN) || window.getAlpha() <= 0)
        return;
    // One that a list has scrolled out of its view is not seen.
    if (const auto place = effectPlace(window); place && clip.contains(place->middle)) {
        IWindow& decorated = decoratedBy(window, place->rect);
        const bool isHalo = &decorated != window.getParent() && isDrawnAfter(decorated, window);
        const Rect room = windowRect(decorated);
        if (!(isHalo ? room.shrunk(kOffMiddle) : room).contains(place->middle)) {
            found.push_back(formatText("#0 plays about (#1, #2), #3 #4 (#5, #6 to #7, #8)", pathOf(window),
                                       static_cast<int>(place->middle.x), static_cast<int>(place->middle.y),
                                       isHalo ? "off the middle of" : "outside", pathOf(decorated),
                                       static_cast<int>(room.left), static_cast<int>(room.top),
                                       static_cast<int>(room.right), static_cast<int>(room.bottom)));
        }
    }
    const Rect inner = clipsChildren(window) ? clip.intersect(windowRect(window)) : clip;
    for (IWindow* child : window.getChildren())
        collectStrayEffects(*child, inner, found);
}

/// Whether the window reaches past both sides of the screen, as a shade laid across it does.
bool spansTheScreen(IWindow& window) {
    const Rect shown = windowRect(window);
    const Rect screen = screenRect();
    return shown.left <= screen.left + kEdgeSlack && shown.right >= screen.right - kEdgeSlack;
}

/// The outer frames of a box: the box itself when it draws one, or else the nearest framed windows below it, as in a
/// box that lays a panel over a clear layer as big as the design area. A shade across the screen frames nothing.
void collectOuterFrames(IWindow& window, std::vector<IWindow*>& frames) {
    if (!window.isVisible())
        return;
    if (hasFrame(window) && !spansTheScreen(window)) {
        frames.push_back(&window);
        return;
    }
    for (IWindow* child : window.getChildren())
        collectOuterFrames(*child, frames);
}

bool isAbove(const IWindow& window, const IWindow& below) {
    for (const IWindow* above = below.getParent(); above; above = above->getParent()) {
        if (above == &window)
            return true;
    }
    return false;
}

/// A bar laid over a view that the player scrolls: what was scrolled away from where the view began passes under it,
/// as a map's places pass under its coordinates when it is dragged.
bool isLaidOverScrolledContent(const IWindow& text, const IWindow& cover, const Rect& coverRect) {
    for (IWindow* at = text.getParent(); at; at = at->getParent()) {
        if (!dynamic_cast<const ScrollContainer*>(at))
            continue;
        const Rect view = windowRect(*at);
        return at->getScrollPosition() != Vector3{} && !isAbove(*at, cover) && view.contains(coverRect.at({0, 0, 0})) &&
               view.contains(coverRect.at({1, 1, 0}));
    }
    return false;
}

/// A panel that the player dragged with its slider, away from where its drag range begins: what it carries passes
/// under what stands over the box, as the rows of a grown box pass under its title.
bool isCarriedByADraggedSlider(const IWindow& text, const IWindow& cover) {
    for (IWindow* at = text.getParent(); at; at = at->getParent()) {
        const auto* slider = dynamic_cast<const Slider*>(at);
        if (!slider)
            continue;
        return !isAbove(*at, cover) && slider->hasSlideState(SLIDE_STATE_MIN_LIMIT) &&
               slider->hasSlideState(SLIDE_STATE_MAX_LIMIT) && slider->getPosition() != slider->getMaxPosition();
    }
    return false;
}

/// Rows that run on past a list's bottom by less than this, in design units, are its rows' spacing.
constexpr float kMoreSlack = 4;
/// How far inside a list's edge what lies over that edge is looked for, in design units.
constexpr float kMoreProbe = 6;

/// A list that scrolls down only, as rows do.
bool scrollsDown(const ScrollContainer& list) {
    return list.hasScrollState(SCROLL_STATE_VERTICAL) && !list.hasScrollState(SCROLL_STATE_HORIZONTAL);
}

/// A list whose rows come up from under its bottom edge: one that scrolls down, or one that the slider holding it
/// drags up in its place, as in a box that grows on its first touch until it has grown.
bool bringsRowsUp(const ScrollContainer& list) {
    const auto* slider = dynamic_cast<const Slider*>(list.getParent());
    return scrollsDown(list) ||
           (slider && slider->hasSlideState(SLIDE_STATE_VERTICAL) && !slider->hasSlideState(SLIDE_STATE_HORIZONTAL));
}

/// Whether the list's content runs on past its bottom, out of sight.
bool runsOnBelow(ScrollContainer& list) {
    const float shownTo = list.getScrollPosition().y + list.getHeight();
    return list.getContentSize().y - shownTo > kMoreSlack;
}

/// A list that a finger holds pulled down past its first row, as far as it likes, or that springs back from there once
/// let go: its rows leave by the bottom edge only while the finger holds them there, and come back. It is judged where
/// it settles.
bool isPulledDown(const ScrollContainer& list) {
    return (list.isDragging() || list.isTweening()) && list.getScrollPosition().y < 0;
}

/// The same sideways: a list that a finger holds pulled past its first cell, or that springs back from there, such as
/// a centred row of cells that fit, carries its last cell past its far side only while the finger holds it there.
bool isPulledAcross(const ScrollContainer& list) {
    return (list.isDragging() || list.isTweening()) && list.getScrollPosition().x < 0;
}

/// The list that brings the window up from under its bottom edge, if any: past a row's own sideways list, which
/// carries the window along the row, to the list that carries the row.
ScrollContainer* listOf(const IWindow& window) {
    for (IWindow* at = window.getParent(); at; at = at->getParent()) {
        if (auto* list = dynamic_cast<ScrollContainer*>(at); list && bringsRowsUp(*list))
            return list;
    }
    return nullptr;
}

/// Whether the cover lies over the bottom edge of the list that the window scrolls in, from outside the list, as the
/// bottom of a frame may: the rows pass under it on their way out of sight.
bool isOverTheListsEdge(const IWindow& window, const IWindow& cover, const Rect& coverRect) {
    ScrollContainer* list = listOf(window);
    if (!list || isAbove(*list, cover))
        return false;
    const Rect view = windowRect(*list);
    return coverRect.top >= view.top && coverRect.top < view.bottom && coverRect.bottom >= view.bottom - kMoreProbe &&
           coverRect.left < view.right && coverRect.right > view.left;
}

/// A text's box may rise above a list's top edge by this much, in design units, unseen. Its letters reach its top
/// where the line is set closer than the font's own spacing, so the box is judged whole.
constexpr float kCutSlack = 2;

void collectTextsCutAtTheListsTop(IWindow& window, std::vector<std::string>& found) {
    if (!window.isVisible() || window.hasWindowState(WINDOW_STATE_NOT_DRAWN) || window.getAlpha() <= 0)
        return;
    ScrollContainer* list = nullptr;
    if (auto* label = dynamic_cast<Label*>(&window);
        label && (list = listOf(window)) && scrollsDown(*list) && list->getScrollPosition().y <= 0) {
        const auto box = textBox(*label);
        const Rect letters = box ? shownRect(window, box->first, box->second) : Rect{};
        const float top = windowRect(*list).top;
        if (!letters.isEmpty() && letters.bottom > top && top - letters.top > kCutSlack) {
            found.push_back(formatText("#0 (\"#1\") is cut #2 by the top of #3", pathOf(window), window.getShownText(),
                                       static_cast<int>(std::ceil(top - letters.top)), pathOf(*list)));
        }
    }
    for (IWindow* child : window.getChildren())
        collectTextsCutAtTheListsTop(*child, found);
}

/// The pictures of the list's rows, but not those of a list within them, which is judged on its own.
void collectRowsPictures(IWindow& window, std::vector<std::pair<IWindow*, Rect>>& pictures) {
    for (IWindow* child : window.getChildren()) {
        if (!child->isVisible() || child->hasWindowState(WINDOW_STATE_NOT_DRAWN) || child->getAlpha() <= 0 ||
            dynamic_cast<ScrollContainer*>(child))
            continue;
        if (auto* picture = dynamic_cast<Picture*>(child);
            picture && picture->getBlendMode() != IWindow::BlendMode::Additive) {
            if (const auto rect = pictureRect(*picture))
                pictures.emplace_back(child, *rect);
        }
        collectRowsPictures(*child, pictures);
    }
}

/// Whether the list's content runs on past its right edge, out of sight.
bool runsOnRight(ScrollContainer& list) {
    const float shownTo = list.getScrollPosition().x + list.getWidth();
    return list.getContentSize().x - shownTo > kMoreSlack;
}

void collectRowsCutAtTheListsEdges(IWindow& window, std::vector<std::string>& found) {
    if (!window.isVisible() || window.hasWindowState(WINDOW_STATE_NOT_DRAWN) || window.getAlpha() <= 0)
        return;
    // Rows that run on past an edge pass out of sight there on purpose, as they do below a list that the slider holding
    // it brings up; so does a map or a scene that scrolls about, which holds no rows.
    auto* list = dynamic_cast<ScrollContainer*>(&window);
    const bool holdsRows =
        dynamic_cast<List*>(&window) || dynamic_cast<GridList*>(&window) || dynamic_cast<FastScroll*>(&window);
    if (list && holdsRows && !list->hasScrollState(SCROLL_STATE_NO_CLIP) && !isPulledDown(*list) &&
        !isPulledAcross(*list)) {
        const Rect view = windowRect(window);
        std::vector<std::pair<IWindow*, Rect>> pictures;
        collectRowsPictures(window, pictures);
        const auto* slider = dynamic_cast<const Slider*>(list->getParent());
        const auto report = [&](const auto& cut, float by, std::string_view edge, std::string_view shows) {
            if (cut != pictures.end() && by > kCutSlack) {
                found.push_back(formatText("#0 is cut #1 by the #2 of #3, which #4", pathOf(*cut->first),
                                           static_cast<int>(std::ceil(by)), edge, pathOf(window), shows));
            }
        };
        if (!slider && !(list->hasScrollState(SCROLL_STATE_VERTICAL) && runsOnBelow(*list))) {
            const auto cut =
                std::ranges::max_element(pictures, {}, [](const auto& picture) { return picture.second.bottom; });
            if (cut != pictures.end() && cut->second.top < view.bottom)
                report(cut, cut->second.bottom - view.bottom, "bottom", "shows all of its rows");
        }
        // One that does not scroll sideways, as a column does not, shows each row whole across: what passes its side
        // is cut off for good.
        const bool slidesSideways = slider && slider->hasSlideState(SLIDE_STATE_HORIZONTAL);
        if (!slidesSideways && !(list->hasScrollState(SCROLL_STATE_HORIZONTAL) && runsOnRight(*list))) {
            const auto right =
                std::ranges::max_element(pictures, {}, [](const auto& picture) { return picture.second.right; });
            if (right != pictures.end() && right->second.left < view.right)
                report(right, right->second.right - view.right, "right side", "does not scroll that way");
            const auto left =
                std::ranges::min_element(pictures, {}, [](const auto& picture) { return picture.second.left; });
            if (left != pictures.end() && left->second.right > view.left && list->getScrollPosition().x <= 0)
                report(left, view.left - left->second.left, "left side", "does not scroll that way");
        }
        // One that shows its beginning shows its first row whole down from its top, as a column of heads shows the
        // medals on its first row's corners: what rises past that edge cannot be brought into sight.
        if (list->getScrollPosition().y <= 0) {
            const auto top =
                std::ranges::min_element(pictures, {}, [](const auto& picture) { return picture.second.top; });
            if (top != pictures.end() && top->second.bottom > view.top)
                report(top, view.top - top->second.top, "top", "shows its beginning");
        }
    }
    for (IWindow* child : window.getChildren())
        collectRowsCutAtTheListsEdges(*child, found);
}

/// A shade that dims what lies under it is a plain colour as tall as the screen.
void collectBareStrips(IWindow& window, const Rect& screen, std::vector<std::string>& found) {
    if (!window.isVisible() || window.hasWindowState(WINDOW_STATE_NOT_DRAWN) || window.getAlpha() <= 0)
        return;
    // What a list or a map scrolls is cut by its view, and may be as tall as the screen where it is zoomed: no shade.
    if (dynamic_cast<ScrollContainer*>(&window))
        return;
    if (dynamic_cast<const ColorStyle*>(window.getBgStyle())) {
        const Rect shade = windowRect(window);
        const bool isAsTallAsTheScreen =
            shade.top <= screen.top + kEdgeSlack && shade.bottom >= screen.bottom - kEdgeSlack;
        if (isAsTallAsTheScreen && shade.width() >= screen.width() / 2) {
            const float left = shade.left - screen.left;
            const float right = screen.right - shade.right;
            if (std::max(left, right) > kEdgeSlack) {
                found.push_back(formatText("#0 shades the screen but leaves #1 of its #2 bare", pathOf(window),
                                           static_cast<int>(std::ceil(std::max(left, right))),
                                           left > right ? "left" : "right"));
            }
        }
    }
    for (IWindow* child : window.getChildren())
        collectBareStrips(*child, screen, found);
}

/// What a walk that collects faults finds.
std::vector<std::string> collectedBy(const std::function<void(std::vector<std::string>&)>& collect) {
    std::vector<std::string> found;
    collect(found);
    return found;
}

/// The layers that the checks judge, as `findAll` says.
std::vector<IWindow*> judgedLayers() {
    const UiSystem& ui = *UiSystem::getInstance();
    // Each box is a layer of its own: a box may cover the screen, or a box below it.
    // The screen under a box is looked at where it shows alone.
    std::vector<IWindow*> layers;
    for (IWindow* box : ui.getModalScreen()->getChildren()) {
        if (box->isVisible() && box->getId() != kModalBackground)
            layers.push_back(box);
    }
    // A menu that holds the touches until it closes stands over the screen as a box does.
    if (IWindow* captured = ui.getCapturedWindow(); captured && captured->isVisible() && layers.empty())
        layers.push_back(captured);
    if (Screen* screen = ui.getCurrentScreen(); screen && layers.empty())
        layers.push_back(screen);
    return layers;
}

/// An inactive control's caption is drawn grey on purpose, and stands out from nothing.
bool isDrawnDisabled(IWindow& text) {
    const auto isGrey = [](const IWindow* window) {
        return window && (!window->isEnabled() || window->hasWindowState(WINDOW_STATE_GRAYED));
    };
    return isGrey(&text) || isGrey(controlOf(text));
}

/// A text that a later panel or picture lies over whole, such as a shade that dims the screen under a panel, is read
/// through it, or not at all: whether it is hidden is `findCoveredTexts`'s to judge. So is one in the light of a newly
/// opened function's ring, or under a tutorial's shade, which call for a tap for a moment, and a row's that passes out
/// of sight under what lies over its list's bottom edge.
bool isLaidUnder(const std::vector<Drawn>& drawn, size_t text) {
    const Rect& letters = drawn[text].rect;
    return std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(text) + 1, drawn.end(), [&](const Drawn& cover) {
        if (cover.kind == Drawn::Ring || (cover.kind != Drawn::Text && isInTutorial(*cover.window)) ||
            (cover.kind != Drawn::Text && isOverTheListsEdge(*drawn[text].window, *cover.window, cover.rect)))
            return !cover.rect.intersect(letters).isEmpty();
        const bool covers = cover.kind == Drawn::Picture || cover.kind == Drawn::Frame;
        return covers && !isAbove(*cover.window, *drawn[text].window) && !isAbove(*drawn[text].window, *cover.window) &&
               cover.rect.contains(letters.at({0, 0, 0})) && cover.rect.contains(letters.at({1, 1, 0}));
    });
}

/// A contrast is told in tenths.
constexpr long kTenths = 10;
/// Room round a letter's cell for its outline, in design units.
constexpr float kOutlineRoom = 3;

/// The device pixels that a rectangle of the design area covers.
text_contrast::PixelBox toPixels(const Rect& rect) {
    const Vector3 offset = UiSystem::getInstance()->getOffsetPos();
    const Vector3 first = CoordinateUtil::toDevicePos(Vector3{rect.left, rect.top, 0} + offset);
    const Vector3 last = CoordinateUtil::toDevicePos(Vector3{rect.right, rect.bottom, 0} + offset);
    return {static_cast<int>(std::floor(first.x)), static_cast<int>(std::floor(first.y)),
            static_cast<int>(std::ceil(last.x)), static_cast<int>(std::ceil(last.y))};
}

Rgba toRgba(const Vector4& colour) {
    constexpr float kMax = 255;
    const auto channel = [](float value) {
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * kMax));
    };
    return {channel(colour.x), channel(colour.y), channel(colour.z), channel(colour.w)};
}

/// A run of a text's letters in one colour: their cells, in device pixels.
struct LetterRun {
    Rgba colour;
    std::vector<text_contrast::PixelBox> cells;
};

/// The cells of a label's letters, by the colour that they are drawn in; within `shown`, where the text is seen.
std::vector<LetterRun> lettersOf(RichLabel& label, const Rect& shown) {
    std::vector<LetterRun> runs;
    const Rect within = shown.inset(-kOutlineRoom);
    const Vector3 origin = label.getTextOffset() - label.getScrollPosition();
    for (const IGraphElement* element : label.getTextLayout().getCharacters()) {
        const auto* letter = dynamic_cast<const CharElement*>(element);
        if (!letter || !letter->getGlyph() || letter->hasState(ElementState::Invisible | ElementState::Space))
            continue;
        const ColorStyle* style = letter->getColorStyle() ? letter->getColorStyle() : label.getTextColorStyle();
        const Vector3 first = origin + letter->getPosition();
        const Rect cell = shownRect(label, first, first + letter->getAdvance()).inset(-kOutlineRoom).intersect(within);
        if (!style || cell.isEmpty())
            continue;
        const Rgba colour = toRgba(style->getColorWithScale(IStyle::STATE::Normal, label.getColorScale()));
        auto run = std::ranges::find(runs, colour, &LetterRun::colour);
        if (run == runs.end())
            run = runs.insert(runs.end(), {colour, {}});
        run->cells.push_back(toPixels(cell));
    }
    return runs;
}

/// The screen drawn as it is, but without the letters of those texts.
Image drawnWithoutLetters(const std::vector<Drawn>& texts, const std::function<Image()>& draw) {
    std::vector<int> counts;
    for (const Drawn& text : texts) {
        auto& label = static_cast<RichLabel&>(*text.window);
        counts.push_back(label.getNumCharToRender());
        label.setNumCharToRender(0);
    }
    Image bare = draw();
    for (size_t index = 0; index < texts.size(); ++index)
        static_cast<RichLabel&>(*texts[index].window).setNumCharToRender(counts[index]);
    return bare;
}

/// How far inside its window an entry's icon or name is judged: its rim may meet what lies beside it.
constexpr float kPartInset = 3;
/// The share of an icon's or a name's pixels that another control may change, as its glow's faint rim does.
constexpr double kSeenShare = 0.02;

/// The visible windows of that class in the tree, at or below the window.
template <class T>
void collectShown(IWindow& window, std::vector<T*>& found) {
    if (!window.isVisible())
        return;
    if (auto* typed = dynamic_cast<T*>(&window))
        found.push_back(typed);
    for (IWindow* child : window.getChildren())
        collectShown(*child, found);
}

/// An effect or an animated figure, which plays over what it will, or a newly opened function's pointer, whose ring
/// `findTextsInARing` judges.
bool isPlayed(const IWindow& window) {
    return isEffect(window) || dynamic_cast<const FlashSprite*>(&window) || isPointer(window);
}

/// Whether a pixel shows another colour in the other picture, by more than a faint glow's light.
bool isSeenToDiffer(Rgba one, Rgba other) {
    constexpr int kFaintest = 32;
    const auto apart = [](uint8_t a, uint8_t b) { return std::abs(static_cast<int>(a) - static_cast<int>(b)); };
    return std::max({apart(one.r, other.r), apart(one.g, other.g), apart(one.b, other.b)}) > kFaintest;
}

/// The share of the pixels of the boxes that two pictures of the screen show differently.
double differingShare(const Image& one, const Image& other, const std::vector<text_contrast::PixelBox>& boxes) {
    const PixelSize size = one.size();
    long differing = 0;
    long all = 0;
    for (const text_contrast::PixelBox& box : boxes) {
        const int right = std::min(box.right, static_cast<int>(size.width));
        const int bottom = std::min(box.bottom, static_cast<int>(size.height));
        for (int y = std::max(box.top, 0); y < bottom; ++y) {
            for (int x = std::max(box.left, 0); x < right; ++x) {
                differing += isSeenToDiffer(one.pixel(x, y), other.pixel(x, y)) ? 1 : 0;
                ++all;
            }
        }
    }
    return all == 0 ? 0 : static_cast<double>(differing) / static_cast<double>(all);
}

/// Where a part of an entry is read: a name's letters, an icon's box.
std::vector<text_contrast::PixelBox> readAt(IWindow& part) {
    const Rect shown = windowRect(part);
    if (auto* label = dynamic_cast<RichLabel*>(&part)) {
        std::vector<text_contrast::PixelBox> cells;
        for (LetterRun& run : lettersOf(*label, shown))
            std::ranges::move(run.cells, std::back_inserter(cells));
        return cells;
    }
    return {toPixels(shown.inset(kPartInset))};
}

/// An entry's icon and name, where a player reads what it opens.
std::vector<IWindow*> partsOf(ButtonLobbyEntry& entry) {
    std::vector<IWindow*> parts;
    for (const char* id : {"m_PicIcon", "m_LblName"}) {
        if (IWindow* part = entry.find<IWindow>(id); part && part->isVisible())
            parts.push_back(part);
    }
    return parts;
}

} // namespace

std::vector<std::string> findEntriesOverArt(const std::function<Image()>& draw) {
    UiSystem& ui = *UiSystem::getInstance();
    IWindow* screen = ui.getCurrentScreen();
    if (!screen || ui.isModalWindowShowing())
        return {};
    std::vector<ButtonLobbyEntry*> entries;
    collectShown(*screen, entries);
    if (entries.empty())
        return {};
    std::vector<Button*> controls;
    collectShown(*screen, controls);
    std::vector<IWindow*> windows;
    collectShown(*screen, windows);
    std::vector<IWindow*> effects;
    std::ranges::copy_if(windows, std::back_inserter(effects), [](const IWindow* window) { return isPlayed(*window); });
    for (IWindow* effect : effects)
        effect->setVisible(false);

    const Image shown = draw();
    std::vector<std::string> found;
    for (Button* control : controls) {
        // The tutorial's own buttons lie over the lobby: what they cover is the covered texts' check.
        if (isInTutorial(*control))
            continue;
        const Rect drawn = windowRect(*control);
        std::vector<IWindow*> met;
        for (ButtonLobbyEntry* entry : entries) {
            if (entry == control || entry->contains(control) || control->contains(entry))
                continue;
            for (IWindow* part : partsOf(*entry)) {
                if (!windowRect(*part).inset(kPartInset).intersect(drawn).isEmpty())
                    met.push_back(part);
            }
        }
        if (met.empty())
            continue;
        // Drawn clear rather than hidden, so that no row closes up over its place.
        const float alpha = control->getAlpha();
        control->setAlpha(0);
        const Image without = draw();
        control->setAlpha(alpha);
        for (IWindow* part : met) {
            if (differingShare(shown, without, readAt(*part)) > kSeenShare)
                found.push_back(part->getShownText().empty()
                                    ? formatText("#0 shows over #1", pathOf(*part), pathOf(*control))
                                    : formatText("#0 (\"#1\") shows over #2", pathOf(*part), part->getShownText(),
                                                 pathOf(*control)));
        }
    }
    for (IWindow* effect : effects)
        effect->setVisible(true);
    return withoutKnownFaults(std::move(found));
}

std::vector<std::string> findCutControls(IWindow& layer) {
    std::vector<std::string> cut;
    collectCutControls(layer, cut);
    return cut;
}

std::vector<std::string> findCoveredTexts(IWindow& layer) {
    DrawWalk walk;
    walk.walk(layer, screenRect());
    const std::vector<Drawn> drawn = walk.inOrder();
    std::vector<std::string> found;
    for (size_t index = 0; index < drawn.size(); ++index) {
        const Drawn& text = drawn[index];
        if (text.kind != Drawn::Text)
            continue;
        const Rect letters = text.rect.inset(kTextInset);
        if (letters.isEmpty())
            continue;
        const IWindow* under = nullptr;
        bool isUnderAHand = false;
        // Panels and pictures laid over the whole text hide it, as a box hides the screen and a hero's card the words
        // that stand in for it; an effect plays over what it covers.
        std::array<bool, kSamples.size()> hidden{};
        for (size_t later = index + 1; later < drawn.size(); ++later) {
            const Drawn& cover = drawn[later];
            // A text's own marks, and a line through or under it, are part of it.
            const bool isLaidOver = isPointingHand(*cover.window);
            if (cover.kind == Drawn::Text || cover.kind == Drawn::Ring || cover.window == text.window ||
                isAbove(*cover.window, *text.window) || (!isLaidOver && isAbove(*text.window, *cover.window)) ||
                cover.rect.height() < text.rect.height() * kLineShare || isInTutorial(*cover.window) ||
                isTip(*cover.window) || isLaidOverScrolledContent(*text.window, *cover.window, cover.rect) ||
                isCarriedByADraggedSlider(*text.window, *cover.window) ||
                isOverTheListsEdge(*text.window, *cover.window, cover.rect))
                continue;
            IWindow* control = controlOf(*text.window);
            if (!isLaidOver && control && control == controlOf(*cover.window))
                continue;
            // An effect that plays on the middle of the text's control marks that control, as the glow of a card
            // that is ready to play.
            if (control && cover.kind == Drawn::Effect && windowRect(*control).contains(cover.rect.at({0.5F, 0.5F, 0})))
                continue;
            if (!under && letters.intersect(cover.rect).area() > kCoveredShare * letters.area()) {
                under = cover.window;
                isUnderAHand = isLaidOver;
            }
            for (size_t sample = 0; sample < kSamples.size() && cover.kind != Drawn::Effect; ++sample)
                hidden[sample] = hidden[sample] || cover.rect.contains(letters.at(kSamples[sample]));
        }
        // A pointing hand hides what it lies on, the whole of it too.
        if (under && (isUnderAHand || !std::ranges::all_of(hidden, std::identity{}))) {
            found.push_back(formatText("#0 (\"#1\") lies under #2", pathOf(*text.window), text.window->getShownText(),
                                       pathOf(*under)));
        }
    }
    return found;
}

std::vector<std::string> findTextsInARing(IWindow& layer) {
    DrawWalk walk;
    walk.walk(layer, screenRect());
    const std::vector<Drawn> drawn = walk.inOrder();
    std::vector<std::string> found;
    for (size_t index = 0; index < drawn.size(); ++index) {
        const Drawn& ring = drawn[index];
        if (ring.kind != Drawn::Ring)
            continue;
        const Vector3 middle = ring.rect.at({0.5F, 0.5F, 0});
        const float reach = ring.rect.width() / 2 * kRingReach;
        // What the pointer stands on is what it rings, and a text drawn after the ring lies over its light. A sign
        // of a control beside the ringed one may take some of its light, as the lobby's entries stand nearer each
        // other than a ring reaches; a heading or a caption that belongs to no control is read on its own.
        const IWindow* ringed = ring.window->getParent()->getParent();
        for (size_t before = 0; before < index; ++before) {
            const Drawn& text = drawn[before];
            if (text.kind != Drawn::Text || controlOf(*text.window) ||
                (ringed && (text.window == ringed || isAbove(*ringed, *text.window))))
                continue;
            const Rect letters = text.rect.inset(kTextInset);
            if (letters.isEmpty())
                continue;
            const float nearestX = std::clamp(middle.x, letters.left, letters.right);
            const float nearestY = std::clamp(middle.y, letters.top, letters.bottom);
            if (std::hypot(nearestX - middle.x, nearestY - middle.y) < reach) {
                found.push_back(formatText("#0 (\"#1\") lies in the ring of #2", pathOf(*text.window),
                                           text.window->getShownText(), pathOf(*ring.window)));
            }
        }
    }
    return found;
}

std::vector<std::string> findControlsAtTheSide(IWindow& layer) {
    return collectedBy([&](std::vector<std::string>& found) { collectControlsAtTheSide(layer, screenRect(), found); });
}

std::vector<std::string> findZeroBadges(IWindow& layer) {
    return collectedBy([&](std::vector<std::string>& found) { collectZeroBadges(layer, found); });
}

std::vector<std::string> findOverflowingTexts(IWindow& layer) {
    return collectedBy([&](std::vector<std::string>& found) { collectOverflowingTexts(layer, screenRect(), found); });
}

std::vector<std::string> findStrayEffects(IWindow& layer) {
    return collectedBy([&](std::vector<std::string>& found) { collectStrayEffects(layer, screenRect(), found); });
}

std::vector<std::string> findRowsCutAtTheListsEdges(IWindow& layer) {
    return collectedBy([&](std::vector<std::string>& found) { collectRowsCutAtTheListsEdges(layer, found); });
}

std::vector<std::string> findBareStrips(IWindow& layer) {
    return collectedBy([&](std::vector<std::string>& found) { collectBareStrips(layer, screenRect(), found); });
}

std::vector<std::string> findTextsCutAtTheListsTop(IWindow& layer) {
    return collectedBy([&](std::vector<std::string>& found) { collectTextsCutAtTheListsTop(layer, found); });
}

/// How far a slider in the frame lets the player drag what it carries: a box that grew to fit its whole list is
/// brought into view a part at a time, and may stand past the screen by as much.
float draggedReach(IWindow& frame) {
    if (const auto* slider = dynamic_cast<const Slider*>(&frame);
        slider && slider->hasSlideState(SLIDE_STATE_MIN_LIMIT) && slider->hasSlideState(SLIDE_STATE_MAX_LIMIT))
        return std::abs(slider->getMaxPosition().y - slider->getMinPosition().y);
    float reach = 0;
    for (IWindow* child : frame.getChildren())
        reach = std::max(reach, draggedReach(*child));
    return reach;
}

std::vector<std::string> findOversizedBoxes() {
    const Rect screen = screenRect();
    std::vector<std::string> found;
    for (IWindow* box : UiSystem::getInstance()->getModalScreen()->getChildren()) {
        if (!box->isVisible() || box->getId() == kModalBackground)
            continue;
        std::vector<IWindow*> frames;
        collectOuterFrames(*box, frames);
        for (IWindow* frame : frames) {
            const Vector3 size = frame->getSize() * frame->getScale();
            if (size.x > screen.width() + kEdgeSlack ||
                size.y > screen.height() + draggedReach(*frame) * frame->getScale().y + kEdgeSlack) {
                found.push_back(formatText("#0 is #1 x #2, on a screen of #3 x #4", pathOf(*frame),
                                           static_cast<int>(size.x), static_cast<int>(size.y),
                                           static_cast<int>(screen.width()), static_cast<int>(screen.height())));
            }
        }
    }
    return found;
}

std::vector<std::string> findAll() {
    std::vector<std::string> found = findOversizedBoxes();
    for (IWindow* layer : judgedLayers()) {
        layOut(*layer);
        for (auto* find : {&findCutControls, &findCoveredTexts, &findTextsInARing, &findOverflowingTexts,
                           &findZeroBadges, &findControlsAtTheSide, &findStrayEffects, &findTextsCutAtTheListsTop,
                           &findRowsCutAtTheListsEdges, &findBareStrips}) {
            std::vector<std::string> more = find(*layer);
            found.insert(found.end(), more.begin(), more.end());
        }
    }
    return withoutKnownFaults(std::move(found));
}

std::vector<std::string> findSmallFigures(IWindow& layer) {
    return collectedBy([&](std::vector<std::string>& found) { collectSmallFigures(layer, screenRect(), found); });
}

std::vector<std::string> findAllSmallFigures() {
    std::vector<std::string> found;
    for (IWindow* layer : judgedLayers()) {
        layOut(*layer);
        std::vector<std::string> more = findSmallFigures(*layer);
        found.insert(found.end(), more.begin(), more.end());
    }
    return withoutKnownFaults(std::move(found));
}

std::vector<std::string> findFaintTexts(const std::function<Image()>& draw) {
    // The boxes under the top one are dimmed by the modal screen's shade, and read through it; so is all that a
    // tutorial's shade lies over.
    const std::vector<IWindow*> layers = judgedLayers();
    if (layers.empty())
        return {};
    PanelTutorial* tutorial = PanelTutorial::findInstance();
    const bool isTutorialShown = tutorial && tutorial->getParent() && tutorial->isVisible();
    IWindow& layer = isTutorialShown ? *tutorial : *layers.back();
    layOut(layer);
    DrawWalk walk;
    walk.walk(layer, screenRect());
    const std::vector<Drawn> drawn = walk.inOrder();
    std::vector<Drawn> texts;
    for (size_t index = 0; index < drawn.size(); ++index) {
        const Drawn& text = drawn[index];
        if (text.kind == Drawn::Text && dynamic_cast<RichLabel*>(text.window) && !isDrawnDisabled(*text.window) &&
            !isLaidUnder(drawn, index))
            texts.push_back(text);
    }
    if (texts.empty())
        return {};
    const Image shown = draw();
    const Image bare = drawnWithoutLetters(texts, draw);
    std::vector<std::string> found;
    for (const Drawn& text : texts) {
        auto& label = static_cast<RichLabel&>(*text.window);
        std::optional<double> worst;
        for (const LetterRun& run : lettersOf(label, text.rect)) {
            const auto measured = text_contrast::measure(shown, bare, {.cells = run.cells, .colour = run.colour});
            if (measured && (!worst || *measured < *worst))
                worst = measured;
        }
        if (worst && *worst < text_contrast::kLeastRatio) {
            const long tenths = std::lround(*worst * kTenths);
            found.push_back(formatText("#0 (\"#1\") stands out from what is around it by #2.#3:1, less than #4:1",
                                       pathOf(label), label.getShownText(), tenths / kTenths, tenths % kTenths,
                                       static_cast<int>(text_contrast::kLeastRatio)));
        }
    }
    return withoutKnownFaults(std::move(found));
}

} // namespace qf::layout_checks
