/*
 * Shows one stronghold from the war model's record and starts what a member can do with it. open()
 * fills the box from what is known, shows it, and onShow then requests fresh details, whose
 * arrival fills it again. Two refreshes share the work: setupUi rebuilds everything, while
 * updateUi redraws just the times and the battle sprite on a countdown. The stronghold and
 * reinforcement ids are the box's own state; the record is looked up anew on each use, and the
 * buttons check again when pressed.
 */
#include "game/legionwar/view/MsgBoxLegionNewWarHoldDetail.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/legionwar/view/HoldOrders.h"
#include "game/legionwar/view/MsgBoxLegionNewWarGather.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldTeam.h"
#include "game/legionwar/view/MsgBoxLegionNewWarReport.h"
#include "game/legionwar/view/MsgBoxLegionNewWarTax.h"
#include "game/legionwar/view/MsgBoxLegionNewWarWareHouse.h"
#include "game/legionwar/view/NewWarViews.h"
#include "game/legionwar/view/PictureNewWarBuff.h"
#include "game/legionwar/view/ScreenLegionNewWarSelectGroup.h"
#include "game/lobby/view/ScreenLobby.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/view/MsgBoxChat.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;
using WarEvent = HandlerLegionEvent;

constexpr float kLocationGap = 5;
// The limit itself is already urgent: 61 seconds left take the green style, 60 the red one.
constexpr int64_t kUrgentSeconds = 60;
constexpr int32_t kShrine = 6;
constexpr int32_t kCitadel = 7;
constexpr const char* kShareStyle = "cs_title_color_01";

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

int64_t now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

/// Refusals that the attack and call buttons explain when pressed, rather than being greyed.
bool isExplained(R check) {
    // Ok belongs to the set as well, because setupUi uses the result directly to enable the
    // buttons. Any refusal not listed greys them.
    return check == R::Ok || check == R::HoldLimit || check == R::HoldOutOfReach || check == R::HoldProtected ||
           check == R::OnlyFirstLevelHolds;
}

std::string payoutText(const char* key, int64_t left) {
    return trMarkup(key, TimeUtil::getTimeDurationString(left, false),
                    left > kUrgentSeconds ? "cs_GreenTxt" : "cs_RedColor");
}

} // namespace

bool MsgBoxLegionNewWarHoldDetail::postAttachedFromXml() {
    m_Sprite = bind<Sprite>("m_PanelMilitary/m_Sprite");
    // Runs from the start and without end; updateUi merely shows or hides it.
    m_Sprite->start(-1);
    m_Sprite->setVisible(false);
    m_BtnGather = bindButton("m_BtnGather", &MsgBoxLegionNewWarHoldDetail::onBtnGatherClicked);
    m_BtnAttack = bindButton("m_BtnAttack", &MsgBoxLegionNewWarHoldDetail::onBtnAttackClicked);
    m_BtnTeam = bindButton("m_BtnTeam", [this] {
        MsgBoxLegionNewWarHoldTeam& team = *MsgBoxLegionNewWarHoldTeam::getInstance();
        team.setupUi(m_holdId);
        team.showModal();
        goWithGuildScreen(team);
    });
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    bindButton("m_BtnClose", &MsgBoxLegionNewWarHoldDetail::closeModal);
    m_PicIcon = bind<Picture>("m_PanelBase/m_BtnIcon/m_PicIcon");
    m_LblName = bind<RichLabel>("m_PanelBase/m_LblName");
    // The box passes itself as the asker, so the question's answer comes back through it. The id
    // is read at the press, since the same box is filled for one stronghold after another.
    m_BtnAddProtect = bindButton("m_PanelBase/m_BtnAddProtect", [this] { HoldOrders::addProtect(*this, m_holdId); });
    m_LblProtectTime = bind<RichLabel>("m_PanelBase/m_LblProtectTime");
    m_BtnAband = bindButton("m_PanelBase/m_BtnAband", [this] { HoldOrders::abandon(*this, m_holdId); });
    m_BtnLocation = bindButton("m_PanelBase/m_BtnLocation", &MsgBoxLegionNewWarHoldDetail::onBtnLocationClicked);
    m_BtnShare = bindButton("m_PanelBase/m_BtnShare", &MsgBoxLegionNewWarHoldDetail::onBtnShareClicked);
    for (size_t i = 0; i < m_attrs.size(); ++i)
        m_attrs[i] = bind<RichLabel>("m_PanelBase/m_LblAttr" + std::to_string(i));
    m_rewards.bind(*this, "m_PanelReward/m_LstReward/m_BtnReward");
    m_buffs.bind(*this, "m_PanelReward/m_LstReward/m_PanelBuff");
    m_LblRewardDesc = bind<RichLabel>("m_PanelReward/m_LblRewardDesc");
    m_LblGatherDefense = bind<RichLabel>("m_PanelMilitary/m_LblGatherDefense");
    m_LblGatherAttack = bind<RichLabel>("m_PanelMilitary/m_LblGatherAttack");
    m_LblGroupDefense = bind<RichLabel>("m_PanelMilitary/m_LblGroupDefense");
    m_LblGroupAttack = bind<RichLabel>("m_PanelMilitary/m_LblGroupAttack");
    m_BtnAddDefense =
        bindButton("m_PanelMilitary/m_BtnAddDefense", [this] { HoldOrders::addDefGroupMax(*this, m_holdId); });
    return true;
}

