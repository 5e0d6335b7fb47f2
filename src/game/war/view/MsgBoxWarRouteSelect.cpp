/*
 * Lets the player pick a line of the zone and turns that pick into a fight request. A press on an
 * item panel closes the box and calls editCard, which stores line and kind in the box, clears dead
 * entries from the last line-up and opens the shared deck editor. When the editor reports a taken
 * deck, onMsgBoxEditClose reads the stored line back to choose between the mirror fight and a line
 * fight. The pair m_line and m_powerFight must therefore stay untouched while the editor is open;
 * getExtraFight reads it too.
 */
#include "game/war/view/MsgBoxWarRouteSelect.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/tower/model/PveBuffConfig.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/JointWarCfg.h"
#include "game/war/view/MsgBoxWarPowerFightPreView.h"
#include "game/war/view/ScreenWarLineUp.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

MsgBoxWarRouteSelect& routeBox() {
    return *MsgBoxWarRouteSelect::getInstance();
}

// A card without a record counts as fallen, so an id the war's copies no longer know is dropped as
// well.
bool isAlive(const BattleCard* card) {
    return card && card->hp > 0;
}

} // namespace

bool PanelWarRouteSelectItem::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_Picture = bind<Picture>("m_Picture");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_BtnFight = bindButton("m_BtnFight", &PanelWarRouteSelectItem::onBtnFightClicked);
    m_BtnPowerFight = bindButton("m_BtnPowerFight", &PanelWarRouteSelectItem::onBtnPowerFightClicked);
    m_Sprite = bind<Sprite>("m_Sprite");
    m_Sprite->setVisible(false);
    m_Sprite->stop();
    return true;
}

// Without a valid zone, a known camp and a line in range there is no offer. The checks come before
// the force's lines are indexed, so the mirror line, -1, ends here too.
bool PanelWarRouteSelectItem::offersExtraFight(int line) {
    const HandlerWar& handler = war();
    const int zone = handler.getCurrBattleZone();
    const int camp = handler.m_myForce ? handler.m_myForce->camp : -1;
    if (zone < 0 || zone >= kBattleZones || (camp != BATTLE_CAMP_EMPIRE && camp != BATTLE_CAMP_UNION) || line < 0 ||
        line >= kBattleLines)
        return false;
    const HandlerWar::Force* side = war().getForce(zone, camp);
    // A line standing exactly at the limit still gets the offer.
    return side && side->lines[static_cast<size_t>(line)].level <= JointWarCfg::getInstance()->m_towerLevelLimit;
}

// The same panel is filled again at every refresh, so each part is set in both cases. This also
// enables the buttons again that a press has disabled.
void PanelWarRouteSelectItem::setupUi(const BATTLE::BattleLineRandBuff_t& buff) {
    m_line = buff.line;
    m_LblTitle->setText(tr(formatText("WAR_ROUTE_ITEM_C_ROUTE#0", buff.line)));
    // A buff type the config doesn't know leaves text and picture empty, but the line can still be
    // fought on.
    const PveBuffConfig::PveBuffTypeInfo_tag* type = PveBuffConfig::getInstance()->getPveBuffByType(buff.buffType);
    m_LblDesc->setText(type ? formatText(type->modifierText, buff.buffValue) : std::string());
    m_Picture->setPieceInfo(type ? type->icon : std::string());
    setFightEnabled(true);
    const bool extra = offersExtraFight(buff.line);
    m_Sprite->setVisible(extra);
    if (extra)
        m_Sprite->start();
    else
        m_Sprite->stop();
    m_LblTitle->setTip(extra ? tr("WAR_ROUTE_EXTRA_FIGHT_STATUS_C_TIP") : std::string());
}

void PanelWarRouteSelectItem::setFightEnabled(bool enabled) {
    m_BtnFight->setEnabled(enabled);
    m_BtnPowerFight->setEnabled(enabled);
}

void PanelWarRouteSelectItem::onBtnFightClicked() {
    // With no horn the press leads to the purchase, and the route box stays open with its buttons
    // enabled.
    if (war().m_horns < 1) {
        MsgBoxBuyScroll& box = *MsgBoxBuyScroll::getInstance();
        box.showModal();
        box.setupUi(MsgBoxBuyScroll::BUY_TYPE::WarHorn);
        return;
    }
    // Disabled before anything else happens, so a second press can't open the editor twice. The
    // next setupUi enables them again.
    setFightEnabled(false);
    routeBox().closeModal();
    routeBox().editCard(m_line, false);
}

void PanelWarRouteSelectItem::onBtnPowerFightClicked() {
    // The editor weighs the horns when the deck is saved.
    setFightEnabled(false);
    routeBox().closeModal();
    routeBox().editCard(m_line, true);
}

bool MsgBoxWarRouteSelect::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxWarRouteSelect::closeModal);
    // The preview goes with the screen that the route box stands over.
    bindButton("m_BtnHelp", [] {
        MsgBoxWarPowerFightPreView::getInstance()->showModalFor(ScreenMgr::getInstance()->getCurScreenId());
    })->setVisible(true);
    // The layout counts its items from 0, so three routes bind m_PlayerItem0 to m_PlayerItem2.
    for (size_t index = 0; index < m_items.size(); ++index)
        m_items[index] = bind<PanelWarRouteSelectItem>(formatText("m_PlayerItem#0", index));
    return true;
}

