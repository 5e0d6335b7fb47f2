#include "game/common/model/ModuleMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/HandlerMall.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/MaterialShop.h"
#include "protocol/messages/PeachHouse.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/LoginJourney.h"

namespace qf {
namespace {

// The sandbox's first secret stock: cell 2 is 20,000 gold for 50 cash, cell 1 ten card pieces for 5,000 gold, cell 5
// is sold. Its second stock begins with a card for 6,000 gold.
constexpr const char* kGoldCell = "MsgBoxTimeLimitMall/PanelTimeLimitMallItem[2]";
constexpr const char* kPieceCell = "MsgBoxTimeLimitMall/PanelTimeLimitMallItem[1]";
constexpr const char* kSoldCell = "MsgBoxTimeLimitMall/PanelTimeLimitMallItem[5]";

class StoreJourney : public LoginJourney {
protected:
    void dismissNotices() {
        for (wait(0.5f); isShown("MsgBoxReward"); wait(0.5f))
            tap("MsgBoxReward");
    }

    HandlerRole& role = *HandlerRole::getInstance();
    HandlerMall& mall = *HandlerMall::getInstance();
};

TEST_F(StoreJourney, TheSecretShopSellsACellAndIsRefreshedAndARefusalLeavesItUsable) {
    playerOf(sandbox()).balances[money_type::Gold] = 3'000;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::TimeLimitMall));
    ASSERT_TRUE(await(kGoldCell));
    expect(kGoldCell, "x20,000");
    expect(kSoldCell, "Sold out");
    EXPECT_FALSE(driver().find(std::string(kSoldCell) + "/m_Btn")->isEnabled());
    expect("MsgBoxTimeLimitMall/m_LblLimitTime", "02:00:0");

    // Too little gold: the check says so and sends nothing; the shop stays open and works.
    tap(std::string(kPieceCell) + "/m_Btn");
    ASSERT_TRUE(await("MsgBoxBuyPiece"));
    tap("MsgBoxBuyPiece/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Buy this for 5,000?");
    tap("MsgBoxCommon/m_BtnYes");
    dismissNotices();
    EXPECT_TRUE(sandbox().messages().received<MsgSecretShopBuyReq>().empty());

    const int cash = role.getCash();
    tap(std::string(kGoldCell) + "/m_Btn");
    expect("MsgBoxCommon", "Buy this for 50?");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    expect(kGoldCell, "Sold out");
    EXPECT_EQ(role.getCash(), cash - 50);
    EXPECT_EQ(role.getGold(), 23'000);

    tap("MsgBoxTimeLimitMall/m_BtnRefresh");
    for (wait(0.5f); isShown("MsgBoxCommon/m_BtnYes"); wait(0.5f))
        tap("MsgBoxCommon/m_BtnYes");
    ASSERT_FALSE(sandbox().messages().received<MsgNormalBuyReq>().empty());
    EXPECT_EQ(sandbox().messages().received<MsgNormalBuyReq>().back().type,
              static_cast<int32_t>(E_NORMAL_BUY_TYPE::SecretShopRefresh));
    expect("MsgBoxTimeLimitMall/PanelTimeLimitMallItem[0]", "x1");
    expect(kGoldCell, "Energy");
    ASSERT_EQ(mall.getSecretShop().cells.size(), 6U);
    EXPECT_FALSE(mall.getSecretShop().cells[2].isSold()) << "the new goods are for sale";
    shot("refreshed");
}

TEST_F(StoreJourney, TheMateriaAndGiftShopsSellTheirGoodsAndAShortBalanceIsRefused) {
    playerOf(sandbox()).balances[money_type::PeachHouseCoin] = 40;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::MateriaShop));
    ASSERT_TRUE(await("MsgBoxMateriaShop/PanelMateriaItem[3]"));
    const int64_t gold = role.getGold();
    tap("MsgBoxMateriaShop/PanelMateriaItem[1]/m_Btn");
    expect("MsgBoxCommon", "Buy this for 3,150?"); // 30 percent off 4,500
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_EQ(role.getGold(), gold - 3'150);
    expect("MsgBoxMateriaShop/PanelMateriaItem[1]", "Sold out");
    tap("MsgBoxMateriaShop/m_BtnClose");

    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::PeachHouseShop));
    ASSERT_TRUE(await("MsgBoxPeachHouseShop/PanelPeachHouseItem[3]"));
    // 400 gift coins for the hero pieces: the server refuses, and says so.
    tap("MsgBoxPeachHouseShop/PanelPeachHouseItem[3]/m_Btn");
    tap("MsgBoxBuyPiece/m_BtnBuy");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Buy this for 400?");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    expect("MsgBoxReward", "peach points");
    dismissNotices();
    tap("MsgBoxPeachHouseShop/PanelPeachHouseItem[0]/m_Btn");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    expect("MsgBoxPeachHouseShop/PanelPeachHouseItem[0]", "Sold out");
    EXPECT_EQ(role.getBalance(money_type::PeachHouseCoin), 10);
}

} // namespace
} // namespace qf
