/*
 * Keeps one player's token on the board: setupUi ties it to a player and a colour, updateCharCount
 * shifts its picture within the cell by who else stands there, and playAnimation reports an
 * effect's end to the parent. Most methods use the children bound in postAttachedFromXml without a
 * null check, so the token must be attached from its layout first. New tokens come from clone,
 * which reads a layout text shared by every token.
 */
#include "game/monopoly/view/MonoPolyChar.h"

#include "game/activity/model/HandlerActivity.h"
#include "game/monopoly/view/MonoPolySprites.h"
#include "game/monopoly/view/PanelMonoPolyMapEvent.h"
#include "gui/actions/Tweens.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"

#include <algorithm>
#include <array>

namespace qf {

namespace {

/// The layout that tokens are copied from: the first token read keeps it.
std::string& keptXml() {
    static std::string xml;
    return xml;
}

constexpr float kTipPadding = 30;
constexpr float kTipGap = 40;

struct ColourPieces {
    std::string_view token;
    std::string_view arrow;
};

// Any colour outside 1 to 3 gets the yellow pieces. The views point at string literals, so they
// outlive the call.
ColourPieces piecesOf(int32_t colour) {
    constexpr int32_t kRed = 1;
    constexpr int32_t kGreen = 2;
    constexpr int32_t kBlue = 3;
    switch (colour) {
    case kRed: return {"icon_maze_red", "formal_icon_a599"};
    case kGreen: return {"icon_maze_green", "formal_icon_a597"};
    case kBlue: return {"icon_maze_bule", "formal_icon_a598"};
    default: return {"icon_maze_yellow", "formal_icon_a600"};
    }
}

struct Offset {
    float x;
    float y;
};

/// Where the picture of the k-th of n tokens on a cell stands: on a plain cell, and on a wide one before its base.
struct Place {
    Offset plain;
    Offset wide;
};

constexpr Place kAlone{{MonoPolyChar::kRestX, MonoPolyChar::kRestY}, {10, -39}};
// In these tables the row is the player's index in the `ids` given to updateCharCount, so the
// order of that list decides who stands where.
constexpr std::array<Place, 2> kOfTwo{{{{-61, -76}, {-31, -39}}, {{-21, -76}, {61, -39}}}};
constexpr std::array<Place, 3> kOfThree{{{{-35, -92}, {15, -62}}, {{-55, -72}, {-35, -32}}, {{-19, -72}, {61, -32}}}};
constexpr std::array<Place, 4> kOfFour{
    {{{-30, -88}, {30, -68}}, {{-60, -78}, {-30, -38}}, {{-10, -78}, {70, -38}}, {{-40, -63}, {20, -3}}}};

/// The layout and base offset of a token on a cell of that type.
struct CellPlacing {
    int32_t layout;
    Offset base;
};

CellPlacing placingOf(int32_t cellType) {
    using namespace MonoPolyCellType;
    constexpr int32_t kPlain = 1;
    constexpr int32_t kWide = 4;
    switch (cellType) {
    case kStart: return {kWide, {-54, -63}};
    case kPrison: return {kWide, {-120, -30}};
    case kTimeTunnel: return {kWide, {5, -28}};
    case kGodBuilding: return {kWide, {-62, -1}};
    default: return {kPlain, {0, 0}};
    }
}

} // namespace

// A bubble's countdown may still be pending; without this the timer would call a destroyed token.
MonoPolyChar::~MonoPolyChar() {
    UiSystem::getInstance()->unscheduleUpdate(this);
}

bool MonoPolyChar::postAttachedFromXml() {
    m_PicChar = bind<Picture>("m_PicChar");
    m_PicBlock = bind<Picture>("m_PicBlock");
    m_SpriteChar = bind<Sprite>("m_SpriteChar");
    m_PanelTip = bind("m_PanelTip");
    m_LblName = bind<RichLabel>("m_PanelTip/m_LblName");
    m_PicTip = bind<Picture>("m_PicTip");
    m_PicArrow = bind<Picture>("m_PicTip/m_PicArrow");
    m_PicTip->setVisible(false);
    m_PicBlock->setVisible(false);
    m_PanelTip->setVisible(false);
    return true;
}

void MonoPolyChar::fetchXmlData(const std::string& xml) {
    // Only the first layout is kept; later ones are ignored until forgetXmlData empties the store.
    if (keptXml().empty())
        keptXml() = xml;
}

void MonoPolyChar::forgetXmlData() {
    keptXml().clear();
}

void MonoPolyChar::resetWindowState(uint32_t state) {
    Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML);
}

