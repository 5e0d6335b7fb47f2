/*
 * Draws one row of the player's troop list and turns its buttons into war orders. setupUi copies
 * the troop and the two targets into the row, and updateUi redraws from that copy, the server's
 * clock and the war's stage, so it can run again as time passes. The order buttons follow
 * NewWarRules::troopRowButtons, and the handlers that send a request ask canOption before it goes
 * out. Those that put a question first capture plain ids, because the answer comes later, when the
 * row may show another troop. postAttachedFromXml must have bound the controls before setupUi
 * runs.
 */
#include "game/legionwar/view/PanelLegionNewWarGroupItem.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/legionwar/model/TroopTotals.h"
#include "game/legionwar/view/HoldLink.h"
#include "game/legionwar/view/MsgBoxLegionNewWarHoldTeam.h"
#include "game/legionwar/view/PictureNewWarBuff.h"
#include "game/legionwar/view/PictureNewWarOrder.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/text/TextStyle.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>
#include <optional>

namespace qf {
namespace {

constexpr float kDetectGap = 10;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

/// The recall that a troop's state offers, and the question that asks for it.
struct Recall {
    const char* question;
    E_NEWWAR_OPT_TYPE option;
};

// Both ways of being at a stronghold share one option and one question. The two gathering states
// share an option but differ in the question. For any other state, such as Home or Returning,
// there is nothing to recall and the result is empty.
std::optional<Recall> recallOf(int32_t state) {
    switch (state) {
    case TroopState::Marching:
    case TroopState::Waiting: return Recall{"LEGION_NEWWAR_MILITARY_C_REJECT_CONFIRM", NEWWAR_OPT_RECALL_FROM_HOLD};
    case TroopState::Gathering: return Recall{"LEGION_NEWWAR_GATHER_C_REJECT_CONFIRM", NEWWAR_OPT_RECALL_FROM_GATHER};
    case TroopState::MarchingToGather:
        return Recall{"LEGION_NEWWAR_GATHER_WALK_C_REJECT_CONFIRM", NEWWAR_OPT_RECALL_FROM_GATHER};
    default: return std::nullopt;
    }
}

} // namespace

bool PanelLegionNewWarGroupItem::postAttachedFromXml() {
    m_PanelTroop = bind<IWindow>("m_PanelTroop");
    m_BtnDismiss = bindButton("m_PanelTroop/m_BtnDismiss", &PanelLegionNewWarGroupItem::onBtnDismissClicked);
    m_BtnReject = bindButton("m_PanelTroop/m_BtnReject", &PanelLegionNewWarGroupItem::onBtnRejectClicked);
    m_BtnDeck = bindButton("m_PanelTroop/m_BtnDeck", &PanelLegionNewWarGroupItem::onBtnDeckClicked);
    m_PicOrder = bind<PictureNewWarOrder>("m_PanelTroop/m_PicOrder");
    m_PicHead = bind<PictureCard>("m_PanelTroop/m_PicHead");
    // The callback is read at the click, not here, so setOnEdit may be called after the controls
    // are bound.
    m_BtnEdit = bindButton("m_PanelTroop/m_BtnEdit", [this] {
        if (m_onEdit)
            m_onEdit(m_troop.troopId);
    });
    m_BtnSelect = bindButton("m_PanelTroop/m_BtnSelect", &PanelLegionNewWarGroupItem::onBtnSelectClicked);
    m_LblPosition = bind<RichLabel>("m_PanelTroop/m_LblPosition");
    m_LblPosition->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this, &PanelLegionNewWarGroupItem::onLinkClicked);
    m_PanelProgress = bind<IWindow>("m_PanelTroop/m_PanelProgress");
    m_LblPercent = bind<RichLabel>("m_PanelTroop/m_PanelProgress/m_LblPercent");
    m_PreViewBarHExp = bind<ProgressBarH>("m_PanelTroop/m_PanelProgress/m_PreViewBarHExp");
    m_LblHp = bind<RichLabel>("m_PanelTroop/m_PanelHp/m_LblHp");
    m_LblAtk = bind<RichLabel>("m_PanelTroop/m_PanelAtk/m_LblAtk");
    m_LblPower = bind<RichLabel>("m_PanelTroop/m_PanelPower/m_LblPower");
    // A buff shows only once the troop's stronghold gives it.
    for (size_t i = 0; i < m_buffs.size(); ++i) {
        // The layout must hold m_PanelBuff0 to m_PanelBuff2, one for each place in m_buffs.
        m_buffs[i] = bind<PictureNewWarBuff>("m_PanelTroop/m_PanelBuff" + std::to_string(i));
        m_buffs[i]->setVisible(false);
    }
    m_PicBg = bind<Picture>("m_PicBg");
    bindButton("m_PicBg/m_BtnAddGroup", &PanelLegionNewWarGroupItem::onBtnAddGroupClicked);
    m_PanelDesc = bind<IWindow>("m_PanelTroop/m_PanelDesc");
    m_LblDesc = bind<RichLabel>("m_PanelTroop/m_PanelDesc/m_LblDesc");
    m_BtnDetect = bindButton("m_PanelTroop/m_PanelDesc/m_BtnDetect", &PanelLegionNewWarGroupItem::onBtnDetectClicked);
    m_PanelDesc->setVisible(false);
    return true;
}