void MsgBoxLegionNewWarHoldDetail::open(int32_t holdId, int32_t gatherId) {
    MsgBoxLegionNewWarHoldDetail& box = *getInstance();
    // Filling comes before showing, because onShow requests the details of whatever m_holdId holds
    // by then.
    box.setupUi(holdId, gatherId);
    box.showModal();
    goWithGuildScreen(box);
}

void MsgBoxLegionNewWarHoldDetail::onShow() {
    // Listening starts before the request is sent, so that its answer finds the box ready.
    whileShown().listen(war(),
                        {WarEvent::LEGION_NEWWAR_COUNTDOWN, WarEvent::LEGION_NEWWAR_HOLD_TEAM,
                         WarEvent::LEGION_NEWWAR_MAIN, WarEvent::LEGION_NEWWAR_HOLD_DETAIL},
                        &MsgBoxLegionNewWarHoldDetail::onNewWarUpdate);
    war().requestNewWarHoldDetail({m_holdId});
}

void MsgBoxLegionNewWarHoldDetail::onNewWarUpdate(const HandlerLegionEvent& event) {
    // The countdown changes nothing but the times, so the rows of rewards and bonuses are not
    // rebuilt for it. The other events may change any part of the record.
    if (event.getName() == WarEvent::LEGION_NEWWAR_COUNTDOWN.text)
        updateUi();
    else
        setupUi(m_holdId, m_gatherId);
}

