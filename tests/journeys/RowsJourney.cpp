#include "gui/core/IWindow.h"
#include "tests/journeys/gallery/Gallery.h"

#include <string>
#include <vector>

namespace qf {
namespace {

/// Controls that stand side by side (or one under the other) in one parent, in their order; those that their screen
/// hides are skipped, and each shown one keeps the same room after the shown one before it.
struct Row {
    const char* entry;
    float Vector3::* axis;
    float room;
    std::vector<std::string> controls;
};

std::vector<std::string> under(const std::string& parent, std::initializer_list<const char*> ids) {
    std::vector<std::string> paths;
    for (const char* id : ids)
        paths.push_back(parent + '/' + id);
    return paths;
}

class RowsJourney : public JourneyTest {};

TEST_F(RowsJourney, TheControlsOfARowKeepTheirRoomAndCloseUpOverWhatTheirScreenHides) {
    ASSERT_TRUE(launch());
    const ScreenId home = ScreenMgr::getInstance()->getCurScreenId();
    Gallery gallery;
    addScreens(gallery);
    addBoxes(gallery);
    addAllSamples(gallery);
    const std::string festivalPiece = "MsgBoxEventPieceRank/PanelEventPieceRankItem/m_PanelNumPiece";
    const Row rows[]{
        {"ScreenSuperPvp", &Vector3::x, 6,
         under("m_PanelTitle", {"m_BtnRankList", "m_BtnReport", "m_BtnStore", "m_BtnEditCard"})},
        {"ScreenWarHall", &Vector3::x, 8, under("m_PanelButtons", {"m_BtnReward", "m_BtnRank", "m_BtnMedal"})},
        {"ScreenWarLineUp", &Vector3::x, 24, under("m_PanelButtons", {"m_BtnCancel", "m_BtnEdit", "m_BtnFight"})},
        {"ScreenWarBattle", &Vector3::x, 12,
         under("m_PanelDown", {"m_BtnRank", "m_BtnBuff", "m_BtnTower", "m_BtnMat", "m_BtnCombat"})},
        {"MsgBoxActivityPieceRank", &Vector3::x, 16,
         under("PanelActivityPieceRankItem[0]/m_PanelNum", {"m_LblNumPiece", "m_LblTotalNum"})},
        // One of the two pieces is shown, the other hidden, and the count follows the one shown.
        {"MsgBoxEventPieceRank", &Vector3::x, 12,
         under(festivalPiece, {"m_BtnHeroPiece", "m_BtnCardPiece", "m_LblNumPiece"})},
        {"MsgBoxEventPieceRank.heroPiece", &Vector3::x, 12,
         under(festivalPiece, {"m_BtnHeroPiece", "m_BtnCardPiece", "m_LblNumPiece"})},
        {"MsgBoxEquipForgeMsg", &Vector3::y, 4,
         under("MsgBoxEquipForgeMsg/m_Panel",
               {"m_RLMat0", "m_RLMat1", "m_RLMat2", "m_RLMat3", "m_RLMat4", "m_RLMat5"})},
        // The edition hides the offers it has none of, wherever they stand in the list.
        {"MsgBoxOffer", &Vector3::y, 8,
         under("MsgBoxOffer",
               {"m_BtnTapjoy", "m_BtnSponsorPay", "m_BtnTapCash", "m_BtnSending", "m_BtnCA", "m_BtnZucks"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        const auto entry = gallery.getEntries().find(row.entry);
        ASSERT_NE(entry, gallery.getEntries().end());
        entry->second.open(*this);
        wait(kRestSeconds);
        const IWindow* before = nullptr;
        int shown = 0;
        for (const std::string& path : row.controls) {
            const IWindow* control = driver().find(path);
            if (!control)
                continue;
            ++shown;
            if (before) {
                EXPECT_EQ(before->getParent(), control->getParent()) << path;
                EXPECT_EQ(control->getPosition().*row.axis - before->getPosition().*row.axis -
                              before->getSize().*row.axis,
                          row.room)
                    << path;
            }
            before = control;
        }
        EXPECT_GE(shown, 2);
        closeEverything(*this, home);
        if (entry->second.restore)
            entry->second.restore(*this);
    }
}

} // namespace
} // namespace qf
