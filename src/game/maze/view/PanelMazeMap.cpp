/*
 * Draws the board of a maze and walks the figure over it cell by cell. loadMap builds the blocks
 * from a layout file, transTo jumps and moveTo walks; both keep m_curIndex, the highlighted block
 * and the scroll position in line. Listeners hear of each cell, of the end of a walk and of the
 * end of an effect through events. The last two are sent even when there is nothing to walk or
 * play, so whoever waits for them can go on.
 */
#include "game/maze/view/PanelMazeMap.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/common/model/SoundMgr.h"
#include "game/maze/model/HandlerMaze.h"
#include "game/maze/view/MazeBlock.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/layout/UiParser.h"

#include <algorithm>
#include <numbers>

namespace qf {

namespace {

// Time for one cell, so a walk of four cells takes two seconds.
constexpr float kStepSeconds = 0.5f;
constexpr Vector4 kWhite{1, 1, 1, 1};
constexpr Vector4 kHighlight{1.5f, 1.5f, 1.5f, 1};

} // namespace

void PanelMazeMap::setPortal(Vector3 position, Vector3 size) {
    // Kept as well as applied, since loadMap needs the values again once a map file has been
    // attached.
    setPosition(m_portalPos = position);
    setSize(m_portalSize = size);
}

void PanelMazeMap::reset() {
    // The walk goes first, because its actions work on the figure and blocks forgotten below.
    ActionMgr::getInstance()->removeActionById(m_moveActionId);
    m_blocks.clear();
    m_mazeId = 0;
    m_charPanel = nullptr;
    m_curIndex = 0;
    m_direction = 1;
}

bool PanelMazeMap::loadMap(const MazeInfo& info) {
    // Has to be worked out before reset, which clears both values. For the same maze the attached
    // windows are kept and only bound again.
    const bool isLoaded = m_charPanel && m_mazeId == info.mazeId;
    reset();
    if (!isLoaded) {
        removeAllChildren();
        const std::string id = getId();
        const std::string file = StringBuilder::strformat("maze_map/maze_map_%02d.ui", int{info.mazeId});
        // On failure the figure stays null and the maze id 0, so the next call tries the file
        // again.
        if (!UiParser::getInstance()->attachFromFile(file, this))
            return false;
        setId(id);
        // Takes the size as it stands after attaching, before setPortal shrinks or grows the panel
        // to its view; scrolling depends on the difference.
        setContentSize(getSize());
        setPortal(m_portalPos, m_portalSize);
    }
    m_mazeId = info.mazeId;
    m_charPanel = bind("m_PanelChar");
    m_effectSprite = bind<Sprite>("m_PanelChar/m_SpriteChar");
    m_charPicture = bind<Picture>("m_PanelChar/icon_maze_boy");
    m_effectSprite->setVisible(false);
    for (IWindow* child : getChildren()) {
        if (auto* block = dynamic_cast<MazeBlock*>(child)) {
            block->setColorScale(kWhite);
            // If two blocks share an index, the first one is kept.
            m_blocks.try_emplace(block->getBlockIndex(), block);
        }
    }
    updateMazeRoadMap(info);
    return true;
}

void PanelMazeMap::updateMazeRoadMap(const MazeInfo& info) {
    // The info need not list each cell, so old types are wiped before the listed ones are set.
    for (const auto& [index, block] : m_blocks)
        block->setCellType(E_MAZE_CELL_TYPE::Empty);
    for (const MazeCellType& cell : info.cells)
        changeRoadPoint(cell.index, E_MAZE_CELL_TYPE{cell.type});
}

void PanelMazeMap::changeRoadPoint(int32_t index, E_MAZE_CELL_TYPE type) {
    if (MazeBlock* block = findBlock(index))
        block->setCellType(type);
}

MazeBlock* PanelMazeMap::findBlock(int32_t index) const {
    const auto found = m_blocks.find(index);
    return found != m_blocks.end() ? found->second : nullptr;
}

Vector3 PanelMazeMap::getBlockPos(int32_t index) const {
    const MazeBlock* block = findBlock(index);
    return block ? block->getPosition() : Vector3{};
}

void PanelMazeMap::transTo(int32_t index) {
    ActionMgr::getInstance()->removeActionById(m_moveActionId);
    m_curIndex = index;
    if (m_charPanel)
        m_charPanel->setPosition(getBlockPos(index));
    updateCharPiece();
    updateScrollPos();
}

void PanelMazeMap::moveTo(int32_t index) {
    // Already there: the end is reported at once, so a caller waiting for it is not left hanging.
    if (index == m_curIndex)
        return onActMoveStopped();
    if (isMoving())
        return;
    transTo(m_curIndex);
    m_direction = index < m_curIndex ? -1 : 1;
    auto walk = act::sequence();
    // From 3 to 6 this queues 3-4, 4-5 and 5-6; from 6 to 4 the direction is -1 and it queues 6-5
    // and 5-4.
    for (int32_t from = m_curIndex; from != index; from += m_direction) {
        ActionPtr step =
            act::eased(act::moveTo(m_charPanel, getBlockPos(from), getBlockPos(from + m_direction), kStepSeconds),
                       TWEEN_TYPE::Quartic, EASE_TYPE::Out);
        walk->addAction(act::call(this, &PanelMazeMap::onActStepStarted));
        walk->addAction(std::move(step));
    }
    walk->addAction(act::call(this, &PanelMazeMap::onActMoveStopped));
    walk->registerEvent(ActionEvent::ACTION_UPDATE, this, &PanelMazeMap::updateScrollPos);
    act::run(std::move(walk), m_moveActionId);
}

void PanelMazeMap::onActStepStarted() {
    m_charPanel->setPosition(getBlockPos(m_curIndex));
    // The index moves on as the step begins, so counters refreshed by the event already show the
    // cell the figure is heading for.
    m_curIndex += m_direction;
    updateCharPiece();
    dispatchEvent(PanelMazeMapEvent::MOVMENT_STEP);
}

void PanelMazeMap::onActMoveStopped() {
    dispatchEvent(PanelMazeMapEvent::MOVMENT_END);
    updateScrollPos();
}

/// The figure always faces along the path, also while it is pushed back.
void PanelMazeMap::updateCharPiece() {
    if (m_blocks.empty())
        return;
    // The cell at index minus side is the one just left. At 0 there is none before it, so -1 makes
    // cell 1 the neighbour.
    const int32_t side = m_curIndex == 0 ? -1 : m_direction;
    if (MazeBlock* block = findBlock(m_curIndex)) {
        block->setColorScale(kHighlight);
        // The figure goes directly after its block among the children. It is taken out first,
        // because removing it can shift the block's index.
        if (auto token = takeChild(m_charPanel))
            addChild(std::move(token), getChildIndex(block) + 1);
    }
    if (MazeBlock* neighbour = findBlock(m_curIndex - side))
        neighbour->setColorScale(kWhite);

    // Multiplying by side makes this point to the higher index. With cell 4 at x 100 and cell 5 at
    // 160, stepping on to 5 gives 60, and being pushed back to 4 gives (100 - 160) * -1, again 60.
    const Vector3 ahead = (getBlockPos(m_curIndex) - getBlockPos(m_curIndex - side)) * static_cast<float>(side);
    // A zero component says nothing about the direction, so the earlier picture or turn stays.
    if (ahead.y != 0)
        m_charPicture->setPieceInfo(ahead.y < 0 ? "icon_maze_boy02" : "icon_maze_boy");
    if (ahead.x != 0)
        m_charPicture->setRotation(0, ahead.x < 0 ? std::numbers::pi_v<float> : 0, 0);
}

void PanelMazeMap::updateScrollPos() {
    if (!m_charPanel)
        return;
    const auto centre = [](float token, float view, float content) {
        // Centres the figure but stops at the edges: for a view of 400 in a content of 1000, a
        // token at 500 scrolls to 300, one at 50 to 0 and one at 900 to 600.
        return std::min(std::max(token - view / 2, 0.0f), content - view);
    };
    const Vector3& token = m_charPanel->getPosition();
    setScrollPosition(centre(token.x, getWidth(), m_contentSize.x), centre(token.y, getHeight(), m_contentSize.y), 0);
}

void PanelMazeMap::playMazeEventEffect(E_MAZE_EVENT type) {
    if (type == E_MAZE_EVENT::MonsterFight || type == E_MAZE_EVENT::RivalFight)
        playEffect("maze_monster", "sound/effect/battle.mp3");
    else if (type == E_MAZE_EVENT::Chest)
        playEffect("maze_chest", "sound/effect/chest.mp3");
    else
        playEffect();
}

void PanelMazeMap::playSpecialEff(int32_t index) {
    if (HandlerMaze::getInstance()->getRoadPointType(index, E_MAZE_CELL_TYPE::Empty) == E_MAZE_CELL_TYPE::Random)
        playEffect("maze_random", "sound/effect/random_event.mp3");
    else
        playEffect();
}

void PanelMazeMap::playEffect(std::string_view sprite, const std::string& sound) {
    if (!sound.empty())
        SoundMgr::getInstance()->playEffect(sound);
    const bool canPlay = m_charPanel && !sprite.empty() && loadMazeSprite(*m_effectSprite, sprite);
    // The sprite is bound along with the figure, so it is touched only when there is one.
    if (m_charPanel)
        m_effectSprite->setVisible(canPlay);
    if (!canPlay) {
        // Sent from within this call, so the caller must be ready for the event before it asks for
        // an effect.
        dispatchEvent(PanelMazeMapEvent::SPECIAL_EFFECT_STOP);
        return;
    }
    m_effectSprite->setSpriteState(Sprite::HiddenWhenStopped, true);
    // Listening begins before start, so the stop cannot be missed.
    m_effectEnd.listen(*m_effectSprite, SpriteEvent::STOP, [this] {
        logDebug("MazeEventEffetStop File: %s", m_effectSprite->getSpriteFile().c_str());
        dispatchEvent(PanelMazeMapEvent::SPECIAL_EFFECT_STOP);
        m_effectEnd.clear();
    });
    m_effectSprite->start();
}

} // namespace qf
