#include "game/legionwar/model/LegionNewWar.h"
#include "game/legionwar/view/MsgBoxLegionNewWarReport.h"
#include "game/legionwar/view/MsgBoxLegionNewWarSignUp.h"
#include "game/legionwar/view/MsgBoxLegionNewWarTax.h"
#include "game/legionwar/view/MsgBoxLegionNewWarWareHouse.h"
#include "game/legionwar/view/MsgBoxLegionRankList.h"
#include "game/legionwar/view/MsgBoxPersonInGuildRankList.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The war's map and stage, as the guild's screen asks for them; the boxes ask for the rest themselves.
void loadWar(JourneyTest& game) {
    LegionNewWar::getNewWar()->requestNewWar();
    game.wait(kRestSeconds);
}

// The entries that switch a tab or a row come after their box's plain entry, which they leave so.
template <class Box>
Gallery::Opener onWarPage(std::string ready) {
    return [ready](JourneyTest& game) {
        loadWar(game);
        showBox<Box>(game, ready);
    };
}

} // namespace

void addLegionWarSamples(Gallery& gallery) {
    gallery.add("MsgBoxLegionRankList",
                onWarPage<MsgBoxLegionRankList>("MsgBoxLegionRankList/m_GuildRankFastList/PanelGuildRankItem[3]"));
    gallery.add("MsgBoxLegionRankList.players", [](JourneyTest& game) {
        loadWar(game);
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
        loadWar(game);
        showBox<MsgBoxLegionNewWarReport>(game, "MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]");
        game.tap("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_BtnSwitch");
        settle(game, "MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[0]/m_PanelPlayer");
        // The last report was fought against the war's monster, the longest name the troops show.
        game.tap("MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]/m_BtnSwitch");
        settle(game, "MsgBoxLegionNewWarReport/PanelLegionNewWarReportItem[2]/m_PanelPlayer");
    });
}

} // namespace qf
