#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class Button;
class EditBox;
class Picture;
class RichLabel;
struct HandlerLegionEvent;

/// Founds a guild: a name, the fixed join level, the banner and the price in premium currency.
class MsgBoxLegionCreate final : public MsgBox<MsgBoxLegionCreate> {
public:
    QF_RTTI(MsgBoxLegionCreate, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/legion_create.ui";
    static constexpr int32_t kBannerId = 1;

    bool postAttachedFromXml() override;
    /// Empties the name and the warning and shows the price against the player's balance.
    void setupUi();
    /// A founding cut off by the restart is answered to no one: the button is free again.
    void onGameReset() override;

protected:
    void onShow() override;

private:
    static int32_t price();
    void onBtnCreateClicked();
    void sendCreate(const std::string& name);
    void onCreateLegionResult(const HandlerLegionEvent& event);

    EditBox* m_EBLegionName = nullptr;
    RichLabel* m_LblLimitedLv = nullptr;
    RichLabel* m_LblNotice = nullptr;
    RichLabel* m_LblWarning = nullptr;
    Picture* m_PicBanner = nullptr;
    Button* m_BtnCreate = nullptr;
    RichLabel* m_LblCost = nullptr;
    bool m_isFounding = false; ///< A founding is on its way; its answer is heard even with the box closed.

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
