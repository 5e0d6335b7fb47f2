/*
 * Shows an attacking and a defending troop side by side and opens their decks, for a price where
 * the troop is not the guild's own. setupUi copies both troops, showHalf draws what stays fixed,
 * such as head and name, and updateUi draws what changes with time and the war's stage. Both sides
 * use the same Half structure, indexed by kAttacker and kDefender.
 */
#include "game/legionwar/view/PanelLegionNewWarHoldTeamItem.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/HoldLink.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;

LegionNewWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

bool PanelLegionNewWarHoldTeamItem::postAttachedFromXml() {
    m_BtnVS = bind<Button>("m_BtnVS");
    for (int side = kAttacker; side <= kDefender; ++side) {
        Half& half = m_halves[side];
        // The side's number is also part of the layout's names: kAttacker binds m_Panel0 and
        // kDefender m_Panel1, so the constants and the layout must change together.
        const std::string panel = "m_Panel" + std::to_string(side);
        half.panel = bind<IWindow>(panel);
        bind<IWindow>(panel + "/m_PicBg");
        half.head = bind<PictureCard>(panel + "/m_PicHead");
        half.name = bind<RichLabel>(panel + "/m_LblName");
        half.status = bind<RichLabel>(panel + "/m_LblStatus");
        half.deck = bindButton(panel + "/m_BtnDeck", [this, side] { onBtnDeckClicked(side); });
    }
    return true;
}

void PanelLegionNewWarHoldTeamItem::setupUi(const GuildWar_Troop_Summary* attacker,
                                            const GuildWar_Troop_Summary* defender, bool monsters) {
    m_monsters = monsters;
    // A null pointer stands for a missing troop and leaves the half empty, which also clears a
    // troop shown before.
    m_halves[kAttacker].troop = attacker ? std::optional(*attacker) : std::nullopt;
    m_halves[kDefender].troop = defender ? std::optional(*defender) : std::nullopt;
    // Only the defending side can hold monsters, so the attacker is drawn as a player's troop
    // whatever the flag says.
    showHalf(m_halves[kAttacker], false);
    showHalf(m_halves[kDefender], monsters);
    // This must come after showHalf, because updateUi has the last word on whether the deck
    // buttons are enabled.
    updateUi();
}

void PanelLegionNewWarHoldTeamItem::showHalf(Half& half, bool monster) {
    half.panel->setVisible(half.troop.has_value());
    if (!half.troop)
        return;
    const GuildWar_Troop_Summary& troop = *half.troop;
    half.head->setHeroInfo(troop.heroDefId, GameDefine::CARD_SIZE::Small);
    // A monster's name is the war's own text; a player's comes from other players.
    const std::string name = monster ? troop.name.str() : StringUtilEx::formatSystemFont(troop.name.str(), true);
    half.name->setText(name);
    half.name->setTip(name);
    half.deck->setEnabled(war().isPersonalJoin());
    // A monster has no guild, so its player id is not looked up.
    const bool member = !monster && war().isGuildMember(troop.playerId);
    half.deck->setText(tr(member ? "LEGION_NEWWAR_MILITARY_U_BTN_DECK" : "LEGION_NEWWAR_HOLD_TEAM_ITEM_C_BTN_DECK"));
}

bool PanelLegionNewWarHoldTeamItem::updateUi() {
    // Decks can be viewed only when the player takes part, the war is signed up for and the fight
    // stage runs; one missing condition disables both buttons.
    const bool canView =
        war().isPersonalJoin() && war().war().m_newWarSignedUp && war().isNewWarStage(NEWWAR_STAGE_FIGHT);
    const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
    bool current = true;
    for (Half& half : m_halves) {
        half.deck->setEnabled(canView);
        if (!half.troop) {
            // An empty half loses its text and its tip, or those of an earlier troop would remain.
            half.status->setText("");
            half.status->setTip("");
            continue;
        }
        const std::string status = LegionConfig::getNewWarTroopStatus(
            half.troop->status, saturatingSub(half.troop->statusEndTime, now), half.troop->troopType);
        half.status->setText(status);
        half.status->setTip(status);
        if (half.troop->statusEndTime == now)
            current = false;
    }
    const auto& a = m_halves[kAttacker].troop;
    const auto& d = m_halves[kDefender].troop;
    // The sign between the halves needs two troops that both fight; one that still marches or
    // waits hides it.
    m_BtnVS->setVisible(a && d && a->status == TroopState::Fighting && d->status == TroopState::Fighting);
    return current;
}

void PanelLegionNewWarHoldTeamItem::onBtnDeckClicked(int side) {
    const std::optional<GuildWar_Troop_Summary>& troop = m_halves[side].troop;
    if (!troop)
        return;
    const bool monster = side == kDefender && m_monsters;
    const int32_t troopId = troop->troopId;
    // A monster's deck is found by its stronghold, a player's by the player's id; the flag passed
    // to openTroopDeck tells which one the key is.
    const int64_t key = monster ? troop->holdId : troop->playerId;
    // Decks of guild members are free; those of monsters and of other players cost cash.
    const bool paid = monster || !war().isGuildMember(troop->playerId);
    auto view = [troopId, key, monster, paid] {
        const int32_t price = LegionConfig::getInstance()->m_nCheckCardsCostCash;
        // The cash is compared again when the player agrees, as it may have been spent since the
        // question: with a price of 10, a cash of 12 that has dropped to 5 gives a notice and no
        // deck. Exactly 10 is enough.
        if (paid && HandlerRole::getInstance()->getCash() < price) {
            war().notify(R::NotEnoughPrivatePoints, 0, "C-");
            return;
        }
        openTroopDeck(troopId, key, monster);
    };
    // A free deck opens at once, without a question.
    if (!paid) {
        view();
        return;
    }
    const int32_t price = LegionConfig::getInstance()->m_nCheckCardsCostCash;
    confirm(trMarkup("LEGION_NEWWAR_HOLD_TEAM_C_SCAN_CONFIRM_#0_#1", price,
                     HandlerRole::getInstance()->getCash() < price ? "cs_RedColor" : "cs_GreenTxt"),
            {this, view});
}

} // namespace qf
