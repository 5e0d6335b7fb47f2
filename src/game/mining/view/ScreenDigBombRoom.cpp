/*
 * Shows one dig room and turns the player's clicks into bids, box openings and trap searches sent
 * through the shared handler. The handler's events all land in updateScreen, which copies the room
 * record into m_room and branches on the exit code; updateValue, onAwardUpdate and
 * onRankListUpdate then redraw labels, boxes and players. Box effects run one at a time: while
 * m_effectPlaying is set, refreshes inside the room are put off, and onSpriteEnd takes them up
 * again. setupUi supplies the tier that names, pictures and effects depend on, and starts the
 * layer tracking afresh. A one-second ticker keeps the countdowns and button states current.
 */
#include "game/mining/view/ScreenDigBombRoom.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "base/math/UiMath.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/PictureLoading.h"
#include "game/common/view/ScreenMgr.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/mining/view/DigBombCompetitionItem.h"
#include "game/mining/view/MiningViews.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/animation/SpriteMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/CoordinateUtil.h"
#include "loader/TextureProviderMgr.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <cstdio>

namespace qf {
namespace {

using DigEvent = HandlerDigBombEvent;

// Indexed by EFFECT_TYPE, so the order must follow that enum. The placeholder takes the tier's two
// digits.
constexpr std::array<std::string_view, 3> kEffectPatterns{"trap#0", "broken#0", "open#0"};
// Indexed by the tier counted from 0, so tier 0 reads the key that ends in 1.
constexpr std::array<std::string_view, 3> kRoomNames{"DIG_BOMB_MAIN_ROOM_1", "DIG_BOMB_MAIN_ROOM_2",
                                                     "DIG_BOMB_MAIN_ROOM_3"};
constexpr const char* kSpriteTextures = "sprite_texture";
/// No piece: the box's picture is cleared while its effect plays.
constexpr const char* kNoPiece = "null";
constexpr int32_t kNoticeSeconds = 5;
/// In its last second the opening phase keeps the queue of boxes closed.
constexpr int64_t kOpeningEndSeconds = 1;

HandlerDigBomb& digs() {
    return *HandlerDigBomb::getInstance();
}

/// The tier as two digits from 1: 01, 02, 03.
std::string tierDigits(int tier) {
    std::array<char, 8> digits{};
    std::snprintf(digits.data(), digits.size(), "%02d", tier + 1);
    return digits.data();
}

bool isListed(const std::vector<int32_t>& list, int32_t value) {
    return std::ranges::find(list, value) != list.end();
}

/// What an effect's end refreshes the room with, as if the handler had told it of the player.
HandlerDigBombEvent refreshEvent() {
    // The event does not carry the open-box name, so updateScreen leaves m_selectedBox as it is
    // and only redraws.
    HandlerDigBombEvent event;
    event.setOrigin(DigEvent::DIG_BONM_INFO, kNoDispatcher);
    return event;
}

// Seconds to compare with the room's deadline. A server time of 0 counts as not known yet, and the
// local clock stands in for it.
int64_t serverNow() {
    const int64_t server = HandlerHeartbeat::getInstance()->getServerTime();
    return server != 0 ? server : TimeUtil::getNowTimeStamp();
}

} // namespace

bool PanelDigBombRoom::postAttachedFromXml() {
    bindButton("m_BtnReturn", &PanelDigBombRoom::onBtnBackClick);
    bindButton("m_BtnOpenLive", [] { MsgBoxHelp::show(MsgBoxHelp::HELP_MODE::DigBombRoom); });
    m_PanelCallCost = bind("m_PanelCallCost");
    m_players.bind(*this, "m_PanelCallCost/m_List/m_PanelDigBombCompetitionItem");
    m_RLTrapCount = bind<RichLabel>("m_Picture4/m_RLTrapCount");
    m_RLProgress = bind<RichLabel>("m_RLProgress");
    m_RLCardCount = bind<RichLabel>("m_PanelCallCost/m_RLCardCount");
    // Both buttons run the same handler, and updateValue shows them together, just while the
    // handler reports hosting.
    m_ButtonCover = bindButton("m_ButtonCover", &PanelDigBombRoom::onBtnHostingClick);
    m_ButtonHosting = bindButton("m_ButtonHosting", &PanelDigBombRoom::onBtnHostingClick);
    bind<RichLabel>("m_ButtonHosting/m_RLHosting");
    m_BtnSearch = bindButton("m_Panel/m_BtnSearch", &PanelDigBombRoom::onBtnSearchClick);
    m_BtnAuction = bindButton("m_PanelCallCost/m_BtnAuction", &PanelDigBombRoom::onBtnAuctionClick);
    m_RLTrapSeeCount = bind<RichLabel>("m_Panel/m_RLTrapSeeCount");
    m_SelectAll = bind<ToggleButton>("m_PanelCallCost/m_SelectAll");
    m_LblDigScore = bind<RichLabel>("m_PicDigScore/m_LblDigScore");
    m_RLCostCash = bind<RichLabel>("m_PanelCallCost/m_BtnAuction/m_RLCostCash");
    m_RLPrices = bind<RichLabel>("m_PanelCallCost/m_BtnAuction/m_RLPrices");
    m_RLOpenCD = bind<RichLabel>("m_RLOpenCD");
    m_PicDigScore = bind<Picture>("m_PicDigScore");
    m_Picture4 = bind<Picture>("m_Picture4");
    // playAnimation and stopAnimation add the box index to this base, so box 3 pulses under base +
    // 3. The loop below draws one further id per box to keep that range from being handed out
    // elsewhere.
    m_actionIdBase = ActionMgr::genId();
    for (int32_t i = 0; i < kBoxes; ++i) {
        Box& box = m_boxes[static_cast<size_t>(i)];
        box.button = bind<Button>(formatText("m_Panel/m_BtnComon#0", i));
        box.button->setTag(i);
        m_handlerEvents.listen(*box.button, ButtonEvent::BUTTON_CLICKED, [this, i] { onBtnOpenBoxClick(i); });
        // Each box pulses under an id of its own.
        ActionMgr::genId();
        box.icon = box.button->bind<Picture>("m_PicIcon");
        box.trap = box.icon->bind<Picture>("m_PicTrap");
        // The enum's value is both the suffix of the sprite's window name and its slot in effects,
        // so the layout's names and the enum have to agree.
        for (const EFFECT_TYPE type : {EFFECT_TRAP, EFFECT_BROKEN, EFFECT_OPEN}) {
            Sprite* sprite = box.icon->bind<Sprite>(formatText("m_Sprite#0", static_cast<int32_t>(type)));
            sprite->setVisible(false);
            // The end of a sprite is what drives the room on: onSpriteEnd clears the playing flag
            // and then refreshes or leaves, depending on the type bound here.
            m_handlerEvents.listen(*sprite, SpriteEvent::STOP, [this, type, sprite] { onSpriteEnd(type, sprite); });
            box.effects[static_cast<size_t>(type)] = sprite;
        }
    }
    m_RLCD = bind<RichLabel>("m_PanelCallCost/m_RLCD");
    m_ButtonCover->setVisible(false);
    m_RLOpenCD->setVisible(false);
    m_RLCD->setVisible(false);
    m_PanelLoading = bind("m_PanelLoading");
    m_PicLoading = bind<PictureLoading>("m_PanelLoading/m_PicLoading");
    bind<RichLabel>("m_PanelLoading/m_PicLoading/m_LblDesc");
    m_PanelLoading->setVisible(false);
    // Five different events share one handler because updateScreen reads the state from the
    // handler object; only the open-box event has its value used.
    for (const auto& name :
         {DigEvent::DIG_BONM_ROOM_INFO, DigEvent::DIG_BONM_ROOM_BID, DigEvent::DIG_BONM_ROOM_SEE_TRAP,
          DigEvent::DIG_BONM_ROOM_OPEN_BOX, DigEvent::DIG_BONM_ROOM_EXIT})
        m_handlerEvents.listen(digs(), name, &PanelDigBombRoom::updateScreen);
    // Comes last, as it goes through the buttons, icons, traps and sprites of all six boxes, which
    // must be bound by now.
    reset();
    return true;
}

void PanelDigBombRoom::onPreEnterScreen() {
    reset();
    // The entry is heard a frame after the push, and the boxes that setupUi marked as it pushed (the traps
    // revealed, the boxes opened in a room entered again mid-opening) were just given their start look.
    onAwardUpdate();
    showLoding(false);
    m_ticker = everySecond({this, &PanelDigBombRoom::onTimerCD});
    onRankListUpdate();
    // The ticker works by the second, so this first call fills in the countdown at once.
    onTimerCD();
}

// Gives back what the entry and the effects took: the ticker, the hold on the queue and the open
// questions. The ticker goes first, since its tick could take a new hold in the last second of the
// opening.
void PanelDigBombRoom::onPostExitScreen() {
    m_ticker.release();
    m_queueHold.release();
    closeOwnQuestion();
    // Whoever asked it, a question that stands as the room is left has had its moment.
    if (MsgBoxCommon* question = MsgBoxCommon::findInstance(); question && question->isShowing())
        question->closeModal();
    if (MsgBoxHelp* help = MsgBoxHelp::findInstance(); help && help->isShowing())
        help->closeModal();
}

void PanelDigBombRoom::closeOwnQuestion() {
    closeQuestionAskedBy(getDispatcherId());
    // The payment that a bid asks about is the trade's question, asked for this room.
    if (m_asksToPay)
        closeQuestionAskedBy(HandlerTrade::getInstance()->getDispatcherId());
    m_asksToPay = false;
}

void PanelDigBombRoom::holdBoxQueue() {
    // A room's answer can land once the player has gone on elsewhere: nothing of the room would then open the queue.
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // onTimerCD and playerEffect may both ask for the hold, the timer repeatedly. With one already
    // held the call does nothing, so a single release always frees the queue.
    if (m_queueHold || screens.getCurScreenId() != ScreenId::DigBombRoom)
        return;
    m_queueHold = MsgboxMgr::getInstance()->holdClosed();
    m_queueHoldEnds = screens.watchLeavingTop(ScreenId::DigBombRoom, {this, [this] { m_queueHold.release(); }});
}

// The tier is stored first, because updateValue can reset the boxes and their closed picture is
// chosen by tier. A last layer of 0 makes the room's layer count as new but not as a later one, so
// the boxes are reset at once without first playing an opening.
void PanelDigBombRoom::setupUi(int tier) {
    m_tier = tier;
    m_lastLayer = 0;
    updateValue();
    onAwardUpdate();
    onRankListUpdate();
}

// Puts the six boxes back to closed and drops the pick, the bid amount and the mask flag. The
// tier, the room record and the last layer stay, so a refresh can follow directly. The loading
// panel is not touched, which is why updateScreen hides it itself when the wait is over.
void PanelDigBombRoom::reset() {
    m_selectedBox = -1;
    m_bidAmount = 0;
    m_waitingMask = false;
    m_effectPlaying = false;
    for (Box& box : m_boxes) {
        box.button->setVisible(true);
        box.trap->setVisible(false);
        box.icon->setPieceInfo(getBoxBgStyle());
        for (Sprite* sprite : box.effects)
            sprite->setVisible(false);
    }
    m_queueHold.release();
}

// A tier outside the three names gives an empty string instead of reading past the array.
std::string PanelDigBombRoom::getRoomName() const {
    return m_tier >= 0 && static_cast<size_t>(m_tier) < kRoomNames.size() ? tr(kRoomNames[static_cast<size_t>(m_tier)])
                                                                          : std::string();
}

// Tier 0 gives "01_off", tier 2 gives "03_off".
std::string PanelDigBombRoom::getBoxBgStyle() const {
    return tierDigits(m_tier) + "_off";
}

std::string PanelDigBombRoom::getBoxSpriteSrc(EFFECT_TYPE type, int tier) const {
    if (type < EFFECT_TRAP || type > EFFECT_OPEN)
        return {};
    // For example, EFFECT_BROKEN with tier 2 fills "broken#0" to "broken03", which is then looked
    // up as a sprite path.
    const std::string name = formatText(kEffectPatterns[static_cast<size_t>(type)], tierDigits(tier));
    return SpriteMgr::getInstance()->getSpritePath(name);
}

void PanelDigBombRoom::updateValue() {
    m_room = digs().m_msgRoomInfo;
    if (m_lastLayer != m_room.layer) {
        // The box picked on the layer before opens first, or its mask is lifted, and the refresh follows. A player who
        // had no box there (none picked, none hosted) sees the new layer at once, with all its boxes.
        const bool laterLayer = m_lastLayer > 0 && m_lastLayer < m_room.layer;
        // Stored before the early return below, so that the next call for the same layer skips
        // this block and redraws. Going from layer 2 to 3 with a box picked, the first call only
        // starts the opening effect, and the refresh after it fills in layer 3.
        m_lastLayer = m_room.layer;
        if (laterLayer && (m_selectedBox >= 0 || m_waitingMask)) {
            // An opening that cannot start would leave the layer before on show, with no end to refresh it; the
            // lifting of the waiting mask resets the boxes itself.
            if (playerEffect(EFFECT_OPEN, m_selectedBox) || m_waitingMask)
                return;
        }
        reset();
    }
    m_lastLayer = m_room.layer;
    m_RLProgress->setText(trMarkup("DIG_BOMB_ROOM_PROGRESS_#0_#1_#2", getRoomName(), m_room.layer, m_room.layerCount));
    const int32_t traps = digs().getSeeSurplusTrapCount();
    m_RLTrapCount->setText(trMarkup("DIG_BOMB_ROOM_SEE_TRAP_COUNT_#0", traps));
    m_Picture4->setTip(trMarkup("DIG_BOMB_ROOM_SEE_TRAP_COUNT_TIP_#0", traps));
    m_RLCardCount->setInt(m_room.topBid);
    m_RLTrapSeeCount->setText(trMarkup("DIG_BOMB_ROOM_SEE_TRAP_HAVE_COUNT_#0", m_room.seeTrapLeft));
    const bool hasBid = m_room.topBid != 0;
    // Before the first bid the button shows the base price, afterwards only the step to add. With
    // base 100 and step 10 it shows 100, then 10.
    m_RLCostCash->setInt(hasBid ? m_room.priceStep : m_room.basePrice);
    m_RLPrices->setText(tr(hasBid ? "DIG_BOMB_ROOM_AUCTION_COST_ADD" : "DIG_BOMB_ROOM_AUCTION"));
    m_BtnAuction->setEnabled(true);
    m_PanelCallCost->setGrayed(false);
    const int32_t state = digs().m_msgRoomInfo.state;
    if (state == HandlerDigBomb::Opening) {
        // Once the player has clicked a box to open, the pulse must not start again on the later
        // refreshes of the same opening phase.
        if (!m_boxAnimationStopped)
            playBoxAnimation(true);
        m_PanelCallCost->setGrayed(true);
        m_BtnAuction->setEnabled(false);
        m_BtnSearch->setEnabled(m_room.seeTrapLeft > 0 && digs().getSurplusTrapCount() > 0);
    } else if (state == HandlerDigBomb::Bidding) {
        // Bidding comes before the next opening, so the boxes may pulse again there.
        m_boxAnimationStopped = false;
        m_PanelCallCost->setGrayed(false);
        m_BtnSearch->setEnabled(false);
        m_BtnAuction->setEnabled(digs().isMyLive());
    }
    m_LblDigScore->setInt(digs().m_nMyScore);
    m_PicDigScore->setTip(trMarkup("DIG_BOMB_MAIN_ROOM_JIFEN_#0", digs().m_nMyScore));
    m_ButtonHosting->setVisible(digs().getIsHosting());
    m_ButtonCover->setVisible(digs().getIsHosting());
}

// Shows the traps found and plays the broken effect for opened boxes, one per pass. With boxes 0
// and 3 listed, box 0 starts and box 3 is turned down because an effect plays. When box 0 ends,
// onSpriteBroken refreshes the room, box 0 is hidden by then and is passed over, and box 3 gets
// its turn.
void PanelDigBombRoom::onAwardUpdate() {
    for (int32_t i = 0; i < kBoxes; ++i) {
        const Box& box = m_boxes[static_cast<size_t>(i)];
        if (isListed(m_room.seenTraps, i))
            box.trap->setVisible(true);
        // The box that the player asked to open, or that the server opened for the player, plays its own effect,
        // whether the room's record lists it before its result arrives or after.
        const int32_t oper = digs().getUserOpert();
        const bool isOwnOpened =
            i == m_selectedBox && (oper == HandlerDigBomb::OwnOpen || oper == HandlerDigBomb::Hosted);
        if (isListed(m_room.openedBoxes, i) && !isOwnOpened)
            playerEffect(EFFECT_BROKEN, i);
    }
}

void PanelDigBombRoom::onRankListUpdate() {
    const std::vector<BOMB_USER_IFNO>& members = digs().m_msgRoomInfo.members;
    // The rows are fitted to the member count before they are indexed. The flag passed to each row
    // is true for the last one only.
    m_players.fit(members.size());
    for (size_t i = 0; i < members.size(); ++i)
        m_players[i].setupUi(members[i], i + 1 == members.size());
}

void PanelDigBombRoom::updateScreen(const HandlerDigBombEvent& event) {
    if (event.is(DigEvent::DIG_BONM_ROOM_OPEN_BOX))
        m_selectedBox = event.m_nValue;
    // Copied even when an effect makes the refresh below return early, so that onSpriteOpen sees
    // the current phase when the effect ends.
    m_room = digs().m_msgRoomInfo;
    const bool onRoomScreen = ScreenMgr::getInstance()->getCurScreenId() == ScreenId::DigBombRoom;
    switch (digs().m_nExitCode) {
    case HandlerDigBomb::InRoom: {
        // A redraw now would disturb the boxes under the running effect. Its end calls
        // updateScreen again, except where the player leaves or the waiting mask goes up.
        if (m_effectPlaying)
            return;
        updateValue();
        onAwardUpdate();
        onRankListUpdate();
        const bool isOpening = m_room.state == HandlerDigBomb::Opening;
        if (isOpening && digs().m_bOpenBox && digs().getUserOpert() == HandlerDigBomb::OwnOpen)
            playerEffect(EFFECT_OPEN, m_selectedBox);
        // The pulse goes on only while the phase is opening and no box has been opened; in every
        // other case it is stopped.
        if (!(isOpening && !digs().m_bOpenBox))
            playBoxAnimation(false);
        // The phase that the mask waited for is over. If the layer changed too, the first
        // updateValue returned early because of the mask, so the whole refresh is run again after
        // the reset, this time with the layer already noted.
        if (!isOpening && m_waitingMask) {
            m_waitingMask = false;
            showLoding(false);
            reset();
            updateValue();
            onAwardUpdate();
            onRankListUpdate();
        }
        return;
    }
    case HandlerDigBomb::ExitCode::Trapped:
        // While another effect plays, its end refreshes the room, which tries the trap's again.
        playerEffect(EFFECT_TRAP, m_selectedBox);
        // No effect is running, so none will end and call onSpriteTrap. Without this direct call
        // the player would stay in a room that is over.
        if (!m_effectPlaying)
            onSpriteTrap();
        return;
    case HandlerDigBomb::ExitCode::Finished:
    case HandlerDigBomb::ExitCode::Left:
        // After the player confirms leaving, the screen is popped before the server's answer
        // arrives. This check keeps the answer from popping whatever screen is shown by then.
        if (!onRoomScreen)
            return;
        if (digs().m_nExitCode == HandlerDigBomb::ExitCode::Finished)
            timedNotice("DIG_BOMB_ROOM_EXIT_FINISH");
        ScreenMgr::getInstance()->popScreen();
        return;
    default: return;
    }
}

void PanelDigBombRoom::onTimerCD() {
    m_RLCD->setVisible(false);
    m_RLOpenCD->setVisible(false);
    // Never below 0: with a deadline of 1000 and a clock at 1003 the countdown shows 0.
    const int64_t left = std::max<int64_t>(saturatingSub(m_room.deadline, serverNow()), 0);
    const int32_t state = digs().m_msgRoomInfo.state;
    if (state == HandlerDigBomb::Bidding) {
        m_RLCD->setText(tr("DIG_BOMB_WAITING_DID_CD_#0", left));
        m_RLCD->setVisible(true);
        // These button states repeat those of updateValue for the same phase, here and in the
        // opening branch, so a change to one place needs the same change in the other.
        m_PanelCallCost->setGrayed(false);
        m_BtnSearch->setEnabled(false);
        m_BtnAuction->setEnabled(digs().isMyLive());
    } else if (state == HandlerDigBomb::Opening) {
        m_RLOpenCD->setText(tr("DIG_BOMB_OPEN_BOX_CD_#0", left));
        m_RLOpenCD->setVisible(true);
        if (left <= kOpeningEndSeconds)
            holdBoxQueue();
        m_PanelCallCost->setGrayed(true);
        m_BtnAuction->setEnabled(false);
        m_BtnSearch->setEnabled(m_room.seeTrapLeft > 0 && digs().getSurplusTrapCount() > 0);
    }
}

void PanelDigBombRoom::showLoding(bool show) {
    m_PanelLoading->setVisible(show);
    if (show)
        m_PicLoading->start(0);
    else
        m_PicLoading->stop();
}

bool PanelDigBombRoom::playerEffect(EFFECT_TYPE type, int box) {
    if (box < 0 || box >= kBoxes || m_effectPlaying)
        return false;
    Box& target = m_boxes[static_cast<size_t>(box)];
    // onSpriteEnd hides the button of a box whose effect has ended, so a box plays no second
    // effect until reset shows it again.
    if (!target.button->isVisible())
        return false;
    Sprite* sprite = target.effects[static_cast<size_t>(type)];
    const std::string path = getBoxSpriteSrc(type, m_tier);
    target.icon->setPieceInfo(kNoPiece);
    // These exits return true but leave m_effectPlaying false, and no STOP event is to be
    // expected. updateScreen checks the flag after a trap for this reason.
    if (sprite->isPlaying() || sprite->isVisible() ||
        !sprite->setSpriteData(path, TextureProviderMgr::getTextureProviderBySpriteDataFile(path, kSpriteTextures)))
        return true;
    m_effectPlaying = true;
    holdBoxQueue();
    sprite->setVisible(true);
    sprite->stop();
    sprite->setFrameIndex(0, 0);
    sprite->start(1);
    return true;
}

void PanelDigBombRoom::playAnimation(int box) {
    if (box < 0 || box >= kBoxes)
        return;
    const Box& target = m_boxes[static_cast<size_t>(box)];
    const ActionId id = m_actionIdBase + static_cast<ActionId>(box);
    // The old pulse is removed before a new one runs under the same id, and colour, scale and
    // position go back to rest, because the pulse may have been cut off midway. A window without
    // an action just stays at rest.
    ActionMgr::getInstance()->removeActionById(id);
    ActionPtr pulse = ActionParser::getInstance()->loadFromWindow(target.icon);
    target.icon->setColorScale(UiMath::VEC4_ONE);
    target.icon->setScale(UiMath::VEC3_ONE);
    CoordinateUtil::centerToTarget(target.icon, target.button);
    if (pulse)
        act::run(std::move(pulse), id);
}

void PanelDigBombRoom::stopAnimation() {
    for (int32_t i = 0; i < kBoxes; ++i) {
        const Box& box = m_boxes[static_cast<size_t>(i)];
        ActionMgr::getInstance()->removeActionById(m_actionIdBase + static_cast<ActionId>(i));
        box.icon->setScale(UiMath::VEC3_ONE);
        box.icon->setColorScale(UiMath::VEC4_ONE);
        CoordinateUtil::centerToTarget(box.icon, box.button);
    }
}

void PanelDigBombRoom::playBoxAnimation(bool play) {
    if (!play)
        return stopAnimation();
    for (int32_t i = 0; i < kBoxes; ++i)
        playAnimation(i);
}

bool PanelDigBombRoom::onKeyPressed(KEY_CODE key) {
    if (key != KEY_CODE::Back)
        return false;
    onBtnBackClick();
    return true;
}

void PanelDigBombRoom::onBtnBackClick() {
    // The player is no longer in the room, so there is nothing to ask and no exit to request.
    if (digs().m_nExitCode != HandlerDigBomb::InRoom) {
        ScreenMgr::getInstance()->popScreen();
        return;
    }
    const bool isOpening = digs().m_msgRoomInfo.state == HandlerDigBomb::Opening;
    confirm(tr(isOpening ? "DIG_BOMB_ROOM_OPEN_BOX_RETURN" : "DIG_BOMB_ROOM_RETURN"),
            {this, &PanelDigBombRoom::onDigBombRoomReturnCallback});
}

void PanelDigBombRoom::onDigBombRoomReturnCallback() {
    digs().requestBombRoomExitReq();
    ScreenMgr::getInstance()->popScreen();
}

std::string PanelDigBombRoom::bidHint() const {
    const int32_t toPay = digs().getBidGapCast(m_bidAmount);
    return m_room.topBid == 0 ? trMarkup("DIG_BOMB_ROOM_CALL_COST_CAST_HINT_#0", toPay)
                              : trMarkup("DIG_BOMB_ROOM_CALL_COST_All_HINT_#0_#1", toPay, m_bidAmount);
}

void PanelDigBombRoom::onBtnAuctionClick() {
    m_room = digs().m_msgRoomInfo;
    // The first bid is the base price, a later one the top bid plus one step: with a top bid of
    // 110 and a step of 10 it is 120. The amount is kept in m_bidAmount, since the question and
    // the payment are answered later.
    m_bidAmount = m_room.topBid == 0 ? m_room.basePrice : m_room.topBid + m_room.priceStep;
    const std::string hint = bidHint();
    // Unticked, the bid goes straight to the payment. Ticked, the room asks first, and Yes leads
    // to the same checkBidMoney.
    if (!m_SelectAll->isChecked())
        return checkBidMoney(hint);
    MsgBoxCommon* box = MsgBoxCommon::getInstance();
    box->ask({.message = hint, .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close},
             {this, [this](const MsgBoxEvent& answer) {
                  if (answer.button == MsgBoxEvent::Yes)
                      onCommitBuySeepUpCount();
              }});
    // The hint fills the first placeholder, and the second is replaced by a literal "#0", which
    // leaves one placeholder in the text for the countdown to the deadline.
    box->setCDTime(formatText(tr("DIG_BOMB_ROOM_TIMER_#0_#1"), hint, "#0"), m_room.deadline);
}

void PanelDigBombRoom::onCommitBuySeepUpCount() {
    checkBidMoney(bidHint());
}

void PanelDigBombRoom::checkBidMoney(const std::string& hint) {
    pay(money_type::Cash, digs().getBidGapCast(m_bidAmount), {this, &PanelDigBombRoom::sendBid}, {.question = hint});
    // Read after pay, which may have put up the trade's question. closeOwnQuestion uses the flag
    // to close that question with the room, and to leave the trade's other questions alone.
    const MsgBoxCommon* question = MsgBoxCommon::findInstance();
    m_asksToPay = question && question->isAskedBy(HandlerTrade::getInstance()->getDispatcherId());
}

void PanelDigBombRoom::sendBid() {
    // Compared again because m_room may have been refreshed while the question stood. A bid of 120
    // fails once the top bid is 120 or more, and so does an amount that reset has put back to 0
    // when the layer changed.
    if (m_bidAmount > m_room.topBid)
        return digs().requestBombBidReq(m_bidAmount);
    noticeText(tr("DIG_BOMB_ROOM_CALL_COST_FAIL"), {.slideIn = false});
}

void PanelDigBombRoom::onBtnOpenBoxClick(int box) {
    if (digs().getOpenBoxState() != HandlerDigBomb::MayOpen)
        return;
    m_selectedBox = box;
    digs().requestBombOpenBoxReq(m_selectedBox);
    // Set before any answer arrives, so that a refresh in between does not start the pulse again.
    m_boxAnimationStopped = true;
    playBoxAnimation(false);
}

void PanelDigBombRoom::onBtnSearchClick() {
    // The box state tells its refusal itself; with no hidden trap left the server answers the request.
    if (digs().getOpenBoxState() != HandlerDigBomb::MayOpen && digs().getSurplusTrapCount() > 0)
        return;
    digs().requestBombSeeTrapReq();
}

void PanelDigBombRoom::onBtnHostingClick() {
    digs().initHosting();
    m_ButtonHosting->setVisible(digs().getIsHosting());
    m_ButtonCover->setVisible(digs().getIsHosting());
}

void PanelDigBombRoom::timedNotice(std::string_view key) {
    announce(AutoCloseTip{.description = tr(key), .seconds = kNoticeSeconds}, {.slideIn = false});
}

void PanelDigBombRoom::onSpriteEnd(EFFECT_TYPE type, Sprite* sprite) {
    // Cleared before the switch, since the refreshes there return early while it is set and may
    // themselves start the next effect.
    m_effectPlaying = false;
    sprite->stop();
    sprite->setVisible(false);
    // The sprite's parent is the icon and the icon's parent is the box's button, so this hides the
    // whole box.
    if (IWindow* icon = sprite->getParent(); icon && icon->getParent())
        icon->getParent()->setVisible(false);
    // Released before the switch: an effect started from there takes a hold of its own, which a
    // later release would drop.
    m_queueHold.release();
    switch (type) {
    case EFFECT_TRAP: return onSpriteTrap();
    case EFFECT_BROKEN: return onSpriteBroken();
    case EFFECT_OPEN: return onSpriteOpen();
    }
}

void PanelDigBombRoom::onSpriteTrap() {
    // The effect may end when another screen is on top, and the pop would then close that one.
    if (ScreenMgr::getInstance()->getCurScreenId() != ScreenId::DigBombRoom)
        return;
    timedNotice("DIG_BOMB_ROOM_EXIT_DEAD");
    ScreenMgr::getInstance()->popScreen();
}

void PanelDigBombRoom::onSpriteBroken() {
    updateScreen(refreshEvent());
}

void PanelDigBombRoom::onSpriteOpen() {
    HandlerDigBomb& handler = digs();
    if (handler.m_nBoxScore > 0)
        noticeText(trMarkup("DIG_BOMB_ADD_SCORE_#0", handler.m_nBoxScore), {.slideIn = false});
    // Cleared once told, so a later opening effect does not announce the same score again.
    handler.m_nBoxScore = 0;
    // The player's box is open but the layer is still in its opening phase, so the mask stays up
    // until updateScreen sees another phase. If the phase ended during the effect, m_room already
    // says so and the room is refreshed right away.
    if (m_room.state == HandlerDigBomb::Opening && handler.m_bOpenBox &&
        handler.getUserOpert() == HandlerDigBomb::OwnOpen) {
        m_waitingMask = true;
        showLoding(true);
        return;
    }
    reset();
    updateScreen(refreshEvent());
}

} // namespace qf
