/*
 * Checks run-time type records on a chain of three types.
 */
#include "base/Rtti.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

struct Root {
    QF_RTTI_ROOT(Root);
    virtual ~Root() = default;
};
struct Middle : Root {
    QF_RTTI(Middle, Root);
};
struct Leaf : Middle {
    QF_RTTI(Leaf, Middle);
};

TEST(Rtti, TellsItsOwnNameFromItsAncestors) {
    const Leaf leaf;
    // Asked through a reference to Root, yet answered for Leaf. isDerived covers ancestors only,
    // not the type itself.
    const Rtti& record = *static_cast<const Root&>(leaf).getRtti();
    EXPECT_TRUE(record.isType("Leaf"));
    EXPECT_FALSE(record.isType("Root"));
    EXPECT_TRUE(record.isDerived("Root"));
    EXPECT_FALSE(record.isDerived("Leaf"));
}

} // namespace
} // namespace qf
