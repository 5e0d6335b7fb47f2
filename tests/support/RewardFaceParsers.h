#pragma once

#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/PictureCard.h"
#include "gui/controls/ButtonParser.h"
#include "gui/controls/PictureMask.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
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

    RecordingPrompts prompts;
};

} // namespace qf
