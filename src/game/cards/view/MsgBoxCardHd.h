#pragma once

#include "game/cards/view/CardResMgr.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/PanelOverlay.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class PictureCard;

/// The picture of a card or hero, turned on its side to fill the screen. A touch anywhere closes it.
class MsgBoxCardHd final : public MsgBox<MsgBoxCardHd, PanelOverlay> {
public:
    QF_RTTI(MsgBoxCardHd, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_card_hd.ui";

    bool postAttachedFromXml() override;
    void setupUi(int typeId, CardResMgr::CARD_TYPE kind);

protected:
    void onShow() override;
    void onClose() override;

private:
    PictureCard* m_PicCard = nullptr;
    WindowPropCache m_laidOut;
    ActionId m_actionId = ActionMgr::genId();
};

} // namespace qf
