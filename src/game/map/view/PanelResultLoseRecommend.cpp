/*
 * Turns the last defeat into advice the player can follow. setupUi() looks up the tips for the
 * kind of fight just lost, draws one at random and puts the items for its two modules into the
 * container. A clicked item reports its kind, and onNavigateToClicked() looks that kind up in a
 * table to find the screen to open. The items are bound once from the layout and then move in and
 * out of the container, so setupUi() relies on postAttachedFromXml() having run.
 */
#include "game/map/view/PanelResultLoseRecommend.h"

#include "base/StringBuilder.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/StringConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "game/map/view/PanelCombatResultItem.h"
#include "game/role/model/HandlerRole.h"

#include <cstdlib>

namespace qf {
namespace {

// Where a kind of advice leads, and what is logged before and after going there.
struct Destination {
    AdviceKind kind;
    ScreenId screen;
    LoginLogId chosen;
    LoginLogId opened;
    // Passes op=reset to the screen that opens.
    bool startsAfresh = false;
};

constexpr Destination kDestinations[] = {
    {AdviceKind::Explore, ScreenId::Map, LoginLogId::ExploreAdviceChosen, LoginLogId::ExploreAdviceOpened},
    {AdviceKind::UpgradeHero, ScreenId::HeroUpgrade, LoginLogId::HeroAdviceChosen, LoginLogId::HeroAdviceOpened, true},
    {AdviceKind::UpgradeCard, ScreenId::CardUpgrade, LoginLogId::CardAdviceChosen, LoginLogId::CardAdviceOpened, true},
    {AdviceKind::EditDeck, ScreenId::Deck, LoginLogId::DeckAdviceChosen, LoginLogId::DeckAdviceOpened},
    {AdviceKind::CollectPieces, ScreenId::CardPiece, LoginLogId::PieceAdviceChosen, LoginLogId::PieceAdviceOpened},
};

// Null for a type of fight without tips. A campaign fight is looked up by the map and area in its
// log, the other three types by the player's present level.
const FailureItem* findTipsForLastFight() {
    const HandlerCombat& combat = *HandlerCombat::getInstance();
    const FailureTipConfig& tips = *FailureTipConfig::getInstance();
    const int32_t level = HandlerRole::getInstance()->getLevel();
    switch (combat.getCombatType()) {
    case CombatType::Campaign: return tips.findMapFailureItem(combat.getLogBattle().map, combat.getLogBattle().area);
    case CombatType::Ladder: return tips.findPvpClassicFailureItem(level);
    case CombatType::Rob: return tips.findPvpRobFailureItem(level);
    case CombatType::SkyGate: return tips.findSkygateFailureItem(level);
    default: return nullptr;
    }
}

} // namespace

bool PanelResultLoseRecommend::postAttachedFromXml() {
    m_LblLoseDesc = bind<RichLabel>("m_LblLoseDesc");
    m_PanelContainer = bind("m_PanelContainer");
    m_PanelExplore = m_PanelContainer->bind<PanelCombatResultExplore>("m_PanelExplore");
    m_items = {m_PanelExplore,
               m_PanelContainer->bind<PanelCombatResultItem>("m_PanelHeroStrength"),
               m_PanelContainer->bind<PanelCombatResultItem>("m_PanelHandCombat"),
               m_PanelContainer->bind<PanelCombatResultItem>("m_PanelCardStrength"),
               m_PanelContainer->bind<PanelCombatResultItem>("m_PanelEditCardGroud"),
               m_PanelContainer->bind<PanelCombatResultItem>("m_PanelSummonHero")};
    // The position in m_items becomes the item's kind, so the list above must follow the order of
    // AdviceKind; addAdvice() picks items by the same number.
    for (int32_t kind = 0; PanelCombatResultItem * item : m_items) {
        item->setKind(AdviceKind{kind++});
        item->registerEvent(PanelCombatResultItemEvent::NAVIGATE_TO, this,
                            &PanelResultLoseRecommend::onNavigateToClicked);
    }
    // Binding looks the items up inside the container, so they can leave it only now.
    takeOutAdvice();
    return true;
}

void PanelResultLoseRecommend::setupUi() {
    const FailureItem* row = findTipsForLastFight();
    if (!row || row->tips.empty())
        return;
    takeOutAdvice();
    // The check above keeps the divisor from being zero. With 3 tips, a draw of 7 gives index 1.
    const FailureTipEntry& tip = row->tips[static_cast<size_t>(std::rand()) % row->tips.size()];
    addAdvice(tip.TipModule1);
    addAdvice(tip.TipModule2);
    m_PanelContainer->setVisible(true);
    m_LblLoseDesc->setText(StringConfig::getInstance()->getStringByKey(formatText("FAILURE_TIP_#0", tip.Tip)));
}

void PanelResultLoseRecommend::takeOutAdvice() {
    for (PanelCombatResultItem* item : m_items)
        m_PanelContainer->detachChild(item);
}

void PanelResultLoseRecommend::addAdvice(AdviceKind kind) {
    const auto index = static_cast<size_t>(kind);
    const auto fight = HandlerCombat::getInstance()->getLogBattle();
    // AdviceKind::None equals the size of m_items, so it adds nothing. For Explore, setupUi() is
    // given the last fight and its answer decides whether the item goes in.
    if (index < m_items.size() &&
        (kind != AdviceKind::Explore || m_PanelExplore->setupUi(fight.map, fight.area, fight.stage)))
        m_PanelContainer->addChild(m_items[index]);
}

void PanelResultLoseRecommend::onNavigateToClicked(const PanelCombatResultItemEvent& event) {
    MsgBoxCombatResult::getInstance()->closeModal();
    // For a kind without a row, the result closes and no screen opens.
    const Destination* destination = findRow(kDestinations, &Destination::kind, event.kind);
    if (!destination)
        return;

    platformLog(destination->chosen);
    DynamicAttribute arguments;
    if (destination->startsAfresh)
        arguments.setString("op", "reset");
    ScreenMgr::getInstance()->pushScreen(destination->screen, true, arguments);
    // Explore also opens the event's card at its drop sources, after the map has been pushed.
    if (event.kind == AdviceKind::Explore)
        MsgBoxCardView::open(event.card, {.page = E_CARD_CONFIG::DropSources});
    platformLog(destination->opened);
}

} // namespace qf
