/*
 * Turns the cell being decided on into one of several modes, fills the matching panel, and sends
 * the player's answer as one board action. setupUi must come first: it stores the cell index, the
 * mode and the price that the button handlers later read. The two panels are shared between modes,
 * so onGold, onProp and onFight choose their action by mode. Answers pass through choose, which
 * checks payment where needed, closes the box and sends the request. Where nothing can be decided,
 * endDecision closes the box and answers with the action for ending the decision.
 */
#include "game/monopoly/view/MsgBoxMonoPolyOption.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

namespace {

// The board actions that the choices send.
constexpr int32_t kEndDecision = 0;
constexpr int32_t kThrowToLeave = 1;
// Serves twice in onProp: as the action sent to the board and as the check kind for holding one
// such prop.
constexpr int32_t kVipProp = 8;
constexpr int32_t kRaiseWithGold = 31;
// Shares its number with kGoldCheck below, but the two are not interchangeable: this one goes to
// requestMonoPolyRoll, the other to checkMonoPolyPropItem.
constexpr int32_t kPayRent = 34;
constexpr int32_t kRobber = 37;
constexpr int32_t kOccupy = 38;
constexpr int32_t kPayBail = 39;
constexpr int32_t kFightOutOfPrison = 40;
/// The check kind of a price in gold; the robber's has its own.
constexpr int32_t kGoldCheck = 34;
constexpr int32_t kRobberGoldCheck = 37;

constexpr float kCancelX = 9;
constexpr float kGoldX = 450;
// The robber's panel has its two buttons at other places than the free plot and the own house,
// which use the pair above.
constexpr float kRobberCancelX = 99;
constexpr float kRobberGoldX = 350;

constexpr char kGoldIcon[] = "lobby_icon_a27";
constexpr char kVipIcon[] = "formal_icon_a580";
constexpr char kPrisonDiceIcon[] = "maze_dice16";

std::string goldLine(int32_t amount) {
    return formatText("<image id=\"#0\" scale='0.45f' />X#1", kGoldIcon, amount);
}

// The height is kept as the layout set it; only the horizontal place changes.
void moveX(IWindow& window, float x) {
    window.setPosition(x, window.getPosition().y, 0);
}

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

/// A row of the house table of the own floor: all zeros where the table has none.
MonoPolyConfig::Hourse_Cfg houseRow(int32_t level) {
    const auto* row = MonoPolyConfig::getInstance()->getHourse(level, activity().getMonoPoly().monoPolyFloor);
    return row ? *row : MonoPolyConfig::Hourse_Cfg{};
}

// Needed beside houseRow, whose zeros cannot tell a missing level from a row that really holds
// zeros. The fillers use it to find out whether a next level exists.
bool hasHouseRow(int32_t level) {
    return MonoPolyConfig::getInstance()->getHourse(level, activity().getMonoPoly().monoPolyFloor) != nullptr;
}

} // namespace

// The order of the tests matters: each later one relies on the cell being a house plot with an
// owner. For another player's house the two robber bits decide. A status of 0 gives OtherHouse, 16
// gives Robber, and 48, offered and already spent, gives None. The spent bit alone, 32, still
// gives OtherHouse, because the offered bit is tested first.
MsgBoxMonoPolyOption::Mode MsgBoxMonoPolyOption::modeOf(const Cell& cell, int32_t actionStatus) {
    if (cell.cellType == MonoPolyCellType::kPrison)
        return Mode::Prison;
    if (cell.cellType != MonoPolyCellType::kHousePlot)
        return Mode::None;
    if (cell.ownerUser <= MonoPolyConfig::kNoOwner)
        return Mode::FreePlot;
    if (cell.ownerUser == MonoPolyConfig::kOwnPlayer)
        return Mode::OwnHouse;
    if (!(actionStatus & kRobberOffered))
        return Mode::OtherHouse;
    return actionStatus & kRobberSpent ? Mode::None : Mode::Robber;
}

