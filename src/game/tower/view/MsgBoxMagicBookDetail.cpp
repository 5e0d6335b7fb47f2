/*
 * Shows the details of a magic book boss: the hero, its cards or artifacts, and the rewards it may
 * drop. `setupUi` sets the mode and blanks the window, `onShow` requests the data, and `updateUi`
 * fills everything once the handler reports the area. The cards and artifacts are built there into
 * two lists, and `updateDeck` draws one of them on the same row of heads. Switching between them
 * therefore needs no new request.
 */
#include "game/tower/view/MsgBoxMagicBookDetail.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/DefineConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/HandlerMagicBook.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxMagicBookDetail::postAttachedFromXml() {
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    bindButton("m_BtnClose", &MsgBoxMagicBookDetail::closeModal);
    m_BtnHero = bindButton<ButtonHero>(
        "m_BtnHero", [this] { MsgBoxHeroView::open(m_BtnHero->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW}); });
    m_BtnView = bindButton("m_BtnView", [this] {
        m_deckView = m_deckView == Cards ? Artifacts : Cards;
        updateDeck();
    });
    for (size_t index = 0; index < m_heads.size(); ++index) {
        // The names count from 0. The click handler captures this head by value, so each one opens
        // its own card.
        ButtonCardHead* head = bind<ButtonCardHead>(formatText("m_PanelCards/m_BtnCardHead#0", index));
        head->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                            [head] { MsgBoxCardView::open(head->getCardData(), {.mode = CardViewMode::Navigate}); });
        m_heads[index] = head;
    }
    m_PanelReward = bind("m_PanelReward");
    bindEach(m_rewards, "m_PanelReward/m_BtnReward#0", 0);
    return true;
}

void MsgBoxMagicBookDetail::setupUi(VIEW_MODE mode) {
    m_viewMode = mode;
    cleanUi();
}

// Hides whatever an earlier boss left, so that it does not show while the new data is on its way.
void MsgBoxMagicBookDetail::cleanUi() {
    m_cards.clear();
    m_artifacts.clear();
    for (ButtonCardHead* head : m_heads) {
        head->visibleData(false);
        head->setVisible(false);
    }
    m_PanelReward->setVisible(false);
    for (ButtonReward* reward : m_rewards)
        reward->setVisible(false);
}

void MsgBoxMagicBookDetail::onShow() {
    HandlerMagicBook& book = *HandlerMagicBook::getInstance();
    // Listens before it asks, so that the answer finds a listener. Nothing is drawn here: until
    // the event comes, the window stays as `cleanUi` left it.
    whileShown().listen(book, HandlerMagicBookEvent::MAGIC_BOOK_AREA_UPDATE, &MsgBoxMagicBookDetail::updateUi);
    book.requestMagicBookCfg(book.m_nNextBossType, book.m_nSelectedDifficulty);
}

void MsgBoxMagicBookDetail::onClose() {
    m_viewMode = Closed;
}

void MsgBoxMagicBookDetail::updateUi() {
    const HandlerMagicBook& book = *HandlerMagicBook::getInstance();
    m_LblTitle->setText(tr(m_viewMode == Today ? "MAGIC_BOOK_DETAIL_C_TITLE" : "MAGIC_BOOK_DETAIL_C_VIEWNEXT_TITLE"));
    const int bossType = m_viewMode == Today ? book.m_nTodayBossType : book.m_nNextBossType;
    // For an unknown area only the title changes; hero, deck and rewards stay as they were.
    const HandlerMagicBook::AREA_INFO_tag* area = book.getArea(bossType, book.m_nSelectedDifficulty);
    if (!area)
        return;

    const auto* def = HeroConfig::getInstance()->getHeroDef(area->heroDefId);
    HeroData boss;
    // A hero without a definition takes the player's own level.
    boss.initWithHeroDefId(area->heroDefId, def ? def->iLvl : HandlerRole::getInstance()->getLevel());
    if (!area->heroGems.empty())
        boss.loadGems(area->heroGems);
    m_BtnHero->setHeroData(boss, GameDefine::CARD_SIZE::Combat, HeroDisplay::Usual | HeroDisplay::AwakeningEffect);

    // The event can come again while the window is open, and without this the lists would grow
    // each time.
    m_cards.clear();
    m_artifacts.clear();
    // `place` indexes the cards, their evolve skills and their gems alike, while `m_cards` closes
    // the gaps. With the ids 7, 0 and 9, card 9 takes the skill and gems of place 2 but appears on
    // head 1. The side lists may be shorter; a card beyond their end goes without.
    for (size_t place = 0; place < area->cards.size(); ++place) {
        if (area->cards[place] < 1)
            continue;
        CardData::ExtraSkills skills;
        if (place < area->cardEvolveSkills.size())
            skills.evolveSkill = area->cardEvolveSkills[place];
        CardData card;
        if (!card.initWithCardDefId(area->cards[place], true, &skills))
            continue;
        if (place < area->cardGems.size() && !area->cardGems[place].empty())
            card.loadGems(area->cardGems[place]);
        m_cards.push_back(std::move(card));
    }
    for (const int id : area->artifacts) {
        // Ids below 1 are empty places and are skipped before any card is built from them.
        if (CardData artifact;
            id >= 1 && artifact.initWithCardDefId(id, true, nullptr, GameDefine::DECK_USAGE::Artifact))
            m_artifacts.push_back(std::move(artifact));
    }
    updateDeck();

    m_PanelReward->setVisible(true);
    if (const auto* gift = DefineConfig::getInstance()->getGiftInfoById(area->dropId)) {
        // Items beyond the number of reward buttons are not shown.
        for (size_t index = 0; index < gift->items.size() && index < m_rewards.size(); ++index) {
            const auto& item = gift->items[index];
            // What the boss may drop, without its counts.
            m_rewards[index]->setData({.type = item.kind, .count = item.count, .id = item.id, .showCount = false});
            m_rewards[index]->setVisible(true);
        }
    }
}

void MsgBoxMagicBookDetail::updateDeck() {
    const std::vector<CardData>& shown = m_deckView == Cards ? m_cards : m_artifacts;
    // Heads past the end of the list are hidden, and entries past the last head are not drawn.
    for (size_t index = 0; index < m_heads.size(); ++index) {
        ButtonCardHead* head = m_heads[index];
        head->setVisible(index < shown.size());
        if (index >= shown.size())
            continue;
        head->visibleData(true);
        head->setCardData(shown[index], GameDefine::CARD_SIZE::Small);
    }
    // The label names the view a click leads to, not the one on screen.
    m_BtnView->setText(tr(m_deckView == Artifacts ? "PANEL_DECK_C_CARD_VIEW_BTN" : "PANEL_DECK_C_ARTIFACT_VIEW_BTN"));
}

} // namespace qf
