#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "game/pvp/model/PvpConfig.h"

#include <array>

namespace qf {

class Button;
class ButtonAction;
class ButtonCardHead;
class ButtonHero;
class Picture;
class PictureMarking;
class ProgressBarH;
class RichLabel;
class Sprite;
struct MsgBoxEvent;

/// How far an RP score has come in its segment, as the lobby's bar shows it.
struct SegmentProgress {
    const PvpConfig::PVP_SEGMENT_INFO* current = nullptr;
    const PvpConfig::PVP_SEGMENT_INFO* next = nullptr;
    int32_t value = 0;
    int32_t maximum = 1;
    /// The percent shown; it stops at 99 until the segment is left, but for the highest ones.
    int32_t percent = 0;

    static SegmentProgress of(int32_t score, const PvpConfig& table);
};

/// The real-time arena's lobby: the season and its phases, the crazy time, the player's tickets, BP and RP standing
/// and current deck, and the matching for a fight. Matching ends when a match is found or refused, when it is
/// cancelled, given up or waited out, and when the lobby is left.
class PanelPvPLobby final : public ScreenPanel {
public:
    QF_RTTI(PanelPvPLobby, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/pvp_battle_hall.ui";
    static constexpr int kCardHeads = 10;
    /// Seconds of matching after which the fight is asked for.
    static constexpr int32_t kRequestSecond = 3;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;
    /// A restart ends the session, and the server's matching with it: there is nothing to cancel.
    void reset() override { stopMatching(); }

    void updateUi();
    bool isMatching() const { return m_matching; }

private:
    void onCountDown();
    void onMatchCountDown();
    void showMatchingBox();
    void onMsgBoxMatch(const MsgBoxEvent& event);
    void closeMatchingBox();
    void stopMatching();
    void cancelMatching();
    void onFightInfo();
    void updateSegment();
    void updateRank(RichLabel* caption, RichLabel* value, int32_t rank, std::string_view rankKey,
                    std::string_view noneKey);
    void updateDeck();

    void onBtnMatchClicked();
    void onBtnAddTicketClicked();
    void onCardHeadClicked(size_t index);
    void onBtnHeroClicked();

    RichLabel* m_LblWin = nullptr;
    RichLabel* m_LblRank = nullptr;
    RichLabel* m_LblWinTag = nullptr;
    RichLabel* m_LblRankTag = nullptr;
    ProgressBarH* m_ProgressBar = nullptr;
    RichLabel* m_LblProgress = nullptr;
    RichLabel* m_LblSegment = nullptr;
    Picture* m_PicSegment = nullptr;
    RichLabel* m_LblLeftTime = nullptr;
    RichLabel* m_LblRewardTime = nullptr;
    RichLabel* m_LblScore = nullptr;
    RichLabel* m_LblTicket = nullptr;
    PictureMarking* m_PicRankMark = nullptr;
    PictureMarking* m_PicRewardMark = nullptr;
    ButtonHero* m_BtnHero = nullptr;
    ButtonAction* m_BtnMatch = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblGroup = nullptr;
    std::array<ButtonCardHead*, kCardHeads> m_cardHeads{};
    std::array<Picture*, kCardHeads> m_cardLocks{};
    RichLabel* m_LblDes0 = nullptr;
    RichLabel* m_LblDes1 = nullptr;
    RichLabel* m_LblTime = nullptr;
    Sprite* m_SpriteCrazy = nullptr;

    bool m_matching = false;
    int32_t m_matchingSeconds = 0;
    Guard m_ticker;
    Guard m_matchTicker;
};

struct ScreenPvPLobby final : PanelScreen<PanelPvPLobby, ScreenId::PvPLobby> {
    QF_RTTI(ScreenPvPLobby, VykScreen);
};

} // namespace qf