bool MsgBoxMonoPolyOption::postAttachedFromXml() {
    // The close button is hidden for good, so the box is left through an answer and the server is
    // not kept waiting.
    bindButton("m_BtnClose", &MsgBoxMonoPolyOption::closeModal)->setVisible(false);
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_PanelOption1 = bind("m_PanelOption1");
    m_PanelOption2 = bind("m_PanelOption2");
    m_PanelOption3 = bind("m_PanelOption3");
    m_PanelOption4 = bind("m_PanelOption4");
    m_PicCurrOption1 = bind<Picture>("m_PanelOption1/m_PicCurrOption1");
    m_PicNextOption1 = bind<Picture>("m_PanelOption1/m_PicNextOption1");
    m_LblGoldOption1 = bind<RichLabel>("m_PanelOption1/m_LblGoldOption1");
    m_LblPropOption1 = bind<RichLabel>("m_BtnPropOption1/m_LblPropOption1");
    m_LblTagOption1 = bind<RichLabel>("m_PanelOption1/m_LblTagOption1");
    m_LblCurrTaxOption1 = bind<RichLabel>("m_PanelOption1/m_LblCurrTaxOption1");
    m_LblNextTaxOption1 = bind<RichLabel>("m_PanelOption1/m_LblNextTaxOption1");
    m_BtnCancelOption1 = bindButton("m_PanelOption1/m_BtnCancelOption1", &MsgBoxMonoPolyOption::onCancel);
    m_BtnPropOption1 = bindButton("m_PanelOption1/m_BtnPropOption1", &MsgBoxMonoPolyOption::onProp);
    m_BtnGoldOption1 = bindButton("m_PanelOption1/m_BtnGoldOption1", &MsgBoxMonoPolyOption::onGold);
    m_LblTagOption2 = bind<RichLabel>("m_PanelOption2/m_LblTagOption2");
    m_LblGoldOption2 = bind<RichLabel>("m_PanelOption2/m_LblGoldOption2");
    m_PicPropOption2 = bind<Picture>("m_PanelOption2/m_Picture1/m_PicPropOption2");
    m_BtnFightOption2 = bindButton("m_PanelOption2/m_BtnFightOption2", &MsgBoxMonoPolyOption::onFight);
    m_BtnPropOption2 = bindButton("m_PanelOption2/m_BtnPropOption2", &MsgBoxMonoPolyOption::onProp);
    m_BtnGoldOption2 = bindButton("m_PanelOption2/m_BtnGoldOption2", &MsgBoxMonoPolyOption::onGold);
    return true;
}

void MsgBoxMonoPolyOption::setupUi(const Cell* cell) {
    // Without a cell nothing is touched: the mode, index and price of an earlier fill stay as they
    // were.
    if (!cell)
        return;
    m_cellIndex = cell->cellIndex;
    m_cost = 0;
    // A box filled again may still show the panel of its previous mode. Panels 3 and 4 are only
    // ever hidden by this class.
    for (IWindow* panel : {m_PanelOption1, m_PanelOption2, m_PanelOption3, m_PanelOption4})
        panel->setVisible(false);
    // Undoes the shift that fillRobber makes, which would otherwise carry over to the next fill.
    moveX(*m_BtnCancelOption1, kCancelX);
    moveX(*m_BtnGoldOption1, kGoldX);

    m_mode = modeOf(*cell, activity().getMonoPolyMap().ActionStatus);
    switch (m_mode) {
    case Mode::FreePlot: fillFreePlot(*cell); break;
    case Mode::OwnHouse: fillOwnHouse(*cell); break;
    case Mode::OtherHouse: fillOtherHouse(*cell); break;
    case Mode::Robber: fillRobber(*cell); break;
    case Mode::Prison: fillPrison(); break;
    case Mode::None: endDecision(); break;
    }
}

// The visibility of each button is set anew because the modes differ: only an own house offers
// payment by prop.
void MsgBoxMonoPolyOption::useHousePanel(bool hasProp) {
    m_PanelOption1->setVisible(true);
    m_BtnCancelOption1->setVisible(true);
    m_BtnGoldOption1->setVisible(true);
    m_BtnPropOption1->setVisible(hasProp);
    m_BtnCancelOption1->setText(tr("Cancel"));
}

// No cancel button is bound on this panel, so rent and prison must be answered by fight, prop or
// gold.
void MsgBoxMonoPolyOption::useChoicePanel() {
    m_PanelOption2->setVisible(true);
    for (Button* button : {m_BtnFightOption2, m_BtnPropOption2, m_BtnGoldOption2})
        button->setVisible(true);
}

void MsgBoxMonoPolyOption::fillFreePlot(const Cell& cell) {
    useHousePanel(false);
    m_LblTitle->setText(tr("MSGBOX_MONOPOLY_OPTION_BLANK_U_TITLE"));
    m_LblTagOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_BLANK_U_TAG"));
    m_BtnGoldOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_BLANK_OCCPY_U_BTN"));
    m_PicCurrOption1->setPieceInfo(cell.getIcon(1, MonoPolyConfig::kNoOwner));
    m_PicNextOption1->setPieceInfo(cell.getIcon(1, MonoPolyConfig::kOwnPlayer));
    // The price of a free plot comes from the map's state, not from the house table. The table's
    // level 1 row gives only the tax shown for after the purchase.
    m_cost = activity().getMonoPolyMap().HouseOccupy;
    m_LblGoldOption1->setText(goldLine(m_cost));
    m_LblCurrTaxOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_C_CURR_TAX_#0", 0));
    m_LblNextTaxOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_C_NEXT_TAX_#0", houseRow(1).HouseRacket));
}

