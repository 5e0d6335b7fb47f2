#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/CycleScene.h"
#include "game/common/view/PanelScreen.h"
#include "protocol/messages/SkyGate.h"
#include "timeline/TimeLine.h"

#include <array>
#include <memory>

namespace qf {

class Button;
class Picture;
class PopupMenu;
class RewardBoxButton;
class RichLabel;
class ScrollContainer;
class ToggleButton;
struct TimeLineEvent;

struct GateBlockEvent : Event<GateBlockEvent> {
    QF_EVENT(GATE_BLOCK_TREASURE_BOX_CLICK);

    int gate = 0; ///< The gate whose chest was touched.
};

/// Two gates of the climbing scene, each with its floor number and its chest.
class GateBlock final : public Panel {
public:
    QF_RTTI(GateBlock, Panel);
    /// The gates of a block, each with its number and its chest.
    static constexpr int kGates = 2;

    struct Data {
        int firstGateId = 0; ///< 0 or less shows no number.
        int secondGateId = 0;
        bool firstHasBox = false;
        bool secondHasBox = false;
    };

    enum ATL_TYPE { Open = 0, FadeOut = 1 };

    bool postAttachedFromXml() override;

    void setData(const Data& data);
    const Data& getData() const { return m_data; }
    /// The chest of the first gate (0) or the second (1); null for another index.
    RewardBoxButton* getBoxByIndex(int index) const;
    /// The chest's opening, or its fading away; null for another index.
    std::unique_ptr<TimeLine> creatATL(int index, ATL_TYPE type);
    /// A chest that has faded: whole again, with its pictures back, and hidden.
    void hideRestoreAndHideBox(int index);

private:
    void onBtnTreasureClick(int index);

    Data m_data;
    std::array<RewardBoxButton*, kGates> m_boxes{};
    std::array<RichLabel*, kGates> m_marks{};
};

/// The climb: a landscape of three layers that scroll without end, the hero at the gate to fight next, the layer
/// counter and the relives. It runs one flow at a time on the root timeline: entering, a challenge, a sweep, a
/// relive purchase or a chest's box.
class PanelSkyGate final : public ScreenPanel {
public:
    QF_RTTI(PanelSkyGate, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/tianguan_tiaozhan.ui";

    enum SCENE_ID { Gate = 0, Near = 1, Far = 2 };
    static constexpr int kNumScenes = 3;
    static constexpr int kNumGateBlocks = 3;
    /// A cycle of the three gate blocks holds this many gates.
    static constexpr int kGatesACycle = kNumGateBlocks * GateBlock::kGates;
    static const std::array<std::string_view, kNumScenes> m_strSceneActIds;

    /// What the panel shows; also what a flow hands it.
    struct Data {
        MsgZetaTauriInfoRes info;
        int shownLayer = 0;
        /// Puts the hero and the gate layer back to their places and numbers the gates again.
        int resetView = 0;
        /// The chest of the next gate has just been opened.
        bool hideCurrentBox = false;
        bool hideSweepTitle = false;
    };

    PanelSkyGate();
    ~PanelSkyGate() override;

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    // What the flows drive
    void setData(const Data& data);
    const Data& getData() const { return m_data; }
    void validateView(bool reset);
    int getCurrentGateId() const { return m_data.info.curGateId + 1; }
    Vector3 getHeroPos() const;
    void setHeroPos(const Vector3& position);
    std::string_view getSceneActionId(int scene) const;
    float getSceneCameraPos(int scene) const;
    void setSceneCameraPos(int scene, float position);
    void updateGateMarks();
    std::unique_ptr<TimeLine> createOpenBoxATL(int gate) { return creatBoxATL(gate, GateBlock::Open); }
    std::unique_ptr<TimeLine> createBoxFadeOutATL(int gate) { return creatBoxATL(gate, GateBlock::FadeOut); }
    std::unique_ptr<TimeLine> creatBoxATL(int gate, GateBlock::ATL_TYPE type);
    void showSweepingTitle(bool show);

    static void showPanelRanking();
    /// Goes back from the screen, by its button or the back key, and ends the flow under way.
    void leaveScreen();
    /// The flow that runs, if any.
    TimeLine* getCurrentTimeLine() const;

private:
    enum class Kind { Init, Challenge, Sweep, ShowPopup, BuyRelive };

    void startTimeLine(Kind kind, std::unique_ptr<TimeLine> flow);
    void onTimeLineOver(Kind kind, bool isEnd);
    /// Takes the flow off the root timeline, which ends it.
    void removeCurrentTimeLine();
    bool isBusy() const { return getCurrentTimeLine() != nullptr; }

    void onBtnWarClick();
    void onBtnClearGateClickedVirtual();
    void onBtnBuyReliveclick();
    void onBtnStoreClicked();
    void onBtnMenuClicked();
    void onMenuItemClicked(int index);
    void onTreasureBoxClick(const GateBlockEvent& event);
    void onRoleInfo();
    void onOneDayBegin();
    void onSkyGateInfoUpdate();
    void onReconnectedToGame();
    void startInit();
    void startSweep();

    Handle<TimeLine> m_pCurATL;
    Kind m_curKind = Kind::Init;

    Vector3 m_heroPlaceOdd;
    Vector3 m_heroPlaceEven;
    std::array<GateBlock*, kNumGateBlocks> m_gateBlocks{};
    std::array<std::unique_ptr<CycleScene>, kNumScenes> m_scenes;
    int m_baseGateId = 1;
    bool m_showGateMarks = false;
    float m_marksCameraPos = 0;
    Data m_data;

    RichLabel* m_LblPassGate = nullptr;
    RichLabel* m_LblScore = nullptr;
    RichLabel* m_CountLbl = nullptr;
    RichLabel* m_LblTitle = nullptr;
    ScrollContainer* m_ScrollContainer = nullptr;
    Picture* m_PicHero = nullptr;
    Button* m_BtnWar = nullptr;
    RichLabel* m_LblWarTitle = nullptr;
    Picture* m_PicSweepingTitle = nullptr;
    ToggleButton* m_BtnMenu = nullptr;
    PopupMenu* m_PanelMenu = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
