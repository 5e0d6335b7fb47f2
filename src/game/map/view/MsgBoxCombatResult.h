#pragma once

#include "base/events/Subscriptions.h"
#include "game/combat/model/CombatTypes.h"
#include "game/common/view/MsgBox.h"
#include "gui/actions/IAction.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class PanelLoseEffect;
class PanelResultLoseCommon;
class PanelResultLoseRecommend;
class PanelResultMaze;
class PanelResultNormal;
class PanelWinEffect;
struct ChallengeUserRankInfo;

/// What a game mode does differently in the result box. Any of it may be left out.
struct CombatResultMode {
    /// In place of the usual panels: each calls `showPanel`, and fills what that returns.
    std::function<void()> showVictory;
    std::function<void()> showDefeat;
    /// Offers the video button, which closes the box and calls this.
    std::function<void()> showVideos;
};

/// Ends a battle: victory or defeat, and the panel of its mode. Closing it leaves the battle screen.
class MsgBoxCombatResult final : public MsgBox<MsgBoxCombatResult> {
public:
    QF_RTTI(MsgBoxCombatResult, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_combat_result.ui";

    enum CLOSE_TYPE { CLOSE_TYPE_NONE, CLOSE_TYPE_TOUCH, CLOSE_TYPE_BUTTON };

    bool postAttachedFromXml() override;
    /// Only queues it, ahead of every other box.
    bool showModal(uint32_t flags = MODAL_DIM_BACKGROUND) override;
    void closeModal() override;
    void onGameReset() override;

    void setMode(CombatType type, CombatResultMode mode) { m_modes[type] = std::move(mode); }

    /// Shows a panel that the layout holds hidden, until the box closes.
    template <class T>
    T& showPanel(std::string_view id) {
        return reveal(bind<T>(id));
    }
    /// Beside the result, whether the box is open yet or not.
    void showMazeRival(const ChallengeUserRankInfo& rival);
    void onReportSucceed();

private:
    template <class T>
    T& reveal(T* window) {
        window->setVisible(true);
        m_revealed.push_back(window);
        return *window;
    }

    bool doShow();
    void onShow() override;
    void onClose() override;
    void onTouchEnd(const Vector3& point) override;

    void showVictory(CombatType type);
    void showDefeat(CombatType type);
    void showCampaignResult(IWindow* panel);
    void onMapAreaFightReturn();
    void showChampion(bool isWon);
    void offerGuide(bool isWon);
    void setCloseType(CLOSE_TYPE type);
    void playAnim(bool isWon);
    void stopAnim();
    void resetPanel();

    void onWindowClicked();
    void onBtnShowVideoClicked();
    void onBtnHelpClicked();

    std::map<CombatType, CombatResultMode> m_modes;
    CLOSE_TYPE m_closeType = CLOSE_TYPE_NONE;
    ActionId m_actionId = kNoAction;
    WindowPropCache m_props;
    /// What this result has shown, and closing hides again.
    std::vector<IWindow*> m_revealed;

    PanelWinEffect* m_PanelWinEffect = nullptr;
    PanelLoseEffect* m_PanelLoseEffect = nullptr;
    PanelResultNormal* m_PanelResultNormal = nullptr;
    PanelResultLoseCommon* m_PanelResultLoseCommon = nullptr;
    PanelResultLoseRecommend* m_PanelResultLoseRecommend = nullptr;
    PanelResultMaze* m_PanelResultMaze = nullptr;
    IWindow* m_PanelChampion = nullptr;
    IWindow* m_LblClickToContinue = nullptr;
    Button* m_BtnClose = nullptr;
    Button* m_BtnVideo = nullptr;
    Button* m_BtnReport = nullptr;
    Button* m_BtnHelp = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
