/*
 * Shows a reward notice in one box by picking the form that suits its type and filling that form's
 * controls. bind comes first, as the other methods use its pointers untested. fill then dispatches
 * the notice to a show overload, which reveals one panel through showOnly and hides the rest.
 * markDoubles comes after fill, because it reads the bonus, the visibility and the text that fill
 * left. The forms are reused, so whatever an overload does not set carries over from the notice
 * before.
 */
#include "game/cards/view/RewardForms.h"

#include "base/Translate.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/model/RewardTips.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr int kFullPercent = 100;
/// What a notice that closes by itself gives the reward button.
constexpr Vector3 kAutoCloseIconSize{79, 79, 0};

// Piece and style are set together, so that a new icon does not keep the style of the one before
// it.
void setIcon(Picture& picture, const RewardTips::Icon& icon) {
    picture.setPieceInfo(icon.piece);
    picture.setBgStyle(icon.style);
}

// Takes a number or text that is formatted already: 20 gives "X20".
std::string times(const auto& amount) {
    return formatText("X#0", amount);
}

} // namespace

// Each panel is bound before its children, which are looked for inside it. The results are used
// without a null test, so the layout has to supply them all.
void RewardForms::bind(IWindow& box) {
    m_Panel = box.bind<IWindow>("m_Panel");

    m_normal.panel = m_Panel->bind<IWindow>("m_PanelNormal");
    m_normal.text = m_normal.panel->bind<RichLabel>("m_LblNormal");

    m_item.panel = m_Panel->bind<IWindow>("m_PanelItem");
    m_item.title = m_item.panel->bind<RichLabel>("m_LblTitle");
    m_item.line = m_item.panel->bind<RichLabel>("m_LblItem");
    m_item.button = m_item.panel->bind<ButtonReward>("m_PicIcon");
    m_item.picture = m_item.panel->bind<Picture>("m_PicScroll");
    m_item.decoration = m_item.panel->bind<Picture>("m_Picture");

    m_coinExp.panel = m_Panel->bind<IWindow>("m_PanelCoinExp");
    m_coinExp.title = m_coinExp.panel->bind<RichLabel>("m_LblCoinExpTitle");
    m_coinExp.coinHalf = m_coinExp.panel->bind<IWindow>("m_PanelCoin");
    m_coinExp.coins = m_coinExp.coinHalf->bind<RichLabel>("m_LblCoin");
    m_coinExp.coinIcon = m_coinExp.coinHalf->bind<Picture>("m_PicCoin");
    m_coinExp.doubleGold = m_coinExp.coinHalf->bind<RichLabel>("m_DoubleGold");
    m_coinExp.expHalf = m_coinExp.panel->bind<IWindow>("m_PanelExp");
    m_coinExp.exp = m_coinExp.expHalf->bind<RichLabel>("m_LblExp");
    m_coinExp.expIcon = m_coinExp.expHalf->bind<Picture>("m_LblExpTitle");
    m_coinExp.expBonus = m_coinExp.expHalf->bind<RichLabel>("m_DoubleExp");
    m_coinExp.bonusMark = m_coinExp.expHalf->bind<Picture>("m_PicAddition");
    // The home places are read before any notice can move the halves. Binding again after a move
    // would record the moved place as home. m_PanelMidle serves only as a marker for the centre.
    m_coinExp.coinPlace = m_coinExp.coinHalf->getPosition();
    m_coinExp.expPlace = m_coinExp.expHalf->getPosition();
    m_coinExp.middlePlace = m_coinExp.panel->bind<IWindow>("m_PanelMidle")->getPosition();

    m_cash.panel = m_Panel->bind<IWindow>("m_PanelCash");
    m_cash.title = m_cash.panel->bind<RichLabel>("m_RLTitle");
    m_cash.amount = m_cash.panel->bind<RichLabel>("m_LblCash");
    m_cash.secondLine = m_cash.panel->bind<RichLabel>("m_LblDown");
    m_cash.doubleCash = m_cash.panel->bind<RichLabel>("m_DoubleCash");
    m_cash.icon = m_cash.panel->bind<Picture>("m_PicCash");

    m_coinOrExp.panel = m_Panel->bind<IWindow>("m_PanelCoinOrExp");
    m_coinOrExp.amount = m_coinOrExp.panel->bind<RichLabel>("m_LblCoin");
    m_coinOrExp.coinIcon = m_coinOrExp.panel->bind<Picture>("m_PicCoin");
    m_coinOrExp.expIcon = m_coinOrExp.panel->bind<Picture>("m_PicExp");

    m_auto.panel = m_Panel->bind<IWindow>("m_PanelAuto");
    m_auto.title = m_auto.panel->bind<RichLabel>("m_LblAutoTitle");
    m_auto.description = m_auto.panel->bind<RichLabel>("m_LblAutoDesc");
    m_auto.icon = m_auto.panel->bind<Picture>("m_PicAutoIcon");

    // This panel is bound from the box and not from m_Panel, which is why showOnly can hide
    // m_Panel and still show the event.
    m_event.panel = box.bind<IWindow>("m_PanelEvent");
    m_event.title = m_event.panel->bind<RichLabel>("m_LblEventTitle");
    m_event.description = m_event.panel->bind<RichLabel>("m_LblEventDesc");
    m_event.reward = m_event.panel->bind<ButtonReward>("m_PicEventReward");
    m_event.goodMark = m_event.panel->bind<Picture>("m_PicEvent0");
    m_event.badMark = m_event.panel->bind<Picture>("m_PicEvent1");

    showOnly(m_normal.panel);
}

