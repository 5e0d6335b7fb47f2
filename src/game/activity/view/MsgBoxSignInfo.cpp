/*
 * Fills a month's calendar from the handler's sign-in state and carries out today's claim on it.
 * setupUi() rebuilds the grid and, if today is unsigned, arms the first day without a stamp. A tap
 * there asks the handler for the reward, and the answer returns as an event that signInResult()
 * turns into a stamp or a notice. The signed count serves twice, as the number of stamped days and
 * as the index of the next one. The box owns the day buttons and the grid merely shows them, so
 * they survive a rebuild.
 */
#include "game/activity/view/MsgBoxSignInfo.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/GridList.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/UiParser.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

using enum ERewardItemType;

constexpr char kPlainDay[] = "ngs_signup_bg_01";
constexpr char kSpecialDay[] = "ngs_signup_bg_03";
constexpr int32_t kFirstMonth = 1;
constexpr int32_t kLastMonth = 12;

const SignInState& signIn() {
    return HandlerActivity::getInstance()->getDailyRewards().signIn;
}

/// The icon of a currency reward; empty for the kinds that show no icon, and null for those that keep theirs.
struct KindLook {
    ERewardItemType kind;
    const char* icon;
};

constexpr KindLook kCurrencyIcons[] = {
    {Gold, "lobby_icon_a27"},    {Cash, "lobby_icon_a84"},   {Experience, "lobby_icon_a123"},
    {Scroll, "lobby_icon_a167"}, {Honor, "lobby_icon_a165"}, {GuildPoint, "juntuan_icon_01"},
};

// For these kinds a reward's value is the id of the thing given; for those in kCurrencyIcons it is
// an amount. updateUi() searches the currencies first, so a kind listed in both would show as a
// currency.
constexpr ERewardItemType kItemKinds[] = {Card, CardPiece, HeroPiece, Hero, Artifact, ArtifactPiece};

bool isItemKind(ERewardItemType kind) {
    return std::ranges::find(kItemKinds, kind) != std::end(kItemKinds);
}

/// Month names are looked up once.
const std::string& monthName(int32_t month) {
    // Filled on the first call and kept, so the names stay as translated at that moment. The month
    // must be 1 to 12, which setMonth() checks: 1 reads index 0 and 12 reads index 11.
    static const std::array<std::string, kLastMonth> names = [] {
        std::array<std::string, kLastMonth> all;
        for (int32_t index = 0; index < kLastMonth; ++index)
            all[static_cast<size_t>(index)] = tr(formatText("MONTH_#0", index + 1));
        return all;
    }();
    return names[static_cast<size_t>(month - kFirstMonth)];
}

} // namespace

bool ButtonSignInItem::postAttachedFromXml() {
    m_PicType = bind<Picture>("m_PicType");
    m_LblDay = bind<RichLabel>("m_LblDay");
    m_LblNum = bind<RichLabel>("m_LblNum");
    m_PicMask = bind<Picture>("m_PicMask");
    m_PicSign = bind<Picture>("m_PicSign");
    m_PicBg = bind<Picture>("m_PicBg");
    m_PanelReward = bind<ButtonReward>("m_PanelReward");
    m_Sprite = bind<Sprite>("m_Sprite");
    m_PicBg->setBgStyle(kPlainDay);
    m_PicMask->setVisible(false);
    m_PicSign->setVisible(false);
    m_PanelReward->setVisible(false);
    // The effect lies over the day; the tap is the background's.
    m_Sprite->setTouchable(false);
    showSignIn(false);
    return true;
}

// Buttons are reused from one calendar to the next, so the cell first goes back to a plain,
// unsigned and unarmed day. The day counts from 0 and its label from 1: day 4 is labelled 5.
void ButtonSignInItem::updateUi(int32_t day, int32_t kind, int32_t value) {
    m_PicMask->setVisible(false);
    m_PicSign->setVisible(false);
    m_PicBg->setBgStyle(kPlainDay);
    m_PanelReward->setVisible(false);
    showSignIn(false);
    m_iDay = day;
    m_LblDay->setText(tr("MSGBOX_SIGN_INFO_DAY2_#0", day + 1));
    m_LblNum->setVisible(value > 0);
    m_LblNum->setText(tr("MSGBOX_SIGN_INFO_X_#0", StringUtilEx::formatInt(value)));
    m_PicType->setVisible(true);
    const auto rewardKind = static_cast<ERewardItemType>(kind);
    if (const auto* look = std::ranges::find(kCurrencyIcons, rewardKind, &KindLook::kind);
        look != std::end(kCurrencyIcons)) {
        m_PicType->setPieceInfo(look->icon);
    } else if (rewardKind == ArtifactScore) {
        m_PicType->setPieceInfo(DefineConfig::getRewardIconByKey(ArtifactScore, 0));
    } else if (rewardKind == Nothing) {
        m_PicType->setVisible(false);
    } else if (isItemKind(rewardKind)) {
        m_PicType->setVisible(false);
        // The value is an id here, so the amount written above is replaced: a card with id 1203
        // reads as 1, not as 1203.
        m_LblNum->setText(tr("MSGBOX_SIGN_INFO_X_#0", 1));
        m_PanelReward->setVisible(true);
        m_PanelReward->setData({.type = rewardKind, .count = 0, .id = value, .showCount = false});
        m_PanelReward->setTouchable(true);
    }
}

