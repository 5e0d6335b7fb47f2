#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/legionwar/model/ShipWarState.h"
#include "gui/layout/ExpandingList.h"

#include <memory>

namespace qf {

class ButtonHeroHead;
class List;
class Picture;
class PictureCard;
class RichLabel;
class Slider;
class ToggleButton;
class Button;

/// One fight against a ship of the player's: who attacked, with what power, whether the ship held, the treasure that
/// changed hands, and its replay.
class PanelLegionReport final : public Panel {
public:
    QF_RTTI(PanelLegionReport, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const GuildBattleRecord& record);

private:
    void onBtnPlayBackClicked();

    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblDefense = nullptr;
    RichLabel* m_LblTreasures = nullptr;
    Picture* m_PicDefense = nullptr;
    PictureCard* m_PicHead = nullptr;
    int64_t m_replayId = 0;
    int32_t m_replayKey = 0;
};

/// One of the player's transports: its team, power and treasure, the time to its arrival, and opened beneath it, the
/// fights fought against it. Its hero's head opens the team in the player box.
class PanelLegionShipInfo final : public Panel {
public:
    QF_RTTI(PanelLegionShipInfo, Panel);

    ~PanelLegionShipInfo() override;

    bool postAttachedFromXml() override;
    void setupUi(const ST_SHIP_INFO_tag& ship);
    void updateCd();
    void updateShipInfo();
    void updateShipDetail();
    /// The row's height follows its last child; the box is told.
    void AutoSizeVertical();
    int32_t getShipId() const { return m_shipId; }
    bool isDetailsChecked() const;

private:
    void keepOnlyTeam();

    std::unique_ptr<IWindow> m_PanelTeam;
    std::unique_ptr<PanelLegionReport> m_PanelReport;
    IWindow* m_team = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblTreasures = nullptr;
    ButtonHeroHead* m_BtnHeroHead = nullptr;
    ToggleButton* m_ToggleDetails = nullptr;
    int32_t m_shipId = 0;
    int64_t m_endTime = 0;
    bool m_isOn = false;
};

/// The player's own transports in the transport war, each with a countdown to its arrival. The box grows with the
/// fights opened under its rows.
class MsgBoxLegionShipList final : public MsgBox<MsgBoxLegionShipList> {
public:
    QF_RTTI(MsgBoxLegionShipList, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_ship_list.ui";

    bool postAttachedFromXml() override;
    /// A row's height changed.
    void updateListSize() { m_expanding.updateSize(); }
    ExpandingList& expanding() { return m_expanding; }
    List& getList() const { return *m_List; }

private:
    void onShow() override;
    void onClose() override;
    void onUpdateCd();
    void onShipListInfo();
    void onUpdateShipInfo(int32_t shipId);
    void onUpdateShipDetail(int32_t shipId);

    List* m_List = nullptr;
    std::unique_ptr<PanelLegionShipInfo> m_PanelShipInfo;
    ExpandingList m_expanding;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
