#pragma once

#include "base/events/Hook.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/PanelOverlay.h"
#include "game/gem/model/Gem.h"

#include <vector>

namespace qf {

class ProgressBarH;
class RichLabel;
class ToggleButton;

/// One gem in detail, and what can be done with it.
class MsgBoxGemInfo final : public MsgBox<MsgBoxGemInfo, PanelOverlay> {
public:
    QF_RTTI(MsgBoxGemInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/fuwen_view_new.ui";

    /// The gem's upgrade screen stands with the player's collection, above the gems, and connects this at start-up.
    struct Hooks {
        Hook<void(int gemId)> openUpgrade{"MsgBoxGemInfo.openUpgrade"};
    };
    static Hooks& hooks();

    /// `setupUi` and `showModal`.
    static bool open(const Gem& gem, bool operate);
    /// The colour of a gem's link in the chat.
    static std::string_view getLinkColor(int star);

    bool postAttachedFromXml() override;

    /// `operate` allows the buttons.
    void setupUi(const Gem& gem, bool operate);
    /// Shows the box again if it closed to list the gem's bearers.
    void reopenAfterBearers();
    /// After `setupUi`: takes the place of the card's or hero's view. A tap brings that back; leaving in any other
    /// way closes it too, and the views of `closedWithIt` with it.
    void standInFor(PanelModal& bearerView, std::vector<Handle<PanelModal>> closedWithIt = {});

protected:
    void onShow() override;
    void onClose() override;
    void onTouchEnd(const Vector3& /*point*/) override { dismiss(); }

private:
    static constexpr size_t kMaxStars = 5;

    void showButtons(bool operate);
    void dismiss();
    void onBtnStrengthenClicked();
    void onBtnUnloadClicked();
    void onBtnShareClicked();
    void onBtnEquipedInfoClicked();

    Gem m_gem;
    Handle<PanelModal> m_bearerView;
    std::vector<Handle<PanelModal>> m_closedWithBearer;
    bool m_isDismissed = false;
    bool m_listsBearers = false;

    IWindow* m_PicGem = nullptr;
    RichLabel* m_LbGem = nullptr;
    RichLabel* m_LbDesc = nullptr;
    RichLabel* m_LbLv = nullptr;
    RichLabel* m_LbPercent = nullptr;
    ProgressBarH* m_ProgressBarHExp = nullptr;
    std::array<IWindow*, kMaxStars> m_stars{};
    IWindow* m_RLStar = nullptr;
    Button* m_BtnStrengthen = nullptr;
    Button* m_BtnUnload = nullptr;
    Button* m_BtnShare = nullptr;
    Button* m_BtnEquipedInfo = nullptr;
    RichLabel* m_lblEquipedInfo = nullptr;
    ToggleButton* m_BtnLock = nullptr;
    IWindow* m_PanelMarks = nullptr;
    IWindow* m_PanelActions = nullptr;
};

} // namespace qf