// Also called by onNewWarUpdate with the ids already stored, so it must bear being run again on a
// box that is open.
void MsgBoxLegionNewWarHoldDetail::setupUi(int32_t holdId, int32_t gatherId) {
    m_holdId = holdId;
    m_gatherId = gatherId;
    const HoldPointCfg* hold = war().getNewWarHoldPoint(holdId);
    // Without a record the id stands in as the title and the rest stays as it was. The ids are
    // stored by then, so a later event can fill the box.
    if (!hold) {
        m_LblTitle->setInt(holdId);
        return;
    }
    const R check = war().canDispatchTroops(holdId, 0);
    m_BtnTeam->setEnabled(war().isPersonalJoin());
    m_BtnAttack->setText(tr(gatherId <= 0 ? "LEGION_NEWWAR_HOLD_C_BTN_ATTACK" : "LEGION_NEWWAR_HOLD_C_BTN_BACKUP"));
    // Enabled is not the same as permitted: a press may still be refused, and the handlers then
    // tell why.
    m_BtnAttack->setEnabled(isExplained(check));
    m_BtnGather->setVisible(gatherId <= 0);
    m_BtnGather->setEnabled(isExplained(check));
    const bool own = hold->ownerId == HandlerRole::getInstance()->getProfile().guildId;
    for (Button* button : {m_BtnAband, m_BtnAddDefense, m_BtnAddProtect}) {
        button->setVisible(own);
        // Stricter than the attack button: one of the explained refusals greys these three.
        // Visibility goes by guild alone; whether this member may give the order is asked by
        // HoldOrders on the press.
        button->setEnabled(check == R::Ok);
    }
    m_PicIcon->setPieceInfo("bs_" + hold->icon);
    m_LblName->setText(hold->name);
    // The order counts: the name's text must be set before it is measured, and the share button
    // follows the location button. A name at x 100 with text 80 wide puts the location button at
    // 185; if that is 30 wide, sharing starts at 215.
    m_BtnLocation->setPosition({m_LblName->getPosition().x + m_LblName->getTextSize().x + kLocationGap,
                                m_BtnLocation->getPosition().y, m_BtnLocation->getPosition().z});
    m_BtnShare->setPosition({m_BtnLocation->getPosition().x + m_BtnLocation->getSize().x, m_BtnShare->getPosition().y,
                             m_BtnShare->getPosition().z});
    const LegionConfig::HoldTypeCfg* type = LegionConfig::getInstance()->getNewWarHoldTypeCfg(hold->typeId);
    m_LblTitle->setText(formatText("#0#1", type ? type->m_sDisplayName : std::string(), holdId));

    // The owner's name is escaped already.
    const std::string level = tr("LEGION_NEWWAR_HOLD_DETAIL_C_LEVEL_#0", hold->level);
    const std::string owner = formatText(tr(hold->ownerId != 0 ? "LEGION_NEWWAR_HOLD_DETAIL_C_LEGION_PLAYER_#0"
                                                               : "LEGION_NEWWAR_HOLD_DETAIL_C_LEGION_#0"),
                                         hold->ownerName);
    const std::string score =
        hold->guildPoint != 0 ? tr("LEGION_NEWWAR_HOLD_DETAIL_C_LEGION_SCORE_#0", hold->guildPoint) : std::string();
    const bool noLevel = hold->kind == kShrine || hold->kind == kCitadel;
    // Without a level the other lines move up, so the blank is left at the bottom and not at the
    // top. A score of 0 gives an empty line too.
    const std::array<std::string, 3> lines =
        noLevel ? std::array{owner, score, std::string()} : std::array{level, owner, score};
    for (size_t i = 0; i < m_attrs.size(); ++i)
        m_attrs[i]->setText(lines[i]);

    // Rewards first, then the bonuses, in one list. They are shown for what they are: a tap opens no detail.
    std::vector<RewardData> rewards;
    // A drop id without a gift entry adds no rewards; the points below are added regardless.
    if (const DefineConfig::GIFT_INFO_tag* gift = DefineConfig::getInstance()->getGiftInfoById(hold->dropId)) {
        for (const DefineConfig::GiftItem& item : gift->items)
            rewards.push_back({.type = item.kind, .count = item.count, .id = item.id, .notify = true});
    }
    if (hold->personalPoint != 0)
        rewards.push_back({.type = ERewardItemType::GuildPoint,
                           .count = hold->personalPoint,
                           .id = hold->personalPoint,
                           .notify = true});
    // Both lists sit in m_LstReward, so the old bonuses are taken out before the rewards are laid
    // out; a longer row of rewards could otherwise end up behind them.
    m_buffs.clear();
    m_rewards.show(rewards, [](ButtonReward& button, const RewardData& reward) { button.setData(reward); });
    m_buffs.show(NewWarRules::holdBuffs(hold->hpBonus, hold->atkBonus),
                 [](PictureNewWarBuff& buff, const std::pair<int32_t, int32_t>& bonus) {
                     buff.setupUi(bonus.first, bonus.second);
                 });

    m_LblGroupAttack->setText(tr("LEGION_NEWWAR_HOLD_DETAIL_C_ATK_#0_#1", hold->atkShown, hold->atkCap));
    m_LblGroupDefense->setText(tr("LEGION_NEWWAR_HOLD_DETAIL_C_DEF_#0_#1", hold->defShown, hold->defCap));
    m_LblGatherAttack->setText(tr("LEGION_NEWWAR_HOLD_DETAIL_C_GATHER_ATK_#0", hold->atkWaiting));
    m_LblGatherDefense->setText(tr("LEGION_NEWWAR_HOLD_DETAIL_C_GATHER_DEF_#0", hold->defWaiting));
    // The times and the battle sprite are set only there, so a full refill ends with it.
    updateUi();
}

