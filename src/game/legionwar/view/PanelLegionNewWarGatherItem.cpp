/*
 * Shows one reinforcement as a row and lets the player join or dismiss it. setupUi copies the
 * message into m_gather and fills the fixed texts, then updateUi works out the buttons and the
 * time left from that copy, so it can be called again as time passes. Joining leads to the troop
 * selection, dismissing goes through a confirmation, and the position text links to the
 * stronghold.
 */
#include "game/legionwar/view/PanelLegionNewWarGatherItem.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ScreenId.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/HoldLink.h"
#include "game/legionwar/view/ScreenLegionNewWarSelectGroup.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/DynamicAttribute.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

bool PanelLegionNewWarGatherItem::postAttachedFromXml() {
    m_LblName = bind<RichLabel>("m_LblName");
    bind<PictureCard>("m_PicHead");
    bind<RichLabel>("m_LblDesc");
    m_LblPosition = bind<RichLabel>("m_LblPosition");
    m_LblPosition->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this, &PanelLegionNewWarGatherItem::onLinkClicked);
    m_LblStatus = bind<RichLabel>("m_LblStatus");
    m_BtnBackUp = bindButton("m_BtnBackUp", &PanelLegionNewWarGatherItem::onBtnBackUpClicked);
    m_LblNum = bind<RichLabel>("m_LblNum");
    m_BtnCancel = bindButton("m_BtnCancel", &PanelLegionNewWarGatherItem::onBtnCancelClicked);
    return true;
}

// The copy must be stored first, because gatherId and updateUi read m_gather and not the argument.
void PanelLegionNewWarGatherItem::setupUi(const GuildWar_Reinforcements& gather) {
    m_gather = gather;
    const std::string name = StringUtilEx::formatSystemFont(gather.name.str(), true);
    m_LblName->setText(name);
    m_LblName->setTip(name);
    m_LblNum->setText(
        tr("LEGION_NEWWAR_GATHER_C_NUM_#0_#1", gather.troopCount, LegionConfig::getInstance()->m_nSupportTroopMax));
    // A stronghold that the current map does not know leaves the position empty, with no link to
    // click.
    const HoldPointCfg* hold = war().getNewWarHoldPoint(gather.holdId);
    m_LblPosition->setText(hold ? HoldLink::markup(hold->id, gatherId(), hold->name) : std::string());
    updateUi();
}

// Buttons follow what the handler allows at this moment, which may change without a new message
// for the row.
void PanelLegionNewWarGatherItem::updateUi() {
    m_BtnBackUp->setEnabled(war().canOption(NEWWAR_OPT_BACK_GATHER, false, 0, 0, gatherId()) == R::Ok);
    m_BtnCancel->setEnabled(war().canOption(NEWWAR_OPT_DISMISS_GATHER, false, 0, 0, gatherId()) == R::Ok);
    // The time stops at zero: an end at 500 seen at 520 gives -20, shown as 0. Any status other
    // than gathering or marching shows the timeout text instead.
    const int64_t left =
        std::max<int64_t>(0, saturatingSub(m_gather.statusEndTime, HandlerHeartbeat::getInstance()->getServerTime()));
    const std::string time = TimeUtil::getTimeDurationString(left, false);
    switch (m_gather.status) {
    case TroopState::Gathering: m_LblStatus->setText(tr("LEGION_NEWWAR_GATHER_ITEM_C_MASS_#0", time)); break;
    case TroopState::MarchingToGather:
        m_LblStatus->setText(tr("LEGION_NEWWAR_GATHER_ITEM_C_MASS_WALK_#0", time));
        break;
    default: m_LblStatus->setText(tr("LEGION_NEWWAR_GATHER_C_TIMEOUT")); break;
    }
}

void PanelLegionNewWarGatherItem::onBtnBackUpClicked() {
    if (war().canOption(NEWWAR_OPT_BACK_GATHER, true, 0, 0, gatherId()) != R::Ok)
        return;
    ScreenLegionNewWarSelectGroup::open(0, gatherId());
}

void PanelLegionNewWarGatherItem::onBtnCancelClicked() {
    // The id is taken before the box opens, so the answer applies to the reinforcement the player
    // clicked even if setupUi gives the row another one meanwhile. The permission is asked again
    // on confirming for the same reason.
    const int32_t id = gatherId();
    confirm(tr("LEGION_NEWWAR_GATHER_C_DISMISS_CONFIRM"),
            {this, [id] {
                 if (war().canOption(NEWWAR_OPT_DISMISS_GATHER, true, 0, 0, id) == R::Ok)
                     war().requestNewWarGatherRetreat(id);
             }});
}

// Clicks on something that does not parse as a stronghold link are ignored.
void PanelLegionNewWarGatherItem::onLinkClicked(const RichLabelEvent& event) {
    if (const std::optional<HoldLink> link = HoldLink::clicked(event))
        link->open();
}

} // namespace qf
