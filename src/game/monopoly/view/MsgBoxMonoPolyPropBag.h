#pragma once

#include "base/events/Hook.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

#include <vector>

namespace qf {

class Button;
class ButtonReward;
class RichLabel;

/// The props that the player holds in the board game. A selected prop shows its text and, where it can be used from
/// here, a use button: the lucky die opens the choice of a number, triple dice are thrown at once, and the props that
/// need a target are handed to the board, which takes the choice over.
class MsgBoxMonoPolyPropBag final : public MsgBox<MsgBoxMonoPolyPropBag> {
public:
    QF_RTTI(MsgBoxMonoPolyPropBag, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/monopoly_prop_package.ui";

    static constexpr int32_t kDiceControl = 2;
    static constexpr int32_t kTripleDice = 3;
    static constexpr int32_t kFirstTargeted = 4;
    static constexpr int32_t kLastTargeted = 7;

    /// Whether the prop of that type can be used from the bag.
    static bool isUsable(int32_t type) { return type >= kDiceControl && type <= kLastTargeted; }

    struct Hooks {
        /// The board screen lets the player choose the target of a prop of types 4 to 7.
        Hook<void(int32_t type)> startPropOption{"MsgBoxMonoPolyPropBag.startPropOption"};
        /// The triple dice have been thrown: the board holds its own roll until the answer.
        Hook<void()> thrown{"MsgBoxMonoPolyPropBag.thrown"};
    } hooks;

    bool postAttachedFromXml() override;
    void setupUi();

protected:
    void onShow() override;

private:
    void onBtnPropClicked(ButtonReward& button);
    void onBtnUseClicked();
    void useTripleDice();
    bool isActing() const;

    RowList<ButtonReward> m_props;
    /// The props as the last fill found them, by type: the handler's rows may be freed by its next answer.
    std::vector<int32_t> m_types;
    int32_t m_currentType = 0;
    Button* m_BtnUse = nullptr;
    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblDesc = nullptr;
};

} // namespace qf
