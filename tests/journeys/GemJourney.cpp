#include "game/common/model/ScreenId.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/HandlerGem.h"
#include "game/gem/view/PanelGemBackpack.h"
#include "game/gem/view/PanelGemEquipBoard.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Gems.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/SandboxGems.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

class GemJourney : public JourneyTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    HandlerGem& gems = *HandlerGem::getInstance();
};

TEST_F(GemJourney, AGemIsSetIntoACardsSlot) {
    ASSERT_TRUE(open(ScreenId::GemBackpack));
    await("m_ListGems");
    tap("m_BtnSelectCard");
    ASSERT_TRUE(awaitScreen(ScreenId::GemCardSelect));
    tap("m_PanelCardSell/ButtonCardHead[1]/m_SelectAll");
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::GemBackpack));
    await("m_PanelGemEquipCard/m_BtnDesc");
    shot("board");
    const PanelGemBackpack& backpack = ScreenMgr::getInstance()->getScreen<ScreenGemBackpack>()->panel();
    ASSERT_EQ(backpack.getSelection().kind, HandlerGemEvent::SelectCard::Kind::Card);
    const int cardId = backpack.getSelection().id;
    ASSERT_FALSE(backpack.getShownGems().empty());

    tap("m_ListEquipGems/ButtonGem[0]/m_SelectAll");
    wait(0.5F);
    shot("placed");
    tap("m_BtnEquip");
    wait(0.5F);
    const auto sent = sandbox().messages().received<MsgEquipGemsReq>();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].ownerId, cardId);
    const HandlerGem::Slots* slots = gems.getCardGems(cardId);
    ASSERT_NE(slots, nullptr);
    EXPECT_TRUE(gems.getGem(sent[0].gemIds[0])->equipped);
    shot("set");
}

} // namespace
} // namespace qf
