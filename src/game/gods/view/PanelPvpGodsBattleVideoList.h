#pragma once

#include "game/gods/model/HandlerPvpGods.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class Picture;
class PictureCard;
class RichLabel;

/// One slot fight of a God Ruins fight record: both portraits, its number, its result and its replay.
class PanelPvpGodsVideoItem final : public Panel {
public:
    QF_RTTI(PanelPvpGodsVideoItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

    void setupUi(const GodRuinFightMeta& fight, const GRSlotFightVideoMeta& video);

private:
    PictureCard* m_PicHeadEnemy = nullptr;
    PictureCard* m_PicHeadMe = nullptr;
    RichLabel* m_LblVideoIndex = nullptr;
    Picture* m_PicResult = nullptr;
    int64_t m_videoId = 0;
    int64_t m_fightId = 0;
};

/// The slot fights of one God Ruins fight record, each to be replayed. The arena's log holds it over its God Ruins
/// tab, and its rows open it.
class PanelPvpGodsBattleVideoList final : public Panel {
public:
    QF_RTTI(PanelPvpGodsBattleVideoList, Panel);
    static constexpr std::string_view kLayout = "ui/huds/pvp_gods_battle_list.ui";

    bool postAttachedFromXml() override;
    /// Every call replaces the rows.
    void updateUI(const GodRuinFightMeta& fight);
    size_t getRowCount() const { return m_rows.size(); }
    /// Hides the list over the log.
    void onClose() { setVisible(false); }

private:
    RowList<PanelPvpGodsVideoItem> m_rows;
    RichLabel* m_RLDes = nullptr;
};

} // namespace qf