void PanelLegionNewWarGroupItem::setupUi(const GuildWar_Troop_Summary& troop, int32_t holdTarget,
                                         int32_t gatherTarget) {
    // The copy comes first because isEmptySlot reads m_troop: an id below 1 shows the empty face
    // and hides the troop's panel.
    m_troop = troop;
    m_gatherTarget = gatherTarget;
    m_PicBg->setVisible(isEmptySlot());
    m_PanelTroop->setVisible(!isEmptySlot());
    if (isEmptySlot()) {
        // An empty slot still passes here, so that buffs left from a troop shown earlier are
        // hidden.
        showBuffs();
        return;
    }
    m_holdTarget = holdTarget;
    m_PicHead->setHeroInfo(troop.heroDefId, GameDefine::CARD_SIZE::Small);
    m_PicOrder->setupUi(static_cast<E_GUILDWAR_TROOP_TYPE>(troop.troopType),
                        PictureNewWarOrder::kindOfState(troop.status));
    updateUi();
}

// Hides the buffs first and then shows those that apply, so a row that is used again keeps none of
// its old ones. The bonus counts only for a defending troop that waits or fights at a stronghold
// the war knows.
void PanelLegionNewWarGroupItem::showBuffs() {
    for (PictureNewWarBuff* buff : m_buffs)
        buff->setVisible(false);
    const HoldPointCfg* hold = war().getNewWarHoldPoint(m_troop.holdId);
    if (!hold || m_troop.troopType != GUILDWAR_TROOP_DEFENCE ||
        (m_troop.status != TroopState::Waiting && m_troop.status != TroopState::Fighting))
        return;
    // Buffs fill the places from the first one without gaps: a stronghold that gives a single
    // bonus uses m_buffs[0], whichever kind it is. holdBuffs may give at most as many entries as
    // m_buffs has places.
    size_t next = 0;
    for (const auto& [kind, percent] : NewWarRules::holdBuffs(hold->hpBonus, hold->atkBonus)) {
        m_buffs[next]->setVisible(true);
        m_buffs[next++]->setupUi(kind, percent);
    }
}

