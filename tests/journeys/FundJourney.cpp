#include "game/activity/model/ActivityHubRules.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/role/model/HandlerRole.h"
#include "gui/core/IWindow.h"
#include "protocol/messages/Fund.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/JourneyTest.h"

#include <gmock/gmock.h>

namespace qf {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using enum ActivityHubRules::TAB_ID;

class FundJourney : public JourneyTest {
protected:
    MessageServer& server() { return sandbox().messages(); }
    static int64_t cash() { return HandlerRole::getInstance()->getBalance(money_type::Cash); }

    bool openFund() { return openHubTab(*this, TAB_FINANCIAL, "m_PanelFinancial/PanelFinancialItem[3]"); }

    /// Answers the next purchase with a refusal of this fund.
    void refuseNextPurchase() {
        server().once([](Session& session, const MsgZaruvFundBuyReq& request) {
            MsgZaruvFundBuyRes answer;
            answer.fundId = request.fundId;
            answer.productId = request.productId;
            answer.result = PlainResult::Failed;
            session.send(answer);
        });
    }

    void dismissNotice() {
        await("MsgBoxReward");
        tap("MsgBoxReward");
        awaitGone("MsgBoxReward");
    }
};

TEST_F(FundJourney, AFundIsBoughtAndItsFirstInstalmentClaimedAfterARefusalThatLeftTheRowAsItWas) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openFund());
    expect("PanelFinancialItem[0]/m_RLName", "Fund of grade 1");
    expect("PanelFinancialItem[0]/m_RLRebateRate", "133%");
    expect("m_PanelFinancial/m_RLPurchaseTime", "On sale for");
    EXPECT_TRUE(isShown("PanelFinancialItem[0]/m_BtnPurchase"));
    EXPECT_TRUE(isShown("PanelFinancialItem[2]/m_BtnClaim"));
    EXPECT_TRUE(isShown("PanelFinancialItem[2]/m_RLProgress"));
    shot("rows");

    // The server refuses: the box says so, and the row still offers the purchase.
    const int64_t before = cash();
    refuseNextPurchase();
    tap("PanelFinancialItem[0]/m_BtnPurchase");
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxCommon");
    expect("MsgBoxCommon", "could not be bought");
    tap("MsgBoxCommon/m_BtnOk");
    awaitGone("MsgBoxCommon");
    EXPECT_TRUE(isShown("PanelFinancialItem[0]/m_BtnPurchase"));
    EXPECT_TRUE(driver().find("PanelFinancialItem[0]/m_BtnPurchase")->isEnabled());
    EXPECT_EQ(cash(), before);

    tap("PanelFinancialItem[0]/m_BtnPurchase");
    await("MsgBoxCommon");
    tap("MsgBoxCommon/m_BtnYes");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You bought the Fund of grade 1");
    dismissNotice();
    EXPECT_EQ(cash(), before - 300);
    EXPECT_THAT(server().received<MsgZaruvFundBuyReq>(), SizeIs(2));
    await("PanelFinancialItem[0]/m_BtnClaim");
    EXPECT_FALSE(isShown("PanelFinancialItem[0]/m_BtnPurchase"));

    tap("PanelFinancialItem[0]/m_BtnClaim");
    await("MsgBoxReward");
    expect("MsgBoxReward", "You claimed 80 gems and 1 card draws");
    dismissNotice();
    EXPECT_EQ(cash(), before - 300 + 80);
    // The next instalment waits a day.
    expect("PanelFinancialItem[0]/m_RLProgress", "Next in");
    EXPECT_FALSE(driver().find("PanelFinancialItem[0]/m_BtnClaim")->isEnabled());
    shot("claimed");
}

} // namespace
} // namespace qf
