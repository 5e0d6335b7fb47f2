#include "app/lists/Lists.h"
#include "timeline/TimeLine.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

// Steps are found by name: a restart looks for the chain, and the log names the step that holds it.
TEST(StartSteps, EveryStepOfTheWayInHasItsName) {
    TimeLine chain("StartGameATL");
    addStartGameSteps(chain, false);
    for (const char* name : {"LoadServerListATL", "HandlerPlatformLoginATL", "HandlerLoginATL",
                             "HandlerRoleInitializeATL", "HandlerTutorialInitializeATL", "PreEnterScreenATL",
                             "TeamOfServicesATL", "EnterScreenATL", "PostEnterScreenATL"})
        EXPECT_EQ(chain.getSubTimeLinesByName(name).size(), 1u) << name;
    EXPECT_EQ(chain.numSubTimeLines(), 9u);
}

} // namespace
} // namespace qf
