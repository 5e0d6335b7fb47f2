#pragma once

#include "base/events/Hook.h"
#include "game/shop/model/PieceStock.h"
#include "game/shop/model/RefreshShops.h"
#include "net/IMsgHandler.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Mall.h"

#include <map>
#include <optional>

namespace qf {

struct MsgChangeArtifactPieces;
struct MsgHeroAdvertise5Res;
struct MsgHeroAdvertiseInfoRes;
struct MsgHeroAdvertiseRes;
struct MsgMaterialShopBuyResult;
struct MsgMaterialShopUpdate;
struct MsgPHTradeInfoR;
struct MsgPHTradeR;
struct MsgResolveHeroRs;
struct MsgResolveMultHeroRs;
struct MsgSecretShopBuyResult;
struct MsgSecretShopUpdate;
struct MsgOnQueryArtifactPieces;
struct MsgQueryShopFlagsUpdate;
struct MsgShopOffCfgRes;

/// The kinds of shop that carry a red mark; the number is the bit in the marks and what goes on the wire.
enum class EShopType : int32_t {
    SHOP_TYPE_SECRET = 0,
    SHOP_TYPE_SKY_GATE = 1,
    SHOP_TYPE_CRUSADE = 2,
    SHOP_TYPE_LEGION = 3,
    SHOP_TYPE_SUPER_PVP = 4,
    SHOP_TYPE_ORE = 5,
    SHOP_TYPE_PEACH_HOUSE = 6,
    SHOP_TYPE_MATERIA = 7,
};

/// Shop menu ids with a fixed role.
enum class EShopMenu : int32_t {
    SkillDrawWithScore = 5,
    SkillDrawWithCash = 6,
};

struct HandlerMallEvent : Event<HandlerMallEvent> {
    QF_EVENT(CARD_PIECE_INIT);
    QF_EVENT(HERO_PIECE_INIT);
    QF_EVENT(CARD_PIECE_UPDATE);
    QF_EVENT(HERO_PIECE_UPDATE);
    /// With the definition that was made, like the next.
    QF_EVENT(CARD_PIECE_EXCHANGE);
    QF_EVENT(HERO_PIECE_EXCHANGE);
    /// After every list or change of card or hero pieces. Artifact pieces raise the player's CARDS_INFO_UPDATE.
    QF_EVENT(CARD_PIECE_UPDATE_EXCHANGABLE);
    /// The shop menus have arrived.
    QF_EVENT(MALL_ITEMS_LOADED);
    QF_EVENT(MALL_ITEMS_STATE_BUY);
    /// After every purchase answer, refused or not.
    QF_EVENT(MALL_ITEMS_STATE_BUY_END);
    QF_EVENT(MALL_ITEMS_STATE_BUY_CANCEL);
    /// The hero recruit offer has arrived.
    static constexpr Name HERO_ADVERTISE_INFO{"HERO_ADVERTISE_CD_INFO"};
    /// The heroes of a draw of one or of five are in getHeroAdvertiseIds.
    QF_EVENT(HERO_ADVERTISE_ID_INFO);
    QF_EVENT(HERO_ADVERTISE_ID_INFO_5);
    /// A hero draw was refused, and the player told why: the page may open again.
    QF_EVENT(HERO_ADVERTISE_REFUSED);
    /// One hero has been split, with its definition as the value (0 when it is not in the table).
    QF_EVENT(HERO_SPLIT_RES);
    /// The red marks have arrived.
    QF_EVENT(SHOP_OVERVIEW_UPDATE);
    /// The discounts have arrived.
    QF_EVENT(SHOP_OFFSET_UPDATE);
    /// The secret shop's list has arrived, or one of its cells was bought.
    QF_EVENT(SECRET_MALL_REFRESH);
    QF_EVENT(MATERIA_SHOP_REFRESH);
    /// The gift shop's list has arrived, or one of its cells was bought.
    QF_EVENT(PEACH_HOUSE_ITEMS_LOADED);

    int value = 0;
};

/// The shops and what they deal in.
class HandlerMall final : public IMsgHandler, public PieceStock, public RefreshShops {
public:
    QF_RTTI(HandlerMall, IMsgHandler);

    using ShopMenu = MsgGetShopMenuResult::ShopMenu;

