/*
 * Turns the war's records of one team into the hero and card data that the buttons draw, and sums
 * their power. setupUi fills the hero button, then builds the card and artifact lists, and only
 * then reads the total, which depends on all three. The view button switches between the two lists
 * without building them again. Equipment is not part of the team's records: it is looked up in the
 * war by the owner's id.
 */
#include "game/legionwar/view/MsgboxLegionPlayerInfo.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonMissionCard.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/StringUtilEx.h"
#include "game/hero/model/HeroData.h"
#include "game/legionwar/model/LegionNewWar.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr uint32_t kHeroFlags = HeroDisplay::GrayWhenDead | HeroDisplay::ColoredHp | HeroDisplay::HpOverMax |
                                HeroDisplay::RebornCountdown | HeroDisplay::RunningTower | HeroDisplay::AnnouncedTower |
                                HeroDisplay::PlainHp | HeroDisplay::AwakeningEffect;
constexpr uint32_t kCardFlags =
    CardDisplay::GrayWhenDead | CardDisplay::ColoredHp | CardDisplay::RunningTower | CardDisplay::AnnouncedTower;
constexpr uint32_t kHeroViewMode = 33;

LegionShipWar& war() {
    return *LegionNewWar::getNewWar();
}

} // namespace

// The hero

void LegionHeroController::setData(const GuildBattleHero& hero, int64_t ownerId) {
    m_button->setVisible(true);
    HeroData view;
    view.initWithHeroType(hero.heroType, hero.level, true);
    // Every slot is written, so no level from the initialisation stays: with two levels in the
    // record, the third slot and those after it get 0. Levels beyond the last slot are ignored.
    for (size_t slot = 0; slot < view.m_aInnateSkill.size(); ++slot)
        view.m_aInnateSkill[slot] = slot < hero.innateSkillLevels.size() ? hero.innateSkillLevels[slot] : 0;
    view.m_nSkillId = hero.skillLevel;
    view.m_bLocked = false;
    // A gem whose definition is unknown adds nothing.
    view.loadGems(hero.gemDefIds);
    std::map<int, int> attrs;
    std::vector<int> skills;
    war().findEquipAttrAndSkill(ownerId, attrs, skills);
    view.loadEquips(attrs, skills);
    view.loadAwaken(hero.awakenLevel);
    // Written after the loads, so that the hit points shown are those of the war's record.
    view.m_nHp = hero.hp;
    m_button->setHeroData(view, GameDefine::CARD_SIZE::Combat, kHeroFlags);
    m_isEmpty = false;
}

void LegionHeroController::reset() {
    m_button->setVisible(false);
    m_isEmpty = true;
}

// Reads the data back from the button, so the result stands for the hero last given to setData.
// reset only hides the button and leaves that data in place.
int LegionHeroController::getPower() const {
    return m_button->getHeroData().calcPower();
}

// The box

MsgboxLegionPlayerInfo::~MsgboxLegionPlayerInfo() = default;

bool MsgboxLegionPlayerInfo::postAttachedFromXml() {
    IWindow* base = bind("m_PanelBase");
    m_LblPlayerName = base->bind<RichLabel>("m_PanelBaseInfo/m_LblPlayerName");
    m_BtnView = base->bindButton("m_BtnView", [this] { onBtnViewClicked(); });
    base->bindButton("m_BtnClose", [this] { closeModal(); });
    auto* hero = base->bindButton<ButtonHero>("m_BtnHero", [this] { onBtnHeroClick(); });
    m_hero = std::make_unique<LegionHeroController>(hero);
    base->bind("m_PanelCards")->bindEach(m_cards, "m_BtnCardHead#0", 0);
    m_LblPower = bind<RichLabel>("m_PanelPower/m_LblPower");
    return true;
}

void MsgboxLegionPlayerInfo::setupUi(const Data& data) {
    // The hero goes first because getTotalPower takes its share from the hero button.
    m_hero->setData(data.hero, data.ownerId);
    std::map<int, int> attrs;
    std::vector<int> skills;
    // Looked up once, as the same equipment is applied to each of the owner's cards.
    war().findEquipAttrAndSkill(data.ownerId, attrs, skills);
    m_cardViews.clear();
    m_artifactViews.clear();
    for (const GuildBattleCard& card : data.cards) {
        // An id of 0 or less is skipped rather than kept as a gap, so the ids 5, 0, 7 fill the
        // first two buttons.
        if (card.cardDefId <= 0)
            continue;
        CardData view;
        view.initWithCardDefId(card.cardDefId, true, nullptr, GameDefine::DECK_USAGE::Card);
        view.loadGems(card.gemDefIds);
        view.m_iEvolveSkill = card.extraSkillId; // The first of the two extra skills.
        view.setSkillDefIds(card.skillDefIds);
        view.loadEquips(attrs, skills);
        view.m_iHp = card.hp;
        m_cardViews.push_back(std::move(view));
    }
    for (const int32_t id : data.artifactIds) {
        if (id <= 0)
            continue;
        CardData view;
        // An artifact is built from its id alone; gems, equipment and hit points are loaded for
        // cards only.
        view.initWithCardDefId(id, true, nullptr, GameDefine::DECK_USAGE::Artifact);
        m_artifactViews.push_back(std::move(view));
    }
    const int power = getTotalPower();
    m_LblPower->setInt(power);
    m_LblPower->setTip(trMarkup("zhan dou li:#0\n gao zhan dou li de yi fang zai zhan dou zhong xian chu shou", power));
    m_LblPlayerName->setText(StringUtilEx::formatSystemFont(data.title));
    updateUi();
}

// Counts cards and artifacts alike, whichever of them is on view, so the figure does not change
// with the view button.
int MsgboxLegionPlayerInfo::getTotalPower() const {
    int power = m_hero->getPower();
    for (const CardData& card : m_cardViews)
        power += card.calcPower();
    for (const CardData& artifact : m_artifactViews)
        power += artifact.calcPower();
    return power;
}

void MsgboxLegionPlayerInfo::updateUi() {
    const std::vector<CardData>& shown = m_mode == kCards ? m_cardViews : m_artifactViews;
    // Goes through the buttons, not the list: those past its end are hidden, and entries past the
    // last button are not shown, though they still count towards the power.
    for (size_t i = 0; i < m_cards.size(); ++i) {
        m_cards[i]->setVisible(i < shown.size());
        if (i < shown.size())
            m_cards[i]->setCardData(shown[i], GameDefine::CARD_SIZE::Combat, kCardFlags);
    }
    // The button names the view it leads to, not the one on show.
    m_BtnView->setText(tr(m_mode == kCards ? "PANEL_DECK_C_ARTIFACT_VIEW_BTN" : "PANEL_DECK_C_CARD_VIEW_BTN"));
}

void MsgboxLegionPlayerInfo::onBtnViewClicked() {
    m_mode = m_mode == kCards ? kArtifacts : kCards;
    updateUi();
}

void MsgboxLegionPlayerInfo::onBtnHeroClick() {
    // Until setData has run, the button has no hero to open a view on.
    if (m_hero->isEmpty())
        return;
    MsgBoxHeroView::open(m_hero->getButton()->getHeroData(), {.mode = kHeroViewMode, .page = HeroViewTab::TAB_SKILL});
}

} // namespace qf
