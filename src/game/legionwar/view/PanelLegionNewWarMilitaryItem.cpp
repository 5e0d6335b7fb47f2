/*
 * Shows one troop with its player's name, order, stronghold, buffs and state, and opens its deck.
 * setupUi copies the troop and draws what stays fixed for it, then updateUi draws the stronghold's
 * part and the time left. updateUi works on that copy, so a new status or stronghold reaches the
 * row only through another setupUi.
 */
#include "game/legionwar/view/PanelLegionNewWarMilitaryItem.h"

#include "base/Saturating.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/model/NewWarRules.h"
#include "game/legionwar/view/HoldLink.h"
#include "game/legionwar/view/PictureNewWarBuff.h"
#include "game/legionwar/view/PictureNewWarOrder.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {

bool PanelLegionNewWarMilitaryItem::postAttachedFromXml() {
    // The button reads m_troop at the click, so it opens the deck of the troop shown at that
    // moment; false marks it as a player's deck.
    bindButton("m_BtnDeck", [this] { openTroopDeck(m_troop.troopId, m_troop.playerId, false); });
    m_LblStatus = bind<RichLabel>("m_LblStatus");
    m_LblPosition = bind<RichLabel>("m_LblPosition");
    m_LblPosition->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this, &PanelLegionNewWarMilitaryItem::onLinkClicked);
    m_PicHead = bind<PictureCard>("m_PicHead");
    m_LblName = bind<RichLabel>("m_LblName");
    m_PicOrder = bind<PictureNewWarOrder>("m_PicOrder");
    // A buff shows only once the troop's stronghold gives it.
    for (size_t i = 0; i < m_buffs.size(); ++i) {
        // The names run from m_PanelBuff0 upwards and must match the number of places in m_buffs.
        m_buffs[i] = bind<PictureNewWarBuff>("m_PanelBuff" + std::to_string(i));
        m_buffs[i]->setVisible(false);
    }
    return true;
}

void PanelLegionNewWarMilitaryItem::setupUi(const GuildWar_Troop_Summary& troop) {
    m_troop = troop;
    m_PicHead->setHeroInfo(troop.heroDefId, GameDefine::CARD_SIZE::Small);
    // The name is formatted before it is shown, as it comes from a player; the tip gets the same
    // text.
    const std::string name = StringUtilEx::formatSystemFont(troop.name.str(), true);
    m_LblName->setText(name);
    m_LblName->setTip(name);
    m_PicOrder->setupUi(static_cast<E_GUILDWAR_TROOP_TYPE>(troop.troopType),
                        PictureNewWarOrder::kindOfState(troop.status));
    updateUi();
}

void PanelLegionNewWarMilitaryItem::updateUi() {
    const HoldPointCfg* hold = LegionNewWar::getNewWar()->getNewWarHoldPoint(m_troop.holdId);
    if (!hold)
        return;
    for (PictureNewWarBuff* buff : m_buffs)
        buff->setVisible(false);
    if (m_troop.status == TroopState::Waiting ||
        (m_troop.status == TroopState::Fighting && m_troop.troopType == GUILDWAR_TROOP_DEFENCE)) {
        // Buffs take the places in the order that holdBuffs gives them, without gaps. Its result
        // must fit into m_buffs.
        size_t next = 0;
        for (const auto& [kind, percent] : NewWarRules::holdBuffs(hold->hpBonus, hold->atkBonus)) {
            m_buffs[next]->setVisible(true);
            m_buffs[next++]->setupUi(kind, percent);
        }
    }
    m_LblPosition->setVisible(true);
    // The 0 stands for no reinforcement: the link names the stronghold alone.
    m_LblPosition->setText(HoldLink::markup(hold->id, 0, hold->name));
    // Time left stops at 0 once the end has passed: an end of 700 at server time 640 gives 60, and
    // at 710 gives 0.
    const int64_t left =
        std::max<int64_t>(0, saturatingSub(m_troop.statusEndTime, HandlerHeartbeat::getInstance()->getServerTime()));
    m_LblStatus->setText(LegionConfig::getNewWarTroopStatus(m_troop.status, left, m_troop.troopType));
}

void PanelLegionNewWarMilitaryItem::onLinkClicked(const RichLabelEvent& event) {
    // Only a click that hits a stronghold link opens something.
    if (const std::optional<HoldLink> link = HoldLink::clicked(event))
        link->open();
}

} // namespace qf