void PanelLegionNewWarGroupItem::updateUi() {
    showBuffs();
    if (isEmptySlot())
        return;
    for (Button* button : {m_BtnEdit, m_BtnDeck, m_BtnReject, m_BtnDismiss, m_BtnSelect})
        button->setVisible(false);

    LegionNewWar& handler = war();
    const LegionConfig& config = *LegionConfig::getInstance();
    const HoldPointCfg* hold = handler.getNewWarHoldPoint(m_troop.holdId);
    const std::string place = hold ? hold->name : std::string();
    const bool fight = handler.isNewWarStage(NEWWAR_STAGE_FIGHT);
    // Outside the fight stage the buttons and the switch below treat the troop as being at home,
    // whatever its status says.
    const int32_t shown = fight ? m_troop.status : TroopState::Home;
    // An end time that has passed counts as 0 seconds left: an end of 500 at server time 520 gives
    // -20, then 0. The saturating subtraction keeps extreme times from wrapping round.
    const int64_t left =
        std::max<int64_t>(0, saturatingSub(m_troop.statusEndTime, HandlerHeartbeat::getInstance()->getServerTime()));
    const std::string status = LegionConfig::getNewWarTroopStatus(m_troop.status, left, m_troop.troopType);
    // The dispatch time is the full length for both kinds of march. Returning and Gathering put
    // their own length in its place below.
    int64_t full = config.m_nDispatchTroopsTime;

    m_LblPosition->setTextStyle(TextStyle::Underline, true);
    m_PanelDesc->setVisible(false);
    m_PanelProgress->setVisible(true);
    m_LblDesc->setText(status);
    // A row that was opened to pick a troop for a target offers no look at the garrison. The
    // button lies inside m_PanelDesc, so even without a target it is seen only while the troop
    // fights.
    m_BtnDetect->setVisible(m_holdTarget <= 0 && m_gatherTarget <= 0);
    // The button stands behind the text, so the text must be set before its width is measured: a
    // label at x 20 with text 100 wide puts the button at 130.
    m_BtnDetect->setPosition({m_LblDesc->getPosition().x + m_LblDesc->getTextSize().x + kDetectGap,
                              m_BtnDetect->getPosition().y, m_BtnDetect->getPosition().z});

    std::string position;
    // The range test leans on the numeric order of TroopState: a new state placed between Marching
    // and MarchingToGather would get a stronghold link too.
    if (!place.empty() && m_troop.status >= TroopState::Marching && m_troop.status <= TroopState::MarchingToGather)
        position = HoldLink::markup(m_troop.holdId, m_gatherTarget, place);
    const NewWarRules::TroopRowButtons buttons =
        NewWarRules::troopRowButtons(shown, fight, m_holdTarget, m_gatherTarget, m_troop.holdId);
    m_BtnEdit->setVisible(buttons.edit);
    m_BtnDeck->setVisible(buttons.deck);
    m_BtnReject->setVisible(buttons.reject);
    m_BtnDismiss->setVisible(buttons.dismiss);
    m_BtnSelect->setVisible(buttons.select);
    int64_t progress = 0;
    switch (shown) {
    case TroopState::Home:
        // A troop at home has no stronghold to link to: a plain word replaces any link made above,
        // and the underline set earlier is taken off again.
        position = tr(handler.isDeadTroop(m_troop.troopId) ? "LEGION_NEWWAR_GROUP_ITEM_C_ALL_DEAD"
                                                           : "LEGION_NEWWAR_GROUP_ITEM_C_STAND");
        m_LblPosition->setTextStyle(TextStyle::Underline, false);
        break;
    case TroopState::Marching:
    // The bar shows the time already spent: a march of 300 seconds with 120 left stands at 180.
    case TroopState::MarchingToGather: progress = full - left; break;
    case TroopState::Returning:
        full = config.m_nRetreatTroopsTime;
        progress = full - left;
        break;
    case TroopState::Gathering:
        // The length belongs to the reinforcement that the troop is in, m_troop.gatherId, and not
        // to m_gatherTarget, which is where this row could send it.
        full = handler.getNewWarGatherDuration(static_cast<int32_t>(m_troop.gatherId));
        progress = full - left;
        break;
    case TroopState::Fighting:
        // A fight shows its description in place of the progress bar.
        m_PanelDesc->setVisible(true);
        m_PanelProgress->setVisible(false);
        break;
    default: break;
    }
    m_LblPosition->setText(position);
    // When more time is left than the full length, progress is negative and is drawn as 0: a
    // length of 300 with 320 left gives -20. Waiting sets no progress and so shows an empty bar.
    m_PreViewBarHExp->setProgress(static_cast<int>(std::max<int64_t>(progress, 0)), 0,
                                  static_cast<int>(std::max<int64_t>(full, 0)));
    m_LblPercent->setText(status);
    showTotals();
}

// The totals are worked out from the war's data by troop id on every refresh, not taken from the
// row's copy.
void PanelLegionNewWarGroupItem::showTotals() {
    const TroopTotals totals = TroopTotals::of(war(), m_troop.troopId);
    m_LblHp->setInt(totals.hp);
    m_LblPower->setInt(totals.power);
    m_LblAtk->setInt(totals.atk);
}

void PanelLegionNewWarGroupItem::onBtnAddGroupClicked() {
    // The editor opens for a new troop only if the war allows one more order of this kind;
    // kEmptyTroopId tells the callback that there is no troop yet.
    if (war().canOption(NEWWAR_OPT_ADD_TROOP, true, kEmptyTroopId, 0, 0) == E_GUILD_WAR_RESPONSE::Ok && m_onEdit)
        m_onEdit(kEmptyTroopId);
}

void PanelLegionNewWarGroupItem::onBtnDeckClicked() {
    if (m_troop.status == TroopState::Waiting) {
        // Its deck may not change while it waits to fight: the editor shows it without saving.
        if (m_onEdit)
            m_onEdit(m_troop.troopId);
        return;
    }
    // The deck is looked up by the player's own id, and false marks it as a player's troop, not a
    // monster's.
    openTroopDeck(m_troop.troopId, HandlerRole::getInstance()->getPlayerId(), false);
}