// Puts back the plain background too, so a special day has to be marked after this call.
void ButtonSignInItem::setSignInStatus(bool isSigned) {
    m_PicBg->setBgStyle(kPlainDay);
    m_PicSign->setVisible(isSigned);
    m_PicMask->setVisible(isSigned);
}

// False changes nothing; the special look is cleared by updateUi(). The label is built from
// m_iDay, so updateUi() must have run first.
void ButtonSignInItem::setSpecialDay(bool special) {
    if (!special)
        return;
    m_PicBg->setBgStyle(kSpecialDay);
    m_LblDay->setText(tr("MSGBOX_SIGN_INFO_DAY_#0", m_iDay + 1));
}

void ButtonSignInItem::showSignIn(bool armed) {
    if (!armed) {
        m_Sprite->stop();
        m_Sprite->setVisible(false);
        // A day that is no longer today's claims nothing: it was signed, here or elsewhere.
        m_PicBg->unregisterEvent(this);
        return;
    }
    m_Sprite->setVisible(true);
    m_Sprite->start(Sprite::kForever);
    m_PicSign->setVisible(false);
    // Dropping the earlier registration first leaves a single one when a day is armed twice, so
    // one tap sends one request.
    m_PicBg->unregisterEvent(this);
    m_PicBg->setTouchable(true);
    m_PicBg->registerEvent(WindowEvent::WINDOW_CLICKED, this, &ButtonSignInItem::onBtnClaimClick);
    // A tap on the reward claims as well.
    m_PanelReward->setTouchable(false);
}

// Asks whether one more artifact or card fits. True blocks the claim in onBtnClaimClick(); the
// other kinds are not checked here and give false.
bool ButtonSignInItem::checkClaimCardReward() {
    const HandlerCardsInfo& bags = *HandlerCardsInfo::getInstance();
    switch (static_cast<ERewardItemType>(HandlerActivity::getInstance()->getCurrSignRewardType())) {
    case Artifact: return bags.checkMaxArtifactNum(1);
    case Card: return bags.checkMaxCardNum(1);
    default: return false;
    }
}

// Sends the request and leaves the cell as it is. The stamp waits for the Ok that leads to
// beSignIn().
void ButtonSignInItem::onBtnClaimClick() {
    if (!checkClaimCardReward())
        HandlerActivity::getInstance()->requestSignInReward();
}

// Turns today's cell into a signed one without rebuilding the calendar. The background stops
// claiming, and the reward gets back the touch that showSignIn() took from it.
void ButtonSignInItem::beSignIn() {
    m_LblDay->setText(tr("MSGBOX_SIGN_INFO_DAY2_#0", m_iDay + 1));
    playSignAction();
    m_PicMask->setVisible(true);
    m_PicBg->unregisterEvent(this);
    m_PanelReward->setTouchable(true);
}

void ButtonSignInItem::playSignAction() {
    // The stamp comes to the top of the day, where it stands over the reward.
    CoordinateUtil::shiftLayer(m_PicSign, this);
    m_PicSign->setVisible(true);
    ActionMgr::getInstance()->runWindowAction(m_PicSign, kAnimation);
}

MsgBoxSignInfo::MsgBoxSignInfo() = default;
MsgBoxSignInfo::~MsgBoxSignInfo() = default;

bool MsgBoxSignInfo::postAttachedFromXml() {
    m_PanelSign = bind<GridList>("m_PanelSign");
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    bindButton("m_BtnClose", &MsgBoxSignInfo::closeModal);
    // The sample is taken out of the grid so that it does not show as a day, and m_BtnDay owns it
    // from then on as the pattern to clone. If it has no parent, m_BtnDay stays empty and
    // createButtons() makes nothing.
    auto* sample = bind<ButtonSignInItem>("m_PanelSign/m_BtnDay");
    if (sample->getParent())
        m_BtnDay.reset(static_cast<ButtonSignInItem*>(sample->getParent()->takeChild(sample).release()));
    // The calendar follows the handler whether it shows or not.
    HandlerActivity& activity = *HandlerActivity::getInstance();
    m_handlerEvents.listen(activity, HandlerActivityEvent::SIGNIN_INFO_UPDATE, &MsgBoxSignInfo::setupUi);
    m_handlerEvents.listen(activity, HandlerActivityEvent::SIGNIN_RESULT_UPDATE, &MsgBoxSignInfo::signInResult);
    return true;
}

