#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/PanelScreen.h"
#include "game/mining/model/HandlerOre.h"
#include "gui/actions/ActionEvent.h"
#include "gui/core/WindowPropCache.h"

#include <map>
#include <memory>

namespace qf {

class Button;
class ButtonCardHead;
class ButtonCrusadeAction;
class ButtonHeroHead;
class DataSourceLabel;
class Picture;
class RichLabel;
class ScrollContainer;
class Sprite;

/// The mine's map: a scrolled path of positions with the player's character on the current one. The dig button pays
/// one dig, plays the dig and asks the server for it; the rewards then open in their box. Positions that the event
/// adds are revealed one by one, while the queue of boxes waits.
class PanelOreMap final : public ScreenPanel {
public:
    QF_RTTI(PanelOreMap, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/ore_map.ui";
    static constexpr int32_t kMaxNodes = 49;
    /// From this position on, the event's added ore.
    static constexpr int32_t kFirstAddedPosition = 25;
    static constexpr float kContentWidth = 1880;
    static constexpr float kWideContentWidth = 2480;

    /// A position of the map; it refers to windows of the layout and owns none.
    class INode {
    public:
        virtual ~INode() = default;
        virtual void setPosition(const Vector3& position);
        virtual void setVisible(bool visible);
        virtual void setupUi(MINE::ENTRANCE_TYPE_DEF /*entrance*/, int /*position*/) {}

        IWindow* m_pNode = nullptr;
        float m_fPosX = 0;
    };
    class OreNode final : public INode {
    public:
        void setupUi(MINE::ENTRANCE_TYPE_DEF entrance, int position) override;
        Picture* m_OrePic = nullptr;
        int32_t m_nLevel = 0;
    };
    class BoxNode : public INode {
    public:
        void setupUi(MINE::ENTRANCE_TYPE_DEF entrance, int position) override;
        Sprite* m_SpriteBox = nullptr;
    };
    class BoxNodeBig final : public BoxNode {
    public:
        void setupUi(MINE::ENTRANCE_TYPE_DEF entrance, int position) override;
        ButtonHeroHead* m_BtnHeroHead = nullptr;
        ButtonCardHead* m_BtnCardHead = nullptr;
        Sprite* m_SpriteHero = nullptr;
        Sprite* m_SpriteCard = nullptr;
        WindowPropCache m_propCache;
        ActionId m_nActionId = 0;
    };

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void setupUi(int entrance);
    /// Whether the added positions are being revealed.
    bool isOpening() const { return static_cast<bool>(m_openingHold); }

protected:
    bool onKeyPressed(KEY_CODE key) override;

private:
    void initCurrCharPos(MINE::ENTRANCE_TYPE_DEF entrance, int current);
    INode* getOreNodeByPos() const;
    void scrollAction(float from, float to, void (PanelOreMap::*onEnd)());
    void playScrollAction();
    void playCharAction();
    void initAddOreVisible();
    void playOpenScorll();
    void playOpenAddOre();
    void playOpenOreEnd();
    void playOpenOreUiState(bool on);
    bool updateCD();
    void onTimer();
    void onBtnActionPick();
    void dig();
    void onSpriteHoeEnd();
    void onUpdateCurrPos();
    void onOrePickInfo();
    MINE::ENTRANCE_TYPE_DEF entrance() const { return static_cast<MINE::ENTRANCE_TYPE_DEF>(m_nEntrance); }

    std::map<int32_t, std::unique_ptr<INode>> m_mapNode;
    int32_t m_nEntrance = -1;
    int32_t m_nOreCount = 0;
    Button* m_BtnDouble = nullptr;
    RichLabel* m_LblCd = nullptr;
    RichLabel* m_LblEventTip = nullptr;
    DataSourceLabel* m_LblCash = nullptr;
    DataSourceLabel* m_LblAction = nullptr;
    Button* m_BtnReturn = nullptr;
    Button* m_BtnPreView = nullptr;
    ButtonCrusadeAction* m_BtnActionPick = nullptr;
    IWindow* m_PanelTip = nullptr;
    Picture* m_PicType = nullptr;
    RichLabel* m_LblNum = nullptr;
    Picture* m_PicDiscount = nullptr;
    RichLabel* m_LblDiscount = nullptr;
    ScrollContainer* m_ScrollMap = nullptr;
    IWindow* m_PanelChar = nullptr;
    Sprite* m_SpriteEnd = nullptr;
    Sprite* m_SpriteHoe = nullptr;
    Sprite* m_SpriteFlag = nullptr;
    /// The queue of boxes waits while the added positions are revealed.
    Guard m_openingHold;
    Guard m_ticker;
};

struct ScreenOreMap final : PanelScreen<PanelOreMap, ScreenId::OreMap> {
    QF_RTTI(ScreenOreMap, VykScreen);

    /// While the map reveals added positions, the back key ends the reveal instead.
    bool onKeyPressed(KEY_CODE key) override { return !panel().isOpening() && VykScreen::onKeyPressed(key); }
};

} // namespace qf