// Before the picture is bound, the rotation goes to the panel itself and is not carried over to
// the picture later.
void MonoPolyChar::setRotation(float x, float y, float z) {
    if (m_PicChar)
        m_PicChar->setRotation(x, y, z);
    else
        Panel::setRotation(x, y, z);
}

std::unique_ptr<MonoPolyChar> MonoPolyChar::clone() const {
    auto token = std::make_unique<MonoPolyChar>();
    if (!keptXml().empty() && UiParser::getInstance()->attachFromXml(keptXml(), token.get()))
        return token;
    // Reached when no layout is kept or the kept one failed to attach: this token's own layout
    // source is the second choice.
    return hasLayoutSource() ? cloneWindow(*this) : nullptr;
}

const RichmanUserInfo* MonoPolyChar::getUserInfo() const {
    return HandlerActivity::getInstance()->getMonoPolyChar(m_playerId);
}

void MonoPolyChar::setupUi(const RichmanUserInfo& player) {
    m_playerId = player.playerId;
    setVisible(player.gold > 0);
    const ColourPieces pieces = piecesOf(player.userIndex);
    m_PicChar->setPieceInfo(pieces.token);
    m_PicArrow->setPieceInfo(pieces.arrow);
    m_PanelTip->setVisible(false);
}

void MonoPolyChar::setCharTip(const std::string& text, float seconds) {
    m_LblName->setText(text);
    m_PanelTip->setVisible(!text.empty());
    // Measured after the text is set, since the height follows from it. A text 50 high makes a
    // bubble 80 high at y -120, so its lower edge stays at -40 whatever the length.
    const float height = m_LblName->getTextSize().y + kTipPadding;
    m_PanelTip->setSize(m_PanelTip->getWidth(), height, m_PanelTip->getSize().z);
    m_PanelTip->setPosition(m_PanelTip->getPosition().x, -height - kTipGap, m_PanelTip->getPosition().z);
    UiSystem& ui = *UiSystem::getInstance();
    // An earlier bubble's countdown must go first, or it would close the new bubble too soon. With
    // `seconds` at 0 or below the bubble stays until something else hides it.
    ui.unscheduleUpdate(this, &MonoPolyChar::onCountDown);
    constexpr int kOnce = 1;
    if (seconds > 0)
        ui.scheduleUpdate(seconds, this, &MonoPolyChar::onCountDown, kOnce);
}

bool MonoPolyChar::isTipShown() const {
    return m_PanelTip && m_PanelTip->isVisible();
}

void MonoPolyChar::onCountDown() {
    m_PanelTip->setVisible(false);
}

void MonoPolyChar::enableSelect(bool on) {
    m_PicTip->setVisible(on);
}

