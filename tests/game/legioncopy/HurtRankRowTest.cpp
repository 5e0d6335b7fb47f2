#include "game/cards/view/PictureCard.h"
#include "game/legioncopy/view/MsgBoxLegionCopyHurtRank.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/ControlParser.h"
#include "gui/layout/PanelParser.h"
#include "gui/layout/UiParser.h"
#include "gui/style/PieceInfo.h"
#include "tests/gui/GuiTest.h"

#include <string>

namespace qf {
namespace {

// A row of the damage ranking: a medal's picture for every place up to the third, 0 among them, and the number after
// it. With no damage dealt by anyone, the bar stands empty.
TEST_F(GuiTest, AHurtRankRowGivesEveryPlaceUpToTheThirdItsMedalAndAnEmptyBarForNoDamage) {
    UiParser::getInstance()->addParser<PanelParserTemplate<PanelHurtRankItem>>();
    UiParser::getInstance()->addParser<PictureMaskParserTemplate<PictureCard>>();
    auto* row = load<PanelHurtRankItem>(
        R"(<Panel id="m_Row" implement_class="PanelHurtRankItem" template="ui/legioncopy/hurt_row.ui"/>)");
    struct Case {
        int32_t rank;
        const char* medal; ///< Empty: the number shows.
    };
    for (const Case& c : {Case{0, "ranking_icon_00"}, Case{1, "ranking_icon_01"}, Case{3, "ranking_icon_03"},
                          Case{4, ""}, Case{57, ""}}) {
        HandlerLegionCopy::USER_INFO_tag info;
        info.rank = c.rank;
        info.name = "Aldric";
        row->setupUi(info);
        const Picture& medal = *row->bind<Picture>("m_PicRankIcon");
        const RichLabel& number = *row->bind<RichLabel>("m_LblRank");
        const bool hasMedal = *c.medal != '\0';
        EXPECT_EQ(medal.isVisible(), hasMedal) << c.rank;
        EXPECT_EQ(number.isVisible(), !hasMedal) << c.rank;
        if (hasMedal)
            EXPECT_EQ(medal.getPieceInfo() ? medal.getPieceInfo()->getId() : std::string(), c.medal);
        if (!hasMedal)
            EXPECT_EQ(number.getText(), std::to_string(c.rank));
        EXPECT_EQ(row->bind<ProgressBarH>("m_ProgressBarH")->calculatePercent(), 0) << "nobody has dealt damage";
    }
}

} // namespace
} // namespace qf
