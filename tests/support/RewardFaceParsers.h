#pragma once

#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "gui/controls/ButtonParser.h"
#include "gui/controls/PictureMask.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
#include "protocol/records/ExtraAwards.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/RecordingPrompts.h"

namespace qf {

/// What a reward cell's layout is made of: the reward button and the card and hero faces it may show.
inline void addRewardFaceParsers(UiParser& reader) {
    reader.addParser<PanelParserTemplate<ButtonReward>>();
    reader.addParser<ButtonParserTemplate<ButtonCardHead>>();
    reader.addParser<ButtonParserTemplate<ButtonCardHeadPiece>>();
    reader.addParser<ButtonParserTemplate<ButtonHeroHead>>();
    reader.addParser<ButtonParserTemplate<ButtonHeroHeadPiece>>();
    reader.addParser<ButtonParserTemplate<ButtonCard>>();
    reader.addParser<ButtonParserTemplate<ButtonHero>>();
    reader.addParser<PictureMaskParserTemplate<PictureCard>>();
}

/// Notices of rewards as the reward box would queue them, recorded instead of shown.
class RewardNoticesTest : public GuiTest {
protected:
    RewardNoticesTest() {
        addRewardFaceParsers(*UiParser::getInstance());
        Prompts::connect(&prompts);
    }
    ~RewardNoticesTest() override { Prompts::connect(nullptr); }

    /// Drops adjusted by kind 1 carry their percentage with the coins; another kind carries nothing.
    struct DropAdjust {
        int32_t adjustType;
        int32_t carried;
    };
    static constexpr DropAdjust kDropAdjusts[] = {{1, 150}, {3, 0}};

    /// Coins and experience with a drop adjust of 150 % and an experience bonus of 20 %.
    static ExtraAwards coinsAdjustedBy(const DropAdjust& adjust) {
        ExtraAwards awards;
        awards.coins = 800;
        awards.exp = 40;
        awards.adjustType = adjust.adjustType;
        awards.adjustPercent = 150;
        awards.expBonus = 20;
        return awards;
    }

    /// The first notice tells those coins, with the experience, what the adjust carries and the bonus.
    const CoinsAndExpTip& expectCoinsCarry(const DropAdjust& adjust) const {
        const auto& coins = std::get<CoinsAndExpTip>(prompts.notices[0]);
        EXPECT_EQ(coins.experience, 40);
        EXPECT_EQ(coins.extraValue, adjust.carried);
        EXPECT_EQ(coins.bonusPercent, 20); // Whatever the drops were scaled by.
        return coins;
    }

    RecordingPrompts prompts;
};

} // namespace qf
