#pragma once

#include "game/common/view/PanelScreen.h"
#include "game/dungeon/model/CrusadeMap.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Button.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class Particle;
class Picture;
class ProgressBarH;
class RichLabel;
class ScrollContainer;
class Sprite;
class TimeLine;

/// Where a node of the map stands, as its layout says.
class CrusadeNodePlace {
public:
    /// Reads "ps_x", "ps_y", "node_id" and "cloud_x" of the node's element.
    void read(const IWindow& node);

    int32_t getNodeId() const { return m_nodeId; }
    /// Where the map is scrolled to show the node, before the map's scale.
    const Vector3& getProperScrollPos() const { return m_scrollPos; }
    float getCloudPosX() const { return m_cloudX; }

private:
    int32_t m_nodeId = -1;
    Vector3 m_scrollPos;
    float m_cloudX = 0;
};

/// An adversary of the map. Only the current one takes touches.
class BtnCrusadeNodeChallenge final : public Button, public CrusadeNodePlace {
public:
    QF_RTTI(BtnCrusadeNodeChallenge, Button);
    using Data = CrusadeMap::ChallengeState;

    bool postAttachedFromXml() override;
    void setData(const Data& state);
    Data getData() const { return m_state; }

private:
    Data m_state = Data::Locked;
    Sprite* m_Sprite = nullptr;
};

/// The box behind an adversary. A locked one looks grey, yet a tap tells what it is.
class BtnCrusadeNodeTreasure final : public Button, public CrusadeNodePlace {
public:
    QF_RTTI(BtnCrusadeNodeTreasure, Button);
    using Data = CrusadeMap::TreasureState;

    bool postAttachedFromXml() override;
    void setData(const Data& state);
    Data getData() const { return m_state; }
    /// The lid opens to the chest's sound; the box counts as opened once the action has run to its end.
    std::unique_ptr<TimeLine> createOpenBoxATL();

private:
    Data m_state = Data::Locked;
    Sprite* m_SpriteOpenBox = nullptr;
    Particle* m_ParticleGlow = nullptr;
};

/// The button of the next step, which beckons while there is one.
class ButtonCrusadeAction final : public Button {
public:
    QF_RTTI(ButtonCrusadeAction, Button);

    bool postAttachedFromXml() override;
    /// Whether anything changed.
    bool playAnimation(bool on);

private:
    Picture* m_PicContent = nullptr;
    WindowPropCache m_props;
    const ActionId m_actionId = ActionMgr::genId();
};

/// The crusade's map: fifteen adversaries and their boxes on a scrolled landscape, the progress, and the buttons of
/// the store, the rules, the reset and the next step. It shows what the crusade's flows hand it, and hands every
/// command of the player to them.
class PanelCrusade final : public ScreenPanel {
public:
    QF_RTTI(PanelCrusade, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/crusade.ui";
    static constexpr size_t kNumNodes = 15;

    struct Data {
        MsgGetCursadeStateResult state;
        /// The player has left: no node takes touches any more.
        bool isLeaving = false;
    };

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    /// Leaves as the back button does, so that the crusade's flows end with the map.
    bool onBackKey() override;

    void setData(const Data& data);
    const Data& getData() const { return m_data; }

    BtnCrusadeNodeChallenge* getChallegeNodeById(int32_t node) const;
    BtnCrusadeNodeTreasure* getTreasureNodeById(int32_t node) const;

    /// Scrolls the map to the node and then moves the cloud over it; null when there is nothing to move.
    std::unique_ptr<TimeLine> createShowFocusNodeATL(int32_t node, bool isTreasure);
    /// Null without a box of that node.
    std::unique_ptr<TimeLine> createOpenBoxATL(int32_t node);

private:
    /// The node of that id and kind, with its place.
    const CrusadeNodePlace* findPlace(int32_t node, bool isTreasure) const;
    Vector3 scrollPosOf(const CrusadeNodePlace& place) const;
    std::unique_ptr<TimeLine> createScrollToNodeATL(int32_t node, bool isTreasure);
    std::unique_ptr<TimeLine> createCloudMoveATL(int32_t node, bool isTreasure);
    void scrollToFocusNode(int32_t node, bool isTreasure);
    void updateTreasureNode();
    void updateChallengeNode();
    void eanbleResetSprite(bool on);
    void updateResetSpriteState();

    void onBtnChallengeClicked(const BtnCrusadeNodeChallenge& node);
    void onBtnTreasureClicked(const BtnCrusadeNodeTreasure& node);
    void onBtnBackClicked();

    Data m_data;
    float m_mapScale = 1;
    std::array<BtnCrusadeNodeChallenge*, kNumNodes> m_challenges{};
    std::array<BtnCrusadeNodeTreasure*, kNumNodes> m_treasures{};
    RichLabel* m_LblProgress = nullptr;
    ProgressBarH* m_PbrProgress = nullptr;
    Sprite* m_SpriteReset = nullptr;
    ButtonCrusadeAction* m_BtnAction = nullptr;
    ScrollContainer* m_ScrollMap = nullptr;
    IWindow* m_PanelContent = nullptr;
    IWindow* m_Cloud = nullptr;
};

} // namespace qf