void MsgBoxMonoPolyOption::fillOwnHouse(const Cell& cell) {
    useHousePanel(true);
    const int32_t level = cell.houseLevel;
    m_LblTitle->setText(tr("MSGBOX_MONOPOLY_OPTION_SELF_U_TITLE"));
    m_LblTagOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_SELF_U_TAG"));
    m_BtnGoldOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_SELF_GOLD_U_BTN"));
    m_BtnPropOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_BTN_PROP"));
    // The cost of a raise stands in the row of the level being reached: a house at level 2 reads
    // LvUpCost from row 3. At the top level the row is missing and the cost is 0, a case that ends
    // the decision below.
    m_cost = houseRow(level + 1).LvUpCost;

    // The house to raise need not be the cell the token stands on, so the standing cell is looked
    // up separately. The lookup may find none, hence the null test.
    const HandlerActivity::MONOPOLY_MAP_tag& map = activity().getMonoPolyMap();
    const Cell* standing = map.findCell(map.currCell);
    // Testing the rate for zero here also protects godBuildingCost, which divides by it.
    const bool fromGodBuilding = map.GodBuildRate != 0 && map.userStatus == 1 && standing &&
                                 standing->cellType == MonoPolyCellType::kGodBuilding;
    if (fromGodBuilding) {
        m_cost = godBuildingCost(m_cost, map.GodBuildRate);
        m_LblTitle->setText(tr("MSGBOX_MONOPOLY_OPTION_GOD_U_TITLE"));
        m_LblTagOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_GOD_U_TAG"));
    }
    m_PicCurrOption1->setPieceInfo(cell.getIcon(level, MonoPolyConfig::kNoOwner));
    m_PicNextOption1->setPieceInfo(cell.getIcon(level + 1, MonoPolyConfig::kNoOwner));
    m_LblCurrTaxOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_C_CURR_TAX_#0", houseRow(level).HouseRacket));
    m_LblNextTaxOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_C_NEXT_TAX_#0", m_cost));
    m_LblGoldOption1->setText(goldLine(m_cost));
    m_LblPropOption1->setText(formatText("<image id=\"#0\" scale='0.5f' />X1", kVipIcon));
    // A house at its top level has nothing left to raise.
    if (!hasHouseRow(level + 1))
        endDecision();
}

void MsgBoxMonoPolyOption::fillOtherHouse(const Cell& cell) {
    useChoicePanel();
    m_LblTitle->setText(tr("MSGBOX_MONOPOLY_OPTION_C_OTHER_OPT"));
    m_LblTagOption2->setText(tr("MSGBOX_MONOPOLY_OPTION_OTHER_U_TAG"));
    m_BtnFightOption2->setText(tr("MSGBOX_MONOPOLY_OPTION_OTHER_FIGHT_U_BTN"));
    m_BtnPropOption2->setText(tr("MSGBOX_MONOPOLY_OPTION_OTER_PROP_U_BTN"));
    m_BtnGoldOption2->setText(tr("MSGBOX_MONOPOLY_OPTION_OTHER_GOLD_U_BTN"));
    m_cost = houseRow(cell.houseLevel).HouseRacket;
    m_PicPropOption2->setPieceInfo(kVipIcon);
    m_LblGoldOption2->setText(goldLine(m_cost));
}

void MsgBoxMonoPolyOption::fillRobber(const Cell& cell) {
    const int32_t level = cell.houseLevel;
    // The takeover shows the house one level higher under its new owner, so at the top level there
    // is nothing to offer. The test comes before the panel is shown, and the decision ends at
    // once.
    if (!hasHouseRow(level + 1)) {
        endDecision();
        return;
    }
    useHousePanel(false);
    moveX(*m_BtnCancelOption1, kRobberCancelX);
    moveX(*m_BtnGoldOption1, kRobberGoldX);
    m_LblTitle->setText(tr("MSGBOX_MONOPOLY_OPTION_OTHER_ROBBER_U_TITLE"));
    m_LblTagOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_OTHER_ROBBER_U_TAG"));
    m_BtnGoldOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_OTHER_ROBBER_U_BTN"));
    // The takeover price belongs to the current level's row, while the tax after it is read from
    // the next one. At level 2, the price comes from row 2 and the next tax from row 3.
    m_cost = houseRow(level).ForceBuy;
    m_PicCurrOption1->setPieceInfo(cell.getIcon(level, cell.ownerUser));
    m_PicNextOption1->setPieceInfo(cell.getIcon(level + 1, MonoPolyConfig::kOwnPlayer));
    m_LblCurrTaxOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_C_CURR_TAX_#0", houseRow(level).HouseRacket));
    m_LblNextTaxOption1->setText(tr("MSGBOX_MONOPOLY_OPTION_C_NEXT_TAX_#0", houseRow(level + 1).HouseRacket));
    m_LblGoldOption1->setText(goldLine(m_cost));
}

