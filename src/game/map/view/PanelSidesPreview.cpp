/*
 * Sets two line-ups side by side, the player's and an enemy's, each with a title, a hero and a row
 * of cards. Both sides are the same Side structure bound to different frames, and differ in the
 * display flags their setters pass. showOwnSide() gathers the player's side from the role data and
 * feeds it through the same setters an owner can call. The back button and a touch on the panel
 * itself hide it without clearing it.
 */
#include "game/map/view/PanelSidesPreview.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/role/model/HandlerRole.h"

namespace qf {
namespace {

// The enemy's side carries the state of a running fight, such as the dead in gray; the player's
// side uses the Usual flags.
constexpr uint32_t kEnemyCardFlags =
    CardDisplay::GrayWhenDead | CardDisplay::RunningTower | CardDisplay::AnnouncedTower;
constexpr uint32_t kEnemyHeroFlags = HeroDisplay::GrayWhenDead | HeroDisplay::ColoredHp | HeroDisplay::RebornCountdown |
                                     HeroDisplay::RunningTower | HeroDisplay::AnnouncedTower | HeroDisplay::PlainHp;

} // namespace

void PanelSidesPreview::Side::bind(IWindow& frame) {
    title = frame.bind<RichLabel>("m_RichLabel");
    // The click reads the hero the button holds at that moment, so a later showHero() needs no new
    // binding. The handler keeps the address of this Side, which therefore has to stay where it
    // is.
    hero = frame.bindButton<ButtonHeroHead>("m_BtnHero", [this] { MsgBoxHeroView::open(hero->getHeroData()); });
    cards.bind(frame, "m_List/m_Button");
}

void PanelSidesPreview::Side::showHero(const HeroData& data, uint32_t flags) const {
    hero->setHeroData(data, GameDefine::CARD_SIZE::Combat, flags);
}

void PanelSidesPreview::Side::showCards(const std::vector<CardData>& data, uint32_t flags) {
    cards.show(data, [flags](ButtonMissionCard& button, const CardData& card) {
        button.setCardData(card, GameDefine::CARD_SIZE::Combat, flags);
    });
}

bool PanelSidesPreview::postAttachedFromXml() {
    m_self.bind(*bind("m_Picture0"));
    m_enemy.bind(*bind("m_Picture1"));
    bindButton("m_BtnBack", [this] { setVisible(false); });
    return true;
}

void PanelSidesPreview::setSelfGroup(int32_t number) {
    m_self.title->setText(tr("MAPMISSION_SIDEPREVIEW_CARDGROUP", number));
}

void PanelSidesPreview::setEnemyGroup(int32_t number) {
    m_enemy.title->setText(tr("Enemy lineup", number));
}

void PanelSidesPreview::setSelfHero(const HeroData& hero) {
    m_self.showHero(hero, HeroDisplay::Usual);
}

void PanelSidesPreview::setEnemyHero(const HeroData& hero) {
    m_enemy.showHero(hero, kEnemyHeroFlags);
}

void PanelSidesPreview::setSelfCard(const std::vector<CardData>& cards) {
    m_self.showCards(cards, CardDisplay::Usual);
}

void PanelSidesPreview::showOwnSide() {
    const HandlerRole& player = *HandlerRole::getInstance();
    HeroData hero;
    // With no hero in the first place, the empty HeroData is still set, so that the hero of an
    // earlier call does not stay.
    if (player.getHeroInfoByIndex(0))
        hero.initWithHeroInstId(player.getHeroInstIdByIndex(0), player.getLevel());
    setSelfHero(hero);
    setSelfGroup(player.getCurrGroupId());
    std::vector<CardData> cards;
    if (const CARDGROUP_INFO* deck = player.getCurrGroup()) {
        // Every place the deck names keeps its place in the row, also for an instance the player no longer holds,
        // which shows as an empty card.
        for (const int32_t id : deck->cardIds) {
            CardData card;
            card.initWithCardInsId(id);
            cards.push_back(std::move(card));
        }
        for (const int64_t id : deck->artifactIds) {
            // Unlike a card, an unfilled artifact place takes no room: a deck of 8 cards with one
            // of two artifact places filled gives a row of 9.
            if (id == RoleDecks::kNoArtifact)
                continue;
            CardData artifact;
            artifact.fromArtifactIns(id);
            cards.push_back(std::move(artifact));
        }
    }
    // Stands outside the deck check, so that without a current deck the row is emptied.
    setSelfCard(cards);
}

void PanelSidesPreview::setEnemyCard(const std::vector<CardData>& cards) {
    m_enemy.showCards(cards, kEnemyCardFlags);
}

void PanelSidesPreview::onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) {
    // A touch handled by a child, such as a card or a hero, arrives with another handler and
    // leaves the panel open.
    if (handler == this)
        setVisible(false);
}

} // namespace qf
