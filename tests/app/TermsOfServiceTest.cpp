/*
 * Checks the agreement step in two parts, each driven by a table: the verdict drawn from an
 * accepted and a latest version, and the latest version taken from a loader's answer, with the
 * error logged when there is none.
 */
#include "app/startup/TeamOfServicesATL.h"
#include "game/role/model/HandlerRole.h"
#include "loader/HttpLoaderEvent.h"
#include "tests/support/LogGuard.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(TermsOfService, AskOnlyWhenAnAgreementIsDue) {
    using enum TeamOfServicesATL::Verdict;
    // The verdict is more than a comparison: with a latest of -2, an accepted 2 passes but an
    // accepted 0 is asked.
    const struct {
        int32_t accepted, latest;
        TeamOfServicesATL::Verdict verdict;
    } cases[] = {{-1, 3, Wait}, {3, -1, Wait}, {3, 3, Pass}, {-2, 3, Pass}, {2, -2, Pass}, {2, 3, Ask}, {0, -2, Ask}};
    for (const auto& [accepted, latest, verdict] : cases)
        EXPECT_EQ(TeamOfServicesATL::judge(accepted, latest), verdict) << accepted << ", " << latest;
}

TEST(TermsOfService, APublishedVersionIsTakenOnlyFromADocumentThatStatesIt) {
    const struct {
        bool isSuccess;
        const char* body;
        const char* error; ///< Null for none.
        int32_t latest;
    } cases[] = {
        {true, R"({"latestversion": 4})", nullptr, 4},
        {false, R"({"latestversion": 4})", "get notice show failed", TeamOfServicesATL::kUnobtainable},
        {true, "null", "parse notice show failed, not a array", TeamOfServicesATL::kUnobtainable},
        {true, R"({"latestversion": )", "parse notice show failed", TeamOfServicesATL::kUnobtainable},
        {true, R"({"latestversion": "4"})", "parse notice show failed, latestversion: is not a number",
         TeamOfServicesATL::kUnobtainable},
        {true, R"({"latestversion": 3000000000})", "latestversion: 3000000000 is out of range",
         TeamOfServicesATL::kUnobtainable},
        {true, "[4]", "parse notice show failed", TeamOfServicesATL::kUnobtainable},
    };
    // One step serves all rows: the first leaves 4, so the failing second row also proves that a
    // failure overwrites it.
    TeamOfServicesATL step;
    for (const auto& [isSuccess, body, error, latest] : cases) {
        SCOPED_TRACE(body);
        HttpLoaderEvent event{.body = body};
        event.setOrigin(isSuccess ? HttpLoaderEvent::HTTP_LOADER_SUCCESS : HttpLoaderEvent::HTTP_LOADER_FAILED,
                        kNoDispatcher);
        // Built only for rows that name an error, and alive until the pass ends, so it spans the
        // call.
        std::optional<ExpectedError> expected;
        if (error)
            expected.emplace(error);
        step.onLoadComplete(event);
        EXPECT_EQ(step.getLatestVersion(), latest);
    }
    // The handler is a singleton that outlives this test.
    HandlerRole::getInstance()->reset();
}

} // namespace

} // namespace qf
