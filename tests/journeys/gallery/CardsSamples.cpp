/*
 * Draws cards as full cards, heads, pieces and the small library view. showCards and showHeads lay
 * sample cards out by hand on a window from coverScreen, while showSmallView fills the real
 * screen's panel and supplies a library answer. In the first two, a card's fields are altered
 * before it is handed to a button, which is how locks, wounds and death get into the picture.
 */
#include "base/Translate.h"
#include "game/cards/view/PanelCardViewSmall.h"
#include "net/HandlerHeartbeat.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Cards.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/gallery/Gallery.h"

#include <numeric>

namespace qf {
namespace {

using GameDefine::CARD_SIZE;

void showCards(JourneyTest& game) {
    game.open(ScreenId::CardViewSmall);
    IWindow& table = coverScreen();
    std::vector cards{sampleCard(1, 4),   sampleCard(2, 0),   sampleCard(7, 10),  sampleCard(4, 7),
                      sampleCard(205, 3), sampleCard(24, 15), sampleCard(30, 12), sampleCard(19, 11),
                      sampleCard(21, 14), sampleCard(33, 0)};
    cards[2].m_bLocked = true;
    cards[3].setSkillDefIds(std::array{209});
    cards[5].loadEquips({{6, 1500}, {7, 2000}}, {});
    for (size_t index = 0; index < cards.size(); ++index) {
        // Five cards to a row, 220 apart across and 300 down: index 7 lands in column 2 of row 1,
        // at x 473 and y 342. The divisions are done on whole numbers, before the cast to float.
        addCardButton<ButtonCard>(table, "card", float(index % 5 * 220 + 33), float(index / 5 * 300 + 42))
            .setCardData(cards[index]);
    }
}

void showHeads(JourneyTest& game) {
    game.open(ScreenId::CardViewSmall);
    IWindow& table = coverScreen();
    std::vector cards{sampleCard(1, 4), sampleCard(2, 0), sampleCard(7, 13), sampleCard(21, 15), sampleCard(202, 6)};
    // One card is locked, one has no health and one has half of it, rounded down, beside two left
    // untouched.
    cards[0].m_bLocked = true;
    cards[1].m_iHp = 0;
    cards[2].m_iHp /= 2;
    float x = 40;
    for (const CardData& card : cards) {
        addCardButton<ButtonCardHead>(table, "head", x, 50).setCardData(card);
        addCardButton<ButtonCardHead>(table, "head_battle", x, 200)
            .setCardData(card, CARD_SIZE::Small, CardDisplay::ColoredHp | CardDisplay::GrayWhenDead);
        auto& piece = addCardButton<ButtonCardHeadPiece>(table, "head_piece", x, 410);
        piece.setCardData(card);
        piece.setPieceNum(card.m_iLvl);
        x += 144;
    }
    // These times are set after the heads are filled, for the war cards below. Revival lies 754
    // ahead of the server's clock, or 12 minutes 34 seconds when counted in seconds, and is worked
    // out on each run so that the countdown still has time left.
    cards[1].m_llDeadTime = 1;
    cards[1].m_iReliveTime = int(HandlerHeartbeat::getInstance()->getServerTime()) + 754;
    constexpr uint32_t kWar = CardDisplay::GrayWhenDead | CardDisplay::RebornButton | CardDisplay::RebornCountdown |
                              CardDisplay::RecoverButton | CardDisplay::HpOverMax | CardDisplay::ColoredHp;
    addCardButton<ButtonCard>(table, "card", 840, 42).setCardData(cards[1], CARD_SIZE::Full, kWar);
    addCardButton<ButtonCard>(table, "card", 840, 342).setCardData(cards[2], CARD_SIZE::Full, kWar);
}

void showSmallView(JourneyTest& game) {
    // The entries are numbered 1 to 24. Of those, 12 are listed below as owned and 2 as known, so
    // the remaining 10, such as 12 and 15, are in neither list.
    std::vector<int> typeIds(24);
    std::iota(typeIds.begin(), typeIds.end(), 1);
    PanelCardViewSmall::getInstance()->setupUi(typeIds, tr("CARD_VIEW_SMALL_TITLE"), tr("CARD_VIEW_SMALL_TIP"),
                                               CardDisplay::LibraryState);
    auto library = std::make_unique<MsgQueryCardLibraryResult>();
    library->ownedTypeIds = {1, 2, 3, 4, 5, 6, 7, 9, 10, 13, 14, 16};
    library->knownTypeIds = {8, 11};
    // The answer is dispatched by hand, as though the server had sent it, and the manager takes
    // over ownership of the message.
    IMsgMgr::getInstance()->addDispatchMessage(std::move(library));
    game.awaitScreen(ScreenId::CardViewSmall);
}

} // namespace

void addCardsSamples(Gallery& gallery) {
    gallery.add("ButtonCard", showCards);
    gallery.add("ButtonCardHead", showHeads);
    gallery.add("ScreenCardViewSmall", showSmallView);
}

} // namespace qf