void MonoPolyChar::updateCharCount(const std::vector<int32_t>& ids, int32_t layout) {
    m_PicBlock->setVisible(false);
    CellPlacing placing{layout, {0, 0}};
    if (layout <= 0) {
        const RichmanUserInfo* player = getUserInfo();
        // Without a player record the token's own cell index is used; both are raised to at least
        // 1.
        const int32_t cell = player ? std::max<int32_t>(player->cellIndex, 1) : std::max(m_nCellIndex, 1);
        const auto* entry = HandlerActivity::getInstance()->getMonoPolyMap().findCell(cell);
        placing = placingOf(entry ? entry->cellType : 0);
    }
    const size_t n = ids.size();
    const auto own = std::ranges::find(ids, static_cast<int32_t>(m_playerId));
    const bool present = own != ids.end();
    // An index equal to `n` means that this player is not in the list.
    const size_t k = present ? static_cast<size_t>(own - ids.begin()) : n;

    const Place* place = &kAlone;
    // An absent player takes the second place of two, but among three or four leaves the picture
    // where it was. Any other count, including none or more than four, uses the place for a lone
    // token.
    if (n == kOfTwo.size())
        place = &kOfTwo[std::min(k, n - 1)];
    else if (n == kOfThree.size())
        place = present ? &kOfThree[k] : nullptr;
    else if (n == kOfFour.size())
        place = present ? &kOfFour[k] : nullptr;
    if (place) {
        constexpr int32_t kWide = 4;
        // The second of two on the start cell stands at -54 + 61 = 7 and -63 - 39 = -102. A wide
        // layout passed in by the caller has a zero base, so only the place's own offset counts.
        const Offset at = placing.layout == kWide
                              ? Offset{placing.base.x + place->wide.x, placing.base.y + place->wide.y}
                              : place->plain;
        m_PicChar->setPosition(at.x, at.y, 0);
    }
    CoordinateUtil::centerWindow(m_PicTip, true, false, false);
}

// On a failed load EVENT_STOP is raised before this returns, so a caller must be ready for it
// before calling.
void MonoPolyChar::playAnimation(const std::string& spriteFile) {
    if (!loadSprite(*m_SpriteChar, spriteFile)) {
        m_SpriteChar->setVisible(false);
        if (IWindow* parent = getParent())
            parent->dispatchEvent(PanelMonoPolyMapEvent::EVENT_STOP);
        return;
    }
    CoordinateUtil::centerToTarget(m_SpriteChar, m_PicChar);
    const Vector3 sprite = CoordinateUtil::getScreenPosition(m_SpriteChar);
    const Vector3 token = CoordinateUtil::getScreenPosition(this);
    // Keeps the centred x but lines up the lower edges: a token at y 200, 100 high, puts a sprite
    // 160 high at y 140, and both end at 300.
    CoordinateUtil::setScreenPosition(m_SpriteChar,
                                      {sprite.x, token.y + getHeight() - m_SpriteChar->getHeight(), sprite.z});
    m_SpriteChar->setVisible(true);
    m_SpriteChar->setSpriteState(Sprite::HiddenWhenStopped, true);
    // Drops the handler of an effect replaced before it ended, so that one stop is not reported
    // twice.
    m_SpriteChar->unregisterEvent(this);
    m_SpriteChar->registerEvent(SpriteEvent::STOP, this, &MonoPolyChar::onSpriteStop);
    m_SpriteChar->start(Sprite::kLoopsOfFile);
}

void MonoPolyChar::onSpriteStop() {
    // Unregistered before the parent is told, because a listener may start the next effect on this
    // token and its new handler must survive.
    m_SpriteChar->unregisterEvent(this);
    if (IWindow* parent = getParent())
        parent->dispatchEvent(PanelMonoPolyMapEvent::EVENT_STOP);
}

// The start point is read now, so build the action when the walk is due. It is given the bare
// picture pointer.
std::unique_ptr<IAction> MonoPolyChar::MoveOrigin() {
    return std::make_unique<ActionMoveTo>(m_PicChar, m_PicChar->getPosition(), Vector3{kRestX, kRestY, 0},
                                          kOriginSeconds);
}

Vector3 MonoPolyChar::getCharPos() const {
    // The picture's offset is added to the token's position: a token at (300, 200) with its
    // picture at rest gives (259, 124).
    return getPosition() + m_PicChar->getPosition();
}

} // namespace qf
