/*
 * Lists what a sweep brought in, as cells in one scroll container that is turned page by page.
 * Binding takes the two cell templates out of the container; after that setupUi can run any number
 * of times, each time dropping the old cells and building new ones from the message. Currency rows
 * and card cells live in separate row lists but share the container, so the order in which they
 * are appended is the order on screen. The arrows and the scroll event both lead to updateBtns,
 * which keeps the arrows in step with the page.
 */
#include "game/tower/view/MsgboxSkyGateClear.h"

#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/StringConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

// The icon's piece name, and the key that tr turns into the shown name.
struct KindFace {
    std::string_view icon;
    std::string_view name;
};

// Indexed by Kind, so the entries must keep the order of that enum: Exp is 2 and finds the third
// entry. None is 7, one past the last.
constexpr KindFace kFaces[] = {
    {"lobby_icon_a25", "dai bi"},       {"lobby_icon_a27", "jin bi"},
    {"lobby_icon_a123", "exp"},         {"lobby_icon_a72", "xian shi ka pian sui pian"},
    {"lobby_icon_a05", "mo huan juan"}, {"lobby_icon_a24", "rong yu zhi"},
    {"lobby_icon_a122", "ji fen"},
};

/// A whole rate: a bonus of 20 is 120%.
constexpr int kWholeRate = 100;

} // namespace

bool PanelGatePassClearNormalItem::postAttachedFromXml() {
    m_RewardIcon = bind<Picture>("m_RewardIcon");
    m_RewardCount = bind<RichLabel>("m_RewardCount");
    m_RewardName = bind<RichLabel>("m_RewardName");
    return true;
}

// With an amount of 500, a doubled kind reads "X500 x2", and experience with a bonus of 50 reads
// "X500 150%" whether it is doubled or not. Without either, the green part stays blank.
void PanelGatePassClearNormalItem::updateUi(bool doubled, int bonusPercent) {
    std::string extra = doubled ? "x2" : "";
    // Keeps the index inside kFaces. A row still at None gets no icon or name but does get its
    // count.
    if (m_kind >= Cash && m_kind < None) {
        m_RewardIcon->setPieceInfo(kFaces[m_kind].icon);
        m_RewardName->setText(tr(kFaces[m_kind].name));
        if (m_kind == Exp && bonusPercent != 0)
            extra = formatText("#0%", bonusPercent + kWholeRate);
    }
    m_RewardCount->setText(formatText("X#0 <font color='cs_GreenTxt'> #1</font>", m_amount, extra));
}

bool PanelGatePassClearCardItem::postAttachedFromXml() {
    m_RewardIcon = bind<ButtonReward>("m_RewardIcon");
    m_RewardCount = bind<RichLabel>("m_RewardCount");
    m_RewardIcon->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelGatePassClearCardItem::onCardClickButtonEvent);
    return true;
}

// Goes by the data that the button holds, not by m_isHero or m_reward. A lookup that finds no card
// or hero opens nothing.
void PanelGatePassClearCardItem::onCardClickButtonEvent(const ButtonEvent& event) {
    const auto* button = event.getSender<ButtonReward>();
    if (!button)
        return;
    // Every card and hero opens its view here, the placeholders for any of a star as well.
    switch (button->getData().type) {
    case ERewardItemType::Card:
    case ERewardItemType::CardPiece:
        if (const CardData* card = button->getCardData())
            MsgBoxCardView::open(*card);
        break;
    case ERewardItemType::Hero:
    case ERewardItemType::HeroPiece:
        if (const HeroData* hero = button->getHeroData())
            MsgBoxHeroView::open(*hero, {.mode = MsgBoxHeroView::MODE_VIEW});
        break;
    default: break;
    }
}

// Needs setHero first, because m_isHero decides whether the key is looked up as a hero or as a
// card.
void PanelGatePassClearCardItem::updateUi(const KEY_VAL& reward, bool isPiece) {
    m_reward = reward;
    std::string name;
    ERewardItemType type{};
    if (m_isHero) {
        HeroData hero;
        // The hero is built at the player's level, but only its name is used here.
        hero.initWithHeroDefId(reward.key, HandlerRole::getInstance()->getLevel());
        name = hero.m_sName;
        type = isPiece ? ERewardItemType::HeroPiece : ERewardItemType::Hero;
    } else {
        CardData card;
        card.initWithCardDefId(reward.key);
        name = card.m_sDisplayName;
        type = isPiece ? ERewardItemType::CardPiece : ERewardItemType::Card;
    }
    // A touch comes to the cell, which opens the view.
    m_RewardIcon->setData({.type = type, .count = 0, .id = reward.key, .notify = true, .showCount = false});
    m_RewardIcon->setVisible(true);
    // The configured text receives the name as #0 and the count as #1, which is why the icon
    // itself shows no count.
    const std::string_view key = isPiece ? "SKYGATE_CLEAR_AWARD_CARDPIECE" : "SKYGATE_CLEAR_AWARD_CARD";
    m_RewardCount->setText(formatText(StringConfig::getInstance()->getStringByKey(key), name, reward.value));
}