// Both fields are set before the visit: the ore flag is read while a RewardTip is described, and
// the reset keeps the bonus of an earlier notice from reaching markDoubles.
void RewardForms::fill(const RewardNotice& notice, const DoubledRewards& doubled) {
    m_bonusPercent = 0;
    m_isOreDoubled = doubled.ore;
    std::visit([this](const auto& tip) { show(tip); }, notice);
}

// Expects one of the panels listed; it is shown and the others are hidden, so a second call within
// one notice simply switches forms.
void RewardForms::showOnly(const IWindow* panel) {
    for (IWindow* form :
         {m_normal.panel, m_item.panel, m_coinExp.panel, m_cash.panel, m_coinOrExp.panel, m_auto.panel, m_event.panel})
        form->setVisible(form == panel);
    m_Panel->setVisible(panel != m_event.panel);
}

// Writes the item and the cash title alike, because a RewardTip may end in either form. A title
// from the notice replaces both defaults.
void RewardForms::setTitle(const std::string& title, const std::string& rewardName) {
    m_item.title->setText(title.empty() ? tr("Congratulations, get the #0:", rewardName) : title);
    m_cash.title->setText(title.empty() ? tr("Reward") : title);
}

void RewardForms::show(const TextTip& tip) {
    showOnly(m_normal.panel);
    m_normal.text->setText(tip.text);
}

void RewardForms::show(const CoinsAndExpTip& tip) {
    showOnly(m_coinExp.panel);
    // Kept for markDoubles, which runs after the tip itself is out of reach.
    m_bonusPercent = tip.bonusPercent;
    const bool hasCoins = tip.coins > 0;
    const bool hasExp = tip.experience > 0;

    m_coinExp.title->setText(tip.title.empty() ? tr("Reward") : tip.title);
    m_coinExp.coins->setText(times(StringUtilEx::formatInt64(tip.coins)));
    m_coinExp.exp->setText(times(StringUtilEx::formatInt(tip.experience)));
    // Without either, the halves stay as the last notice left them.
    if (hasCoins || hasExp) {
        m_coinExp.coinHalf->setVisible(hasCoins);
        m_coinExp.expHalf->setVisible(hasExp);
        // A half that stands alone moves to the middle. With 500 coins and no experience the coin
        // half is centred, and the hidden experience half returns to its own place; with both,
        // each stands at home.
        m_coinExp.coinHalf->setPosition(hasExp || !hasCoins ? m_coinExp.coinPlace : m_coinExp.middlePlace);
        m_coinExp.expHalf->setPosition(hasCoins || !hasExp ? m_coinExp.expPlace : m_coinExp.middlePlace);
    }
    // Set outside the test above, so a notice with neither amount shows no figures or icons even
    // if a half is still visible.
    m_coinExp.coins->setVisible(hasCoins);
    m_coinExp.coinIcon->setVisible(hasCoins);
    m_coinExp.exp->setVisible(hasExp);
    m_coinExp.expIcon->setVisible(hasExp);
}

void RewardForms::show(const RewardTip& tip) {
    using Form = RewardTips::Look::Form;
    const RewardTips::Look look = RewardTips::describe(tip, m_isOreDoubled);
    setTitle(tip.title, look.name);
    // The item form is the starting point; an Amount look switches to the cash form below and
    // returns before the item controls are filled.
    showOnly(m_item.panel);
    m_cash.icon->setVisible(true);
    m_cash.secondLine->setVisible(false);
    setIcon(*m_item.picture, {});

    if (look.form == Form::Amount) {
        showOnly(m_cash.panel);
        setIcon(*m_cash.icon, look.icon);
        // The icon and the second line exclude each other: the icon shows only when there is no
        // second line.
        m_cash.icon->setVisible(look.secondLine.empty());
        m_cash.amount->setText(look.line);
        m_cash.secondLine->setVisible(!look.secondLine.empty());
        m_cash.secondLine->setText(look.secondLine);
        return;
    }
    // A gift item or a piece of equipment that its table lacks leaves the last reward's picture and line standing.
    if (look.form == Form::Unknown)
        return;
    m_item.line->setText(look.line);
    // The glow, once put out by a reward drawn without it, stays out.
    if (!look.isDecorated)
        m_item.decoration->setVisible(false);
    // Picture and button are alternatives, and a look of another form shows neither.
    m_item.picture->setVisible(look.form == Form::Picture);
    setIcon(*m_item.picture, look.icon);
    m_item.button->setVisible(look.form == Form::Button);
    if (look.form == Form::Button)
        m_item.button->setData(
            {.type = look.buttonKind, .count = look.buttonCount, .id = tip.id, .notify = true, .showCount = false});
}

