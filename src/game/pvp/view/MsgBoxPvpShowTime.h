#pragma once

#include "game/common/view/MsgBox.h"
#include "protocol/messages/LiveArena.h"

#include <array>

namespace qf {

class ButtonHero;
class Picture;
class RichLabel;

/// The arena's "battle begins": both players side by side, with their heroes, segments and who moves first, for ten
/// seconds before the first round.
class MsgBoxPvpShowTime final : public MsgBox<MsgBoxPvpShowTime> {
public:
    QF_RTTI(MsgBoxPvpShowTime, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/pvp_battle_begins.ui";
    static constexpr int kShownSeconds = 10;

    bool postAttachedFromXml() override;
    void setupUi(const MsgPVPPreFightInfo& info);
    /// `setupUi`, then opens the box once the battle's loading box has closed, if the battle is still on: a break,
    /// a failure or a restart while it loads leaves nothing to begin.
    void showOnceLoaded(const MsgPVPPreFightInfo& info);
    void onGameReset() override { stopWaitingForLoading(); }

private:
    struct Side {
        RichLabel* name = nullptr;
        Picture* firstMove = nullptr;
        ButtonHero* hero = nullptr;
        Picture* segmentIcon = nullptr;
        RichLabel* segment = nullptr;
        RichLabel* level = nullptr;
    };

    void onShow() override;
    void onLoadingClosed();
    void stopWaitingForLoading();
    void showSide(const Side& side, const MsgPVPPreFightInfo::PVPPreFightInfo& record, bool movesFirst, bool isOwn);

    std::array<Side, 2> m_sides{};
    int m_secondsLeft = 0;
};

} // namespace qf
