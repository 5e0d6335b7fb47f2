#pragma once

#include "game/activity/model/MonoPolyConfig.h"
#include "game/common/view/MsgBox.h"

namespace qf {

class Button;
class Picture;
class RichLabel;

/// Asks what to do with the cell that the own token stopped on, while the server waits: occupy a free plot, raise an
/// own house, pay another's rent or fight for it, take it over with the robber, or leave the prison. Every choice
/// closes the box and sends one board action; the box keeps nothing of the game.
class MsgBoxMonoPolyOption final : public MsgBox<MsgBoxMonoPolyOption> {
public:
    QF_RTTI(MsgBoxMonoPolyOption, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/monopoly_common_frame.ui";

    using Cell = MonoPolyConfig::MonoPolyBlock_Cfg;

    enum class Mode { None, FreePlot, OwnHouse, OtherHouse, Robber, Prison };
    /// The bits of the board's `ActionStatus` that open the robber's option, and that say it has been used.
    static constexpr int32_t kRobberOffered = 16;
    static constexpr int32_t kRobberSpent = 32;

    static Mode modeOf(const Cell& cell, int32_t actionStatus);
    /// A house raised from a god-building cell costs this share, in percent, of the usual price.
    static int32_t godBuildingCost(int32_t cost, int32_t godBuildRate) { return cost * 100 / godBuildRate; }

    bool postAttachedFromXml() override;
    /// Fills the box for the cell, an entry of the board's cells. A cell with nothing to decide ends the decision: the
    /// box is already shown, and with no panel, no close button and the back key held it could not be left, while the
    /// server waits for the answer.
    void setupUi(const Cell* cell);

    Mode getMode() const { return m_mode; }

protected:
    /// The decision must be made: the back key does not dismiss it.
    bool onKeyPressed(KEY_CODE /*key*/) override { return true; }

private:
    void fillFreePlot(const Cell& cell);
    void fillOwnHouse(const Cell& cell);
    void fillOtherHouse(const Cell& cell);
    void fillRobber(const Cell& cell);
    void fillPrison();
    void useHousePanel(bool hasProp);
    void useChoicePanel();
    /// Sends the action unless the player cannot pay for it, which the check tells.
    void choose(int32_t action, int32_t checkKind = 0, int32_t amount = 0, bool isThrow = false);
    void endDecision();

    void onCancel() { choose(0); }
    void onGold();
    void onProp();
    void onFight();
    void onFightConfirmed() { choose(kFightForCell); }

    static constexpr int32_t kFightForCell = 32;

    Mode m_mode = Mode::None;
    int32_t m_cellIndex = 0;
    int32_t m_cost = 0;

    RichLabel* m_LblTitle = nullptr;
    IWindow* m_PanelOption1 = nullptr;
    IWindow* m_PanelOption2 = nullptr;
    IWindow* m_PanelOption3 = nullptr;
    IWindow* m_PanelOption4 = nullptr;
    Picture* m_PicCurrOption1 = nullptr;
    Picture* m_PicNextOption1 = nullptr;
    RichLabel* m_LblGoldOption1 = nullptr;
    RichLabel* m_LblPropOption1 = nullptr;
    RichLabel* m_LblTagOption1 = nullptr;
    RichLabel* m_LblCurrTaxOption1 = nullptr;
    RichLabel* m_LblNextTaxOption1 = nullptr;
    Button* m_BtnCancelOption1 = nullptr;
    Button* m_BtnPropOption1 = nullptr;
    Button* m_BtnGoldOption1 = nullptr;
    RichLabel* m_LblTagOption2 = nullptr;
    RichLabel* m_LblGoldOption2 = nullptr;
    Picture* m_PicPropOption2 = nullptr;
    Button* m_BtnFightOption2 = nullptr;
    Button* m_BtnPropOption2 = nullptr;
    Button* m_BtnGoldOption2 = nullptr;
};

} // namespace qf
