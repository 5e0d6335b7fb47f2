/*
 * Fills a card or hero head from one formula, shows how far that requirement is met, and lets the
 * player add cards to its plan. setCollectItemInfo copies the formula's counts and takes a default
 * pick, then setCountText turns them into the label, button, shine and grey state. The picker's
 * choice goes out as a request through the shared activity handler, whose update event refreshes
 * the counts and opens the picker again. postAttachedFromXml must run first, because the two head
 * buttons are used without a null check.
 */
#include "game/activity/view/CollectionHeadItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/CollectionRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/Prompts.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using GameDefine::CARD_SIZE;

/// Targets and requirements show their card at level 0 and their hero at the first star.
constexpr int kShownCardLevel = 0;
constexpr int kShownHeroStar = 1;
/// The buttons that the hero detail box is asked to offer for a requirement's hero.
constexpr uint32_t kHeroDetailButtons = 0x20;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

bool CollectionHeadItem::postAttachedFromXml() {
    m_BtnCardHead = bindButton<ButtonCardHead>("m_BtnCardHead", &CollectionHeadItem::onBtnCardClicked);
    m_BtnHeroHead = bindButton<ButtonHeroHead>("m_BtnHeroHead", &CollectionHeadItem::onBtnHeroClicked);
    m_BtnHeroHead->setVisible(false);
    m_SpriteLiuGuang = find<Sprite>("m_SpriteLiuGuang");
    if (m_SpriteLiuGuang) {
        // The sprite runs from here on without end, so shine() has only to switch its visibility.
        m_SpriteLiuGuang->start(Sprite::kForever);
        m_SpriteLiuGuang->setVisible(false);
    }
    m_LblCount = find<RichLabel>("m_LblCount");
    m_BtnSelect = find<Button>("m_BtnSelect");
    if (m_BtnSelect)
        m_BtnSelect->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &CollectionHeadItem::onBtnSelectClicked);
    return true;
}

// Asks the role handler afresh on each call, whereas m_picked keeps the size that the pick had
// when setCollectItemInfo last ran.
std::set<int> CollectionHeadItem::defaultPick() const {
    return HandlerRole::getInstance()->selectedDefaultCardsByTypeId(m_typeId, m_remaining);
}

void CollectionHeadItem::setCollectItemInfo(const FORMULA_INFO_tag& formula) {
    m_plan = formula.planCount;
    m_needed = formula.needCount;
    m_remaining = CollectionRules::remainingOf(formula);
    m_typeId = formula.typeId;
    m_collectionId = formula.collectionId;
    m_slot = formula.slot;
    // Has to come after m_typeId and m_remaining are set, since defaultPick() reads both.
    m_picked = static_cast<int32_t>(defaultPick().size());
    switch (static_cast<CollectionKind>(formula.kind)) {
    case CollectionKind::Cards:
        m_BtnCardHead->setVisible(true);
        m_BtnHeroHead->setVisible(false);
        // The count, button, shine and grey state are refreshed only once the card has been built;
        // if that fails, they keep what an earlier formula gave them.
        if (m_card.initWithCardType(m_typeId, kShownCardLevel, true)) {
            m_BtnCardHead->setCardData(m_card, CARD_SIZE::Combat);
            setCountText();
        }
        break;
    case CollectionKind::Heroes:
        m_BtnCardHead->setVisible(false);
        m_BtnHeroHead->setVisible(true);
        // A formula names a hero by type, while the hero data needs a definition id, so the
        // definition is looked up first. When there is none, the null check skips the rest.
        if (const auto* first = HeroConfig::getInstance()->getHeroDef(m_typeId, kShownHeroStar);
            first && m_hero.initWithHeroDefId(first->id, HandlerRole::getInstance()->getLevel(), true)) {
            m_BtnHeroHead->setHeroData(m_hero, CARD_SIZE::Combat);
            setCountText();
        }
        break;
    default: break; // Nothing to show: the faces keep theirs.
    }
}

void CollectionHeadItem::setCountText() {
    // A plan that already covers the need hides the label and turns the select button into an
    // untouchable "done" one. Otherwise the label adds the default pick to the plan: with 1
    // planned, 2 picked and 5 needed it reads "3 / 5".
    const bool planned = m_plan >= m_needed;
    const bool met = CollectionRules::isSatisfied(m_picked, m_remaining);
    if (m_LblCount) {
        m_LblCount->setTextColorStyle(met ? "cs_GreenTxt" : "cs_RedColor");
        m_LblCount->setText(formatText("#0 / #1", m_picked + m_plan, m_needed));
        m_LblCount->setVisible(!planned);
    }
    if (m_BtnSelect) {
        m_BtnSelect->setTouchable(!planned);
        m_BtnSelect->setText(tr(planned ? "COLLECTION_SELECT_U_BTN_DONE" : "COLLECTION_SELECT_BTN_LABEL"));
        m_BtnSelect->setBgStyle(planned ? "ngs_common_button_03" : "ngs_common_button_02");
    }
    // Slot 0 shines and stays in colour whatever the counts are; the other slots do so only while
    // the default pick satisfies what remains.
    shine(m_slot == 0 || met);
    setCardGrayMode(m_slot != 0 && !met);
}

