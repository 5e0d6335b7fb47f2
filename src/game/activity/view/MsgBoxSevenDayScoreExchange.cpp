/*
 * Trades seven-day score for another currency at the rates the handler holds. An option's index is
 * also the index of its rate: select() stores the choice and fills in the largest affordable
 * amount, and updateUi() works out the cost of the amount in the edit box. That cost is kept
 * nowhere but in the result label, which onConfirmed() reads back before it sends the request. So
 * select() has to be followed by updateUi(), as its callers do.
 */
#include "game/activity/view/MsgBoxSevenDayScoreExchange.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/SevenDayRules.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"

#include <algorithm>
#include <limits>

namespace qf {
namespace {

/// The name of each currency that the score can be exchanged for, by money type.
struct MoneyName {
    money_type money;
    std::string_view key;
};

constexpr MoneyName kMoneyNames[] = {
    {money_type::Gold, "Gold"},
    {money_type::Cash, "JingZhuan"},
    {money_type::Scroll, "Coupon"},
    {money_type::Honor, "Honor"},
    {money_type::SkyGateScore, "TianGuanJiFen"},
    {money_type::CrusadeScore, "crusade score"},
    {money_type::GuildScore, "LEGION_GUILDSCORE"},
    {money_type::PeakArenaCoin, "SUPER_PVP_SCORE"},
    {money_type::GemChip, "GEM_CHIP"},
    {money_type::Ore, "SEVEN_DAY_SCORE_EXCHANGE_C_ORE_SCORE"},
    {money_type::Energy, "Energy"},
    {money_type::SkillScore, "SKILL_SCORE"},
    {money_type::MagicBookScore, "MAGIC_BOOK_C_SCORE"},
    {money_type::PeachHouseCoin, "GIFT_COUPON_POINTS"},
    {money_type::GuildPoint, "LEGION_POINT"},
    {kFavorScoreMoney, "COMMON_FAVOR_C_SCORE"},
    {money_type::GambleScore, "Gameble_Score"},
    {money_type::SevenDayScore, "SEVEN_DAY_SCORE"},
};

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

// A reference to the handler's own list, not a copy, so its length can differ from one call to the
// next. That is why a stored index is checked against the size before each use.
const std::vector<KEY_VAL>& rates() {
    return activity().getSevenDay().exchangeRates;
}

// A currency missing from kMoneyNames gives an empty name; its option can still be picked.
std::string nameOf(int32_t money) {
    const auto* name = std::ranges::find(kMoneyNames, static_cast<money_type>(money), &MoneyName::money);
    return name == std::end(kMoneyNames) ? std::string() : tr(name->key);
}

/// What a label or the edit box holds, read as a number: 0 for anything else.
int64_t numberIn(const std::string& text) {
    return StringUtil::str2int64(text);
}

// Keeps the number within 0 and the int32 maximum: -5 becomes "0" and 3000000000 becomes
// "2147483647".
std::string clampedText(int64_t value) {
    return std::to_string(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

bool MsgBoxSevenDayScoreExchange::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxSevenDayScoreExchange::closeModal);
    bindButton("m_BtnOk", &MsgBoxSevenDayScoreExchange::onBtnOkClicked);
    m_EditBox = bind<EditBox>("m_EditBox");
    m_EditBox->registerEvent(EditBoxEvent::EDITBOX_TEXT_CHANGE, this, &MsgBoxSevenDayScoreExchange::onEditBoxChanged);
    m_LblResult = bind<RichLabel>("m_LblResult");
    m_LblScoreTip = bind<RichLabel>("m_LblScoreTip");
    m_LblCountTip = bind<RichLabel>("m_LblCountTip");
    // The panels are m_Panel0 to m_Panel3 in the layout, and each option's widgets are looked up
    // by a path below its panel.
    for (size_t index = 0; index < kOptions; ++index) {
        Option& option = m_options[index];
        const std::string panel = formatText("m_Panel#0", index);
        option.panel = bind<Panel>(panel);
        option.name = bind<RichLabel>(panel + "/m_LblTips");
        option.toggle = bind<ToggleButton>(panel + "/m_ToggleButton");
        option.toggle->registerEvent(ButtonEvent::BUTTON_CHECKED, this,
                                     &MsgBoxSevenDayScoreExchange::onBtnToggleClicked);
    }
    return true;
}

void MsgBoxSevenDayScoreExchange::onShow() {
    whileShown().listen(activity(), HandlerActivityEvent::SEVEN_DAY_UPDATE, &MsgBoxSevenDayScoreExchange::updateUi);
    // The first opening picks option 0 with its largest amount. Later ones keep the typed amount
    // but read the currency again, as the rates may have changed since; an index past the end
    // gives None.
    if (m_selected == kNoOption)
        select(0);
    else
        m_money =
            m_selected < std::ssize(rates()) ? static_cast<money_type>(rates()[m_selected].key) : money_type::None;
    updateUi();
}

void MsgBoxSevenDayScoreExchange::onGameReset() {
    m_selected = kNoOption;
    m_money = money_type::None;
    m_EditBox->setText({});
}

int32_t MsgBoxSevenDayScoreExchange::selectedRate() const {
    if (m_selected < 0 || m_selected >= std::ssize(rates()))
        return 0;
    return rates()[m_selected].value;
}

void MsgBoxSevenDayScoreExchange::select(int32_t option) {
    // Stored before the amount is computed, because selectedRate() reads m_selected.
    m_selected = option;
    const bool known = option >= 0 && option < std::ssize(rates());
    m_money = known ? static_cast<money_type>(rates()[option].key) : money_type::None;
    m_EditBox->setText(clampedText(SevenDayRules::exchangeMax(HandlerActivity::getSevenDayScore(), selectedRate())));
}

void MsgBoxSevenDayScoreExchange::updateUi() {
    const int32_t rate = selectedRate();
    if (rate <= 0)
        return;
    const int64_t score = HandlerActivity::getSevenDayScore();
    const int64_t most = SevenDayRules::exchangeMax(score, rate);
    m_LblScoreTip->setText(trMarkup("SEVEN_DAY_SCORE_EXCHANGE_C_SCORE_TIP_#0", score));
    // onConfirmed() parses this label, so its text must remain a bare number.
    m_LblResult->setText(clampedText(SevenDayRules::exchangeCost(numberIn(m_EditBox->getContentText()), rate)));
    m_LblCountTip->setText(most >= 1 ? trMarkup("SEVEN_DAY_SCORE_EXCHANGE_C_COUNT_RANGE_TIP_#0", most)
                                     : tr("SEVEN_DAY_SCORE_EXCHANGE_C_NOT_ENOUGH_TIP"));
    for (size_t index = 0; index < kOptions; ++index) {
        const Option& option = m_options[index];
        // With two rates, panels 2 and 3 are hidden; rates past kOptions have no panel.
        const bool known = index < rates().size();
        option.panel->setVisible(known);
        if (!known)
            continue;
        // Setting every shown toggle makes them act as one choice. The comparison is by value
        // across signed and unsigned, so kNoOption (-1) matches none.
        option.toggle->setChecked(std::cmp_equal(index, m_selected));
        option.name->setText(nameOf(rates()[index].key));
    }
}

void MsgBoxSevenDayScoreExchange::onEditBoxChanged() {
    const int32_t rate = selectedRate();
    if (rate <= 0)
        return;
    // The amount never asks for more score than the player has.
    const int64_t score = HandlerActivity::getSevenDayScore();
    // With a score of 100, an amount costing 120 is replaced by the most that 100 buys, while one
    // costing exactly 100 stays.
    if (score < SevenDayRules::exchangeCost(numberIn(m_EditBox->getContentText()), rate))
        m_EditBox->setText(clampedText(SevenDayRules::exchangeMax(score, rate)));
    updateUi();
}

void MsgBoxSevenDayScoreExchange::onBtnToggleClicked(const IEvent& event) {
    for (size_t index = 0; index < kOptions; ++index) {
        if (m_options[index].toggle->getDispatcherId() == event.getSenderId())
            select(static_cast<int32_t>(index));
    }
    updateUi();
}

void MsgBoxSevenDayScoreExchange::onBtnOkClicked() {
    confirm(tr("SEVEN_DAY_SCORE_EXCHANGE_C_CONFIRM"), {this, &MsgBoxSevenDayScoreExchange::onConfirmed});
}

// The score is compared again here because it can drop while the question is open. What is sent is
// the cost in score, not the amount typed.
void MsgBoxSevenDayScoreExchange::onConfirmed() {
    const int64_t cost = numberIn(m_LblResult->getText());
    if (cost < 1) {
        activity().notifySevenDay(E_HAPPYDAY_RES::NothingToExchange);
        return;
    }
    if (HandlerActivity::getSevenDayScore() < cost) {
        activity().notifySevenDay(E_HAPPYDAY_RES::NotEnoughScore);
        return;
    }
    // The cast loses nothing: the label was written by clampedText(), which stays within int32.
    activity().requestSevenDayScoreExchange(m_money, static_cast<int32_t>(cost));
}

} // namespace qf
