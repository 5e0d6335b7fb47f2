#include "game/upgrade/model/HandlerCardEvolve.h"

#include "tests/support/Deliver.h"
#include "tests/support/HandlerFixture.h"

#include <gmock/gmock.h>

namespace qf {
namespace {

using ::testing::ElementsAre;

class HandlerCardEvolveTest : public HandlerFixture<HandlerCardEvolve> {
protected:
    HandlerCardEvolveTest() { recordEvents({HandlerCardEvolveEvent::EVENT_INHERIT_PROFICIENCY_INFO}); }
};

// Card instance ids are counted per account, so the card that the next account holds under an id may be another
// card: a restart, which may follow a switch of account, forgets the proficiency fetched before it.
TEST_F(HandlerCardEvolveTest, FetchedProficiencyIsReusedUntilARestart) {
    constexpr int32_t kCard = 1;
    constexpr int32_t kSkill = 301;
    MsgQueryCardInheritInfoResult info;
    info.cardInstanceId = kCard;
    info.proficiencies = {{kSkill, 0.25F}};
    deliverMessage(info);
    events.clear();

    handler.requestInheritProficiencyInfo(kCard);
    EventDispatcherMgr::getInstance()->dispatchEvents();
    EXPECT_TRUE(sent.empty());
    EXPECT_THAT(events, ElementsAre("EVENT_INHERIT_PROFICIENCY_INFO"));

    handler.reset();
    EXPECT_FALSE(handler.hasLocalProficiencyData(kCard));
    EXPECT_EQ(handler.getProficiencyByCardInsIdAndSkillId(kCard, kSkill), 0.0F);
    handler.requestInheritProficiencyInfo(kCard);
    EXPECT_THAT(sent, ElementsAre(MsgQueryCardInheritInfoReq::ID));
}

} // namespace
} // namespace qf
