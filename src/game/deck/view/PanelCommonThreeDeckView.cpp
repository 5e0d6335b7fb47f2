/*
 * Fills a read-only box with another player's groups, one tab for each. A mode hands over parallel
 * lists of heroes, cards and artifacts, which are moved into members, and each redraw then reads
 * the group at the current tab. Tab changes, the cards/artifacts switch and showing the box all
 * run the same pair of steps: the hero and the places are hidden, then those with content are
 * filled and shown. While the box is open, the editor under it is not drawn.
 */
#include "game/deck/view/PanelCommonThreeDeckView.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/deck/model/DeckRules.h"
#include "game/deck/view/DeckFlags.h"
#include "game/deck/view/DeckTotalsRow.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/PlayerFormation.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"

namespace qf {
namespace {

constexpr std::string_view kUnknownGroup = "???";

// The enum has a fixed underlying type, so it can hold a value outside its two names; such a value
// gets the neutral deck words.
std::string_view tabKey(ThreeDeckViewSetup::MODE_VIEW mode) {
    switch (mode) {
    case ThreeDeckViewSetup::Defence: return "COMMON_THREE_DECK_VIEW_C_TAB_DEFENSIVE_#0";
    case ThreeDeckViewSetup::Attack: return "COMMON_THREE_DECK_VIEW_C_TAB_ATTACK_#0";
    }
    return "COMMON_THREE_DECK_VIEW_C_TAB_DECK_#0";
}

} // namespace

bool PanelCommonThreeDeckView::postAttachedFromXml() {
    bindButton("m_BtnReturn", &PanelCommonThreeDeckView::closeModal);
    IWindow& view = *bind("m_PanelDeckView");
    m_LblPlayerName = view.bind<RichLabel>("m_LblPlayerName");
    m_TbrGroup = view.bind<TabBar>("m_TbrGroup");
    m_TbrGroup->registerEvent(TabBarEvent::TAB_CHANGED, this, [this] {
        resetUi();
        updateUi();
    });
    m_LblPower = view.bind<RichLabel>("m_PanelPower/m_LblPower");
    m_LblAtk = view.bind<RichLabel>("m_PanelAtk/m_LblAtk");
    m_LblHp = view.bind<RichLabel>("m_PanelHp/m_LblHp");
    m_LblCost = view.bind<RichLabel>("m_PanelCost/m_LblCost");
    m_BtnHero = view.bindButton<ButtonHero>(
        "m_BtnHero", [this] { MsgBoxHeroView::open(m_BtnHero->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW}); });
    for (int slot = 0; ButtonCard * &button : m_slots) {
        button = view.bind<ButtonCard>(formatText("m_GridCards/m_PanelSlot#0/m_BtnCard", slot++));
        ButtonCard* shown = button;
        // The card is read from the button at click time, so this one registration stays right
        // whichever group fills the place later.
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [shown] {
            MsgBoxCardView::open(shown->getCardData(), {.mode = CardViewMode::Navigate, .flags = DeckFaces::kOwnCards});
        });
    }
    m_BtnView = view.bindButton("m_BtnView", &PanelCommonThreeDeckView::onBtnViewClicked);
    resetUi();
    return true;
}

// Splits each formation over three lists that must stay aligned: updateUi uses one tab index to
// read the hero, the cards and the artifacts.
void PanelCommonThreeDeckView::showDefence(const std::vector<PlayerFormation>& groups, const std::string& playerName) {
    ThreeDeckViewSetup setup{.playerName = playerName,
                             .groupCount = static_cast<int>(groups.size()),
                             .firstGroup = 0,
                             .mode = ThreeDeckViewSetup::Defence};
    for (const PlayerFormation& group : groups) {
        setup.heroes.push_back(group.hero);
        setup.cards.push_back(group.cards);
        setup.artifacts.push_back(group.artifacts);
    }
    PanelCommonThreeDeckView& view = *getInstance();
    view.setupUi(std::move(setup));
    view.showModal();
}

void PanelCommonThreeDeckView::setupUi(ThreeDeckViewSetup setup) {
    m_heroes = std::move(setup.heroes);
    m_cards = std::move(setup.cards);
    m_artifacts = std::move(setup.artifacts);
    m_LblPlayerName->setText(StringUtilEx::formatSystemFont(setup.playerName));
    for (int tab = 0; tab < m_TbrGroup->getTabCount(); ++tab) {
        const bool isGroup = tab < setup.groupCount;
        TabButton* button = m_TbrGroup->getTabButton(tab);
        button->setText(isGroup ? tr(tabKey(setup.mode), tab + 1) : std::string(kUnknownGroup));
        button->setEnabled(isGroup);
    }
    // A first group at or past the count falls back to tab 0: with 3 groups, 2 is taken as given
    // and 3 becomes 0. The explicit redraw below shows the new data even if that tab was already
    // the current one.
    m_TbrGroup->selectTab(setup.firstGroup < setup.groupCount ? setup.firstGroup : 0);
    m_viewMode = ViewMode::Cards;
    resetUi();
    updateUi();
}