void MsgBoxLegionNewWarHoldDetail::updateUi() {
    const HoldPointCfg* hold = war().getNewWarHoldPoint(m_holdId);
    if (!hold)
        return;
    const int64_t at = now();
    const bool fight = war().isNewWarStage(NEWWAR_STAGE_FIGHT);
    // An end time already past counts as 0: with an end of 1000, 60 seconds are left at 940 and
    // none at 1100. Outside the fight stage no protection time is shown at all.
    const int64_t protect = fight ? std::max<int64_t>(0, saturatingSub(hold->stateEndTime, at)) : 0;
    m_LblProtectTime->setText(TimeUtil::getTimeDurationString(protect, false));

    // A payout counts when the fight is on, its time lies ahead and there is something to pay. The
    // remaining times below are used only under these flags, so those shown are above 0.
    const bool points = fight && hold->pointTime > at && hold->personalPoint != 0;
    const bool drops = fight && hold->rewardTime > at && hold->dropId != 0;
    const int64_t pointsLeft = saturatingSub(hold->pointTime, at);
    const int64_t dropsLeft = saturatingSub(hold->rewardTime, at);
    // There is one line for two payouts, so the nearer one is told, and the drop on a tie: with
    // 120 seconds to the drop and 300 to the points it shows the drop.
    if (points && drops)
        m_LblRewardDesc->setText(dropsLeft <= pointsLeft
                                     ? payoutText("LEGION_NEWWAR_HOLD_DETAIL_C_REWARD_TIME_#0_#1", dropsLeft)
                                     : payoutText("LEGION_NEWWAR_HOLD_DETAIL_C_POINT_TIME_#0_#1", pointsLeft));
    else if (drops)
        m_LblRewardDesc->setText(payoutText("LEGION_NEWWAR_HOLD_DETAIL_C_REWARD_TIME_#0_#1", dropsLeft));
    else if (points)
        m_LblRewardDesc->setText(payoutText("LEGION_NEWWAR_HOLD_DETAIL_C_POINT_TIME_#0_#1", pointsLeft));
    else
        m_LblRewardDesc->setText(payoutText("LEGION_NEWWAR_HOLD_DETAIL_C_NO_REWARD_POINT_TIME", 0));
    m_Sprite->setVisible((hold->flags & HOLD_STATE_BATTLE) != 0);
}

void MsgBoxLegionNewWarHoldDetail::onBtnGatherClicked() {
    // Needed although the button was enabled, since it also stays enabled for refusals that are to
    // be explained here.
    if (const R check = war().canDispatchTroops(m_holdId, 0); check != R::Ok) {
        war().notify(check, 0, "C-");
        return;
    }
    MsgBoxLegionNewWarGather& gather = *MsgBoxLegionNewWarGather::getInstance();
    gather.setupUi(m_holdId);
    gather.showModal();
    goWithGuildScreen(gather);
}

void MsgBoxLegionNewWarHoldDetail::onBtnAttackClicked() {
    if (const R check = war().canDispatchTroops(m_holdId, 0); check != R::Ok) {
        war().notify(check, 0, "C-");
        return;
    }
    const HoldPointCfg* hold = war().getNewWarHoldPoint(m_holdId);
    // The caps bind only troops sent directly; backing up a reinforcement skips them. A stronghold
    // of the own guild is measured by its defenders, another by its attackers: 10 shown of 10 is
    // refused, 9 of 10 goes on.
    if (m_gatherId <= 0 && hold) {
        const bool own = hold->ownerId == HandlerRole::getInstance()->getProfile().guildId;
        if (own && hold->defShown >= hold->defCap) {
            war().notify(R::CannotDefendDirectly, 0, "C-");
            return;
        }
        if (!own && hold->atkShown >= hold->atkCap) {
            war().notify(R::CannotAttackDirectly, 0, "C-");
            return;
        }
    }
    closeModal();
    // The report box may have led here, so it is closed too before the troop selection opens.
    MsgBoxLegionNewWarReport::getInstance()->closeModal();
    ScreenLegionNewWarSelectGroup::open(m_holdId, m_gatherId);
}

void MsgBoxLegionNewWarHoldDetail::onBtnLocationClicked() {
    closeModal();
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // Leaves the screen on top when it is not the guild's. The map is then centred only if the
    // guild's screen exists; otherwise the hook is not called.
    if (screens.getCurScreenId() != ScreenId::LegionMgr)
        screens.popScreen();
    if (screens.getScreenById(ScreenId::LegionMgr))
        hooks.locateHold(m_holdId);
    // These boxes could still cover the map that the member asked to see.
    MsgBoxLegionNewWarReport::getInstance()->closeModal();
    MsgBoxLegionNewWarTax::getInstance()->closeModal();
    MsgBoxLegionNewWarWareHouse::getInstance()->closeModal();
}

void MsgBoxLegionNewWarHoldDetail::onBtnShareClicked() {
    const HoldPointCfg* hold = war().getNewWarHoldPoint(m_holdId);
    if (!hold)
        return;
    closeModal();
    MsgBoxChat& chat = *MsgBoxChat::getInstance();
    // The lobby's panel only provides a position to show the chat by; without it the link is added
    // all the same.
    if (const std::optional<Vector3> lobby = ScreenLobby::findPanelPosition())
        chat.showByAction(*lobby);
    // The reinforcement goes along with the link, so that whoever clicks it can open this box to
    // back that one up.
    chat.addHoldLink(m_holdId, hold->name, kShareStyle, m_gatherId);
}

} // namespace qf
