/*
 * Shows the rules of a game mode as a scrolling list of titles and paragraphs. setupUi has the
 * rows built from the mode's page in ConfigHelp, each one cloned from a template label in the
 * layout, filled with text and sized to the list. Some rules quote live numbers, which come from
 * global settings or from the functions in figures. Event handlers belong to a single use of the
 * box: they are cleared on setup and again on close.
 */
#include "game/common/view/MsgBoxHelp.h"

#include "base/Translate.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

constexpr float kRowGap = 4;

constexpr std::pair<std::string_view, GlobalCfg> kGuildFigures[] = {
    {"LEGION_HELP_ACTIVITY_DESC2#0", GlobalCfg::GuildActivityFirst},
    {"LEGION_HELP_ACTIVITY_DESC3#0", GlobalCfg::GuildActivitySecond},
    {"LEGION_HELP_ACTIVITY_DESC4#0", GlobalCfg::GuildActivityThird},
};

// Matches the key against the rules that need numbers; any other key is translated as it stands.
// The capsule cost is passed twice, to fill two places in one text.
std::string describeRule(std::string_view key) {
    for (const auto& [ruleKey, setting] : kGuildFigures) {
        if (key == ruleKey)
            return tr(key, StringUtilEx::formatStringWithComma(HandlerCommon::getInstance()->getGlobalInt(setting)));
    }
    const MsgBoxHelp::Figures& figures = MsgBoxHelp::figures();
    if (key == "FINANCIAL_HELP_RULE_DESC2_#0")
        return tr(key, figures.getFundFirstFigure());
    if (key == "FINANCIAL_HELP_RULE_DESC3_#0")
        return tr(key, figures.getFundSecondFigure());
    if (key == "ACTIV_CAP_HELP_B_DESC1")
        return tr(key, figures.getCapsuleCost(), figures.getCapsuleCost());
    if (key == "ACTIV_CAP_HELP_A_DESC4")
        return tr(key, figures.getCapsuleCount());
    return tr(key);
}

} // namespace

MsgBoxHelp::Figures& MsgBoxHelp::figures() {
    static Figures figures;
    return figures;
}

void MsgBoxHelp::show(HELP_MODE mode) {
    getInstance()->setupUi(mode);
    getInstance()->showModal();
}

bool MsgBoxHelp::postAttachedFromXml() {
    m_List = bind<List>("m_List");
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_LblTemplateTitle = bind<LabelHelpTitle>("m_List/m_LblTemplateTitle");
    m_LblTemplateRule = bind<LabelHelpDesc>("m_List/m_LblTemplateRule");
    m_LblBottomTip = bind("m_LblBottomTip");
    m_BtnFunc = bindButton("m_BtnFunc", &MsgBoxHelp::onBtnFuncClicked);
    bindButton("m_BtnClose", &MsgBoxHelp::closeModal);

    m_LblBottomTip->setVisible(false);
    // The templates must leave the list before it is emptied, or they would go with the other
    // children and createLblRule would have nothing to clone.
    m_List->detachChild(m_LblTemplateTitle);
    m_List->detachChild(m_LblTemplateRule);
    m_List->removeAllChildren();
    return true;
}

void MsgBoxHelp::setupUi(HELP_MODE mode) {
    // Drops the previous caller's handlers even when the rows are kept.
    clearAllEvents();
    setHelpContent(mode);
    m_BtnFunc->setVisible(false);
}

void MsgBoxHelp::setupUi(HELP_MODE mode, const QuestionBox::AnswerHandler& onAnswer, std::string_view caption) {
    // Has to come first, as it clears all events; a handler registered before it would be lost. It
    // also hides the button, which is shown again below for the one mode that has it.
    setupUi(mode);
    if (onAnswer)
        registerEvent(MsgBoxEvent::BUTTON_CLICKED, this, [onAnswer](const MsgBoxEvent& answer) { onAnswer(answer); });
    m_BtnFunc->setText(caption);
    m_BtnFunc->setVisible(mode == HELP_MODE::GodRuinsWelcome);
}

void MsgBoxHelp::setHelpContent(HELP_MODE mode) {
    // Stores the new mode and compares the old one in a single step. On first use m_mode is empty,
    // which equals no mode, so the rows are built. Asking for the same mode again keeps the rows
    // and the scroll position.
    if (std::exchange(m_mode, mode) == mode)
        return;
    const auto& page = ConfigHelp::getInstance()->getRulesByMode(mode);
    m_LblBottomTip->setVisible(mode == HELP_MODE::GodRuinsWelcome);
    m_LblTitle->setText(page.key.empty() ? "" : tr(page.key));
    m_List->removeAllChildren();
    m_List->setScrollPosition(0, 0, 0);
    for (const auto& rule : page.rules) {
        // A template that could not be cloned costs its own row, not the rest of the page.
        if (std::unique_ptr<RichLabel> label = createLblRule(rule))
            m_List->addChild(std::move(label));
    }
}

std::unique_ptr<RichLabel> MsgBoxHelp::createLblRule(const ConfigHelp::_ST_HELP_RULE& rule) const {
    std::unique_ptr<RichLabel> label = cloneWindow(rule.isTitle() ? *m_LblTemplateTitle : *m_LblTemplateRule);
    if (label) {
        label->setText(rule.isTitle() ? tr(rule.key) : std::string(RULES_SPACE_PREFIX) + describeRule(rule.key));
        layoutLblRule(*label);
    }
    return label;
}

// Measures the text on one line first and wraps it only if it is too wide. In a list 300 wide, a
// text of 120 by 20 gets a label of 120 by 24, gap included; one 450 wide is wrapped at 300, and
// if it then measures 40 high, the label becomes 300 by 44.
void MsgBoxHelp::layoutLblRule(RichLabel& label) const {
    label.setWindowState(WINDOW_STATE_AUTO_SIZE, false);
    label.setTextStyle(TextStyle::Wrap, false);
    Vector3 size = label.getTextSize();
    if (size.x > m_List->getWidth()) {
        // The width has to be set before the text is measured again, since the wrapped height
        // depends on it.
        label.setSize(m_List->getWidth(), size.y, 0);
        label.setTextStyle(TextStyle::Wrap, true);
        size = {m_List->getWidth(), label.getTextSize().y, 0};
    }
    label.setSize(size.x, size.y + kRowGap, 0);
}

void MsgBoxHelp::onBtnFuncClicked() {
    // Sent before the close, because onClose clears the handlers and the answer would reach
    // nobody.
    dispatchEvent(MsgBoxEvent::BUTTON_CLICKED, {.button = MsgBoxEvent::Function});
    closeModal();
}

void MsgBoxHelp::onClose() {
    // Listeners hear of the close before they are removed.
    dispatchEvent(MsgBoxEvent::MSGBOX_CLOSED);
    clearAllEvents();
}

} // namespace qf