void PanelCommonThreeDeckView::resetUi() {
    m_BtnHero->setVisible(false);
    for (ButtonCard* button : m_slots)
        button->setVisible(false);
}

// Shows places but never hides one, so resetUi has to run first; otherwise a group of 4 cards
// drawn after one of 7 would leave 3 old cards standing.
void PanelCommonThreeDeckView::updateUi() {
    const int group = m_TbrGroup->getCurrentTab();
    // The signed sizes let a negative tab compare correctly. The artifacts are not tested here,
    // because a group without an artifact list is treated as an empty one below.
    if (group < 0 || group >= std::ssize(m_heroes) || group >= std::ssize(m_cards))
        return;
    const HeroData& hero = m_heroes[group];
    m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, DeckFaces::kOwnHeroes);
    m_BtnHero->setVisible(true);
    const bool ofArtifacts = m_viewMode == ViewMode::Artifacts;
    static const std::vector<CardData> kNone;
    const auto& lists = ofArtifacts ? m_artifacts : m_cards;
    const std::vector<CardData>& items = group < std::ssize(lists) ? lists[group] : kNone;

    // The hero counts, and whatever the group shows; the box has only so many places.
    DeckTotals totals{.power = hero.calcPower(), .hp = hero.m_nHp};
    // Stops at the shorter of the two, so of 12 items the last 2 are neither shown nor added. With
    // a hero of 1000 hp and cards of 300 and 200 the hp total is 1500, while attack comes from the
    // items alone.
    for (size_t slot = 0; slot < m_slots.size() && slot < items.size(); ++slot) {
        const CardData& item = items[slot];
        m_slots[slot]->setCardData(item, GameDefine::CARD_SIZE::Combat, DeckFaces::kOwnCards);
        m_slots[slot]->setVisible(true);
        totals.attack += item.m_iAtk;
        totals.hp += item.m_iHp;
        totals.cardCost += item.getCost();
        totals.power += item.calcPower();
    }
    m_LblPower->setInt(totals.power);
    m_LblPower->setTip(
        tr("zhan dou li:#0\n gao zhan dou li de yi fang zai zhan dou zhong xian chu shou", totals.power));
    m_LblAtk->setInt(totals.attack);
    m_LblAtk->setTip(tr("suo you shui cong gong ji li zong he:#0", totals.attack));
    m_LblHp->setInt(totals.hp);
    // The tip quotes the label's own text, so the label has to be set before it.
    m_LblHp->setTip(tr("shui cong ji ying xiong hp zong he:#0", m_LblHp->getText()));
    // Against the viewer's own limit, whoever's groups these are.
    m_LblCost->setText(DeckRules::getCostString(totals.cardCost, HandlerRole::getInstance()->getCost()));
    m_LblCost->setTip(tr("tong yu le:#0 \n mei shang cang yi zhang shui cong,dou xu yao xiao hao yi ding tong yu li",
                         m_LblCost->getText()));

    const std::string artifactLock = FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::Artifacts);
    // The way back to the cards stays open whatever the lock says; the way to the artifacts is
    // open only while the lock text is empty.
    if (ofArtifacts)
        DeckSwitchFace{"lobby_icon_a155", "PANEL_DECK_C_CARD_VIEW_BTN", true, artifactLock}.applyTo(*m_BtnView);
    else
        DeckSwitchFace{"artifact_edit_icon", "PANEL_DECK_C_ARTIFACT_VIEW_BTN", artifactLock.empty(), artifactLock}
            .applyTo(*m_BtnView);
}

void PanelCommonThreeDeckView::onBtnViewClicked() {
    m_viewMode = m_viewMode == ViewMode::Cards ? ViewMode::Artifacts : ViewMode::Cards;
    resetUi();
    updateUi();
}

// Returns to the cards on every showing, so a box closed on the artifacts does not reopen there.
void PanelCommonThreeDeckView::onShow() {
    m_viewMode = ViewMode::Cards;
    resetUi();
    updateUi();
    coverEditor(true);
}

// Undoes the covering done in onShow; without it the editor would stay undrawn after the box is
// gone.
void PanelCommonThreeDeckView::onClose() {
    resetUi();
    coverEditor(false);
}

void PanelCommonThreeDeckView::coverEditor(bool covered) {
    if (PanelCommonThreeDeckEditor* editor = PanelCommonThreeDeckEditor::getInstance())
        editor->setWindowState(WINDOW_STATE_NOT_DRAWN, covered);
}

} // namespace qf