void MsgBoxWarRouteSelect::onShow() {
    // Draws the buffs already held at once; the answer to the request below draws them again
    // through the event.
    updateUi();
    whileShown().listen(war(), HandlerWarEvent::WAR_BATTLE_LINE_INFO, &MsgBoxWarRouteSelect::updateUi);
    // A new day brings new buffs.
    whileShown().listen(*HandlerHeartbeat::getInstance(), HandlerHeartbeatEvent::ONE_DAY_BEGIN,
                        [] { war().requestBattleLineList(); });
    war().requestBattleLineList();
}

void MsgBoxWarRouteSelect::updateUi() {
    const auto& buffs = war().m_lineBuffs;
    // Panels beyond the list are hidden, and buffs beyond the panels are not shown: with two buffs
    // the third panel disappears.
    for (size_t index = 0; index < m_items.size(); ++index) {
        m_items[index]->setVisible(index < buffs.size());
        if (index < buffs.size())
            m_items[index]->setupUi(buffs[index]);
    }
}

void MsgBoxWarRouteSelect::editCard(int line, bool powerFight) {
    HandlerWar& handler = war();
    // Refused before line and kind are stored, so a refusal leaves the earlier choice as it was.
    if (handler.isCombating()) {
        notice(line == kMirrorLine ? "WAR_BATTLE_C_MIRROR_ERROR" : "WAR_RES_FAIL_FIGHTING");
        return;
    }
    m_powerFight = powerFight;
    m_line = line;
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    // The fallen stay out of the line-up that the editor offers again.
    if (handler.m_lastHero != -1) {
        // -1 stands for no hero. A hero without a record or without health is reset to it, so the
        // editor opens with no hero chosen.
        const BattleHero* hero = handler.copies().getHeroInfoByInsId(handler.m_lastHero);
        if (!hero || hero->hp < 1)
            handler.m_lastHero = -1;
    }
    std::erase_if(handler.m_lastCards, [&handler](int64_t card) {
        return !isAlive(handler.copies().getCardInfoByInsId(static_cast<int>(card)));
    });
    // Artifacts have no health to check; they are dropped once the player's collection no longer
    // finds them.
    std::erase_if(handler.m_lastArtifacts,
                  [](int64_t artifact) { return !HandlerCardsInfo::getInstance()->getArtifactByInstId(artifact); });
    // The pruned line-up is handed over last, after the three clean-ups above, and the callback
    // brings the result back to this box.
    PanelCommonDeckEditor::getInstance()->setupUi({.onClosed = {this, &MsgBoxWarRouteSelect::onMsgBoxEditClose},
                                                   .source = HandlerWar::kSource,
                                                   .hero = handler.m_lastHero,
                                                   .cards = handler.m_lastCards,
                                                   .artifacts = handler.m_lastArtifacts});
}

// Empty for a plain fight and for the mirror fight. Otherwise the cash covers just the missing
// horns: with 3 needed, 1 held and a unit price of 20 it is 2 * 20 = 40, and with 5 held it is 0.
std::optional<ExtraFightPrice> MsgBoxWarRouteSelect::getExtraFight() const {
    if (!m_powerFight || m_line == kMirrorLine)
        return std::nullopt;
    JointWarCfg& config = *JointWarCfg::getInstance();
    const NORMAL_BUY_COUNT_tag* offer = HandlerCommon::getInstance()->getNormalBuyInfo(E_NORMAL_BUY_TYPE::BattleTicket);
    // The current offer goes into the config before the unit price is read below. Without an offer
    // the config's own price stands.
    if (offer)
        config.setHornPackPrice(offer->price);
    const int held = war().m_horns;
    const int needed = config.m_extraFightHorns;
    return ExtraFightPrice{.points = held,
                           .needed = needed,
                           .cash = static_cast<int64_t>(config.m_hornUnitPrice) * std::max(needed - held, 0)};
}

void MsgBoxWarRouteSelect::onMsgBoxEditClose(const PanelCommonDeckEditorEvent& event) {
    if (event.button != PanelCommonDeckEditorEvent::Taken)
        return;
    // Both refusals return before the stored line-up is overwritten, so an incomplete deck doesn't
    // replace the last one.
    if (event.hero == -1) {
        notice("WAR_EDIT_INVALID_HEROID");
        return;
    }
    if (event.cards.empty()) {
        notice("WAR_EDIT_INVALID_CARDID");
        return;
    }
    closeModal();
    HandlerWar& handler = war();
    // Kept before the request goes out, so the next editCard offers this deck whatever the answer
    // is.
    handler.m_lastHero = event.hero;
    handler.m_lastCards = event.cards;
    handler.m_lastArtifacts = event.artifacts;
    if (m_line == kMirrorLine) {
        // The server knows the copies by their instance ids.
        std::vector<int64_t> cards;
        for (const int64_t card : event.cards)
            cards.push_back(handler.getInstanceID64(static_cast<int>(card), true));
        HandlerCombat::getInstance()->requestWarFight(handler.getInstanceID64(event.hero, false), cards,
                                                      event.artifacts, event.totalPower);
        return;
    }
    // A line fight takes the cards as plain ints, unlike the mirror fight above, which converts
    // them to 64-bit instance ids.
    std::vector<int> cards;
    for (const int64_t card : event.cards)
        cards.push_back(static_cast<int>(card));
    // The line-up panel is filled when its screen exists; the request below goes out either way.
    if (ScreenWarLineUp* lineUp = ScreenMgr::getInstance()->getScreen<ScreenWarLineUp>())
        lineUp->panel().setupUi(event.hero, cards, event.artifacts, E_BATTLE_LINE{m_line});
    handler.requestBattleFight(event.hero, cards, event.artifacts, E_BATTLE_LINE{m_line}, m_powerFight);
}

} // namespace qf