    /// The views that a purchase answer and the premium store start; filled at start-up.
    struct Hooks {
        /// Pushes the draw result screen and reveals a granted card purchase.
        Hook<void(const MsgShopBuyResult&)> showBuyResult{"HandlerMall.showBuyResult"};
        /// Queues the reveal of the pieces that a split hero gave.
        Hook<void(int32_t heroDefId, int32_t count)> revealHeroPieces{"HandlerMall.revealHeroPieces"};
        /// The money box that a product (by its number) also fills: its icon in the store, if it has one, and whether
        /// it can still be bought. The activities fill these in.
        Hook<std::optional<std::string>(int32_t product)> findMoneyBoxIcon{"HandlerMall.findMoneyBoxIcon"};
        Hook<bool(int32_t product)> canBuyMoneyBox{"HandlerMall.canBuyMoneyBox"};
    } hooks;

    /// A discount on one shop item.
    struct TS_SHOP_OFF_TAG {
        int32_t kind = 0; ///< Kept as the server sends it.
        int64_t startTime = 0;
        int64_t endTime = 0;
        int32_t payPercent = 100; ///< Of the normal price: 80 is 20 percent off.

        /// Strictly between its start and end.
        bool isActiveAt(int64_t serverTime) const { return startTime < serverTime && serverTime < endTime; }
        /// What is paid for `price` while the discount is active at `serverTime`.
        int64_t priceAt(int64_t price, int64_t serverTime) const;
    };

    static HandlerMall* getInstance();

    bool initialize() override;
    void terminate() override;
    bool reset() override;

    static constexpr std::string_view kVipIntroFile = "configs/vipintro.xml";

    /// Reads the VIP introduction; false when the file is missing or broken.
    bool readConfig();
    const std::vector<std::string>& getVipIntro() const { return m_vecVipIntro; }
    int32_t getVipRewardCash() const { return m_nVipRewardCash; }

    /// Asks for the card or hero in return for its pieces.
    static void exchangeCard(int defId, PieceStockKind kind);

    /// Closes every box and shows the premium store's page.
    static void openMallUI();
    static void getMallItems();
    /// Buys the menu's item; `itemId` is the first value of one of its entries.
    static void buyItem(int32_t menuId, int32_t itemId);
    static void requestHeroAdvertiseInfo();
    static void requestHeroAdvertise();
    static void requestHero5Advertise();
    /// Splits the heroes into pieces; each one split queues its reward.
    static void splitHeroList(const std::vector<int32_t>& heroIds);
    static void requestShopFlag();
    /// Clears a shop's red mark on the server; the local one stays until the next marks arrive.
    static void requestShopFlagClear(EShopType type);
    static void requestShopOff();

    // The refreshing shops; a cell is named by its index in the shop's list.
    static void getSecretMallList();
    static void buySecretShopItem(int32_t index);
    static void refreshSecretShop();
    static void requestMateriaShopInfo();
    static void requestMateriaShopBuy(int32_t index);
    static void refreshMateriaShop();
    static void requestPeachHouseShopInfo();
    static void requestPeachHouseShopBuy(int32_t index);

    /// A shop panel's purchase has started, been declined or been answered.
    void onItemBuy();
    void onItemBuyCancel();
    void onItemBuyEnd();

    /// In the order the recruit page shows them.
    const std::vector<ShopMenu>& getShopMenuList() const { return m_vecShopMenu; }
    const ShopMenu* getShopMenu(int32_t menuId) const;
    bool isFiveTagUsed() const { return m_bFiveTagUsed; }
    /// Set while a five-count cash purchase is under way: a granted one uses up the five-tag.
    void setBuyingFive(bool buying) { m_bBuyingFive = buying; }
    bool isBuyingFive() const { return m_bBuyingFive; }
    bool isCardRecruitOpen() const { return m_bCardRecruitOpen; }
    bool isHeroRecruitOpen() const;
    /// The hero recruit offer: its money, the prices of one and of five draws, and the draw-reward line's numbers.
    EShopMoney getHeroAdvMoneyType() const { return static_cast<EShopMoney>(m_nHeroAdvMoneyType); }
    int32_t getHeroAdvPrice() const { return m_nHeroAdvPrice; }
    int32_t getHeroAdvPrice5() const { return m_nHeroAdvPrice5; }
    int32_t getHeroAdvRewardValue0() const { return m_nHeroAdvRewardValue0; }
    int32_t getHeroAdvRewardValue1() const { return m_nHeroAdvRewardValue1; }
    /// The hero instances of the last hero draw.
    const std::vector<int32_t>& getHeroAdvertiseIds() const { return m_vecHeroAdvertiseIds; }

