#pragma once

#include "game/common/model/ConfigHelp.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/QuestionBox.h"
#include "gui/controls/RichLabel.h"

#include <optional>

namespace qf {

class List;

struct LabelHelpTitle final : RichLabel {
    QF_RTTI(LabelHelpTitle, RichLabel);
};

struct LabelHelpDesc final : RichLabel {
    QF_RTTI(LabelHelpDesc, RichLabel);
};

/// The rules of a game mode, from ConfigHelp: `MsgBoxHelp::show(HelpMode::Tower)`.
class MsgBoxHelp final : public MsgBox<MsgBoxHelp> {
public:
    QF_RTTI(MsgBoxHelp, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_help.ui";
    static constexpr std::string_view RULES_SPACE_PREFIX = "    ";

    using HELP_MODE = ConfigHelp::HELP_MODE;

    /// The live numbers that some rules quote. The modules that know fill these in.
    struct Figures {
        std::function<int()> getFundFirstFigure = [] { return 0; };  ///< The top fund's number of instalments.
        std::function<int()> getFundSecondFigure = [] { return 0; }; ///< The figure that the top fund's rules quote.
        std::function<int()> getCapsuleCost = [] { return 0; };      ///< The base cost of an open.
        std::function<int()> getCapsuleCount = [] { return 0; };     ///< The initial count.
    };
    static Figures& figures();

    static void show(HELP_MODE mode);

    bool postAttachedFromXml() override;

    void setupUi(HELP_MODE mode);
    /// The welcome to God Ruins also has a button, which answers as MsgBoxEvent::Function and closes the box.
    void setupUi(HELP_MODE mode, const QuestionBox::AnswerHandler& onAnswer, std::string_view caption);

protected:
    void onClose() override;

private:
    void setHelpContent(HELP_MODE mode);
    std::unique_ptr<RichLabel> createLblRule(const ConfigHelp::_ST_HELP_RULE& rule) const;
    void layoutLblRule(RichLabel& label) const;
    void onBtnFuncClicked();

    List* m_List = nullptr;
    RichLabel* m_LblTitle = nullptr;
    RichLabel* m_LblTemplateTitle = nullptr;
    RichLabel* m_LblTemplateRule = nullptr;
    RichLabel* m_BtnFunc = nullptr;
    IWindow* m_LblBottomTip = nullptr;

    /// Whose rows are built. They stay, figures and all, until another mode is asked for, across a restart too.
    std::optional<HELP_MODE> m_mode;
};

using HelpMode = ConfigHelp::HELP_MODE;

} // namespace qf
