#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/model/NoticeQueues.h"
#include "game/legionwar/view/HoldPoint.h"
#include "gui/actions/ActionEvent.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowPropCache.h"
#include "gui/layout/RowList.h"

#include <functional>
#include <map>
#include <string>

namespace qf {

class Button;
class EditBox;
class PictureMarking;
class RichLabel;
class ScrollContainer;
struct HandlerChatEvent;
struct MsgBoxEvent;

/// The stronghold war's page of the guild's screen: the map of strongholds and roads, which scrolls and zooms, the
/// stage with its time left, a search by coordinates, the guild-war notices, the chat, and the way to the war's
/// other screens and boxes. It shows what the guild handler knows and redraws on its events.
class PanelLegionNewWar final : public Panel {
public:
    QF_RTTI(PanelLegionNewWar, Panel);
    static constexpr float kMinZoom = 0.6F;
    static constexpr float kMaxZoom = 1.5F;
    static constexpr float kZoomStep = 0.05F;
    static constexpr float kFirstZoom = 1.2F; ///< One step in from here, the map opens.
    static constexpr float kScrollSeconds = 0.35F;

    ~PanelLegionNewWar() override;

    bool postAttachedFromXml() override;
    /// The guild's screen comes and goes: the page hears the war only while it is there.
    void onPreEnterScreen(bool isSelected);
    void onPostExitScreen();

    void setupUi();
    void setupRoad();
    void updateUi();
    void updateRoad();
    /// Selects a stronghold: its coordinates in the search, then its box, a mark and a scroll as asked.
    void selectHold(int32_t holdId, int32_t detail, bool openDetail, bool mark, bool scroll);
    /// Scrolls to the server's coordinates, and marks the stronghold there.
    void startLocation(int32_t x, int32_t y, bool mark, bool scroll);
    /// Only while nothing has been selected yet.
    void randomLocationHold(bool mark, bool scroll);
    static std::string parserNotice(const NoticeQueues::NOTICE_INFO_tag& notice);
    float getZoom() const { return m_zoomX; }

private:
    std::vector<int32_t> randomCandidates() const;
    void markHold(const HoldPoint& hold);
    /// Whether the buttons stand for the strongholds of the map as it is now, in its order.
    bool showsCurrentMap() const;
    /// Each child of the marker and each child of those.
    void forMarkerParts(const std::function<void(IWindow*)>& use) const;
    void zoom(bool in);
    void onScrollChange();
    void onBtnSearchClicked();
    void onBtnHoldClicked(const HoldPoint& hold);
    void onBtnChatClicked();
    void onBtnStoreClicked();
    void onBtnRandomClicked();
    void onBtnSignUpCancelClicked();
    void onChatInfoUpdate(const HandlerChatEvent& event);
    void stopChatHint();
    void nextNoticeAction();
    void startNoticeAction(const NoticeQueues::NOTICE_INFO_tag& notice);
    void onNoticeActStop();

    RowList<HoldPoint> m_holdWindows;
    std::map<std::string, Handle<IWindow>> m_roadWindows;
    /// The marker and its children, twice down, as the layout made them.
    WindowPropCache m_locationCache;
    Subscriptions m_onScreen{*this};
    /// The chat's and the notices' news, for as long as the panel lives.
    Subscriptions m_events{*this};
    ActionId m_chatHintActionId = 0;
    ActionId m_noticeActionId = 0;
    ActionId m_locationActionId = 0;
    int32_t m_selectedHoldId = 0;
    float m_zoomX = kFirstZoom;
    float m_zoomY = kFirstZoom;

    IWindow* m_PanelExample = nullptr;
    Button* m_BtnRandom = nullptr;
    ScrollContainer* m_PanelNewWarMap = nullptr;
    IWindow* m_PanelHold = nullptr;
    IWindow* m_PanelLocation = nullptr;
    RichLabel* m_MaskLabel = nullptr;
    IWindow* m_MaskCloud = nullptr;
    Button* m_BtnChat = nullptr;
    IWindow* m_PicAction = nullptr;
    PictureMarking* m_PicMsgNum = nullptr;
    Button* m_BtnStore = nullptr;
    Button* m_BtnSignUp = nullptr;
    Button* m_BtnRank = nullptr;
    PictureMarking* m_RankMarkCount = nullptr;
    Button* m_BtnWareHouse = nullptr;
    Button* m_BtnReport = nullptr;
    PictureMarking* m_ReportMarkCount = nullptr;
    Button* m_BtnDetail = nullptr;
    IWindow* m_PanelTime = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblStatus = nullptr;
    Button* m_BtnZoomOut = nullptr;
    Button* m_BtnZoomIn = nullptr;
    Button* m_BtnCancel = nullptr;
    IWindow* m_PanelCloud = nullptr;
    Button* m_BtnSignNone = nullptr;
    IWindow* m_Panel1 = nullptr;
    EditBox* m_EditBoxX = nullptr;
    EditBox* m_EditBoxY = nullptr;
    IWindow* m_PanelNotice = nullptr;
    RichLabel* m_LblNotice = nullptr;
};

} // namespace qf
