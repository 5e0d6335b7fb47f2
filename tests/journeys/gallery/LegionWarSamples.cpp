#include "game/legionwar/view/MsgBoxLegionNewWarReport.h"
#include "game/legionwar/view/MsgBoxLegionNewWarSignUp.h"
#include "game/legionwar/view/MsgBoxLegionNewWarTax.h"
#include "game/legionwar/view/MsgBoxLegionNewWarWareHouse.h"
#include "game/legionwar/view/MsgBoxLegionRankList.h"
#include "game/legionwar/view/MsgBoxPersonInGuildRankList.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The stronghold war's page, whose map and boards the boxes show: the war stands in its fight.
void openWarPage(JourneyTest& game) {
    game.open(ScreenId::LegionMgr);
    game.await("m_TabButton1");
    game.tap("m_TabButton1");
    game.await("m_PanelWarNew/m_PanelNewWarMap/m_PanelHold/HoldPoint[7]");
}

// The entries that switch a tab or a row come after their box's plain entry, which they leave so.
template <class Box>
Gallery::Opener onWarPage(std::string ready) {
    return [ready](JourneyTest& game) {
        openWarPage(game);
        showBox<Box>(game, ready);
    };
}

} // namespace

void addLegionWarSamples(Gallery& gallery) {
    gallery.add("MsgBoxLegionRankList",
                onWarPage<MsgBoxLegionRankList>("MsgBoxLegionRankList/m_GuildRankFastList/PanelGuildRankItem[3]"));
    gallery.add("MsgBoxLegionRankList.players", [](JourneyTest& game) {
        openWarPage(game);
        showBox<MsgBoxLegionRankList>(game, "MsgBoxLegionRankList/m_GuildRankFastList/PanelGuildRankItem[3]");
        game.tap("MsgBoxLegionRankList/m_TB_Constru");
        settle(game, "MsgBoxLegionRankList/m_PersonalRankFastList/PanelPersonalRankItem[3]");
    });
    gallery.add("MsgBoxPersonInGuildRankList",
                onWarPage<MsgBoxPersonInGuildRankList>("MsgBoxPersonInGuildRankList/PanelPersonalInGuildRankItem[3]"));
    gallery.add("MsgBoxLegionNewWarSignUp", onWarPage<MsgBoxLegionNewWarSignUp>("MsgBoxLegionNewWarSignUp/m_LblCount"));
    gallery.add("MsgBoxLegionNewWarWareHouse", onWarPage<MsgBoxLegionNewWarWareHouse>(
                                                   "MsgBoxLegionNewWarWareHouse/PanelLegionNewWarWareHouseItem[2]"));
    gallery.add("MsgBoxLegionNewWarTax",
                onWarPage<MsgBoxLegionNewWarTax>("MsgBoxLegionNewWarTax/PanelLegionNewWarTaxItem[3]"));
    gallery.add("MsgBoxLegionNewWarReport",
                onWarPage<MsgBoxLegionNewWarReport>("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]"));
    // Each report switched over to its two troops: the list's rows grow.
    gallery.add("MsgBoxLegionNewWarReport.troops", [](JourneyTest& game) {
        openWarPage(game);
        showBox<MsgBoxLegionNewWarReport>(game, "MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]");
        game.tap("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_BtnSwitch");
        settle(game, "MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_PanelPlayer");
    });
}

} // namespace qf
