#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/NoticeQueues.h"
#include "game/common/view/PanelScreen.h"
#include "game/war/model/WarRecords.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class Button;
class Picture;
class ProgressBarH;
class RichLabel;
class Sprite;

/// The map of the zone the player has joined: both forces head to head, the union on the left, each with its players
/// and score; on each of the three lines their markers, towers, counts and share of the score, the stronger side's
/// markers pushed into the other's half. Below it the horns and the ways to fights, rankings, buffs and towers; at the
/// top the war's notices scroll by while the map is shown.
class PanelWarBattle final : public ScreenPanel {
public:
    QF_RTTI(PanelWarBattle, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gassen_western_battle.ui";
    static constexpr int kMarkers = 3;

    /// One side of one line. The union side holds the line's own parts too: its state panel, flag and bar.
    struct TS_ROAD_TAG {
        std::array<Picture*, kMarkers> markers{};
        IWindow* state = nullptr;
        Button* tower = nullptr;
        Picture* towerPicture = nullptr;
        IWindow* road = nullptr;
        Button* flag = nullptr;
        Sprite* flagSprite = nullptr;
        Button* progress = nullptr;
        ProgressBarH* progressBar = nullptr;
        Button* count = nullptr;
        RichLabel* countLabel = nullptr;
    };

    PanelWarBattle();
    ~PanelWarBattle() override;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void setupUi(int zone);
    void updatePos();

    /// Counting from the last marker back, how many are shown before the first hidden one.
    static int getRoleVisibleNum(const std::array<Picture*, kMarkers>& markers);
    /// The union's share of a line's score, in percent; even when neither side has scored.
    static int scoreShare(int64_t unionScore, int64_t empireScore);
    static std::string parserNotice(const NoticeQueues::NOTICE_INFO_tag& notice);

    const TS_ROAD_TAG& getRoad(int camp, int line) const { return m_roads[roadIndex(camp, line)]; }

private:
    static size_t roadIndex(int camp, int line);
    void updatePos(TS_ROAD_TAG& unionSide, TS_ROAD_TAG& empire);
    void bindRoads();

    void nextNoticeAction();
    void startNoticeAction(const NoticeQueues::NOTICE_INFO_tag& notice);
    void onNoticeActStop();

    void onBtnRank();
    void onBtnCombat();
    void onBtnAddHorn();
    void onBtnMat();

    /// Three union sides, then three empire sides, each in line order.
    std::array<TS_ROAD_TAG, 2 * kBattleLines> m_roads{};
    WindowPropCache m_markerPlaces;
    RichLabel* m_LblHorn = nullptr;
    RichLabel* m_LblTitle = nullptr;
    /// Of the union, then of the empire.
    std::array<RichLabel*, 2> m_roleTexts{};
    std::array<RichLabel*, 2> m_scoreTexts{};
    IWindow* m_PanelNotice = nullptr;
    RichLabel* m_LblNotice = nullptr;
    ActionId m_noticeActionId = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenWarBattle final : PanelScreen<PanelWarBattle, ScreenId::WarBattle> {
    QF_RTTI(ScreenWarBattle, VykScreen);
};

} // namespace qf