bool MsgboxSkyGateClear::postAttachedFromXml() {
    bindButton("m_BtnOk", &MsgboxSkyGateClear::close);
    bindButton("m_Button", &MsgboxSkyGateClear::close);
    m_ScrollContainer = bind<List>("m_ScrollContainer");
    // The page asked for is not checked here; updateBtns disables this arrow on the first page and
    // the other one on the last.
    m_Button1 =
        bindButton("m_Button1", [this] { m_ScrollContainer->scrollToPageX(m_ScrollContainer->getPageIndexX() - 1); });
    m_Button2 =
        bindButton("m_Button2", [this] { m_ScrollContainer->scrollToPageX(m_ScrollContainer->getPageIndexX() + 1); });
    // Both templates sit inside the container, so they must be bound before its children are
    // removed.
    m_plainRows.bind(*this, "m_ScrollContainer/m_Panel");
    m_cardCells.bind(*this, "m_ScrollContainer/m_Panel4");
    m_ScrollContainer->removeAllChildren();
    // One page is exactly one view of the container, so turning a page replaces what is seen.
    m_ScrollContainer->setPageSize(m_ScrollContainer->getSize());
    // A drag turns pages without the arrows, so their state has to follow the scrolling itself.
    m_ScrollContainer->registerEvent(WindowEvent::SCROLL_CHANGE, this, &MsgboxSkyGateClear::updateBtns);
    return true;
}

void MsgboxSkyGateClear::clearCells() {
    m_plainRows.clear();
    m_cardCells.clear();
}

void MsgboxSkyGateClear::close() {
    clearCells();
    closeModal();
}

void MsgboxSkyGateClear::setupUi(const MsgZetaTauriAwardsInfo& awards) {
    clearCells();
    using Kind = PanelGatePassClearNormalItem::Kind;
    // This order, and not that of the enum, is the order on screen. Cash, scrolls and limited card
    // pieces have no doubling in the message, hence the plain false.
    const struct {
        Kind kind;
        int amount;
        bool doubled;
    } amounts[] = {
        {Kind::Gold, awards.gold, awards.goldDoubled != 0},         {Kind::Exp, awards.exp, awards.expDoubled != 0},
        {Kind::Score, awards.score, awards.scoreDoubled != 0},      {Kind::Cash, awards.cash, false},
        {Kind::Honour, awards.honour, awards.honourDoubled != 0},   {Kind::Scrolls, awards.scrolls, false},
        {Kind::LimitedCardPieces, awards.limitedCardPieces, false},
    };
    for (const auto& amount : amounts) {
        // A currency that the sweep did not bring takes no cell, so it leaves no gap in a page.
        if (amount.amount <= 0)
            continue;
        if (PanelGatePassClearNormalItem* row = appendCell(m_plainRows)) {
            row->setReward(amount.kind, amount.amount);
            row->updateUi(amount.doubled, amount.kind == Kind::Exp ? awards.expBonusPercent : 0);
        }
    }
    // Holds references into the message, which outlives this call. The two flags tell the cell how
    // to read the keys of a list.
    const struct {
        const std::vector<KEY_VAL>& rewards;
        bool isHero;
        bool isPiece;
    } lists[] = {
        {awards.cardPieces, false, true},
        {awards.cards, false, false},
        {awards.heroPieces, true, true},
        {awards.heroes, true, false},
    };
    for (const auto& list : lists) {
        for (const KEY_VAL& reward : list.rewards) {
            if (PanelGatePassClearCardItem* cell = appendCell(m_cardCells)) {
                cell->setHero(list.isHero);
                cell->updateUi(reward, list.isPiece);
            }
        }
    }
    // Whole pages only, so that the pages line up.
    while (cellCount() % kCellsAPage != 0) {
        // Five cells get one filler and make two pages of three; six get none. Fillers belong to
        // m_cardCells, so clearCells removes them along with the real ones.
        PanelGatePassClearCardItem* filler = appendCell(m_cardCells);
        // Without this exit the loop would never end, since a failed append does not raise the
        // count.
        if (!filler)
            break;
        // Hidden, yet still a child of the container, so it counts towards the page.
        filler->setVisible(false);
    }
    // Counted after the fillers: three cells are one page and need neither arrows nor dragging,
    // while four have become six and need both.
    const bool hasPages = cellCount() > kCellsAPage;
    m_ScrollContainer->setDragEnabled(hasPages);
    m_Button1->setVisible(hasPages);
    m_Button2->setVisible(hasPages);
    // A box used before may still stand on a later page. The arrows are then set directly, without
    // relying on a scroll event.
    m_ScrollContainer->scrollToPageX(0);
    updateBtns();
}

template <class Cell>
Cell* MsgboxSkyGateClear::appendCell(RowList<Cell>& cells) {
    Cell& cell = cells.append();
    // A stand-in for a cell that the layout could not give, which is left out.
    if (cell.hasLayoutSource() && cell.getParent() == m_ScrollContainer)
        return &cell;
    cell.destroyLater();
    return nullptr;
}

// Counts the container's children, which takes in both row lists and the hidden fillers.
size_t MsgboxSkyGateClear::cellCount() const {
    return static_cast<size_t>(m_ScrollContainer->getChildCount());
}

// With two pages, page 0 enables only the second arrow and page 1 only the first.
void MsgboxSkyGateClear::updateBtns() {
    const int page = m_ScrollContainer->getPageIndexX();
    m_Button1->setEnabled(page > 0);
    m_Button2->setEnabled(page < m_ScrollContainer->getNumPagesX() - 1);
}

} // namespace qf
