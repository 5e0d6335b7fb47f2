/*
 * Runs one visit to the temple, from the offer to the closing of the box. The roll button sends
 * the prayer, and playRoll later receives its outcome. The showing is a chain in which each end
 * starts the next step: the rolling sprite, the landing of the dice, the prayer sprite, then the
 * reward notices, held back until that point. Two groups of subscriptions drive it, one for the
 * animation and one for the notices, and onClose drops both so that a box closed midway leaves
 * nothing running.
 */
#include "game/monopoly/view/MsgBoxMonoPolyTemple.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/maze/view/MazeDice.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

#include <limits>

namespace qf {

namespace {

/// The prayer's board action.
constexpr int32_t kPray = 36;
constexpr int32_t kHighestFace = 6;
constexpr int32_t kDecimal = 10;
constexpr int32_t kPercent = 100;
constexpr int kOnePass = 1;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

// A roll of 345 gives 5, 4, 3. A roll of 27 gives 0, 2, 0: the 7 is no face, and the missing third
// digit is nought.
std::array<int32_t, MsgBoxMonoPolyTemple::kDice> MsgBoxMonoPolyTemple::facesOf(int32_t roll) {
    std::array<int32_t, kDice> faces{};
    for (int32_t& face : faces) {
        // The remainder takes the sign of the roll, so a negative roll gives digits that the check
        // below turns into 0.
        const int32_t digit = roll % kDecimal;
        face = digit >= 0 && digit <= kHighestFace ? digit : 0;
        roll /= kDecimal;
    }
    return faces;
}

// 333 gold at 10 percent gives 3330 / 100 = 33. For 2000000000 gold at 30 percent the product is
// 60000000000, which needs the 64 bits.
int64_t MsgBoxMonoPolyTemple::costOf(int32_t gold, int32_t rate) {
    // Integer division truncates toward zero, as the share of a negative purse does.
    return int64_t{rate} * gold / kPercent;
}

bool MsgBoxMonoPolyTemple::postAttachedFromXml() {
    m_Sprite1 = bind<Sprite>("m_Sprite1");
    m_Sprite1->setVisible(false);
    bindButton("m_BtnHelp", &MsgBoxMonoPolyTemple::onBtnHelpClicked);
    m_LbGold = bind<RichLabel>("m_PicAssets/m_LbGold");
    bindButton("m_BtnReturn", &MsgBoxMonoPolyTemple::onBtnCloseClicked);
    m_BtnView = bindButton("m_BtnView", &MsgBoxMonoPolyTemple::onBtnViewClicked);
    m_BtnRoll = bindButton("m_BtnRoll", &MsgBoxMonoPolyTemple::onBtnRollClicked);
    m_RichLabel = bind<RichLabel>("m_BtnRoll/m_RichLabel");
    m_awards.bind(*this, "m_GridList/m_BtnReward");
    bindEach<Mesh>(m_dice, "m_Mesh#0", 0);
    for (size_t die = 0; die < kDice; ++die) {
        // Kept before a landing can move the dice, as playRoll puts them back here for each roll.
        m_diceHome[die] = m_dice[die]->getPosition();
        m_dice[die]->setVisible(false);
    }
    m_Panel_Pray = bind("m_Panel_Pray");
    m_Panel_Pray->setVisible(false);
    m_Sprite_Pray = bind<Sprite>("m_Panel_Pray/m_Sprite_Pray");
    // Stopped before the handler is registered, so that this stop cannot be taken for the end of a
    // prayer.
    m_Sprite_Pray->stop();
    m_Sprite_Pray->registerEvent(SpriteEvent::STOP, this, &MsgBoxMonoPolyTemple::onPraySpriteStop);
    return true;
}

void MsgBoxMonoPolyTemple::setupUi() {
    const MonoPolyConfig& table = *MonoPolyConfig::getInstance();
    const int32_t gold = activity().getMonoPolyGameMoney();
    m_LbGold->setInt(gold);
    // With a negative purse the share is smaller in size than the debt: -50 gold at 10 percent
    // costs -5, and -50 is below -5, so the price turns red.
    const bool canPay = gold >= costOf(gold, table.UserTempleCostRate);
    updateRollButton();
    m_BtnRoll->setTip(tr("MSGBOX_MONOPOLY_TEMPLE_C_DONE"));
    m_RichLabel->setText(
        tr("MSGBOX_MONOPOLY_TEMPLE_C_COST_#0_#1", table.UserTempleCostRate, canPay ? "cs_White" : "cs_RedColor"));

    // Three tiles, as many as there are dice, so the indexes 0 to 2 below exist.
    m_awards.fit(kDice);
    m_awards[0].setData({.type = ERewardItemType::MonopolyCoin,
                         .count = 1,
                         .id = 1,
                         .notify = true,
                         .showCount = false,
                         .text = RewardKinds::getInstance()->getName(ERewardItemType::MonopolyCoin, 1)});
    m_awards[1].setData("lobby_icon_a168", "", tr("MSGBOX_MONOPOLY_TEMPLE_C_RANDOM_CARD"));
    m_awards[2].setData("lobby_icon_mysterious", "", tr("MSGBOX_MONOPOLY_TEMPLE_C_RANDOM_HERO"));
    m_BtnView->setVisible(false);
}

void MsgBoxMonoPolyTemple::updateRollButton() {
    const MonoPolyConfig& table = *MonoPolyConfig::getInstance();
    const int32_t gold = activity().getMonoPolyGameMoney();
    // Both conditions must hold. At 10 percent with a floor of 100, a purse of 80 could pay its 8,
    // but the button stays dark.
    m_BtnRoll->setEnabled(gold >= costOf(gold, table.UserTempleCostRate) && gold >= table.UserTempleFloor);
}

void MsgBoxMonoPolyTemple::onBtnRollClicked() {
    // Dark before the request leaves, so that a second press cannot send a second prayer. It stays
    // so through playRoll, until setupUi readies the next visit.
    m_BtnRoll->setEnabled(false);
    activity().requestMonoPolyRoll(kPray, 0, 0, true);
}

void MsgBoxMonoPolyTemple::playRoll(int32_t roll, const std::vector<RewardItem>& rewards) {
    m_LbGold->setInt(activity().getMonoPolyGameMoney());
    // The notices wait in the queue until the prayer has played; closing the box lets them go as well.
    m_queueClosed = MsgboxMgr::getInstance()->holdClosed();
    m_BtnRoll->setEnabled(false);

    // It waits for one notice a gift, and every notice closed meanwhile counts. A prayer that brought nothing waits
    // for the player to leave, and a card that brings several notices lets the board go on early: the rest still show.
    for (const RewardItem& reward : rewards)
        activity().notifyRewardItem(reward.kind, reward.id, reward.count, tr("MSGBOX_MONOPOLY_TEMPLE_REWARD_C_TITLE"));
    // With two rewards the first closing leaves 1 and the second 0, which closes the temple.
    m_pendingNotices = static_cast<int32_t>(rewards.size());
    // Earlier listeners go first; otherwise one closed notice would be counted twice.
    m_notices.clear();
    m_notices.listen(*MsgBoxReward::getInstance(), MsgBoxRewardEvent::MSG_BOX_REWARD_CLOSE,
                     [this] { onNoticeClosed(); });
    m_notices.listen(*MsgBoxCardReward::getInstance(), MsgBoxCardRewardEvent::MSG_BOX_REWARD_CARD_CLOSE,
                     [this] { onNoticeClosed(); });

    const std::array<int32_t, kDice> faces = facesOf(roll);
    for (size_t die = 0; die < kDice; ++die) {
        m_dice[die]->setPosition(m_diceHome[die]);
        // Turned while still hidden, so the right faces are there when onRollSpriteStop shows the
        // dice.
        m_dice[die]->setRotation(MazeDice::rotationOf(faces[die]));
        m_dice[die]->setVisible(false);
    }
    m_animation.clear();
    m_animation.listen(*m_Sprite1, SpriteEvent::LOOP_COMPLETE, &MsgBoxMonoPolyTemple::onRollSpriteStop);
    // Started to loop on, as the first completed loop is what ends it through the listener above.
    m_Sprite1->start(std::numeric_limits<int>::max());
    m_Sprite1->setVisible(true);
    SoundMgr::getInstance()->playEffect("sound/effect/dice.mp3");
}

void MsgBoxMonoPolyTemple::onRollSpriteStop() {
    // Dropped before the sprite is stopped, so that nothing it raises can start the landing again.
    m_animation.clear();
    m_Sprite1->setVisible(false);
    m_Sprite1->stop();
    for (size_t die = 0; die < kDice; ++die) {
        m_dice[die]->setVisible(true);
        // All the dice are started here, but only the last carries the call, so onRollActionStop
        // runs once for the roll.
        const bool isLast = die + 1 == kDice;
        act::run(isLast
                     ? act::sequence(act::load(m_dice[die]), act::call(this, &MsgBoxMonoPolyTemple::onRollActionStop))
                     : act::load(m_dice[die]));
    }
}

void MsgBoxMonoPolyTemple::onRollActionStop() {
    for (Mesh* die : m_dice)
        die->setVisible(false);
    m_Panel_Pray->setVisible(true);
    m_Sprite_Pray->start(kOnePass);
}

void MsgBoxMonoPolyTemple::onPraySpriteStop() {
    m_Panel_Pray->setVisible(false);
    // The notices queued by playRoll may show from here on, and their closing is counted in
    // onNoticeClosed.
    m_queueClosed.release();
}

void MsgBoxMonoPolyTemple::onNoticeClosed() {
    if (--m_pendingNotices > 0)
        return;
    // A notice that closes later, such as a further one of the same card, must not close the box
    // again.
    m_notices.clear();
    closeModal();
}

void MsgBoxMonoPolyTemple::onBtnCloseClicked() {
    confirm(tr("MSGBOX_MONOPOLY_TEMPLE_CLOSE_C_CONFIRM"), {this, &MsgBoxMonoPolyTemple::closeModal});
}

void MsgBoxMonoPolyTemple::onBtnHelpClicked() {
    MsgBoxHelp::getInstance()->setupUi(ConfigHelp::HELP_MODE::MonopolyTemple);
    MsgBoxHelp::getInstance()->showModal();
}

void MsgBoxMonoPolyTemple::onBtnViewClicked() {
    std::vector<_AwardBagPreviewItem> items;
    for (const MonoPolyConfig::TempleAward& award : MonoPolyConfig::getInstance()->getTempleAwardPreview())
        items.push_back({.kind = award.type, .defId = award.id, .unused = award.count});
    MsgBoxCardPackPreview::getInstance()->setupUI(items, tr("MSGBOX_MONOPOLY_TEMPLE_C_PREVIEW"));
    MsgBoxCardPackPreview::getInstance()->showModal();
}

// Runs for either way out, the last notice or the player's confirmed leave, so it also has to undo
// a showing cut off midway.
void MsgBoxMonoPolyTemple::onClose() {
    // The listeners go before the sprite is stopped, so that closing cannot set off the next step.
    m_animation.clear();
    m_notices.clear();
    m_Sprite1->stop();
    m_Sprite1->setVisible(false);
    m_Panel_Pray->setVisible(false);
    m_queueClosed.release();
    // Raised last, when the sprites are put away and the queue is released, so whoever listens
    // finds the visit over.
    dispatchEvent(MsgBoxRewardEvent::MSG_BOX_REWARD_CLOSE);
}

} // namespace qf
