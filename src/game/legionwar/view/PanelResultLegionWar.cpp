/*
 * Shows the outcome of a fight from the war model's stored combat result. The layout's hero and
 * card buttons are taken out once as templates, and setupUi clones one for each kill. The reward
 * list itself moves between the layout and a holder in this panel, depending on whether there are
 * kills to show.
 */
#include "game/legionwar/view/PanelResultLegionWar.h"

#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/hero/model/HeroData.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "gui/controls/GridList.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"

#include <algorithm>

namespace qf {
namespace {

constexpr uint32_t kHeroFlags = 0x181;
constexpr uint32_t kCardFlags = 0x301;

// Takes the child out of its parent and hands its ownership to the caller. The cast down holds
// because the child was passed in as a T.
template <class T>
std::unique_ptr<T> detach(IWindow& parent, T* child) {
    return std::unique_ptr<T>(static_cast<T*>(parent.takeChild(child).release()));
}

} // namespace

// Defined here, where the button types are included: the header just declares them, and the
// unique_ptr members need the full types to destroy them.
PanelResultLegionWar::PanelResultLegionWar() = default;
PanelResultLegionWar::~PanelResultLegionWar() = default;

bool PanelResultLegionWar::postAttachedFromXml() {
    m_PanelLayout = bind("m_PanelLayout");
    m_LblKilled = bind<RichLabel>("m_PanelLayout/m_PanelKill/m_LblKilled");
    m_LblTreasureByKill = bind<RichLabel>("m_PanelLayout/m_PanelKill/m_LblTreasureByKill");
    m_LblRobResult = bind<RichLabel>("m_PanelLayout/m_PanelRob/m_LblRobResult");
    m_LblTreasureByRob = bind<RichLabel>("m_PanelLayout/m_PanelRob/m_LblTreasureByRob");
    m_LblTreasureTotal = bind<RichLabel>("m_LblTreasureTotal");
    m_LstReward = bind<GridList>("m_PanelLayout/m_LstReward");
    // Both templates must leave the list before removeAllChildren below, or they would go with its
    // other children.
    m_BtnHeroHead = detach(*m_LstReward, m_LstReward->bind<ButtonHeroHead>("m_BtnHeroHead"));
    m_BtnCardHead = detach(*m_LstReward, m_LstReward->bind<ButtonCardHead>("m_BtnCardHead"));
    m_LstReward->removeAllChildren();
    return true;
}

void PanelResultLegionWar::setupUi() {
    const ShipWarCombatResult& result = LegionNewWar::getNewWar()->getCombatResult();
    m_LblRobResult->setText(tr(result.won ? "LEGION_COMBAT_RESULT_WIN" : "LEGION_COMBAT_RESULT_LOSE"));
    // Heroes and cards count together: 1 hero and 4 cards give 5.
    m_LblKilled->setText(trMarkup("LEGION_COMBAT_KILLED_NUM_#0",
                                  static_cast<int>(result.killedHeroes.size() + result.killedCards.size())));
    m_LblTreasureByKill->setText(trMarkup("LEGION_COMBAT_TREASURE_BY_KILL_#0", result.treasureByKill));
    m_LblTreasureByRob->setText(trMarkup("LEGION_COMBAT_TREASURE_BY_LOOT_#0", result.treasureByLoot));
    m_LblTreasureTotal->setText(
        trMarkup("LEGION_COMBAT_TREASURE_TOTAL_#0", result.treasureByKill + result.treasureByLoot));
    const bool hasKills = !result.killedHeroes.empty() || !result.killedCards.empty();
    // The texts above are set even without kills; just the list goes. m_LstReward stays valid
    // meanwhile, because m_detachedList owns the window. On a second result without kills the list
    // is already out, so nothing is taken.
    if (!hasKills) {
        if (!m_detachedList && m_LstReward->getParent() == m_PanelLayout)
            m_detachedList = m_PanelLayout->takeChild(m_LstReward);
        return;
    }
    if (m_detachedList)
        m_PanelLayout->addChild(std::move(m_detachedList));
    GridList* list = m_LstReward;
    list->removeAllChildren();
    for (const GuildBattleHero& killed : result.killedHeroes) {
        HeroData hero;
        hero.initWithHeroType(killed.heroType, killed.level);
        // Stops at the shorter of the two arrays: with 4 slots and 2 levels, slots 0 and 1 are set
        // and the others stay as initWithHeroType left them.
        for (size_t slot = 0; slot < hero.m_aInnateSkill.size() && slot < killed.innateSkillLevels.size(); ++slot)
            hero.m_aInnateSkill[slot] = killed.innateSkillLevels[slot];
        hero.m_nSkillId = killed.skillLevel;
        auto button = cloneWindow(*m_BtnHeroHead);
        button->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kHeroFlags);
        list->addChild(std::move(button));
    }
    for (const GuildBattleCard& killed : result.killedCards) {
        CardData card;
        card.initWithCardDefId(killed.cardDefId);
        card.m_iExtraSkill = killed.extraSkillId;
        auto button = cloneWindow(*m_BtnCardHead);
        button->setCardData(card, GameDefine::CARD_SIZE::Combat, kCardFlags);
        list->addChild(std::move(button));
    }
}

} // namespace qf