void PanelLegionNewWarGroupItem::onBtnDismissClicked() {
    const int32_t troopId = m_troop.troopId;
    confirm(tr("LEGION_NEWWAR_MILITARY_C_DISMISS_CONFIRM"),
            {this, [troopId] {
                 // The right to delete is tested when the player agrees, not when the question is
                 // put, since the war may change in between.
                 if (war().canOption(NEWWAR_OPT_DELETE_TROOP, true, troopId, 0, 0) == E_GUILD_WAR_RESPONSE::Ok)
                     war().requestNewWarOptCardGroup(troopId, LegionNewWar::kOptDelete);
             }});
}

// Tests the recall twice: before the question, so that no one is asked about an order that is
// refused anyway, and again after the answer, against the troop as it then stands.
void PanelLegionNewWarGroupItem::onBtnRejectClicked() {
    const std::optional<Recall> recall = recallOf(m_troop.status);
    if (!recall)
        return;
    const int32_t troopId = m_troop.troopId;
    if (war().canOption(recall->option, true, troopId, 0, 0) != E_GUILD_WAR_RESPONSE::Ok)
        return;
    const int32_t gatherId = m_gatherTarget;
    confirm(tr(recall->question),
            {this, [troopId, gatherId] {
                 // The troop may have moved on while the question stood: the order follows
                 // where it is now.
                 const GuildWar_Troop_Summary* troop = war().getMyCardGroup(troopId);
                 // A troop that is gone, or one that has come home since, gives an empty recall,
                 // and nothing is sent.
                 const std::optional<Recall> now = troop ? recallOf(troop->status) : std::nullopt;
                 // The request takes the option as its distance from NEWWAR_OPT_DELETE_TROOP, so
                 // the order of the recall values in that enum must be kept.
                 if (now &&
                     war().canOption(now->option, true, troopId, troop->holdId, gatherId) == E_GUILD_WAR_RESPONSE::Ok)
                     war().requestNewWarOptCardGroup(troopId, now->option - NEWWAR_OPT_DELETE_TROOP);
             }});
}

void PanelLegionNewWarGroupItem::onBtnSelectClicked() {
    const int32_t troopId = m_troop.troopId;
    const int32_t holdId = m_holdTarget;
    const int32_t gatherId = m_gatherTarget;
    const char* question = gatherId < 1 ? "LEGION_NEWWAR_MILITARY_C_SELECT_TROOP_HOLD_CONFIRM"
                                        : "LEGION_NEWWAR_MILITARY_C_SELECT_TROOP_GATHER_CONFIRM";
    // The screen is popped before the order goes out, so from there on the lambda uses its
    // captured ids and no member of the row.
    confirm(tr(question), {this, [troopId, holdId, gatherId] {
                               ScreenMgr::getInstance()->popScreen();
                               // A call names its stronghold too. Sending the attack beside the join would give
                               // one troop two orders for one answer: the server refuses the attack ("other
                               // orders") right after telling the player that the troop joins, and a call that
                               // cannot take the troop would send it to attack alone, which nobody asked for.
                               bool sent = false;
                               if (gatherId != 0) {
                                   sent = war().canOption(NEWWAR_OPT_JOIN_GATHER, true, troopId, 0, gatherId) ==
                                          E_GUILD_WAR_RESPONSE::Ok;
                                   if (sent)
                                       war().requestNewWarJoinGather(gatherId, troopId);
                               } else if (holdId != 0) {
                                   sent = war().canOption(NEWWAR_OPT_DISPATCH, true, troopId, holdId, 0) ==
                                          E_GUILD_WAR_RESPONSE::Ok;
                                   if (sent)
                                       war().requestNewWarFight(troopId, holdId);
                               }
                               // The stronghold opens only after an order was really sent. This
                               // holds for a joined call too, if the row was also given a
                               // stronghold.
                               if (sent && holdId != 0)
                                   HoldLink{.holdId = holdId}.open();
                           }});
}

void PanelLegionNewWarGroupItem::onBtnDetectClicked() {
    MsgBoxLegionNewWarHoldTeam& team = *MsgBoxLegionNewWarHoldTeam::getInstance();
    // The box is filled before it is shown, with the stronghold where the troop is now.
    team.setupUi(m_troop.holdId);
    team.showModal();
}

void PanelLegionNewWarGroupItem::onLinkClicked(const RichLabelEvent& event) {
    // A click on something other than a stronghold link gives an empty result and does nothing.
    if (const std::optional<HoldLink> link = HoldLink::clicked(event))
        link->open();
}

} // namespace qf