void MsgBoxSignInfo::onGameReset() {
    closeModal();
    // The loop runs over a copy, since detaching changes the list of children. The buttons stay in
    // m_vecDayButtons for the next setupUi().
    for (IWindow* child : std::vector(m_PanelSign->getChildren()))
        m_PanelSign->detachChild(child);
    for (const std::unique_ptr<ButtonSignInItem>& button : m_vecDayButtons)
        button->showSignIn(false);
}

bool MsgBoxSignInfo::couldSignInToday() {
    return signIn().signedToday == 0;
}

void MsgBoxSignInfo::setMonth(int32_t month) {
    if (month >= kFirstMonth && month <= kLastMonth)
        m_LblTitle->setText(tr("MSGBOX_SIGN_INFO_REWARD_#0", monthName(month)));
}

// The pool grows but does not shrink: after 28 days, a month of 31 adds three, and a later one of
// 30 leaves one button off the grid. A failed clone ends the loop early, so callers check the
// index against the pool's size.
bool MsgBoxSignInfo::createButtons(size_t count) {
    bool cloned = false;
    while (m_vecDayButtons.size() < count && m_BtnDay && m_BtnDay->hasLayoutSource()) {
        std::unique_ptr<ButtonSignInItem> button = cloneWindow(*m_BtnDay);
        if (!button)
            break;
        m_vecDayButtons.push_back(std::move(button));
        cloned = true;
    }
    return cloned;
}

// A count of 3 stamps indexes 0 to 2 and clears the rest.
void MsgBoxSignInfo::setSign(int32_t count) {
    m_iSignCount = count;
    for (size_t index = 0; index < m_vecDayButtons.size(); ++index)
        m_vecDayButtons[index]->setSignInStatus(static_cast<int32_t>(index) < count);
}

void MsgBoxSignInfo::setupUi() {
    const SignInState& state = signIn();
    setMonth(state.month);
    // Without rewards the cells already built stay, and the title keeps the month set above;
    // otherwise the last line replaces it with the signed count.
    if (state.rewards.empty())
        return;
    createButtons(state.rewards.size());
    for (IWindow* child : std::vector(m_PanelSign->getChildren()))
        m_PanelSign->detachChild(child);
    for (size_t day = 0; day < state.rewards.size() && day < m_vecDayButtons.size(); ++day) {
        const KEY_VAL& reward = state.rewards[day];
        // A day of nothing has no cell; the days after it move up.
        if (static_cast<ERewardItemType>(reward.key) == Nothing)
            continue;
        m_vecDayButtons[day]->updateUi(static_cast<int32_t>(day), reward.key, reward.value);
        m_PanelSign->addChild(m_vecDayButtons[day].get());
    }
    // The order from here on matters: setSign() resets every background, so the special days
    // follow it, and arming comes last because it hides the stamp and takes the touch from the
    // reward.
    setSign(state.signedDays);
    for (const int day : DefineConfig::getInstance()->getSpecialSignInDays()) {
        // Special days count from 1, so day 7 marks index 6. Days outside the pool are skipped.
        if (day - 1 >= 0 && static_cast<size_t>(day - 1) < m_vecDayButtons.size())
            m_vecDayButtons[static_cast<size_t>(day - 1)]->setSpecialDay(true);
    }
    // With 4 days signed, index 4, the fifth day, is the one to claim. When every day is signed,
    // the index falls past the end and none is armed.
    if (state.signedDays >= 0 && static_cast<size_t>(state.signedDays) < m_vecDayButtons.size())
        m_vecDayButtons[static_cast<size_t>(state.signedDays)]->showSignIn(couldSignInToday());
    m_LblTitle->setText(tr("MSGBOX_SIGN_INFO_TIMES_#0", state.signedDays));
}

void MsgBoxSignInfo::signInResult() {
    using Result = MsgSignInRes::Result;
    switch (static_cast<Result>(signIn().result)) {
    case Result::Ok: signInToday(); break;
    case Result::AlreadySigned: notice("MSGBOX_SIGN_INFO_SIGNED"); break;
    case Result::MonthFull: notice("MSGBOX_SIGN_INFO_FULL"); break;
    default: break;
    }
}

void MsgBoxSignInfo::signInToday() {
    for (const std::unique_ptr<ButtonSignInItem>& button : m_vecDayButtons)
        button->showSignIn(false);
    // m_iSignCount still holds the count from the last setupUi(): at 4 the title says 5, and the
    // button at index 4 gets the stamp.
    m_LblTitle->setText(tr("MSGBOX_SIGN_INFO_ACCUMULATE_TIMES_#0", m_iSignCount + 1));
    if (m_iSignCount >= 0 && static_cast<size_t>(m_iSignCount) < m_vecDayButtons.size())
        m_vecDayButtons[static_cast<size_t>(m_iSignCount)]->beSignIn();
}

void MsgBoxSignInfo::onShow() {
    m_PanelSign->setScrollPosition(0, 0, 0);
}

void MsgBoxSignInfo::onClose() {
    dispatchEvent(MsgBoxSignInfoEvent::SIGN_INFO_CLOSED);
}

} // namespace qf