void RewardForms::show(const AmountTip& tip) {
    showOnly(m_cash.panel);
    m_cash.title->setText(tr(tip.type == TipType::Rebate ? "FINANCIAL_REBATE" : "Reward"));
    m_cash.amount->setText(times(tip.amount));
    // Undoes what a RewardTip with a second line may have left in the shared cash form.
    m_cash.secondLine->setVisible(false);
    m_cash.icon->setVisible(true);
    setIcon(*m_cash.icon, RewardTips::getAmountIcon(tip.type));
}

void RewardForms::show(const CoinOrExpTip& tip) {
    showOnly(m_coinOrExp.panel);
    // Coins win when both amounts are positive, and also when neither is: 0 and 0 shows the coin
    // icon with a zero, while 0 coins and 50 experience shows "X50" with the experience icon.
    const bool showsCoins = tip.coins > 0 || tip.experience <= 0;
    m_coinOrExp.coinIcon->setVisible(showsCoins);
    m_coinOrExp.expIcon->setVisible(!showsCoins);
    m_coinOrExp.amount->setText(showsCoins ? times(StringUtilEx::formatInt64(tip.coins)) : times(tip.experience));
}

void RewardForms::show(const AutoCloseTip& tip) {
    showOnly(m_auto.panel);
    m_item.button->setSize(kAutoCloseIconSize);
    m_auto.icon->setVisible(!tip.icon.empty());
    m_auto.icon->setPieceInfo(tip.icon);
    showCountdown(tip, tip.seconds);
}

// The countdown follows the title, or the description when there is no title. Both texts are built
// afresh from the tip, so repeated calls do not pile up countdowns. At zero seconds or less the
// countdown is dropped.
void RewardForms::showCountdown(const AutoCloseTip& tip, int secondsLeft) {
    const std::string countdown = secondsLeft > 0 ? tr("MSGBOX_REWARD_AUTO_CLOSE_#0", secondsLeft) : "";
    m_auto.title->setText(tip.title.empty() ? "" : tip.title + countdown);
    m_auto.description->setText(tip.title.empty() ? tip.description + countdown : tip.description);
}

// Any mode but kPlainItem goes to the event form, even one that is neither good nor bad; that one
// gets no mark.
void RewardForms::show(const ItemTip& tip) {
    if (tip.mode != ItemTip::kPlainItem)
        return showEvent(tip);
    showOnly(m_item.panel);
    const std::string name = RewardKinds::getInstance()->getName(tip.kind, tip.id);
    setTitle(tip.title, name);
    m_item.line->setText(formatText("#0 x #1", name, tip.count));
    m_cash.secondLine->setVisible(false);
    setIcon(*m_item.picture, {});
    m_item.picture->setVisible(false);
    m_item.button->setVisible(true);
    // The count is kept off the button because the line above already gives it.
    m_item.button->setData({.type = tip.kind, .count = tip.count, .id = tip.id, .notify = true, .showCount = false});
}

void RewardForms::showEvent(const ItemTip& tip) {
    showOnly(m_event.panel);
    m_event.title->setText(tip.title);
    m_event.description->setText(tip.text);
    m_event.goodMark->setVisible(tip.mode == ItemTip::kGoodEvent);
    m_event.badMark->setVisible(tip.mode == ItemTip::kBadEvent);
    m_event.reward->setData({.type = tip.kind, .count = tip.count, .id = tip.id, .notify = true});
    // An event without a reward keeps its title and text and loses only the button.
    m_event.reward->setVisible(tip.kind != ERewardItemType::Nothing);
}

// Meant to run once after each fill, with the type of the notice just shown. Marks that do not
// apply are hidden again, which clears those of an earlier notice.
void RewardForms::markDoubles(TipType type, const DoubledRewards& doubled) {
    const bool hasBonus = type == TipType::CoinsAndExp && m_bonusPercent != 0 && m_coinExp.exp->isVisible();
    // The bonus is shown as a share of the whole: 50 becomes "150%".
    m_coinExp.expBonus->setText(hasBonus ? formatText("#0%", m_bonusPercent + kFullPercent) : "");
    m_coinExp.expBonus->setVisible(hasBonus);
    m_coinExp.bonusMark->setVisible(hasBonus);
    m_coinExp.doubleGold->setVisible(doubled.gold && type == TipType::CoinsAndExp);
    m_cash.doubleCash->setVisible(doubled.cash && type == TipType::Cash);
    // Appends to the text already in the line, so a second call for the same notice would add a
    // second mark.
    if (doubled.honor && type == TipType::Honor)
        m_item.line->setText(formatText("#0 #1", m_item.line->getText(), "<font color='cs_GreenTxt02'> x2</font>"));
}

} // namespace qf