    /// Why a kind of shop is closed; empty when it is open.
    static std::string checkShopItem(EShopType type);
    /// The kinds whose red mark is set and which are open.
    int getShopViewCount() const;
    bool hasShopFlag(EShopType type) const;

    /// The item's discount whether or not it is active, or null.
    const TS_SHOP_OFF_TAG* getShopOff(int32_t itemId) const;
    /// The item's discount if it is active now, or null.
    const TS_SHOP_OFF_TAG* getActiveShopOff(int32_t itemId) const;
    /// What is paid now for `price` of the item.
    int64_t getPriceNow(int32_t itemId, int64_t price) const;
    int getShopOffAllViewCount() const;
    /// How many of the menu's first two entries are discounted now; 0 for a menu of fewer than two.
    int getShopOffViewCount(int32_t menuId) const;
    /// The skill draws' red mark.
    int getShopOffSkillViewCount() const;
    /// Whether the mall's special event is on now.
    static bool isEnableActivity();
    /// The event's badge: 1 and 2 "New" and "RateUp" on the card draws, 3 and 4 on the hero draws.
    static int32_t getActivityShowFlag();

private:
    HandlerMall() = default;

    void onMsgGetShopMenuResult(const MsgGetShopMenuResult& answer);
    void onMsgShopBuyResult(const MsgShopBuyResult& answer);
    void onMsgHeroAdvertiseInfo(const MsgHeroAdvertiseInfoRes& answer);
    void onMsgHeroAdvertise(const MsgHeroAdvertiseRes& answer);
    void onMsgHeroAdvertise5(const MsgHeroAdvertise5Res& answer);
    /// Whether the draw was granted; a refusal is told and announced.
    bool onHeroDrawResult(HeroDrawResult result);
    void onHeroSplitRes(const MsgResolveHeroRs& answer);
    void onHeroSplitMultRes(const MsgResolveMultHeroRs& answer);
    void onHeroSplit(int32_t heroDefId);
    void onMsgShopFlagResult(const MsgQueryShopFlagsUpdate& answer);
    void onShopOff(const MsgShopOffCfgRes& answer);
    void onSecretShopUpdate(const MsgSecretShopUpdate& answer);
    void onSecretShopBuyRes(const MsgSecretShopBuyResult& answer);
    void onMateriaShopUpdate(const MsgMaterialShopUpdate& answer);
    void onMateriaShopBuyRes(const MsgMaterialShopBuyResult& answer);
    void onPeachHouseShopInfoRes(const MsgPHTradeInfoR& answer);
    void onMsgPeachHouseShopBuy(const MsgPHTradeR& answer);

    void onMsgInitCardPieces(const MsgOnQueryCardPieces& list);
    void onMsgChangeCardPieces(const MsgChangeCardPieces& change);
    void onExchangeCardRet(const MsgExchangeCardRs& answer);
    void onMsgArtifactPieceListRes(const MsgOnQueryArtifactPieces& list);
    void onMsgArtifactPieceChangeRes(const MsgChangeArtifactPieces& change);

    std::vector<std::string> m_vecVipIntro;
    int32_t m_nVipRewardCash = 0;
    int32_t m_nHeroAdvMoneyType = 0;
    int32_t m_nHeroAdvPrice = 0;
    int32_t m_nHeroAdvPrice5 = 0;
    int32_t m_nHeroAdvRewardValue0 = 0;
    int32_t m_nHeroAdvRewardValue1 = 0;
    std::vector<int32_t> m_vecHeroAdvertiseIds;
    bool m_bCardRecruitOpen = true;
    bool m_bFiveTagUsed = false;
    bool m_bBuyingFive = false;
    uint32_t m_nShopFlags = 0;
    std::vector<ShopMenu> m_vecShopMenu;
    std::map<int32_t, ShopMenu> m_mapShopMenu;
    std::map<int32_t, TS_SHOP_OFF_TAG> m_mapShopOff;
};

} // namespace qf
