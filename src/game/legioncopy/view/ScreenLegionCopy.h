#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/view/MapMenu.h"
#include "gui/controls/Button.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace qf {

struct FileLoaderEvent;
struct HandlerLegionCopyEvent;
class Particle;
class Picture;
class ProgressBarH;
class RichLabel;
class ScrollContainer;

/// A stage of a guild dungeon on its map: its number and progress; the current one plays its effects, those still
/// ahead are greyed. Its layout id is "point_#0" with the stage id.
class LegionCopyPoint final : public Button {
public:
    QF_RTTI(LegionCopyPoint, Button);

    bool postAttachedFromXml() override;
    void setupUi(int copyId, int areaId);
    const std::string& getName() const { return m_name; }
    int getAreaId() const { return m_areaId; }

private:
    void showEffects(bool isShown);

    std::string m_name;
    int m_copyId = 0;
    int m_areaId = 0;
    Particle* m_Particle = nullptr;
    Picture* m_Pic03 = nullptr;
    Picture* m_Pic04 = nullptr;
    RichLabel* m_RichLabel = nullptr;
    IWindow* m_PanelProgress = nullptr;
    RichLabel* m_LblExp = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    Picture* m_Pic01 = nullptr; ///< Not every point has it.
};

/// One guild dungeon at a time as a map whose stages are points; the player pages between the dungeons open or
/// beaten, fights a stage from its box, buys fights, and opens the booty and the damage ranking. The map pictures
/// are downloaded when first needed; only the shown dungeon's and its neighbours' stay in texture memory.
class PanelLegionCopy final : public ScreenPanel {
public:
    QF_RTTI(PanelLegionCopy, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/legion_copy.ui";
    static constexpr char kPagePattern[] = "legion_copy/legion_copy_#0.ui";
    static constexpr char kPicturePattern[] = "maps/map_#0.jpg";
    static constexpr size_t kNumDots = 10;
    static constexpr Vector4 kCurrentDot{1, 1, 1, 0.5F};
    static constexpr Vector4 kOtherDot{1, 1, 1, 0.2F};
    static constexpr float kTickSeconds = 1.0F;

    bool postAttachedFromXml() override;
    /// Gives the battle's result box its panel for the guild dungeon's fights, and the server's notices the way to tell
    /// whether the player is in a dungeon.
    bool initialize() override;
    /// The map's music comes in with the map.
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    /// The screen manager's reset leaves the map as it is: only the guild's own clearing, and the end, clear it.
    void reset() override {}
    void terminate() override;

    /// Shows a dungeon: true when it could be shown now; false while its picture downloads, or without its record.
    bool enterCopy(int copyId);
    int getCurrentCopyId() const { return m_copyId; }
    /// The picture of a dungeon's map, below the external files' folder.
    static std::string pictureOf(int copyId);
    static std::string pageLayoutOf(int copyId);
    LegionCopyPoint* findPoint(int copyId, int areaId) const;

    void insertCopy(int copyId);
    void startPreload(int copyId);
    void updateCopy(int copyId);
    void updateUi();
    void updateArrow();
    void enableDrag(bool isEnabled);

private:
    bool isOnScreen() const;
    /// Forgets the current dungeon and stage and the content's width; the built pages stay.
    void clear();
    void downloadPicture(int copyId);
    void releaseFarPictures();
    void onCountDown();
    void onDataUpdate(const HandlerLegionCopyEvent& event);
    void onScrollStop();
    void onPackageDownloadResult(const FileLoaderEvent& event);
    void onPackagePreload(const FileLoaderEvent& event);
    void onPointClicked(const LegionCopyPoint& point);
    void turn(int pages);
    void onBtnBuyClicked();
    void askFightBuy();
    void onMsgBoxFightBuyConfirm();

    int m_copyId = 0;
    int m_areaId = 0;
    int m_downloadingCopyId = 0;
    int64_t m_assignAt = 0; ///< Server time of the next automatic assignment; 0 without one.
    std::map<int, IWindow*> m_pages;
    std::map<int, std::map<std::string, LegionCopyPoint*>> m_points;

    Picture* m_PicturePass = nullptr;
    RichLabel* m_LblNumber = nullptr;
    ScrollContainer* m_ScrollContainer = nullptr;
    Button* m_BtnPrev = nullptr;
    Button* m_BtnNext = nullptr;
    Picture* m_PictureTitle = nullptr;
    RichLabel* m_LblTitle = nullptr;
    Picture* m_PicTime = nullptr;
    RichLabel* m_LblTime = nullptr;
    std::array<Picture*, kNumDots> m_dots{};
    MapMenu m_menu;
};

class MsgBoxLegionCopyAllocationRecord;
class MsgBoxLegionCopyHurtRank;
class MsgBoxLegionCopyBooty;
class MsgBoxLegionCopyMission;
class MsgBoxLegionCopyBootyDetail;
class MsgBoxLegionCopyDrop;

class ScreenLegionCopy final : public PanelScreen<PanelLegionCopy, ScreenId::LegionCopy> {
public:
    QF_RTTI(ScreenLegionCopy, VykScreen);

    /// Builds the dungeon's boxes, then the map, in that order; false at the first that fails, the rest being left
    /// unbuilt.
    bool initialize() override;
    void terminate() override;
    /// One of the guild dungeon's boxes, held by its screen; null without the screen.
    template <class Box>
    static Box* findBox() {
        const ScreenLegionCopy* screen = ScreenMgr::getInstance()->getScreen<ScreenLegionCopy>();
        return screen ? std::get<Box*>(screen->m_boxes) : nullptr;
    }

private:
    /// The guild dungeon's own boxes, each built once and reused.
    std::tuple<MsgBoxLegionCopyAllocationRecord*, MsgBoxLegionCopyHurtRank*, MsgBoxLegionCopyBooty*,
               MsgBoxLegionCopyMission*, MsgBoxLegionCopyBootyDetail*, MsgBoxLegionCopyDrop*>
        m_boxes{};
};

} // namespace qf
