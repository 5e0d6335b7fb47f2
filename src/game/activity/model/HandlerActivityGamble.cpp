// The gamble board: its state, the spins and what each brings, the winners, the jackpot and the points shop. The board
// panel plays the spins; the handler only follows the server.

#include "game/activity/model/GambleRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/Prompts.h"
#include "protocol/messages/Giveaways.h"

namespace qf {
namespace {

using ShopBuy = MsgGetGambleShopBuyRes::Result;
using PlatinumReset = MsgRefleshPlatinumRes::Result;

// Only refusals that have a text are listed. Any other result, Ok included, finds no key and shows
// nothing.
constexpr ResultText<ShopBuy> kShopRefusals[] = {
    {ShopBuy::NotEnoughPoints, "GAMBLE_SHOP_BUY_RES_FAIL_SCORE"},
    {ShopBuy::BadItem, "GAMBLE_SHOP_BUY_RES_FAIL_ITEM"},
};

// Ok is left out because the handler deals with it before looking here; a code missing from the
// table gets the numbered notice instead.
constexpr ResultText<PlatinumReset> kResetRefusals[] = {
    {PlatinumReset::NotEnoughCash, "PANEL_GAMBLE_PLATINUM_RESET_RES_C_FAILE_CASH_NOT_ENOUGH"},
    {PlatinumReset::NotPlatinum, "PANEL_GAMBLE_PLATINUM_RESET_RES_C_FAILE_NOT_PLATINUM"},
    {PlatinumReset::SystemError, "PANEL_GAMBLE_PLATINUM_RESET_RES_C_FAILE_SYS"},
};

/// The board's refusals show where they stand, neither centred nor sliding in.
constexpr RewardShowOptions kStandingNotice{.slideIn = false};

// Returns whether a notice was shown, so a caller can fall back to another text. The
// type_identity_t keeps the second parameter out of template deduction: Result comes from the
// table alone.
template <class Result, size_t Count>
bool noticeStanding(const ResultText<Result> (&table)[Count], std::type_identity_t<Result> result) {
    const std::string_view key = findResultKey(table, result);
    if (!key.empty())
        noticeText(trMarkup(key), kStandingNotice);
    return !key.empty();
}

} // namespace

void HandlerActivity::subscribeGamble() {
    subscribe(&HandlerActivity::onMsgQueryGambleStateResult);
    subscribe(&HandlerActivity::onMsgRefleshGambleTableResult);
    subscribe(&HandlerActivity::onMsgRemoveGambleItemResult);
    subscribe(&HandlerActivity::onMsgRunGambleResult);
    subscribe(&HandlerActivity::onMsgGetGambleWinListResult);
    subscribe(&HandlerActivity::onMsgBigwinListResult);
    subscribe(&HandlerActivity::onMsgJackpotCash);
    subscribe(&HandlerActivity::onMsgLightReward);
    subscribe(&HandlerActivity::onMsgGambleExDropResult);
    subscribe(&HandlerActivity::onMsgGambleShopListRes);
    subscribe(&HandlerActivity::onMsgGambleShopBuyRes);
    subscribe(&HandlerActivity::onMsgResetPlatinumRes);
}

bool HandlerActivity::requestGambleInfo() {
    return sendMessage(MsgQueryGambleStateReq{});
}

// The flag goes to the server as given. The new prizes arrive in an answer of their own, and a
// refusal leaves the present board in place.
bool HandlerActivity::requestGambleResult(bool flag) {
    MsgRefleshGambleTableReq request;
    request.flag = flag;
    return sendMessage(request);
}

bool HandlerActivity::requestRunGamble() {
    return sendMessage(MsgRunGambleReq{});
}

bool HandlerActivity::requestWinnerList() {
    return sendMessage(MsgGetGambleWinListReq{});
}

bool HandlerActivity::requestBigWinnerList() {
    return sendMessage(MsgGetGambleBigWinListReq{});
}

bool HandlerActivity::requestJackpotCash() {
    return sendMessage(MsgGambleJackpotReq{});
}

void HandlerActivity::requestGambleShopList() {
    sendMessage(MsgGetGambleShopListReq{});
}

// The shop item is named by its position, sent as itemIndex, so the position must come from the
// list the server last sent.
void HandlerActivity::requestGambleShopBuy(int32_t position) {
    MsgGetGambleShopBuyReq request;
    request.itemIndex = position;
    sendMessage(request);
}

void HandlerActivity::requestResetPlatinum() {
    sendMessage(MsgRefleshPlatinumReq{});
}

// Hands out the bonuses of the last spin one at a time, in order, and each only once. When the
// queue is empty it returns false and leaves out unchanged, so a caller can loop until false.
bool HandlerActivity::getBonusItem(GambleState::GambleResBonus& out) {
    if (m_gamble.bonusQueue.empty())
        return false;
    // Copied before the pop, since pop_front() destroys the element that front() refers to.
    out = m_gamble.bonusQueue.front();
    m_gamble.bonusQueue.pop_front();
    return true;
}

// Refreshes the board's standing data but not the outcome of a spin: the run result, the stop cell
// and the bonus queue are left alone, so a state answer does not disturb a spin being played.
void HandlerActivity::onMsgQueryGambleStateResult(const MsgQueryGambleStateResult& message) {
    GambleState& board = m_gamble;
    board.luckyValue = message.luckyValue;
    board.luckyMax = message.luckyMax;
    board.spinPrice = message.spinPrice;
    board.megaCardType = message.grandPrizeCardTypeId;
    board.megaPrizeTipValue = message.grandPrizeTipValue;
    board.luckyStep = message.luckyStep;
    board.lightFlags = message.lightMask;
    board.lightOpen = message.lightEventOn;
    board.lightStartTime = message.lightStartTime;
    board.lightEndTime = message.lightEndTime;
    board.platinumStartTime = message.platinumStartTime;
    board.platinumEndTime = message.platinumEndTime;
    board.platinumDoneMask = message.platinumTakenMask;
    board.platinumResetCost = message.platinumResetCost;
    board.boardItems = message.prizes;
    // The mode is worked out from the lucky value and its maximum together with the mode the
    // server sent, rather than stored as received.
    board.boardMode =
        GambleRules::modeOfState(message.luckyValue, message.luckyMax, GambleBoardMode{message.boardMode});
    // Two events go out because the state concerns both the board and the general activity
    // information; both come after the last field is written.
    raise(HandlerActivityEvent::GAMBLEINFO_UPDATE);
    raise(HandlerActivityEvent::ACTIVITY_INFO_UPDATE);
}

void HandlerActivity::onMsgRefleshGambleTableResult(const MsgRefleshGambleTableResult& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    m_gamble.boardItems = answer.prizes;
    raise(HandlerActivityEvent::GAMBLE_ITEMSINFO_UPDATE);
}

void HandlerActivity::onMsgRemoveGambleItemResult(const MsgRemoveGambleItemResult& /*answer*/) {
    // Its request is never sent; a stray answer changes nothing.
}

// Stores everything the spin brought before telling anyone. The event goes out for a refused spin
// as well, so a listener has to look at runResult rather than take the event as proof of a spin.
void HandlerActivity::onMsgRunGambleResult(const MsgRunGambleResult& answer) {
    GambleState& board = m_gamble;
    board.runResult = GambleRules::playableResult(answer);
    board.runSuperCard = answer.wonGrandPrize;
    board.runIndex = answer.stopCell;
    board.luckyValue = answer.luckyValue;
    // The new lights are computed from the old ones, so this step must run exactly once per
    // answer. The other fields here simply take new values.
    board.lightFlags = GambleRules::lightsAfterSpin(board.lightFlags, answer.lightsStopCell, answer.stopCell);
    const std::vector<GambleState::GambleResBonus> bonuses = GambleRules::playableBonuses(answer);
    // Replaces the queue instead of adding to it: bonuses of an earlier spin that nobody fetched
    // are dropped and cannot mix with the new ones.
    board.bonusQueue.assign(bonuses.begin(), bonuses.end());
    board.jackpotRewardItem = answer.jackpot;
    // The boxes that come with the spin wait for its walk. The board takes the hold over when it plays the spin, and
    // lets it go when it plays none, so that an answer which finds the player gone holds no box back.
    m_spinBoxHold = answer.result == PlainResult::Ok ? hooks.holdBoxes() : Guard{};
    // Raised last, because listeners run on the stored result and may take over the hold on the
    // boxes.
    raise(HandlerActivityEvent::GAMBLE_RUN_START);
}

void HandlerActivity::onMsgGetGambleWinListResult(const MsgGetGambleWinListResult& message) {
    m_gamble.winList = message.winners;
    raise(HandlerActivityEvent::GAMBLE_WINLIST_UPDATE);
}

void HandlerActivity::onMsgBigwinListResult(const MsgGetGambleBigWinListResult& message) {
    m_gamble.bigWinList = message.winners;
    raise(HandlerActivityEvent::BIG_WIN_PLAYER);
}

// This is the amount of the jackpot on display. What a spin wins from it is kept apart, in
// jackpotRewardItem.
void HandlerActivity::onMsgJackpotCash(const MsgGambleJackpotRes& message) {
    m_gamble.jackpotCash = message.jackpot;
    raise(HandlerActivityEvent::JACK_POT_CASH);
}

// Raises no event. The rewards simply wait in the state until something reads them, and the next
// message replaces them.
void HandlerActivity::onMsgLightReward(const MsgGambleLightReward& message) {
    m_gamble.lightRewardItems = message.rewards;
}

// Also silent: the drops are converted by the rules, stored, and left for a reader to pick up.
void HandlerActivity::onMsgGambleExDropResult(const MsgGamebleExDrop& message) {
    m_gamble.exRewardItems = GambleRules::extraDrops(message);
}

void HandlerActivity::onMsgGambleShopListRes(const MsgGetGambleShopListResult& message) {
    m_gamble.shopItems = message.items;
    raise(HandlerActivityEvent::GAMBLE_SHOP_LIST);
}

// The result of noticeStanding() is ignored on purpose of silence: a purchase that succeeds, or a
// code without a text, shows nothing here and changes no stored item.
void HandlerActivity::onMsgGambleShopBuyRes(const MsgGetGambleShopBuyRes& answer) {
    noticeStanding(kShopRefusals, answer.result);
}

// The order of the test matters. Ok leaves at once; a listed refusal shows its own text inside
// noticeStanding(), whose true result ends the method; only an unlisted code reaches the numbered
// notice. On Ok the board's fields are not touched either: platinumDoneMask changes with the next
// state answer.
void HandlerActivity::onMsgResetPlatinumRes(const MsgRefleshPlatinumRes& answer) {
    if (answer.result == PlatinumReset::Ok || noticeStanding(kResetRefusals, answer.result))
        return;
    noticeText(trMarkup("PANEL_GAMBLE_PLATINUM_RESET_RES_C_FAILE_ERROR_CODE_#0", static_cast<int32_t>(answer.result)),
               kStandingNotice);
}

} // namespace qf
