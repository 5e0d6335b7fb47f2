#include "base/TimeUtil.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Offers.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Quests.h"
#include "sandbox/server/answers/SevenDays.h"

#include <algorithm>

namespace qf {
namespace {

using ShopMenu = MsgGetShopMenuResult::ShopMenu;

constexpr int32_t kCashMenu = 3;
constexpr int32_t kSkillScoreMenu = 5;
constexpr int32_t kSkillCashMenu = 6;
constexpr int32_t kFiveDraw = 5;
constexpr int64_t kHour = 3'600;
constexpr int64_t kDay = 24 * kHour;
constexpr int64_t kWholePercent = 100;

struct MenuEntry {
    int32_t itemId;
    EShopMoney money;
    int32_t price;
};

struct MenuRow {
    int32_t menuId;
    const char* textKey;
    const char* textParams;
    std::vector<MenuEntry> entries; ///< The single draw, then the draw of five.
    std::vector<int32_t> pool;      ///< The card definitions that a draw deals out, in turn.
};

// The recruit page's menus, in the order shown. A newcomer, who comes to them at level 2 with the gold of the first
// fights, can pay the single gold draw. Menus 5 and 6 are the two skill draws. Each menu's range of stars is
// that of the cards of its pool (sandbox/content/cards/configs/cards.py).
const std::vector<MenuRow> kMenus = {
    {1,
     "SHOP_MENU_GOLD_#0_#1",
     "1|2",
     {{101, EShopMoney::Gold, 4'000}, {105, EShopMoney::Gold, 18'000}},
     {200, 300, 1200, 1300, 1002, 2000}},
    {2,
     "SHOP_MENU_SCROLL_#0_#1",
     "2|3",
     {{201, EShopMoney::Scroll, 1}, {205, EShopMoney::Scroll, 5}},
     {603, 904, 1102, 802, 1501, 2700}},
    {kCashMenu,
     "SHOP_MENU_CASH_#0_#1",
     "3|5",
     {{301, EShopMoney::Cash, 300}, {305, EShopMoney::Cash, 1'350}},
     {712, 2210, 1109, 1907, 1406}},
    {5,
     "SHOP_MENU_SKILL_SCORE_#0_#1",
     "3|4",
     {{501, EShopMoney::SkillScore, 200}, {505, EShopMoney::SkillScore, 900}},
     {1604, 2602, 3200, 1705}},
    {6,
     "SHOP_MENU_SKILL_CASH_#0_#1",
     "3|5",
     {{601, EShopMoney::Cash, 150}, {605, EShopMoney::Cash, 680}},
     {2105, 3003, 2504, 2910}},
};

// One discount window, open from an hour ago for a day, on the cash five-draw and the cash skill draw.
constexpr int32_t kDiscountKind = 1;
constexpr int32_t kDiscountPercent = 80;
const std::vector<int32_t> kDiscountedItems = {305, 601};

// Red marks: the secret shop, the crusade store and the materia shop have news.
constexpr int32_t kShopTypes = 8;
constexpr int32_t kFirstShopFlags = 1 << 0 | 1 << 2 | 1 << 7;

money_type moneyOf(EShopMoney money) {
    switch (money) {
    case EShopMoney::Gold: return money_type::Gold;
    case EShopMoney::Cash: return money_type::Cash;
    case EShopMoney::Scroll: return money_type::Scroll;
    case EShopMoney::SkillScore: return money_type::SkillScore;
    default: return money_type::Gold;
    }
}

struct ShopState {
    bool fiveTagUsed = false;
    int32_t flags = kFirstShopFlags;
    std::map<int32_t, size_t> dealt; ///< How far each menu's pool has been dealt.
    int64_t discountStart = 0;
    int64_t discountEnd = 0;
};

bool isSkillDraw(int32_t menuId) {
    return menuId == kSkillScoreMenu || menuId == kSkillCashMenu;
}

ShopMenu describe(const MenuRow& row) {
    ShopMenu menu;
    menu.menuId = row.menuId;
    menu.textKey = row.textKey;
    menu.textParams = row.textParams;
    for (const MenuEntry& entry : row.entries)
        menu.items.push_back({entry.itemId, static_cast<int32_t>(entry.money), entry.price});
    return menu;
}

MsgGetShopMenuResult describeMenus(const ShopState& state) {
    MsgGetShopMenuResult answer;
    // The recruit page lists the card draws; the skill draws are found by their ids.
    for (const MenuRow& row : kMenus) {
        answer.menusById[row.menuId] = describe(row);
        if (!isSkillDraw(row.menuId))
            answer.menus.push_back(answer.menusById[row.menuId]);
    }
    answer.fiveDrawTagSpent = state.fiveTagUsed;
    return answer;
}

int64_t priceNow(const ShopState& state, const MenuEntry& entry) {
    const int64_t now = TimeUtil::getNowTimeStamp();
    const bool isDiscounted = std::ranges::find(kDiscountedItems, entry.itemId) != kDiscountedItems.end() &&
                              state.discountStart < now && now < state.discountEnd;
    return isDiscounted ? entry.price * kDiscountPercent / kWholePercent : entry.price;
}

/// What the entry of a request is paid with; only a request for an entry that the menus hold is ever carried out.
EShopMoney moneyOfMenu(const MsgShopBuyReq& request) {
    const auto row = std::ranges::find(kMenus, request.menuId, &MenuRow::menuId);
    if (row == kMenus.end())
        return EShopMoney::Cash;
    const auto entry = std::ranges::find(row->entries, request.itemId, &MenuEntry::itemId);
    return entry == row->entries.end() ? EShopMoney::Cash : entry->money;
}

/// `cardEventPercent`: what a running sale on card draws leaves of a cash price.
MsgShopBuyResult buy(Session& session, SandboxPlayer& player, const MsgShopBuyReq& request, int32_t cardEventPercent) {
    MsgShopBuyResult answer;
    answer.result = PlainResult::Failed;
    const auto row = std::ranges::find(kMenus, request.menuId, &MenuRow::menuId);
    if (row == kMenus.end())
        return answer;
    const auto entry = std::ranges::find(row->entries, request.itemId, &MenuEntry::itemId);
    if (entry == row->entries.end())
        return answer;
    ShopState& state = player.state<ShopState>();
    const bool isOnSale = entry->money == EShopMoney::Cash && !isSkillDraw(row->menuId);
    const int64_t price = priceNow(state, *entry) * (isOnSale ? cardEventPercent : kWholePercent) / kWholePercent;
    if (!player.charge(session, moneyOf(entry->money), price))
        return answer;
    answer.result = PlainResult::Ok;
    countCardDraw(session, player);
    const bool isFive = entry != row->entries.begin();
    size_t& dealt = state.dealt[row->menuId];
    for (int i = 0; i < (isFive ? kFiveDraw : 1); ++i) {
        const int32_t defId = row->pool[dealt++ % row->pool.size()];
        answer.cardTypeIds.push_back(defId);
        answer.cardIds.push_back(player.addCard(session, defId).cardId);
    }
    if (isFive && row->menuId == kCashMenu)
        state.fiveTagUsed = true;
    return answer;
}

MsgShopOffCfgRes describeDiscount(ShopState& state) {
    if (state.discountEnd == 0) {
        state.discountStart = TimeUtil::getNowTimeStamp() - kHour;
        state.discountEnd = state.discountStart + kDay;
    }
    MsgShopOffCfgRes answer;
    answer.kind = kDiscountKind;
    answer.startTime = state.discountStart;
    answer.endTime = state.discountEnd;
    answer.pricePercent = kDiscountPercent;
    answer.goodsIds = kDiscountedItems;
    return answer;
}

} // namespace

void answerShop(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    MessageServer& server = sandbox.messages();
    server.on([&players](Session& session, const MsgGetShopMenuReq&) {
        session.send(describeMenus(players.current().state<ShopState>()));
    });
    server.on([&players, &sandbox](Session& session, const MsgShopBuyReq& request) {
        const MsgShopBuyResult answer =
            buy(session, players.current(), request, randomEventOf(sandbox).percentFor(SandboxRandomEvent::CardDraws));
        if (answer.result == PlainResult::Ok && !isSkillDraw(request.menuId))
            countSevenDayTask(sandbox, moneyOfMenu(request) == EShopMoney::Gold ? SevenDayTask::GoldCardDraw
                                                                                : SevenDayTask::CashCardDraw);
        session.send(answer);
    });
    server.on([&players](Session& session, const MsgQueryShopFlagsReq&) {
        MsgQueryShopFlagsUpdate answer;
        answer.flags = players.current().state<ShopState>().flags;
        session.send(answer);
    });
    server.on([&players](Session&, const MsgClearShopFlagReq& request) {
        if (request.shopType >= 0 && request.shopType < kShopTypes)
            players.current().state<ShopState>().flags &= ~(1 << request.shopType);
    });
    server.on([&players](Session& session, const MsgShopOffCfgReq&) {
        session.send(describeDiscount(players.current().state<ShopState>()));
    });
}

} // namespace qf
