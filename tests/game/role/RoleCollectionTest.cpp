/*
 * Checks which owned heroes make a sale ask for confirmation. The fixture loads the hero and skill
 * tables, Owned fills a collection without any server message, and isHeroNeedPrompt looks the
 * given ids up in it. A hero whose type is in no table logs an assertion and does not call for the
 * prompt itself.
 */
#include "game/role/model/RoleCollection.h"

#include "base/Log.h"
#include "game/common/model/SkillConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/LogGuard.h"

namespace qf {
namespace {

// Of the sample tables: a three-star and a four-star hero.
constexpr int kThane = 301;
constexpr int kOrrin = 101;
constexpr int kNoSuchHero = 987'654;

class Collection : public GuiTest {
protected:
    Collection() {
        EXPECT_TRUE(HeroConfig::getInstance()->initialize());
        EXPECT_TRUE(SkillConfig::getInstance()->initialize());
    }

    ~Collection() override {
        SkillConfig::getInstance()->terminate();
        HeroConfig::getInstance()->terminate();
    }

    // Derives from the collection to reach m_heroes; the Last marker makes the one batch a
    // complete list.
    struct Owned : RoleCollection {
        explicit Owned(std::vector<SC_HEROINFO_EX> heroes) { m_heroes.receive(std::move(heroes), BatchMarker::Last); }
    };
};

TEST_F(Collection, ASalePromptComesForExperienceOrStarsAndNeverForAHeroOfNoKnownType) {
    const struct {
        int defId, exp;
        bool prompt;
    } cases[] = {
        {kThane, 0, false},
        {kThane, 5, true},
        {kOrrin, 0, true},
        {kNoSuchHero, 10, false},
    };
    const ToleratedError assertion("function:isHeroNeedPrompt");
    for (const auto& [defId, exp, prompt] : cases) {
        SCOPED_TRACE(defId);
        const Owned owned({{{.heroId = 5, .heroDefId = defId, .exp = exp}}});
        // Id 77 is not in the collection and is passed over, so hero 5 alone decides the answer.
        EXPECT_EQ(owned.isHeroNeedPrompt({77, 5}), prompt);
    }
}

TEST_F(Collection, AHeroOfNoKnownTypeIsNamedInTheAssertionAsTheRoleHandlersOwn) {
    const Owned owned({{{.heroId = 5, .heroDefId = kNoSuchHero, .exp = 10}}, {{.heroId = 6, .heroDefId = kOrrin}}});
    const ExpectedError assertion("Classes/modules/role/HandlerRole function:isHeroNeedPrompt line:");
    // Hero 5 logs its assertion, but the search goes on to hero 6, a four-star whose stars alone
    // call for the prompt.
    EXPECT_TRUE(owned.isHeroNeedPrompt({5, 6}));
    EXPECT_EQ(assertion.count(), 1);
}

} // namespace
} // namespace qf
