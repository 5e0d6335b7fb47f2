/*
 * Registers samples of the boxes that show, filter and hand out cards, and of the card library's
 * tabs. The helpers show nothing when called: each returns an opener that holds its arguments by
 * value and does the work when the gallery runs it. That lets most of the registration be short
 * calls that differ only in their arguments.
 */
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/cards/view/MsgBoxCardHd.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxFilterMenu.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "net/IMsgMgr.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

using GameDefine::DECK_USAGE;

// The card is rebuilt from its instance id on each run. If that fails, the assertion ends the
// opener at once, so no box is opened on a card without data.
Gallery::Opener viewing(int insId, E_CARD_CONFIG page, DECK_USAGE usage = DECK_USAGE::Card) {
    return [=](JourneyTest& game) {
        CardData card;
        ASSERT_TRUE(card.initWithCardInsId(insId, true, GameDefine::INSTANCE_SRC_ROLE, usage));
        // Gems are loaded only for the gem page, and before the box opens, so that the card handed
        // over already carries them.
        if (page == E_CARD_CONFIG::Gems)
            card.loadGems({103, 402, 905});
        MsgBoxCardView::open(card, {.mode = CardViewMode::OwnCard | CardViewMode::Unload, .page = page});
        game.wait(0.2f);
    };
}

Gallery::Opener browsing(std::string tab) {
    return [=](JourneyTest& game) {
        game.open(ScreenId::CardsInfo);
        game.tap(tab);
    };
}

// Takes the setup as a callback, because a card, a hero and the pieces of either need different
// calls on the same box, while showing it and waiting are the same for all.
Gallery::Opener rewarding(std::function<void(MsgBoxCardReward&)> setUp) {
    return [=](JourneyTest& game) {
        setUp(*MsgBoxCardReward::getInstance());
        MsgBoxCardReward::getInstance()->showModal(MODAL_DIM_BACKGROUND, "");
        game.wait(1.5f);
    };
}

Gallery::Opener filtering(MsgBoxFilterMenu::Options options) {
    return [=](JourneyTest&) {
        MsgBoxFilterMenu::getInstance()->setupUi({}, {.star = 3}, options);
        MsgBoxFilterMenu::getInstance()->showModal();
    };
}

} // namespace

void addCardViewSamples(Gallery& gallery) {
    gallery.add("MsgBoxCardView", viewing(1, E_CARD_CONFIG::Skills));
    gallery.add("MsgBoxCardView.young", viewing(19, E_CARD_CONFIG::Skills));
    gallery.add("MsgBoxCardView.areas", viewing(5, E_CARD_CONFIG::DropSources));
    gallery.add("MsgBoxCardView.sources", [](JourneyTest& game) {
        // viewing only returns an opener, so it is called at once with the game; the tap then goes
        // on from the open box.
        viewing(2, E_CARD_CONFIG::DropSources)(game);
        game.tap("m_BtnDesc");
    });
    gallery.add("MsgBoxCardView.gems", viewing(3, E_CARD_CONFIG::Gems));
    gallery.add("MsgBoxCardView.inherit", viewing(1, E_CARD_CONFIG::InheritedSkill));
    gallery.add("MsgBoxCardView.artifact", viewing(1, E_CARD_CONFIG::Skills, DECK_USAGE::Artifact));
    gallery.add("MsgBoxCardHd", [](JourneyTest&) {
        MsgBoxCardHd::getInstance()->setupUi(7, CardResMgr::CARD_TYPE::Card);
        MsgBoxCardHd::getInstance()->showModal();
    });

    gallery.add("ScreenCardsInfo.heroes", browsing("m_TabHeroes"));
    gallery.add("ScreenCardsInfo.gems", browsing("m_TabGems"));
    gallery.add("ScreenCardsInfo.artifacts", browsing("m_TabArtifacts"));

    gallery.add("MsgBoxCardReward", rewarding([](auto& box) { box.setupCard(2200); }));
    gallery.add("MsgBoxCardReward.hero", rewarding([](auto& box) { box.setupHero(201); }));
    gallery.add("MsgBoxCardReward.cardPieces", rewarding([](auto& box) { box.setupCardPiece(700, 5); }));
    gallery.add("MsgBoxCardReward.heroPieces", rewarding([](auto& box) { box.setupHeroPiece(301, 12); }));

    gallery.add("MsgBoxFilterMenu", filtering({.type = MsgBoxFilterMenu::FILTER_TYPE::Heroes}));
    gallery.add("MsgBoxFilterMenu.materials", filtering({.usage = GameDefine::CARD_USAGE::Material}));
    gallery.add("MsgBoxArtifactFilterMenu", [](JourneyTest&) {
        MsgBoxArtifactFilterMenu::getInstance()->setupUi({}, {});
        MsgBoxArtifactFilterMenu::getInstance()->showModal();
    });
}

} // namespace qf
