#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/MsgBox.h"
#include "game/gods/model/HandlerPvpGods.h"

#include <array>

namespace qf {

class Button;
class ButtonCardHeadPiece;
class Picture;

/// Ends a challenge. After a win it offers the pieces of the opponent's slots, one to take; when the challenge's time
/// runs out while it is open, it takes the one picked, or else the last one offered. After a loss it only asks
/// whether to search again or go back.
class MsgBoxPvpGodsSelectBooty final : public MsgBox<MsgBoxPvpGodsSelectBooty> {
public:
    QF_RTTI(MsgBoxPvpGodsSelectBooty, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gods_select_booty.ui";

    enum SHOW_MODE : int32_t { ModeFailed = 0, ModeChoose = 1 };

    bool postAttachedFromXml() override;

    /// Waits its turn behind the boxes already queued.
    void setUp(SHOW_MODE mode);
    /// Shows the choice now, outside the queue: an entry of its own still waiting there is dropped, so that the box
    /// never shows twice.
    void showAtOnce();

    int32_t getPickedSlot() const { return m_picked; }
    bool isDone() const { return m_isDone; }

private:
    struct Offer {
        ButtonCardHeadPiece* card = nullptr;
        Picture* light = nullptr;
    };

    void onShow() override;
    void onClose() override;
    bool onKeyPressed(KEY_CODE key) override;
    void showChoice();
    void reloadDataCD();
    void updateCardHeadIsRegist(int32_t picked);
    void setBtnState(bool on);
    void onBtnCardHeadClicked(int32_t slot);
    void onBtnSelectClicked();
    void onBtnViewClicked();

    Button* m_BtnSelect = nullptr;
    Button* m_BtnView = nullptr;
    Button* m_BtnGetAll = nullptr;
    std::array<Offer, kGodRuinsSlots> m_offers{};

    SHOW_MODE m_mode = ModeChoose;
    HandlerPvpGods::TS_PLAYERINFO_PVPGODS_tag m_enemyData;
    int64_t m_openTime = 0;
    int32_t m_picked = 0;
    bool m_isDone = false;
    Guard m_ticker;
};

} // namespace qf
