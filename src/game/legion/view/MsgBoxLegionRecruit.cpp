/*
 * Lets a guild officer write a recruiting call and pay for it. A press on the button goes through
 * pay() for the price in cash and on to announce(), which checks the words and hands them to
 * HandlerLegion. The handler's result event then brings a notice and frees the button, which stays
 * disabled from the sending to the answer. setupUi() fills in the price, while onShow() readies
 * the button and the listener.
 */
#include "game/legion/view/MsgBoxLegionRecruit.h"

#include "game/common/model/FilterCharConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/GuildMembership.h"

namespace qf {
namespace {

using Result = MsgPublishGuildOfferResult::Result;

// A result that is not listed finds the empty fallback key in onAnnounceReruitmentResult() and
// passes without a notice.
constexpr ResultText<Result> kAnswerTexts[] = {
    {Result::Ok, "LEGION_RECRUIT_SUCCESS"},
    {Result::NoPermission, "LEGION_RECRUIT_NO_PERMISSION"},
    {Result::NoCash, "LEGION_RECRUIT_RECRUIT_NO_CASH"},
    {Result::InvalidText, "LEGION_RECRUIT_RECRUIT_INVALID_DESC"},
    {Result::SystemError, "LEGION_RECRUIT_SYSTEM_ERROR"},
};

/// The box's notices come in place, without sliding.
constexpr RewardShowOptions kInPlace{.slideIn = false};

} // namespace

bool MsgBoxLegionRecruit::postAttachedFromXml() {
    m_EBRecruitment = bind<EditBox>("m_Panel/m_EBRecruitment");
    m_EBRecruitment->setMaxChars(kMaxChars);
    m_BtnAnnounce = bindButton("m_BtnAnnounce", &MsgBoxLegionRecruit::onBtnAnnounceClicked);
    m_LblCost = bind<RichLabel>("m_BtnAnnounce/m_LblCost");
    bindButton("m_BtnClose", &MsgBoxLegionRecruit::closeModal);
    return true;
}

int32_t MsgBoxLegionRecruit::price() {
    return HandlerCommon::getInstance()->getGlobalInt(GlobalCfg::GuildRecruitCost);
}

void MsgBoxLegionRecruit::setupUi() {
    m_LblCost->setText(std::to_string(price()));
    // A balance equal to the price is enough: at a price of 100, 99 shows red and 100 shows
    // yellow.
    m_LblCost->setTextColorStyle(HandlerRole::getInstance()->getCash() < price() ? "cs_RedColor" : "cs_yellowTxt");
}

void MsgBoxLegionRecruit::onShow() {
    // The listener lasts only while the box is shown, so closing it before the answer may have
    // left the button disabled.
    m_BtnAnnounce->setEnabled(true);
    whileShown().listen(*HandlerLegion::getInstance(), HandlerLegionEvent::ANNOUCE_RECRUITMENT_RESULT,
                        [this](const HandlerLegionEvent& event) { onAnnounceReruitmentResult(event); });
}

void MsgBoxLegionRecruit::onBtnAnnounceClicked() {
    // The balance comes first: a player short of it hears nothing of the words he chose.
    pay(money_type::Cash, price(), {this, &MsgBoxLegionRecruit::announce}, {.confirm = false});
}

void MsgBoxLegionRecruit::announce() {
    const std::string text = m_EBRecruitment->getContentText();
    if (FilterCharConfig::getInstance()->filterChat(text) != FilterCharConfig::kClean) {
        noticeText(trMarkup("LEGION_RECRUIT_FILTER_WORDS"), kInPlace);
        return;
    }
    // Disabled before the sending, so that a second press cannot start another call while the
    // first is unanswered. When the handler returns false, the button is freed at once.
    m_BtnAnnounce->setEnabled(false);
    if (!HandlerLegion::getInstance()->announceMemberRecruitment(text.empty() ? tr("LEGION_RECRUIT_DEFAULT_WORDS")
                                                                              : text))
        m_BtnAnnounce->setEnabled(true);
}

void MsgBoxLegionRecruit::onAnnounceReruitmentResult(const HandlerLegionEvent& event) {
    if (const std::string_view key = findResultKey(kAnswerTexts, Result{event.result}, {}); !key.empty())
        noticeText(trMarkup(key), kInPlace);
    m_BtnAnnounce->setEnabled(true);
}

} // namespace qf
