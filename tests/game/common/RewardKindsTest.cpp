/*
 * Pins down how a kind of reward and an id become a name and a picture, and how the two numberings
 * of money meet in one currency record. Owners supply lookups for their kinds, and the tests then
 * ask for known ids, unknown ids and kinds outside the enum. The answers for unknown input matter
 * most, since callers get a text such as "null" or an empty one rather than an error.
 */
#include "game/common/model/RewardKinds.h"

#include "game/common/model/Currency.h"
#include "game/common/model/GameDefine.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using enum ERewardItemType;

TEST(RewardKinds, OwnersNameAndPictureTheirThings) {
    RewardKinds kinds;
    // Builds a lookup that knows id 7 alone and answers every other id with an empty text, so
    // asking for 8 or 0 brings out the fallback.
    const auto onlySeven = [](const char* text) { return [text](int id) { return id == 7 ? text : ""; }; };
    kinds.supply({Card, CardPiece, MonopolyProp}, {.name = onlySeven("Wolf"), .icon = onlySeven("wolf")});
    // Gems get a name but no icon lookup, so the icon of gem 7 stays empty and the joined text
    // below is just "Ruby".
    kinds.supply({Gem}, {.name = onlySeven("Ruby")});

    EXPECT_EQ(kinds.getName(CardPiece, 7), "Wolf");
    EXPECT_EQ(kinds.getIcon(CardPiece, 7), "wolf");
    EXPECT_EQ(kinds.getIcon(CardPiece, 0), "lobby_icon_a168");
    EXPECT_EQ(kinds.getName(Gem, 7) + kinds.getIcon(Gem, 7), "Ruby");
    EXPECT_EQ(kinds.getName(MonopolyProp, 8), "COMMON_MONOPOLY_PROP_8");
    EXPECT_EQ(kinds.getIcon(MonopolyProp, 8), "null");
    EXPECT_EQ(kinds.getIcon(Gold, 500), "lobby_icon_a27");
    EXPECT_EQ(kinds.getName(ERewardItemType{99}) + kinds.getIcon(ERewardItemType{99}), "");
}

TEST(RewardKinds, TheTwoNumberingsOfMoneyMeet) {
    // The same number means different things on each side: shop money 4 is traded money 3, and
    // shop money 5 has no traded counterpart.
    EXPECT_EQ(Currency::of(EShopMoney{4}).getTradedMoney(), money_type{3});
    EXPECT_EQ(Currency::of(EShopMoney{5}).getTradedMoney(), money_type::None);
    EXPECT_EQ(Currency::of(EShopMoney{6}).getPriceIcon(), "formal_icon_a216");
    for (const int shopMoney : {3, 10, 17, 22, 23, 99})
        EXPECT_EQ(Currency::of(EShopMoney{shopMoney}).getPriceIcon(), "null") << shopMoney;
    for (const int money : {17, 18, 20, 24, -1})
        EXPECT_EQ(Currency::of(money_type{money}).icon, "null") << money;
}

TEST(RewardKinds, ACurrencyIsNamedAsItsRewardOrElseAsTradesNameIt) {
    // Untranslated here: the keys stand for the names.
    EXPECT_EQ(Currency::of(money_type::Cash).getName(), "JingZhuan");
    EXPECT_EQ(Currency::of(EShopMoney::PeakArenaCoin).getName(), "SUPER_PVP_SCORE");
    EXPECT_EQ(Currency::of(EShopMoney::GuildScore).getName(), "LEGION_GUILDSCORE");
    EXPECT_EQ(Currency::of(money_type::SkillScore).getName(), "SKILL_SCORE");
    EXPECT_EQ(Currency::of(EShopMoney::GuildFunds).getName(), "");
    EXPECT_EQ(Currency::of(money_type::None).getName(), "");
}

TEST(RewardKinds, UnknownRacesHaveNoLooks) {
    using namespace GameDefine;
    // One past the last race and one below the first: both ends of the range must be caught before
    // a table is read.
    EXPECT_EQ(getCardRaceName(RACE_TYPE{4}), "");
    EXPECT_EQ(getRacePieceId(RACE_TYPE{-1}), "null");
    EXPECT_EQ(getArtifactRaceBorder(ARTIFACT_TYPE{3}, ArtifactFrame::Plain), "null");
    EXPECT_EQ(getArtifactRaceBorder(ARTIFACT_TYPE::Energy, ArtifactFrame::Race), "artifact_border_001");
}

} // namespace
} // namespace qf
