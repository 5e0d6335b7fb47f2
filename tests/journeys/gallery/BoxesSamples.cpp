/*
 * Fills the gallery with the general message boxes: confirmations in their button and title
 * variants, a priced purchase, a list of claimed rewards and the reward notices. Confirmations and
 * claims are shown directly by their samples, whereas notices go through addNotice, which resets
 * the box and its manager before it announces one.
 */
#include "base/Translate.h"
#include "game/cards/view/MsgBoxCommonReward.h"
#include "game/cards/view/MsgBoxReward.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxCommon.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

using Kind = ERewardItemType;

// Registers one notice as a sample. The lambda holds its own copy, because the arguments passed
// below are temporaries that are gone by the time the gallery runs it.
void addNotice(Gallery& gallery, const std::string& name, const RewardNotice& notice) {
    gallery.add(name, [notice](JourneyTest&) {
        // Both singletons outlive a sample, so they are reset before the next announcement;
        // otherwise state from an earlier notice could carry over into this picture.
        MsgBoxReward::getInstance()->reset();
        MsgboxMgr::getInstance()->reset();
        MsgBoxReward::getInstance()->doubled = {true, true, true, true};
        announce(notice);
    });
}

void showClaims(JourneyTest&) {
    // Three groups go into one box: seven items under a tower rank of 12, two under a kind given
    // no number, and one under floor 7 that also brings its own title.
    MsgBoxCommonReward::getInstance()->setupUi({
        {.items = {{Kind::Gold, 0, 25000},
                   {Kind::Cash, 0, 120},
                   {Kind::Card, 301, 1},
                   {Kind::CardPiece, 501, 5},
                   {Kind::Hero, 0, 1},
                   {Kind::Artifact, 20101, 1},
                   {Kind::Energy, 0, 40}},
         .kind = CommonRewardKind::TowerRank,
         .number = 12},
        {.items = {{Kind::GuildScore, 0, 300}, {Kind::ArtifactEnergy, 0, 15}}, .kind = CommonRewardKind::LegionWar},
        {.items = {{Kind::Honor, 0, 900}}, .kind = CommonRewardKind::MonopolyFloor, .number = 7, .title = "Floor #0"},
    });
    MsgBoxCommonReward::getInstance()->showModal();
}

} // namespace

void addBoxesSamples(Gallery& gallery) {
    gallery.add("MsgBoxCommon",
                [](JourneyTest&) { confirm("Sell these 12 cards for 4,800 gold? This cannot be undone.", {}); });
    gallery.add("MsgBoxCommon.closable",
                [](JourneyTest&) { confirm("Spend 100 gems on a new name?", {}, {.closeButton = true}); });
    gallery.add("MsgBoxCommon.untitled",
                [](JourneyTest&) { confirm("Abandon the 3 chosen cards?", {}, {.titled = false}); });
    gallery.add("MsgBoxCommon.yesAlone", [](JourneyTest&) {
        confirm("The guild war has closed. Its news will be fetched again.", {}, {.noButton = false});
    });
    gallery.add("MsgBoxCommon.price", [](JourneyTest&) {
        MsgBoxCommon* box = MsgBoxCommon::getInstance();
        // The buttons are a bit set: Yes, No, Close and Toggle are joined, and toggleText labels
        // the last.
        box->ask({.message = "Refresh the shop now?",
                  .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No | MsgBoxEvent::Close | MsgBoxEvent::Toggle,
                  .toggleText = "Do not ask again"});
        // The price is put on after ask has set the box up: 250 cash, given together with a
        // discount of 80 percent.
        box->setMoneyButton(250, EShopMoney::Cash, "Refresh", {.discountPercent = 80});
    });
    gallery.add("MsgBoxCommonLarge", [](JourneyTest&) {
        MsgBoxCommonLarge::getInstance()->ask(
            {.message = "The realm closes for maintenance at midnight. Battles under "
                        "way will be settled, and every player will find a gift in the mail."});
    });
    gallery.add("MsgBoxCommonReward", showClaims);

    addNotice(gallery, "MsgBoxReward", TextTip{.text = "You do not have enough gold for that."});
    // A refusal that has no text of its own shows the server's code as it stands: one long word that cannot wrap.
    addNotice(gallery, "MsgBoxReward.code", TextTip{.text = "MsgExchangeCollectionResultEx::EResult_13"});
    addNotice(gallery, "MsgBoxReward.spoils", CoinsAndExpTip{.coins = 1500, .experience = 240, .bonusPercent = 50});
    addNotice(gallery, "MsgBoxReward.card", RewardTip{.type = TipType::Card, .id = 301, .count = 3});
    addNotice(gallery, "MsgBoxReward.honor", RewardTip{.type = TipType::Honor, .count = 80});
    addNotice(gallery, "MsgBoxReward.ore", RewardTip{.type = TipType::Ore, .count = 122});
    addNotice(gallery, "MsgBoxReward.amount", AmountTip{TipType::Cash, 50});
    addNotice(gallery, "MsgBoxReward.experience", CoinOrExpTip{.experience = 90});
    addNotice(gallery, "MsgBoxReward.autoClose",
              AutoCloseTip{"icon_mail", "New mail", "A courier has come from your guild.", 5});
    // This one leaves out the icon and the title and gives only the words, looked up by key, and
    // the 5 seconds.
    addNotice(gallery, "MsgBoxReward.autoCloseWords",
              AutoCloseTip{.description = tr("DIG_BOMB_WAITING_EXIT_SYS"), .seconds = 5});
    addNotice(gallery, "MsgBoxReward.event",
              ItemTip{"A Hidden Cache", "Behind the ivy you find a smuggler's purse.", Kind::Gold, 0, 800, "0"});
}

} // namespace qf