void CollectionHeadItem::shine(bool shown) {
    if (m_SpriteLiuGuang)
        m_SpriteLiuGuang->setVisible(shown);
}

// Both heads are set, the hidden one too, so the state is right whichever kind is on show.
void CollectionHeadItem::setCardGrayMode(bool gray) {
    m_BtnCardHead->setGrayed(gray);
    m_BtnHeroHead->setGrayed(gray);
}

std::vector<int32_t> CollectionHeadItem::getSelectedInsIds() const {
    const std::set<int> pick = defaultPick();
    return {pick.begin(), pick.end()};
}

bool CollectionHeadItem::showsDetails() const {
    return m_slot > 0 || m_LblCount;
}

void CollectionHeadItem::onBtnCardClicked() {
    if (showsDetails())
        MsgBoxCardView::open(m_BtnCardHead->getCardData(), {.mode = CardViewMode::Navigate});
    else
        dispatchEvent(CollectionHeadItemEvent::CARD_SELECTED);
}

void CollectionHeadItem::onBtnHeroClicked() {
    // A hero head whose data still has definition id 0 has no hero to show, so a tap that would
    // open the details does nothing.
    if (!showsDetails())
        dispatchEvent(CollectionHeadItemEvent::CARD_SELECTED);
    else if (m_BtnHeroHead->getHeroData().m_nDefId != 0)
        MsgBoxHeroView::open(m_BtnHeroHead->getHeroData(), {.mode = kHeroDetailButtons});
}

void CollectionHeadItem::onBtnSelectClicked() {
    openPicker();
}

void CollectionHeadItem::openPicker() {
    PanelCardSelect* picker = PanelCardSelect::getInstance();
    if (!picker)
        return;
    std::vector<int32_t> candidates;
    activity().getAllCardByTypeId(candidates, m_typeId);
    const std::set<int> checked = defaultPick();
    // Selecting and closing both arrive in onSelectedCard, which tells them apart by the event.
    // The limit is what remains, while the total is the whole need.
    picker->show({.type = PanelCardSelect::SHOW_TYPE_COLLECTION_PLAN,
                  .ids = PanelCardSelect::toIds(candidates),
                  .checked = {checked.begin(), checked.end()},
                  .mainId = m_typeId,
                  .title = tr("COLLECTION_SELECT_TITLE"),
                  .subTitle = tr("COLLECTION_SELECT_SUBTITLE_#0"),
                  .limit = m_remaining,
                  .total = m_needed,
                  .onSelect = {this, &CollectionHeadItem::onSelectedCard},
                  .onClose = {this, &CollectionHeadItem::onSelectedCard}});
}

void CollectionHeadItem::onSelectedCard(const PanelCardSelectEvent& event) {
    // The old registration goes first: after a close this head no longer reacts to collection
    // updates, and a second selection does not register it twice.
    activity().unregisterEvent(this);
    if (event.is(PanelCardSelectEvent::CARD_SELECT_CLOSE))
        return;
    CollectionKind kind = CollectionKind::Empty;
    // The formula's kind is not kept as a member, so it is read back from whichever head is
    // visible. An empty selection stops here with a notice that fits the kind, and no request is
    // sent.
    if (m_BtnCardHead->isVisible()) {
        if (event.ids.empty()) {
            noticeText(trMarkup("CARD_COLLECT_ADD_PLAN_RES_FAILE_CARD_NOT_SELECTED"), {.slideIn = false});
            return;
        }
        kind = CollectionKind::Cards;
    } else if (m_BtnHeroHead->isVisible()) {
        if (event.ids.empty()) {
            noticeText(trMarkup("CARD_COLLECT_ADD_PLAN_RES_FAILE_HERO_NOT_SELECTED"), {.slideIn = false});
            return;
        }
        kind = CollectionKind::Heroes;
    }
    // Registered before the request goes out, so that the update cannot arrive unheard.
    activity().registerEvent(HandlerActivityEvent::UPDATE_CARD_COLLECTION, this,
                             &CollectionHeadItem::onCollectionUpdate);
    const std::vector<int32_t> ids(event.ids.begin(), event.ids.end());
    activity().requestCollectionAddPlan(m_collectionId, static_cast<int32_t>(kind), ids, m_typeId);
}

void CollectionHeadItem::onCollectionUpdate() {
    const COLLECTION_INFO_tag* collection = activity().getMainCardInfo(m_collectionId);
    if (!collection)
        return;
    for (const FORMULA_INFO_tag& formula : collection->formulas) {
        // The collection holds several formulas, and this head's own is the first with its type
        // id. The counts must be refreshed before openPicker(), which passes them on as limit and
        // total.
        if (formula.typeId == m_typeId) {
            m_plan = formula.planCount;
            m_needed = formula.needCount;
            m_remaining = CollectionRules::remainingOf(formula);
            break;
        }
    }
    // The player goes on choosing until the picker is closed.
    openPicker();
}

} // namespace qf