void MsgBoxMonoPolyOption::fillPrison() {
    useChoicePanel();
    m_LblTitle->setText(tr("MSGBOX_MONOPOLY_OPTION_C_PRISON_OPT1"));
    m_LblTagOption2->setText(tr("MSGBOX_MONOPOLY_OPTION_PRISON_U_TAG"));
    m_BtnFightOption2->setText(tr("MSGBOX_MONOPOLY_OPTION_PRISON_FIGHT_U_BTN"));
    m_BtnPropOption2->setText(tr("MSGBOX_MONOPOLY_OPTION_PRISON_PROP_U_BTN"));
    m_BtnGoldOption2->setText(tr("MSGBOX_MONOPOLY_OPTION_PRISON_GOLD_U_BTN"));
    // Bail is a price held in the map's state and does not depend on a cell, which is why this
    // filler takes none.
    m_cost = activity().getMonoPolyMap().PrisionMoney;
    m_LblGoldOption2->setText(goldLine(m_cost));
    m_PicPropOption2->setPieceInfo(kPrisonDiceIcon);
}

// Skips the payment check, since ending the decision costs nothing. The stored cell index tells
// the board which cell is answered, so setupUi sets it before any filler runs.
void MsgBoxMonoPolyOption::endDecision() {
    closeModal();
    activity().requestMonoPolyRoll(kEndDecision, kOwnMonoPolyUser, m_cellIndex, true);
}

// A failed check returns before anything changes: the box stays open, no request is sent, and the
// player can pick another answer. A check kind of 0 means the choice is free and skips the check.
// With isThrow, the user status is cleared before the request goes out, but only once payment has
// passed.
void MsgBoxMonoPolyOption::choose(int32_t action, int32_t checkKind, int32_t amount, bool isThrow) {
    if (checkKind != 0 && !activity().checkMonoPolyPropItem(checkKind, amount, true))
        return;
    // Leaving the prison by fight or bail is a throw of its own, not the answer to the cell.
    if (isThrow)
        activity().editMonoPolyMap().userStatus = 0;
    closeModal();
    activity().requestMonoPolyRoll(action, kOwnMonoPolyUser, m_cellIndex, true);
}

// The price checked is the m_cost that the filler showed, so the player is tested against the
// amount on the panel. Bail alone among these counts as a throw.
void MsgBoxMonoPolyOption::onGold() {
    switch (m_mode) {
    case Mode::FreePlot: choose(kOccupy, kGoldCheck, m_cost); break;
    case Mode::OwnHouse: choose(kRaiseWithGold, kGoldCheck, m_cost); break;
    case Mode::OtherHouse: choose(kPayRent, kGoldCheck, m_cost); break;
    case Mode::Robber: choose(kRobber, kRobberGoldCheck, m_cost); break;
    case Mode::Prison: choose(kPayBail, kGoldCheck, m_cost, true); break;
    case Mode::None: break;
    }
}

// One prop pays for either raising an own house or settling another's rent, and the board tells
// them apart by the cell. In prison the same button throws the dice instead: it needs no payment
// and leaves the user status as it is.
void MsgBoxMonoPolyOption::onProp() {
    switch (m_mode) {
    case Mode::OwnHouse:
    case Mode::OtherHouse: choose(kVipProp, kVipProp, 1); break;
    case Mode::Prison: choose(kThrowToLeave); break;
    default: break;
    }
}

// Fighting out of prison is sent at once. A fight for a house asks first, and this box stays open
// behind the question until onFightConfirmed sends the action; declining leaves the other choices
// available.
void MsgBoxMonoPolyOption::onFight() {
    if (m_mode == Mode::Prison) {
        choose(kFightOutOfPrison, 0, 0, true);
    } else if (m_mode == Mode::OtherHouse) {
        confirm(tr("MONOPOLY_OTHER_HOUSE_FIGHT", m_cost), {this, &MsgBoxMonoPolyOption::onFightConfirmed},
                {.title = tr("MONOPOLY_OTHER_HOUSE_FIGHT_TITLE"), .yesText = tr("MONOPOLY_OTHER_HOUSE_FIGHT_U_BTN")});
    }
}

} // namespace qf
