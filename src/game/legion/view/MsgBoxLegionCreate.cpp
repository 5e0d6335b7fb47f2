/*
 * Founds a guild in three steps: the name is checked here, the price goes through the payment
 * prompt, and only then is the request sent. The flag m_isFounding joins the steps to the answer:
 * it is set when a request has gone out and cleared by the answer or by a game reset, and while it
 * is set the create button stays disabled, even when the box is opened again. A founded guild
 * closes the box and leads to the guild's screen, while a refusal is written into the box. The
 * fields are filled by setupUi, which showing the box does not call.
 */
#include "game/legion/view/MsgBoxLegionCreate.h"

#include "game/common/model/FilterCharConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/legion/model/ConfigLegionFlag.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/model/LegionRules.h"
#include "game/legion/view/LegionNotices.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/GuildMembership.h"

#include <utility>

namespace qf {
namespace {

using Result = MsgCreateGuildResult::Result;

// Ok and AlreadyInGuild have no row, because both lead out of the box. These texts go to the
// warning label inside it, where the player can correct the name and try again.
constexpr ResultText<Result> kWarnings[] = {
    {Result::NameExists, "LEGION_CREATE_NAME_EXIST"},    {Result::InvalidName, "LEGION_CREATE_INVALID_NAME"},
    {Result::InvalidFlag, "LEGION_CREATE_INVALID_FLAG"}, {Result::InvalidNotice, "LEGION_CREATE_INVALID_NOTICE"},
    {Result::NoCash, "LEGION_CREATE_NO_CASH"},           {Result::Locked, "LEGION_CREATE_LOCKED"},
    {Result::SystemError, "LEGION_CREATE_SYSTEM_ERROR"},
};

} // namespace

bool MsgBoxLegionCreate::postAttachedFromXml() {
    m_EBLegionName = bind<EditBox>("m_PanelContent/m_EBLegionName");
    m_LblLimitedLv = bind<RichLabel>("m_PanelContent/m_LblLimitedLv");
    m_LblNotice = bind<RichLabel>("m_PanelContent/m_LblNotice");
    m_LblWarning = bind<RichLabel>("m_PanelContent/m_LblWarning");
    m_PicBanner = bind<Picture>("m_PanelContent/m_BtnBanner/m_PicBanner");
    m_BtnCreate = bindButton("m_PanelContent/m_BtnCreate", &MsgBoxLegionCreate::onBtnCreateClicked);
    m_LblCost = bind<RichLabel>("m_PanelContent/m_BtnCreate/m_LblCost");
    bindButton("m_BtnClose", &MsgBoxLegionCreate::closeModal);
    // A character takes at least one byte, so the byte limit used as a character limit refuses no
    // name that would fit. The text's real length is still tested when the button is pressed.
    m_EBLegionName->setMaxChars(static_cast<int>(LegionRules::kMaxNameBytes));
    // For the box's whole life: the back key may close it while the founding is on its way, and the player who paid
    // for the guild must still be taken to it.
    m_handlerEvents.listen(*HandlerLegion::getInstance(), HandlerLegionEvent::CREATE_LEGION_RESULT,
                           &MsgBoxLegionCreate::onCreateLegionResult);
    return true;
}

int32_t MsgBoxLegionCreate::price() {
    // Read anew at each use, so the label, its colour and the payment all follow the same global
    // value.
    return HandlerCommon::getInstance()->getGlobalInt(GlobalCfg::GuildCreateCost);
}

void MsgBoxLegionCreate::setupUi() {
    m_EBLegionName->setText({});
    m_LblWarning->setText({});
    m_LblLimitedLv->setText(trMarkup("LEGION_CREATE_LIMITED_LV_#0", LegionRules::kCreateJoinLevel));
    m_PicBanner->setPieceInfo(ConfigLegionFlag::getLegionFlagPieceId(kBannerId));
    m_LblCost->setText(std::to_string(price()));
    // Red means the balance is below the price: at a price of 500, a balance of 499 is red and one
    // of 500 is yellow. The colour does not disable the button.
    m_LblCost->setTextColorStyle(HandlerRole::getInstance()->getCash() < price() ? "cs_RedColor" : "cs_yellowTxt");
}

void MsgBoxLegionCreate::onShow() {
    // The box hears its founding's answer while closed too: until it comes, no second founding may go out.
    m_BtnCreate->setEnabled(!m_isFounding);
}

void MsgBoxLegionCreate::onGameReset() {
    m_isFounding = false;
    // A reset can come before the layout is attached, when there is no button yet.
    if (m_BtnCreate)
        m_BtnCreate->setEnabled(true);
}

void MsgBoxLegionCreate::onBtnCreateClicked() {
    const std::string name = m_EBLegionName->getContentText();
    // The rule returns the key of the text to show, and an empty key means that the length is
    // fine. Each check ends the attempt at the first problem, so only a name that passes both gets
    // as far as the payment.
    if (const std::string_view problem = LegionRules::nameLengthProblem(name); !problem.empty()) {
        m_LblWarning->setText(tr(problem));
        return;
    }
    if (FilterCharConfig::getInstance()->filterName(name) != FilterCharConfig::kClean) {
        m_LblWarning->setText(tr("LEGION_CREATE_INVALID_NAME"));
        return;
    }
    // The name is copied into the callback: what is sent is the name that was checked, whatever
    // the edit box holds by then.
    pay(money_type::Cash, price(), {this, [this, name] { sendCreate(name); }}, {.confirm = false});
}

void MsgBoxLegionCreate::sendCreate(const std::string& name) {
    // The button is disabled before the request, so a second press cannot found twice. The
    // handler's return value tells whether the request went out; if it did not, no answer will
    // come to free the button, so that happens here.
    m_BtnCreate->setEnabled(false);
    m_isFounding = HandlerLegion::getInstance()->createLegion(name, tr("LEGION_CREATE_NOTICE_DEFAULT"), kBannerId,
                                                              LegionRules::kCreateJoinLevel);
    if (!m_isFounding)
        m_BtnCreate->setEnabled(true);
}

void MsgBoxLegionCreate::onCreateLegionResult(const HandlerLegionEvent& event) {
    // Reads and clears the flag in one step. An answer counts only while this box waits for one,
    // so a second answer to the same founding is ignored.
    if (!std::exchange(m_isFounding, false))
        return;
    const auto result = Result{event.result};
    // A player who turns out to be in a guild already is taken to it just like one who has founded
    // it, but with another notice and without the GuildCreated action.
    if (result == Result::Ok || result == Result::AlreadyInGuild) {
        closeModal();
        LegionNotices::enterOwnGuild();
        notice(result == Result::Ok ? "LEGION_CREATE_SUCCESS" : "LEGION_CREATE_IN_LEGION");
        const HandlerLegion& legion = *HandlerLegion::getInstance();
        if (result == Result::Ok)
            HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::GuildCreated,
                                       HandlerRole::getInstance()->getPlayerId(), legion.core().guildName,
                                       legion.getGuildId());
    } else if (const std::string_view key = findResultKey(kWarnings, result); !key.empty()) {
        m_LblWarning->setText(tr(key));
    }
    // Every answer handled above ends here, also one with a code that has no text, so the button
    // is not left disabled.
    m_BtnCreate->setEnabled(true);
}

} // namespace qf
