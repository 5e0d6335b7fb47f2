/*
 * Shows one stronghold's picture, order, time left and defence places, and passes its buttons on
 * to HoldOrders. The row keeps only the stronghold's id: setupUi draws what depends on the owner,
 * and updateUi looks the stronghold up again for the values that change.
 */
#include "game/legionwar/view/PanelLegionNewWarLegionHoldItem.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/HoldLink.h"
#include "game/legionwar/view/HoldOrders.h"
#include "game/legionwar/view/PictureNewWarOrder.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

// Compares with the guild in the player's current profile, so the answer follows a change of guild
// at the next setupUi.
bool isOwnGuilds(const HoldPointCfg& hold) {
    return hold.ownerId == HandlerRole::getInstance()->getProfile().guildId;
}

} // namespace

bool PanelLegionNewWarLegionHoldItem::postAttachedFromXml() {
    m_LblPosition = bind<RichLabel>("m_LblPosition");
    m_LblPosition->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this,
                                 &PanelLegionNewWarLegionHoldItem::onLinkClicked);
    m_PicHead = bind<Picture>("m_PicHead");
    m_PicOrder = bind<PictureNewWarOrder>("m_PicOrder");
    m_LblProtect = bind<RichLabel>("m_LblProtect");
    m_LblDefGroup = bind<RichLabel>("m_LblDefGroup");
    // The three lambdas read m_holdId at the click, so a row that is used again acts on the
    // stronghold it shows now.
    m_BtnAddProtect = bindButton("m_BtnAddProtect", [this] { HoldOrders::addProtect(*this, m_holdId); });
    m_BtnAddDefGroup = bindButton("m_BtnAddDefGroup", [this] { HoldOrders::addDefGroupMax(*this, m_holdId); });
    m_BtnAband = bindButton("m_BtnAband", [this] { HoldOrders::abandon(*this, m_holdId); });
    return true;
}

void PanelLegionNewWarLegionHoldItem::setupUi(const HoldPointCfg* hold) {
    m_holdId = hold ? hold->id : 0;
    if (hold) {
        m_PicHead->setPieceInfo("bs_" + hold->icon);
        m_LblPosition->setText(HoldLink::markup(hold->id, 0, hold->name));
        // Ownership decides both the order picture and the buttons: the guild defends its own
        // stronghold and attacks another's, where the three buttons are hidden. updateUi does not
        // repeat this, so a new owner needs setupUi.
        const bool own = isOwnGuilds(*hold);
        m_PicOrder->setupUi(own ? GUILDWAR_TROOP_DEFENCE : GUILDWAR_TROOP_ATTACK, PictureNewWarOrder::kPlainOrder);
        for (Button* button : {m_BtnAband, m_BtnAddDefGroup, m_BtnAddProtect})
            button->setVisible(own);
    }
    updateUi();
}

void PanelLegionNewWarLegionHoldItem::updateUi() {
    const HoldPointCfg* hold = war().getNewWarHoldPoint(m_holdId);
    // A stronghold that is no longer found leaves the row as it was last drawn.
    if (!hold)
        return;
    // A state that has run out shows 0 and not a negative time: an end of 900 at server time 930
    // gives 0.
    const int64_t left =
        std::max<int64_t>(0, saturatingSub(hold->stateEndTime, HandlerHeartbeat::getInstance()->getServerTime()));
    m_LblProtect->setText(TimeUtil::getTimeDurationString(left, false));
    m_LblDefGroup->setText(tr("LEGION_NEWWAR_HOLD_DETAIL_C_DEF_#0_#1", hold->defShown, hold->defCap));
    // The right to abandon is taken from canDispatchTroops, and is asked on every refresh because
    // it may change while the row is shown.
    m_BtnAband->setEnabled(war().canDispatchTroops(m_holdId, 0) == E_GUILD_WAR_RESPONSE::Ok);
}

void PanelLegionNewWarLegionHoldItem::onLinkClicked(const RichLabelEvent& event) {
    if (const std::optional<HoldLink> link = HoldLink::clicked(event))
        link->open();
}

} // namespace qf
