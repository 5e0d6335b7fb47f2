/*
 * Shows one cell of a board and reports to its parent window. setupUi dresses the block from its
 * configuration, enable marks it as a choice, and playEffect runs a sprite over it. Clicks and the
 * end of an effect go to the parent as events that carry the block's index, so the block decides
 * nothing about the game. One grid sprite serves both the selection grid and the mystery mark, and
 * m_isMystery tells enable whether the mark has to come back.
 */
#include "game/monopoly/view/MonoPolyBlock.h"

#include "game/monopoly/view/MonoPolySprites.h"
#include "gui/animation/Sprite.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/WindowEvent.h"

#include <numbers>

namespace qf {

namespace {

constexpr std::string_view kIconPicture = "m_PicBlock";
constexpr std::string_view kBlockIndex = "block_index";
constexpr std::string_view kNoPiece = "null";
constexpr std::string_view kMarkerPiece = "formal_icon_a599";
constexpr Vector3 kMarkerPosition{23, -46, 0};
/// Where the selection grid of the time tunnel stands, and the mystery mark of a blank cell.
constexpr Vector3 kSelectGridPosition{-32, -61, 0};
constexpr Vector3 kMysteryPosition{-36, -120, 0};
/// The prison's bars over its icon.
constexpr Vector3 kPrisonGridPosition{29, -27, 0};

constexpr std::string_view kGridSprite = "mono_grid";
constexpr std::string_view kPetalSprite = "mono_petral";
constexpr std::string_view kMysterySprite = "questionmark";

// These cells show their icon in the child picture, if the layout has one, and take clicks there
// instead of on the block itself.
bool isWide(int32_t cellType) {
    using namespace MonoPolyCellType;
    return cellType == kStart || cellType == kPrison || cellType == kTimeTunnel || cellType == kGodBuilding;
}

} // namespace

MonoPolyBlock::MonoPolyBlock() {
    // The overlays are not touchable, so they do not take the clicks meant for the block.
    m_gridSprite = createChild<Sprite>();
    m_gridSprite->setVisible(false);
    m_gridSprite->setTouchable(false);
    m_effectSprite = createChild<Sprite>();
    m_effectSprite->setVisible(false);
    m_effectSprite->setTouchable(false);
    m_marker = createChild<Picture>();
    m_marker->setPieceInfo(kMarkerPiece);
    // Half a turn, which puts the marker picture upside down.
    m_marker->setRotation(0, 0, std::numbers::pi_v<float>);
    m_marker->setPosition(kMarkerPosition);
    m_marker->setTouchable(false);
    m_marker->setVisible(false);
}

MonoPolyBlock::~MonoPolyBlock() = default;

bool MonoPolyBlock::postAttachedFromXml() {
    // The layout may lack this picture, so each later use tests the pointer.
    m_iconPicture = find<Picture>(kIconPicture);
    if (m_iconPicture) {
        m_iconPicture->setVisible(false);
        const auto& children = m_iconPicture->getChildren();
        // Only the first child is considered, and the empty test has to come before front, which
        // needs an element.
        if (auto* sprite = children.empty() ? nullptr : dynamic_cast<Sprite*>(children.front()))
            if (sprite->getSpriteData())
                sprite->start(Sprite::kForever);
    }
    m_blockIndex = getAttributes().getInt(kBlockIndex, 0);
    setWindowState(WINDOW_STATE_AUTO_SIZE, false);
    setTouchable(true);
    return true;
}

// Makes the sprite again after setupUi has removed it. A new one is not hidden here, so callers
// set its visibility themselves.
Sprite* MonoPolyBlock::gridSprite() {
    if (!m_gridSprite) {
        m_gridSprite = createChild<Sprite>();
        m_gridSprite->setTouchable(false);
    }
    return m_gridSprite;
}

// Can be called again on a block already in use: it first drops the old grid, mystery flag and
// click handlers, then dresses the block anew. A null cell resets the layout mode and leaves the
// rest as it was.
void MonoPolyBlock::setupUi(const MonoPolyConfig::MonoPolyBlock_Cfg* cell) {
    m_layoutMode = kLayoutPlain;
    if (!cell)
        return;
    if (m_gridSprite)
        removeChild(std::exchange(m_gridSprite, nullptr));
    m_isMystery = false;
    // Handlers from an earlier setup are removed from both the block and its icon. Otherwise a
    // cell that changes between wide and plain would keep its old click target, and a repeated
    // setup could report one click twice.
    unregisterEvent(this);
    if (m_iconPicture) {
        m_iconPicture->unregisterEvent(this);
        m_iconPicture->setVisible(false);
        m_iconPicture->setTouchable(false);
    }
    const std::string icon = cell->getIcon(0, 0);

    if (isWide(cell->cellType)) {
        m_layoutMode = kLayoutWide;
        if (!m_iconPicture) {
            setPieceInfo(icon);
            return;
        }
        m_iconPicture->setPieceInfo(icon);
        m_iconPicture->setVisible(true);
        const auto& children = m_iconPicture->getChildren();
        auto* sprite = children.empty() ? nullptr : dynamic_cast<Sprite*>(children.front());
        if (sprite) {
            if (cell->cellType == MonoPolyCellType::kPrison) {
                sprite->setPosition(kPrisonGridPosition);
                sprite->setVisible(true);
                playLooping(*sprite, kGridSprite);
            } else if (cell->cellType == MonoPolyCellType::kTimeTunnel) {
                sprite->setVisible(true);
                playLooping(*sprite, kPetalSprite);
            } else {
                sprite->setVisible(false);
            }
        }
        // The icon is already in the child picture, so the block's own picture is cleared to avoid
        // showing it twice.
        setPieceInfo(kNoPiece);
        m_iconPicture->setTouchable(true);
        m_iconPicture->registerEvent(WindowEvent::WINDOW_CLICKED, this, &MonoPolyBlock::onClicked);
        return;
    }

    m_isMystery = cell->cellType == MonoPolyCellType::kBlank;
    if (m_isMystery)
        showMystery();
    registerEvent(WindowEvent::WINDOW_CLICKED, this, &MonoPolyBlock::onClicked);
    setPieceInfo(icon);
}

// The time tunnel is marked with the grid sprite, and other cells with the marker picture.
void MonoPolyBlock::enable(bool on, int32_t cellType) {
    Sprite* grid = gridSprite();
    if (cellType == MonoPolyCellType::kTimeTunnel) {
        grid->setPosition(kSelectGridPosition);
        grid->setVisible(true);
        playLooping(*grid, kGridSprite);
        m_marker->setVisible(false);
        return;
    }
    // The grid also carries a blank cell's mystery mark, which is the cell's own and outlasts the choice: the board
    // clears the marks before every event it plays, and dresses its cells again only when it is loaded.
    if (m_isMystery)
        showMystery();
    else
        grid->setVisible(false);
    m_marker->setVisible(on);
}

void MonoPolyBlock::showMystery() {
    Sprite* mystery = gridSprite();
    mystery->setPosition(kMysteryPosition);
    mystery->setVisible(true);
    playLooping(*mystery, kMysterySprite);
}

// The mystery flag is cleared too, or a later enable would bring the mark back on an emptied
// block. The grid needs a null test because setupUi may have removed it, while the effect sprite
// lives as long as the block.
void MonoPolyBlock::reset() {
    m_isMystery = false;
    if (m_gridSprite)
        m_gridSprite->setVisible(false);
    m_effectSprite->setVisible(false);
    setPieceInfo(kNoPiece);
}

// The parent receives EVENT_STOP in both cases: at once if the sprite cannot be loaded, otherwise
// when it stops. A parent that waits for the event is therefore not left hanging by a failed load.
void MonoPolyBlock::playEffect(const std::string& spriteFile) {
    if (!loadSprite(*m_effectSprite, spriteFile)) {
        m_effectSprite->setVisible(false);
        raiseOnParent(PanelMonoPolyMapEvent::EVENT_STOP);
        return;
    }
    CoordinateUtil::centerToTarget(m_effectSprite, this);
    m_effectSprite->setVisible(true);
    m_effectSprite->setSpriteState(Sprite::HiddenWhenStopped, true);
    // Removes the handler of an effect still under way, so a restart does not report its end
    // twice.
    m_effectSprite->unregisterEvent(this);
    m_effectSprite->registerEvent(SpriteEvent::STOP, this, &MonoPolyBlock::onSpriteStop);
    m_effectSprite->start(Sprite::kLoopsOfFile);
}

void MonoPolyBlock::onClicked() {
    if (IWindow* parent = getParent())
        parent->dispatchEvent(PanelMonoPolyMapEvent::BLOCK_CLICKED, {.blockIndex = m_blockIndex});
}

void MonoPolyBlock::onSpriteStop() {
    m_effectSprite->setVisible(false);
    // The handler goes before the parent is told, because the parent may start the next effect on
    // this block from within the event, and that new registration must survive.
    m_effectSprite->unregisterEvent(this);
    raiseOnParent(PanelMonoPolyMapEvent::EVENT_STOP);
}

// Does nothing for a block without a parent.
void MonoPolyBlock::raiseOnParent(const PanelMonoPolyMapEvent::Name& name) {
    if (IWindow* parent = getParent())
        parent->dispatchEvent(name, {.blockIndex = m_blockIndex});
}

} // namespace qf
