#pragma once

#include "game/common/view/MsgBox.h"
#include "game/tower/model/HandlerPveBuff.h"
#include "gui/actions/Actions.h"
#include "gui/layout/RowList.h"

#include <optional>

namespace qf {

class Picture;
class RichLabel;
struct MsgBoxEvent;

/// One daily buff: its state and time, its effect, and the purchase that fits its state.
class PanelEventPVEBuffItem final : public Panel {
public:
    QF_RTTI(PanelEventPVEBuffItem, Panel);
    using Entry = HandlerPveBuff::Pve_Buff_Info_Tag;

    bool postAttachedFromXml() override;
    ~PanelEventPVEBuffItem() override;

    void setupUi(const Entry& entry);
    void updateItemData(const Entry& entry);
    /// From the row's own copy, each second: a buff that runs out turns to its activation at once.
    void updateCountDownCD();
    /// Floats the increase of the add value above the row.
    void playAction(const Entry& entry);
    void clearItemData();
    int32_t getBuffType() const { return m_entry.buffType; }

    /// The increase that a change shows: the gain, or the new value when it fell.
    static int32_t shownIncrease(int32_t before, int32_t after) { return after - before >= 0 ? after - before : after; }

private:
    void setCardGrayMode(bool gray);
    void setBtnResetGrayMode();
    void showIdle();
    void showRunning(int64_t left);
    void onBtnActivationClicked();
    void onBtnResetClicked();
    void onMsgBoxActivationCostClosed(const MsgBoxEvent& answer);
    void onMsgBoxLevelupBuffCostClosed(const MsgBoxEvent& answer);
    /// The price of a level-up, if the level has a record.
    std::optional<int32_t> levelUpCost() const;

    Entry m_entry;
    ActionId m_addValueAction = kNoAction;
    RichLabel* m_LblType = nullptr;
    Picture* m_PicIcon = nullptr;
    Button* m_BtnComon = nullptr;
    Button* m_BtnActivation = nullptr;
    RichLabel* m_RLActivaNeed = nullptr;
    Button* m_BtnReset = nullptr;
    RichLabel* m_RLResetNeed = nullptr;
    RichLabel* m_RLEffect = nullptr;
    Button* m_BtnUp = nullptr;
    RichLabel* m_RLTime = nullptr;
    RichLabel* m_RLRange = nullptr;
    RichLabel* m_RLAddValue = nullptr;
};

/// The daily buffs, one row a buff, bought and levelled up with cash.
class MsgBoxEventPVEBuff final : public MsgBox<MsgBoxEventPVEBuff> {
public:
    QF_RTTI(MsgBoxEventPVEBuff, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/daily_buff_glance.ui";

    /// Opens it, if the feature is on.
    static void open();

    bool postAttachedFromXml() override;
    void setupUi();
    /// Finds each entry's row by its buff type.
    void refrehWindItem(bool isChange);

protected:
    void onShow() override;
    void onClose() override;

private:
    PanelEventPVEBuffItem* findRow(int32_t buffType) const;

    RowList<PanelEventPVEBuffItem> m_rows;
    std::vector<HandlerPveBuff::Pve_Buff_Info_Tag> m_buffs;
};

} // namespace qf
