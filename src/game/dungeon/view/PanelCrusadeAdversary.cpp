/*
 * Fills the panel that presents an opponent's hero, cards and artifacts before a fight. setupUi
 * turns the records it is given into HeroData and CardData, keeps them, and only then adds up
 * their power and draws them. updateUi draws from those kept lists alone, so switching between
 * cards and artifacts needs no new data. The fight button merely sets a flag and closes the panel;
 * the answer is then read with agreeToCombat(). Panels come from a shared pool, so setupUi has to
 * run for each use.
 */
#include "game/dungeon/view/PanelCrusadeAdversary.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonMissionCard.h"
#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/IButtonHero.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/StringUtilEx.h"
#include "game/dungeon/model/HandlerCrusade.h"
#include "game/hero/model/HeroData.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"

namespace qf {
namespace {

constexpr size_t kPoolCapacity = 2;
constexpr uint32_t kCardFlags =
    CardDisplay::GrayWhenDead | CardDisplay::ColoredHp | CardDisplay::RunningTower | CardDisplay::AnnouncedTower;
/// A card of the line-up in detail, with its wounds as the crusade keeps them; the button opens it.
constexpr uint32_t kCardViewMode = CardViewMode::Plain | CardViewMode::Navigate;
constexpr uint32_t kCardViewFlags = CardDisplay::GrayWhenDead | CardDisplay::ColoredHp | CardDisplay::RebornButton |
                                    CardDisplay::RebornCountdown | CardDisplay::RunningTower |
                                    CardDisplay::AnnouncedTower | CardDisplay::PlainHp;
/// The adversary's hero on its button, with its wounds as the crusade keeps them.
constexpr uint32_t kHeroFlags = HeroDisplay::GrayWhenDead | HeroDisplay::ColoredHp | HeroDisplay::HpOverMax |
                                HeroDisplay::RebornButton | HeroDisplay::RebornCountdown | HeroDisplay::RunningTower |
                                HeroDisplay::AnnouncedTower | HeroDisplay::PlainHp | HeroDisplay::AwakeningEffect;
constexpr auto kSize = GameDefine::CARD_SIZE::Combat;
constexpr std::string_view kPowerTip = "zhan dou li:#0\n gao zhan dou li de yi fang zai zhan dou zhong xian chu shou";

} // namespace

// The hero

void CrusadeHeroController::setData(const CursadeHero& hero, const EquipBonus& equipment) {
    // reset() may have hidden the button, so it is shown again here before it gets the new hero.
    m_button.setVisible(true);
    HeroData data;
    HandlerCrusade::initHeroData(data, hero, equipment);
    m_button.setHeroData(data, kSize, kHeroFlags);
    m_isEmpty = false;
}

void CrusadeHeroController::reset() {
    m_button.setVisible(false);
    // The button is only hidden, not emptied, so this flag is what keeps getPower() from counting
    // the hero it last showed.
    m_isEmpty = true;
}

int CrusadeHeroController::getPower() const {
    return m_isEmpty ? 0 : m_button.getHeroData().calcPower();
}

// Ask isEmpty() first: while it is true the button holds no current hero, and nothing here checks
// that.
const HeroData& CrusadeHeroController::getHero() const {
    return m_button.getHeroData();
}

// The panel

WndPool<PanelCrusadeAdversary>& PanelCrusadeAdversary::getPool() {
    // Made on the first call and never deleted, so no destructor runs at program exit; the
    // reference stays valid even after terminate() has emptied the pool.
    static auto* pool = new WndPool<PanelCrusadeAdversary>(kLayout, kPoolCapacity);
    return *pool;
}

bool PanelCrusadeAdversary::postAttachedFromXml() {
    m_LblPlayerName = bind<RichLabel>("m_PanelBase/m_PanelBaseInfo/m_LblPlayerName");
    auto* hero = bindButton<IButtonHero>("m_PanelBase/m_BtnHero", &PanelCrusadeAdversary::onBtnHeroClick);
    // The controller keeps a reference to the button, so it can be made only now that the layout
    // is attached, and setupUi must not run earlier.
    m_hero = std::make_unique<CrusadeHeroController>(*hero);
    IWindow* cards = bind("m_PanelBase/m_PanelCards");
    for (size_t index = 0; index < kNumCardButtons; ++index) {
        // #0 takes the index, so the layout has to provide m_BtnCardHead0 to m_BtnCardHead9.
        m_cardButtons[index] = cards->bind<ButtonMissionCard>(formatText("m_BtnCardHead#0", static_cast<int>(index)));
        m_cardButtons[index]->setViewOptions(kCardViewMode, kCardViewFlags);
    }
    bindButton("m_PanelBase/m_BtnClose", &PanelCrusadeAdversary::close);
    m_BtnView = bindButton("m_BtnView", &PanelCrusadeAdversary::onBtnViewClicked);
    m_BtnFight = bindButton("m_BtnFight", &PanelCrusadeAdversary::onBtnCombatClick);
    m_LblPower = bind<RichLabel>("m_PanelPower/m_LblPower");
    return true;
}

void PanelCrusadeAdversary::setupUi(const Data& data) {
    m_hero->setData(data.hero, data.equipment);
    // A pooled panel may still carry the consent of its last use.
    m_agreed = false;
    m_cards.clear();
    m_artifacts.clear();
    // Skills are matched by the position in data.cards, not in m_cards: with definitions 7, 0 and
    // 9 the second is skipped, and the third still takes skills[2] though it lands at m_cards[1].
    for (size_t index = 0; index < data.cards.size(); ++index) {
        const CursadeCard& copy = data.cards[index];
        // A card without its skills, or without a definition, is none of the line-up.
        if (index >= data.skills.size() || copy.cardDefId <= 0)
            continue;
        HandlerCrusade::initCardData(m_cards.emplace_back(), copy, data.skills[index], data.equipment);
    }
    for (const int64_t defId : data.artifacts) {
        if (defId > 0)
            m_artifacts.emplace_back().initWithCardDefId(static_cast<int>(defId), true, nullptr,
                                                         GameDefine::DECK_USAGE::Artifact);
    }
    // The sum reads the hero and both lists, so it has to follow the filling above.
    const int power = getTotalPower();
    m_LblPower->setText(std::to_string(power));
    m_LblPower->setTip(trMarkup(kPowerTip, power));
    m_LblPlayerName->setText(StringUtilEx::formatSystemFont(data.name, true));
    m_BtnFight->setVisible(data.showsFight);
    updateUi();
}

void PanelCrusadeAdversary::updateUi() {
    const std::vector<CardData>& shown = m_viewMode == ViewMode::Cards ? m_cards : m_artifacts;
    for (size_t index = 0; index < kNumCardButtons; ++index) {
        ButtonMissionCard& button = *m_cardButtons[index];
        // With 8 entries, buttons 0 to 7 are filled and 8 and 9 hidden; an eleventh entry has no
        // button.
        button.setVisible(index < shown.size());
        if (index < shown.size())
            button.setCardData(shown[index], kSize, kCardFlags);
    }
    // The button names the other view.
    m_BtnView->setText(
        tr(m_viewMode == ViewMode::Artifacts ? "PANEL_DECK_C_CARD_VIEW_BTN" : "PANEL_DECK_C_ARTIFACT_VIEW_BTN"));
}

int PanelCrusadeAdversary::getTotalPower() const {
    int power = m_hero->getPower();
    for (const CardData& card : m_cards)
        power += card.calcPower();
    for (const CardData& artifact : m_artifacts)
        power += artifact.calcPower();
    return power;
}

void PanelCrusadeAdversary::close() {
    UiSystem::getInstance()->closeModalWindow(this);
}

void PanelCrusadeAdversary::onBtnViewClicked() {
    m_viewMode = m_viewMode == ViewMode::Cards ? ViewMode::Artifacts : ViewMode::Cards;
    updateUi();
}

void PanelCrusadeAdversary::onBtnCombatClick() {
    // Set before closing, so that code run by the closing already finds the agreement.
    m_agreed = true;
    close();
}

void PanelCrusadeAdversary::onBtnHeroClick() {
    if (!m_hero->isEmpty())
        MsgBoxHeroView::open(m_hero->getHero(), {.mode = MsgBoxHeroView::MODE_VIEW});
}

} // namespace qf
