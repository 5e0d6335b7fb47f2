/*
 * Shows the board, walks the tokens over it, keeps the view on them and plays the effects of board
 * events. loadMap takes a map record and rebuilds blocks and tokens from it; later calls read and
 * change that same record, so it has to outlive its use here. The block and token tables hold
 * plain pointers to children of this container, and reset empties them before a new layout
 * replaces those children. Moves and effects run over time and report through dispatched events. A
 * move without a token or a distance, and an event without an owner's token, report their end at
 * once, so that a caller can wait for it.
 */
#include "game/monopoly/view/PanelMonoPolyMap.h"

#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/monopoly/view/MonoPolyBlock.h"
#include "game/monopoly/view/MonoPolyChar.h"
#include "game/monopoly/view/MonoPolySprites.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/BindingSource.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"

#include <algorithm>
#include <numbers>

namespace qf {

namespace {

constexpr Vector4 kWhite{1, 1, 1, 1};
/// No board is attached yet, so that the first load always reads a layout.
constexpr int32_t kNoMap = -1;
constexpr int32_t kFirstCell = 1;
constexpr int kOnce = 1;
/// A fight of the old numbering: like the replays, its own box tells it, so the token says nothing.
constexpr int32_t kSilentFight = 9;

/// A token on cell 0 stands on the first cell.
int32_t cellOf(int32_t cell) {
    return cell == 0 ? kFirstCell : cell;
}

/// The map part of one kind of board event: a token's or a cell's effect, with its sound.
struct EventEffect {
    int32_t action;
    std::string_view sprite;
    std::string_view sound;
};

// Effects played on the token of the event's owner. An action found in neither table shows
// nothing, and onCountDown ends its event at once.
constexpr EventEffect kTokenEffects[] = {
    {MonoPolyEvent::kGoldLost, "mono_consuming", "sound/effect/bonus_coin.mp3"},
    {MonoPolyEvent::kPrison, "21062", "sound/skill/21062.mp3"},
    {kSilentFight, "10001", "sound/skill/10001.mp3"},
    {MonoPolyEvent::kFightReplay, "10001", "sound/skill/10001.mp3"},
    {MonoPolyEvent::kFightWithReplay, "10001", "sound/skill/10001.mp3"},
    {MonoPolyEvent::kAllGoldLost, "mono_bankrupting", "sound/skill/inherit_skill_fail.mp3"},
    {MonoPolyEvent::kBoxOpened, "maze_chest", "sound/effect/chest.mp3"},
    {MonoPolyEvent::kMystery, "maze_random", "sound/skill/21062.mp3"},
    {MonoPolyEvent::kMoved, "maze_transfer", "sound/effect/chest.mp3"},
};

// Effects played on a cell. An action here also needs its own case in onCountDown, because the
// cell number sits in a different field for each: userCellIndex, param1 or num.
constexpr EventEffect kCellEffects[] = {
    {MonoPolyEvent::kPlotOccupied, "mono_magicfield", "sound/skill/10007.mp3"},
    {MonoPolyEvent::kHouseRaised, "10007", "sound/skill/10007.mp3"},
    {MonoPolyEvent::kHouseLost, "21078", "sound/skill/21078.mp3"},
};

// Gives null for an action that the table lacks. Callers that use the result unchecked pass an
// action which is known to be listed.
template <size_t Count>
const EventEffect* effectOf(const EventEffect (&table)[Count], int32_t action) {
    const auto found = std::ranges::find(table, action, &EventEffect::action);
    return found == std::end(table) ? nullptr : &*found;
}

} // namespace

// The action id is drawn once and shared by all walks, so that reset and the destructor can stop a
// running walk without keeping a pointer to it.
PanelMonoPolyMap::PanelMonoPolyMap() : m_loadedMapId(kNoMap), m_moveActionId(ActionMgr::genId()) {
    reset();
}

// A running walk and a waiting count-down both call back into this object, so both are cancelled
// before it goes.
PanelMonoPolyMap::~PanelMonoPolyMap() {
    ActionMgr::getInstance()->removeActionById(m_moveActionId);
    UiSystem::getInstance()->unscheduleUpdate(this);
}

// Until loadMap has been given a record, the activity handler's own one is used.
MONOPOLY_MAP_tag& PanelMonoPolyMap::record() const {
    return m_record ? *m_record : HandlerActivity::getInstance()->editMonoPolyMap();
}

// The values are kept as well as applied, because loading a layout into this panel can replace its
// position and size; loadMap then applies them again.
void PanelMonoPolyMap::setPortal(const Vector3& position, const Vector3& size) {
    m_portalPos = position;
    m_portalSize = size;
    setPosition(position);
    setSize(size);
}

// Blocks are only forgotten, not removed: when the same board is entered again its layout stays,
// and registerBlocks collects them anew. Tokens are really taken away, since loadRole makes new
// ones.
void PanelMonoPolyMap::reset() {
    m_blocks.clear();
    for (const auto& [id, token] : m_chars)
        removeChild(token);
    m_chars.clear();
    // Tokens that the table does not know are gathered first and removed afterwards, so that the
    // list of children does not change while it is being walked.
    std::vector<IWindow*> leftOver;
    for (IWindow* child : getChildren())
        if (dynamic_cast<MonoPolyChar*>(child))
            leftOver.push_back(child);
    for (IWindow* child : leftOver)
        removeChild(child);
    ActionMgr::getInstance()->removeActionById(m_moveActionId);
    // bindDisplays sets these two only if the layout has a progress box, so an old pointer would
    // otherwise survive a change of board.
    m_ProgressBarH = nullptr;
    m_RichLabel = nullptr;
}

// The layout is read only when the map id changes; blocks, tokens and boss are set up afresh on
// each call. On false the panel has neither blocks nor tokens, though the new record is already in
// use.
bool PanelMonoPolyMap::loadMap(MONOPOLY_MAP_tag& mapRecord, const MonoPolyChar* tokenTemplate) {
    m_record = &mapRecord;
    reset();
    if (mapRecord.MapID != m_loadedMapId) {
        // A layout that fails stays unloaded, so that the next entry of the same board reads it again rather than
        // taking an empty board for a loaded one.
        m_loadedMapId = kNoMap;
        // Cleared along with the children they point to: if the layout fails, the return below
        // comes before bindDisplays could replace them.
        m_SpriteBoss = nullptr;
        m_SpriteBossHit = nullptr;
        removeAllChildren();
        // The file is attached to this panel itself, so the panel's own id is saved here and put
        // back afterwards. Map 7 reads monopoly_map_007.ui.
        const std::string id = getId();
        const std::string file = StringBuilder::strformat("monopoly_map/monopoly_map_%03d.ui", mapRecord.MapID);
        if (!UiParser::getInstance()->attachFromFile(file, this))
            return false;
        setId(id);
        m_loadedMapId = mapRecord.MapID;
        // At this moment the size is that of the whole board, which becomes the scrollable
        // content; only then does setPortal set the panel to its visible window. In the other
        // order the content would be no larger than the window and could not scroll.
        setContentSize(getSize());
        setPortal(m_portalPos, m_portalSize);
    }
    bindDisplays();
    registerBlocks();
    updateMap(mapRecord);
    loadRole(tokenTemplate);
    updateScrollPos(kOwnMonoPolyUser, 0);
    if (m_ProgressBarH)
        m_ProgressBarH->setProgress(mapRecord.bossHp, 0, mapRecord.bossMaxHp);
    if (m_RichLabel)
        m_RichLabel->setText(formatText("#0/#1", mapRecord.bossHp, mapRecord.bossMaxHp));
    // Text and stored value already equal the record's health when updateBoss compares them, so
    // entering a board shows the boss standing by and not being hit.
    m_shownBossHp = mapRecord.bossHp;
    updateBoss();
    return true;
}

void PanelMonoPolyMap::bindDisplays() {
    if (auto* progress = find("m_BtnProgress")) {
        m_RichLabel = progress->find<RichLabel>("m_RichLabel");
        m_ProgressBarH = progress->find<ProgressBarH>("m_ProgressBarH");
    }
    m_SpriteBoss = find<Sprite>("m_SpriteBoss");
    m_SpriteBossHit = find<Sprite>("m_SpriteBossHit");
    if (m_SpriteBossHit) {
        m_SpriteBossHit->setVisible(false);
        m_SpriteBossHit->stop();
        // The hit effect hides itself once it stops, so updateBoss only has to show and start it.
        m_SpriteBossHit->setSpriteState(Sprite::HiddenWhenStopped, true);
    }
    // Drops a stop handler left from a hit that was still playing when the same layout was entered
    // again.
    if (m_SpriteBoss)
        m_SpriteBoss->unregisterEvent(this);
}

void PanelMonoPolyMap::registerBlocks() {
    const MONOPOLY_MAP_tag& map = record();
    for (IWindow* child : getChildren()) {
        auto* block = dynamic_cast<MonoPolyBlock*>(child);
        if (!block)
            continue;
        // A layout may hold more blocks than the record has cells. Such a block is hidden and not
        // entered in the table, so getBlock gives null for its index.
        if (!map.findCell(block->getBlockIndex())) {
            block->setVisible(false);
            continue;
        }
        block->setVisible(true);
        // The layout can be kept from one load to the next, so the old registration goes first,
        // lest one click be reported twice.
        block->unregisterEvent(this);
        block->registerEvent(PanelMonoPolyMapEvent::BLOCK_CLICKED, this, &PanelMonoPolyMap::onBlockClicked);
        block->setColorScale(kWhite);
        // If two blocks carry the same index, the first one stays in the table.
        m_blocks.try_emplace(block->getBlockIndex(), block);
    }
}

// Passed on as the map's own event, so a listener registers with the map and need not know the
// blocks.
void PanelMonoPolyMap::onBlockClicked(PanelMonoPolyMapEvent& event) {
    dispatchEvent(PanelMonoPolyMapEvent::BLOCK_CLICKED, {.blockIndex = event.blockIndex});
}

void PanelMonoPolyMap::updateMap(const MONOPOLY_MAP_tag& mapRecord) {
    for (const auto& [index, block] : m_blocks) {
        if (const auto* cell = mapRecord.findCell(index))
            block->setupUi(cell);
        else
            block->reset();
    }
}

// Draws the cell as the record has it now, so the record must be changed before this is called.
void PanelMonoPolyMap::updateBlock(int64_t /*playerId*/, int32_t cellIndex) {
    if (MonoPolyBlock* block = getBlock(cellIndex))
        block->setupUi(record().findCell(cellIndex));
}

// Makes one token for each listed player by cloning the template; without a template the board
// stays without tokens.
void PanelMonoPolyMap::loadRole(const MonoPolyChar* tokenTemplate) {
    const MONOPOLY_MAP_tag& map = record();
    const MonoPolyConfig& config = *MonoPolyConfig::getInstance();
    for (const RichmanUserInfo& player : map.players) {
        std::unique_ptr<MonoPolyChar> made = tokenTemplate ? tokenTemplate->clone() : nullptr;
        if (!made)
            continue;
        made->setupUi(player);
        made->setCellIndex(player.cellIndex);
        MonoPolyChar* token = nullptr;
        if (MonoPolyBlock* block = getBlock(player.cellIndex)) {
            made->setPosition(block->getPosition());
            made->setVisible(true);
            // Placed directly after its block among the children, until updateCharPiece below
            // brings it to the front.
            token = addChild(std::move(made), getChildIndex(block) + 1);
        } else {
            token = addChild(std::move(made));
        }
        // A player listed twice keeps the first entry's token. The second is taken away: untracked, it would stand on
        // its cell for the rest of the board, never moved, marked or hidden.
        if (!m_chars.try_emplace(player.playerId, token).second) {
            removeChild(token);
            continue;
        }
        // The token looks the way it would have come, from the first preceding cell. Where there
        // is none, both cells passed are the same and it looks towards the next cell instead.
        const std::vector<int32_t> before = config.getPrevBlock(map.MapID, map.planID, player.cellIndex);
        updateCharPiece(token, before.empty() ? player.cellIndex : before.front(), player.cellIndex, true);
    }
    updateChar();
}

void PanelMonoPolyMap::updateChar() {
    standCharsOnCells(true);
}

// Groups the players by cell and hands each token the ids that share its cell. With players 1 and
// 3 on cell 5, both tokens get the list 1, 3. Excluded players are left out, so the others are not
// arranged around them. With showFunded a token is shown only if its player has gold, and excluded
// ones are hidden; without it visibility is left alone, so a token that a move has just shown does
// not vanish.
void PanelMonoPolyMap::standCharsOnCells(bool showFunded) {
    const MONOPOLY_MAP_tag& map = record();
    std::map<int32_t, std::vector<int32_t>> byCell;
    for (const RichmanUserInfo& player : map.players) {
        if (StringUtilEx::find(map.excludedUsers, player.playerId))
            continue;
        byCell[player.cellIndex].push_back(static_cast<int32_t>(player.playerId));
    }
    for (const auto& [cell, ids] : byCell) {
        for (const int32_t id : ids) {
            MonoPolyChar* token = getChar(id);
            if (!token)
                continue;
            if (showFunded) {
                const RichmanUserInfo* player = HandlerActivity::getInstance()->getMonoPolyChar(id);
                token->setVisible(player && player->gold > 0);
            }
            token->updateCharCount(ids, 0);
            bringToFront(token);
        }
    }
    if (!showFunded)
        return;
    for (const int16_t id : map.excludedUsers)
        if (MonoPolyChar* token = getChar(id))
            token->setVisible(false);
}

// Marks one token and unmarks the others; an id without a token clears the mark everywhere.
void PanelMonoPolyMap::updateChar(int64_t playerId) {
    for (const auto& [id, token] : m_chars)
        token->enableSelect(id == playerId);
}

void PanelMonoPolyMap::updateChar(int64_t playerId, const std::string& text, float seconds) {
    MonoPolyChar* token = getChar(playerId);
    if (!token)
        return;
    // The bubbles of one cell stand at one spot, where the newer one and its pawn would hide the older one's text:
    // a token that speaks silences the others on its cell.
    if (!text.empty()) {
        // Compared through cellOf, so a token on cell 0 and one on cell 1 count as neighbours on
        // the same cell.
        const int32_t cell = cellOf(token->getCellIndex());
        for (const auto& [id, other] : m_chars)
            if (other != token && other->isTipShown() && cellOf(other->getCellIndex()) == cell)
                other->setCharTip({}, 0);
    }
    token->setCharTip(text, seconds);
    bringToFront(token);
}

// A token that is no child of this map is ignored.
void PanelMonoPolyMap::bringToFront(MonoPolyChar* token) {
    if (!token || token->getParent() != this)
        return;
    // Taking a child out and adding it again makes it the last one, which is drawn over its
    // siblings.
    addChild(takeChild(token));
    // A token that speaks goes over every other; one that does not stays below those whose bubble is up, so that no
    // pawn that steps, jumps or is stood on its cell while a bubble shows is drawn over its text.
    if (token->isTipShown())
        return;
    for (const auto& [id, speaker] : m_chars)
        if (speaker->isTipShown() && speaker->getParent() == this)
            addChild(takeChild(speaker));
}

// Compares the record's health with the health last shown and plays the hit only on a drop. With
// the text at 120/500 and the record at 90, the parts give 120, and 90 is less, so the boss is
// hit; an equal or higher value leaves it standing by.
void PanelMonoPolyMap::updateBoss() {
    MONOPOLY_MAP_tag& map = record();
    // The record itself is corrected, so later readers do not meet a negative health either.
    if (map.bossHp < 1)
        map.bossHp = 0;
    // Without a health text, the health shown last.
    int previous = m_shownBossHp;
    if (m_RichLabel) {
        const std::vector<std::string> parts = StringUtil::splitString(m_RichLabel->getText(), "/");
        previous = parts.empty() ? 0 : StringUtil::str2int(parts.front());
    }
    if (m_ProgressBarH)
        m_ProgressBarH->setProgress(map.bossHp, 0, map.bossMaxHp);
    if (m_RichLabel)
        m_RichLabel->setText(formatText("#0/#1", map.bossHp, map.bossMaxHp));
    m_shownBossHp = map.bossHp;
    // Bar, text and stored health are already up to date here, so a layout without boss sprites
    // loses only the animation.
    if (!m_SpriteBoss || !m_SpriteBossHit) {
        logError("SAFE_CAST Failed, %.*s[%d]", QF_SV(bindingSource()), __LINE__);
        return;
    }
    // The handler goes before the stop, so that cutting off a hit that still plays cannot run
    // onSpriteBossStop in the middle of this update.
    m_SpriteBoss->unregisterEvent(this);
    m_SpriteBoss->stop();
    std::string_view name = "mono_drake_standby";
    if (map.bossHp < previous) {
        m_SpriteBoss->registerEvent(SpriteEvent::STOP, this, &PanelMonoPolyMap::onSpriteBossStop);
        name = "mono_drake_gethit";
        m_SpriteBossHit->setVisible(true);
        m_SpriteBossHit->start(kOnce);
    }
    playBossSprite(name);
}

// Leads from the end of a hit back to standing by. The handler is dropped first, so a later stop
// of the standby sprite does not come here again.
void PanelMonoPolyMap::onSpriteBossStop() {
    if (!m_SpriteBoss)
        return;
    m_SpriteBoss->unregisterEvent(this);
    playBossSprite("mono_drake_standby");
}

// Needs m_SpriteBoss to be set, which both callers check. A sprite file that does not load is not
// started.
void PanelMonoPolyMap::playBossSprite(std::string_view name) {
    if (loadSprite(*m_SpriteBoss, monoPolySpriteFile(name)))
        m_SpriteBoss->start(Sprite::kLoopsOfFile);
}

MonoPolyBlock* PanelMonoPolyMap::getBlock(int32_t cellIndex) const {
    const auto found = m_blocks.find(cellIndex);
    return found == m_blocks.end() ? nullptr : found->second;
}

// An unknown cell gives the zero position, so a token or the view sent there goes to the board's
// origin.
Vector3 PanelMonoPolyMap::getBlockPos(int32_t cellIndex) const {
    const MonoPolyBlock* block = getBlock(cellIndex);
    return block ? block->getPosition() : Vector3{};
}

MonoPolyChar* PanelMonoPolyMap::getChar(int64_t playerId) const {
    const auto found = m_chars.find(playerId);
    return found == m_chars.end() ? nullptr : found->second;
}

// Turns a token by comparing the x of two cells. From x 300 to x 200 it gets the angle pi and
// faces left; from 300 to 400 it gets two pi and faces right. Cells straight above each other
// leave its facing as it was.
void PanelMonoPolyMap::updateCharPiece(MonoPolyChar* token, int32_t previous, int32_t cell, bool /*forward*/) {
    if (!token)
        return;
    const MONOPOLY_MAP_tag& map = record();
    const float origin = getBlockPos(previous).x;
    Vector3 goal = getBlockPos(cell);
    // A token that stands still has no direction of its own, so it looks towards the next cell;
    // with no next cell, goal and origin coincide and nothing turns.
    if (previous == cell) {
        const std::vector<int32_t> next = MonoPolyConfig::getInstance()->getNextBlock(map.MapID, map.planID, cell);
        goal = getBlockPos(next.empty() ? cell : next.front());
    }
    if (MonoPolyBlock* block = getBlock(cell)) {
        block->setColorScale(kWhite);
        bringToFront(token);
    }
    if (goal.x == origin)
        return;
    constexpr float kLeft = std::numbers::pi_v<float>;
    constexpr float kRight = 2 * std::numbers::pi_v<float>;
    token->setRotation(0, goal.x < origin ? kLeft : kRight, 0);
}

// Either jumps to the target within this call or walks there cell by cell. The end is reported by
// MOVMENT_END, at once for a jump and from onMoveStopped for a walk.
void PanelMonoPolyMap::moveTo(int64_t playerId, int32_t target, bool forward, bool animated) {
    MonoPolyChar* token = getChar(playerId);
    if (!token) {
        dispatchEvent(PanelMonoPolyMapEvent::MOVMENT_END);
        return;
    }
    const int32_t current = cellOf(token->getCellIndex());
    if (current == target) {
        dispatchEvent(PanelMonoPolyMapEvent::MOVMENT_END);
        return;
    }
    // A request during a walk is dropped and sends no event of its own; the end that follows
    // belongs to the walk already running.
    if (isMoving())
        return;
    bringToFront(token);
    token->setVisible(true);

    MONOPOLY_MAP_tag& map = record();
    if (!animated) {
        // Picture, record and token each hold the place, so all three are set together before the
        // tokens are arranged by the record.
        token->setPosition(getBlockPos(target));
        if (RichmanUserInfo* player = findPlayer(playerId))
            player->cellIndex = static_cast<int16_t>(target);
        token->setCellIndex(target);
        updateCharPiece(token, target, target, forward);
        // The cells left and reached change their count of tokens: stand them all again, or two pawns share a spot.
        standCharsOnCells(false);
        updateScrollPos(playerId, 0);
        dispatchEvent(PanelMonoPolyMapEvent::MOVMENT_END);
        return;
    }

    updateCharPiece(token, current, current, forward);
    updateChar();
    // updateChar hides a token whose player has no gold, but the walker has to be seen, so it is
    // shown again.
    token->setVisible(true);
    updateScrollPos(playerId, 0);
    // The path begins with the starting cell: 4, 5, 6 gives two moves, from 4 to 5 and from 5 to
    // 6.
    const std::vector<int32_t> path =
        MonoPolyConfig::getInstance()->getMovePath(current, target, map.MapID, map.planID, forward);

    auto walk = std::make_unique<ActionSequeue>(nullptr, m_moveActionId);
    const MonoPolyBlock* from = getBlock(current);
    // On a wide block the token may stand beside the block's position, from which the first move
    // starts; this step leads it there so that it does not leap.
    if (from && from->getLayoutMode() == MonoPolyBlock::kLayoutWide)
        walk->addAction(token->MoveOrigin());
    for (size_t step = 1; step < path.size(); ++step) {
        const int32_t previous = path[step - 1];
        const int32_t block = path[step];
        ActionPtr move =
            act::eased(std::make_unique<ActionMoveTo>(token, getBlockPos(previous), getBlockPos(block), kStepSeconds),
                       TWEEN_TYPE::Quartic, EASE_TYPE::Out);
        // The callbacks carry the player's id and not the token, which they look up again, so a
        // token that has gone in the meantime does no harm.
        move->registerEvent(ActionEvent::ACTION_STARTED, this, [this, playerId] { onCharStepStarted(playerId); });
        move->registerEvent(ActionEvent::ACTION_STOPPED, this, [this, playerId, previous, block, forward] {
            onCharStop(playerId, previous, block, forward);
        });
        walk->addAction(std::move(move));
    }
    // With a duration of 0 the view follows the token on every update of the walk.
    walk->registerEvent(ActionEvent::ACTION_UPDATE, this, [this, playerId] { updateScrollPos(playerId, 0); });
    walk->registerEvent(ActionEvent::ACTION_STOPPED, this, [this, playerId] { onMoveStopped(playerId); });
    ActionMgr::getInstance()->runAction(std::move(walk));
}

RichmanUserInfo* PanelMonoPolyMap::findPlayer(int64_t playerId) const {
    auto& players = record().players;
    const auto found = std::ranges::find(players, playerId, &RichmanUserInfo::playerId);
    return found == players.end() ? nullptr : &*found;
}

void PanelMonoPolyMap::onCharStepStarted(int64_t playerId) {
    bringToFront(getChar(playerId));
}

// The record is brought up to date at each cell and not just at the target, so a walk that is cut
// short leaves the player on the last cell reached.
void PanelMonoPolyMap::onCharStop(int64_t playerId, int32_t previous, int32_t block, bool forward) {
    MonoPolyChar* token = getChar(playerId);
    if (!token)
        return;
    if (RichmanUserInfo* player = findPlayer(playerId))
        player->cellIndex = static_cast<int16_t>(block);
    updateCharPiece(token, previous, block, forward);
    token->setCellIndex(block);
    // Sent after record and token hold the new cell, so a listener that reads either finds the
    // token there.
    dispatchEvent(PanelMonoPolyMapEvent::MOVMENT_STEP, {.blockIndex = block});
}

// The tokens are arranged before the end is reported, so whatever a listener starts next finds
// them in place.
void PanelMonoPolyMap::onMoveStopped(int64_t playerId) {
    // As after a jump: the walker and those it joins or leaves stand at their places on their cells again.
    standCharsOnCells(false);
    dispatchEvent(PanelMonoPolyMapEvent::MOVMENT_END);
    updateScrollPos(playerId, 0);
}

// Without a token the view stays where it is.
void PanelMonoPolyMap::updateScrollPos(int64_t playerId, float duration) {
    if (const MonoPolyChar* token = getChar(playerId))
        scrollTo(token->getPosition(), duration);
}

void PanelMonoPolyMap::updateScrollPosByBlock(int32_t cellIndex, float duration) {
    scrollTo(getBlockPos(cellIndex), duration);
}

void PanelMonoPolyMap::scrollTo(const Vector3& position, float duration) {
    const Vector3& view = getSize();
    const Vector3& content = getContentSize();
    // Puts the point in the middle of the view but keeps the view on the board. With a view of 800
    // and a content of 2000, a point at 300 gives 0, one at 1000 gives 600 and one at 1900 gives
    // 1200 instead of 1500.
    const auto centre = [](float at, float viewSize, float contentSize) {
        return std::min(std::max(at - viewSize / 2, 0.0f), contentSize - viewSize);
    };
    const float x = centre(position.x, view.x, content.x);
    const float y = centre(position.y, view.y, content.y);
    if (duration <= 0) {
        // A tween would wait for the next update, and the view must be there before this frame is drawn.
        setScrollPosition(x, y, getScrollPosition().z);
        return;
    }
    const Vector3& scroll = getScrollPosition();
    tweenScrollPosX(scroll.x, x, duration);
    tweenScrollPosY(scroll.y, y, duration);
}

// Blocks outside the list are disabled, so an empty list disables the whole board.
void PanelMonoPolyMap::enableSelect(const std::vector<int32_t>& cells, int32_t cellType) {
    for (const auto& [index, block] : m_blocks)
        block->enable(StringUtilEx::find(cells, index), cellType);
}

// Shows the event's text first, if it has one to tell, and its effect after a delay; otherwise the
// effect comes at once. Only the pointer is kept, so the event must stay alive until onCountDown
// has run.
void PanelMonoPolyMap::playEventEffect(const RICHMAN_ACTION_EVENT* event) {
    m_curEvent = event;
    if (!event || !getChar(event->ownerUser)) {
        dispatchEvent(PanelMonoPolyMapEvent::EVENT_STOP);
        return;
    }
    UiSystem& ui = *UiSystem::getInstance();
    // A count-down left from an earlier event would fire too soon and use the new event, so it is
    // cancelled.
    ui.unscheduleUpdate(this, &PanelMonoPolyMap::onCountDown);
    const bool speaks = event->action != kSilentFight && event->action != MonoPolyEvent::kFightReplay;
    if (!event->fightData.empty() && speaks) {
        updateChar(event->ownerUser, event->fightData, kTipSeconds);
        ui.scheduleUpdate(kEffectDelaySeconds, this, &PanelMonoPolyMap::onCountDown, kOnce);
        return;
    }
    onCountDown();
}

// Clears the cell so that no token covers the effect about to play there. Ids without a token are
// skipped, and cell 0 counts as the first cell.
void PanelMonoPolyMap::hideCharsOn(int32_t cell) {
    for (int64_t id = kOwnMonoPolyUser; id <= MonoPolyConfig::kLastPlayer; ++id)
        if (MonoPolyChar* token = getChar(id); token && cellOf(token->getCellIndex()) == cell)
            token->setVisible(false);
}

// Runs either from the timer or directly from playEventEffect. The owner is looked up again,
// because the tokens may have been replaced during the delay.
void PanelMonoPolyMap::onCountDown() {
    UiSystem::getInstance()->unscheduleUpdate(this, &PanelMonoPolyMap::onCountDown);
    const RICHMAN_ACTION_EVENT* event = m_curEvent;
    MonoPolyChar* owner = event ? getChar(event->ownerUser) : nullptr;
    if (!owner) {
        dispatchEvent(PanelMonoPolyMapEvent::EVENT_STOP);
        return;
    }
    // The effect always plays on the owner's token, while the view may go to another player's.
    const auto playOnToken = [&](const EventEffect& effect, int64_t scrollTo) {
        updateScrollPos(scrollTo, 0);
        owner->playAnimation(monoPolySpriteFile(effect.sprite));
        SoundMgr::getInstance()->playEffect(effect.sound);
    };
    const auto playOnCell = [&](const EventEffect& effect, int32_t cell, bool scroll) {
        hideCharsOn(cell);
        MonoPolyBlock* block = getBlock(cell);
        if (block) {
            if (scroll)
                updateScrollPosByBlock(cell, 0);
            block->playEffect(monoPolySpriteFile(effect.sprite));
        }
        SoundMgr::getInstance()->playEffect(effect.sound);
        // Without a block no effect runs whose end could be awaited, so the event ends here; the
        // sound has been played all the same.
        if (!block)
            dispatchEvent(PanelMonoPolyMapEvent::EVENT_STOP);
    };

    switch (event->action) {
    case MonoPolyEvent::kPrison: {
        const int32_t at = cellOf(owner->getCellIndex());
        // No effect if the owner already stands on the cell named by userCellIndex, or on the one
        // in num while a target user is given. An owner on cell 0 is taken as on cell 1, so a
        // userCellIndex of 1 ends the event at once.
        if ((event->num == at && event->targetUser > 0) || event->userCellIndex == at)
            break;
        const EventEffect& effect = *effectOf(kTokenEffects, event->action);
        // A target user of 0 means that none is given, so the view goes to the owner.
        playOnToken(effect, event->targetUser == 0 ? event->ownerUser : event->targetUser);
        return;
    }
    case MonoPolyEvent::kPlotOccupied:
        playOnCell(*effectOf(kCellEffects, event->action), event->userCellIndex, true);
        return;
    case MonoPolyEvent::kHouseRaised: playOnCell(*effectOf(kCellEffects, event->action), event->param1, false); return;
    case MonoPolyEvent::kHouseLost:
        // A house lost through rent or robbery gets no effect of its own here; the event ends at
        // once.
        if (event->param1 == MonoPolyEvent::kRent || event->param1 == MonoPolyEvent::kRobbery)
            break;
        playOnCell(*effectOf(kCellEffects, event->action), event->num, false);
        return;
    default:
        if (const EventEffect* effect = effectOf(kTokenEffects, event->action)) {
            playOnToken(*effect, event->ownerUser);
            return;
        }
        break;
    }
    // Reached by the cases that show nothing, so that the caller is not left waiting.
    dispatchEvent(PanelMonoPolyMapEvent::EVENT_STOP);
}

// This and the three handlers below refuse touches during a walk, as the view then follows the
// token and dragging would pull against it.
bool PanelMonoPolyMap::onPreTouchBegin(const Vector3& point) {
    return !isMoving() && ScrollContainer::onPreTouchBegin(point);
}

bool PanelMonoPolyMap::onPreTouchMove(const Vector3& point) {
    return !isMoving() && ScrollContainer::onPreTouchMove(point);
}

bool PanelMonoPolyMap::onPreTouchEnd(const Vector3& point) {
    return !isMoving() && ScrollContainer::onPreTouchEnd(point);
}

bool PanelMonoPolyMap::onPreTouchCancelled(const Vector3& point) {
    return !isMoving() && ScrollContainer::onPreTouchCancelled(point);
}

} // namespace qf
