#pragma once

#include "game/common/view/PanelScreen.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class PictureCard;
class RichLabel;

/// A recorded battle: its two players, and who won.
class PanelCommonVideoItem final : public Panel {
public:
    QF_RTTI(PanelCommonVideoItem, Panel);

    struct COMMON_VIDEO_tag {
        struct Player {
            int64_t userId = 0;
            int32_t heroId = 0; ///< A hero type, for the portrait.
            std::string name;
            int32_t level = 0;
        };

        std::array<Player, 2> players;
        int64_t videoId = 0;
        int64_t fightKey = 0;
        int64_t winnerId = 0;
    };

    bool postAttachedFromXml() override;
    void setupUi(const COMMON_VIDEO_tag& video);

private:
    struct Side {
        PictureCard* head = nullptr;
        RichLabel* name = nullptr;
        RichLabel* level = nullptr;
        IWindow* winnerMark = nullptr;
    };

    std::array<Side, 2> m_sides;
};

/// A list of replays, for any mode that records battles.
class PanelCommonVideo final : public ScreenPanel {
public:
    QF_RTTI(PanelCommonVideo, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/common_video.ui";

    using Video = PanelCommonVideoItem::COMMON_VIDEO_tag;

    bool postAttachedFromXml() override;
    void reset() override { setupUi({}, {}); }

    /// `onChosen` asks the mode's server for the replay, through HandlerCombat::requestFight.
    void setupUi(std::vector<Video> videos, Callback<const Video&> onChosen);

private:
    void onBtnPlayClicked(const IEvent& event);

    RowList<PanelCommonVideoItem> m_rows;
    IWindow* m_LblEmpty = nullptr;
    std::vector<Video> m_videos;
    Callback<const Video&> m_onChosen;
};

struct ScreenCommonVideo final : PanelScreen<PanelCommonVideo, ScreenId::CommonVideo> {
    QF_RTTI(ScreenCommonVideo, VykScreen);
};

} // namespace qf
