/*
 * Draws one collection: the target in head 0 and its requirements in the heads after it.
 * updateFormulaInfoRes fills the heads and then calls updateLinesParticle, which derives both the
 * lit lines and m_canCollect from them, so the heads must be filled before the lines are worked
 * out. The same heads later supply the picked cards and the collection id for the progress box.
 */
#include "game/activity/view/CardCollectItem.h"

#include "base/StringBuilder.h"
#include "game/activity/model/CollectionRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/CollectionHeadItem.h"
#include "game/activity/view/MsgBoxCardCollectionAddPlanView.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"

namespace qf {

bool CardCollectItem::postAttachedFromXml() {
    bind<Panel>("m_PanelPic")->setVisible(false);
    m_PanelLine = bind<Panel>("m_PanelLine");
    m_PanelLine->setVisible(true);
    bindButton("m_BtnViewProgress", &CardCollectItem::onBtnViewProgressClicked);
    m_heads = bindEach<CollectionHeadItem, kHeads>("m_PanelCard#0", 0);
    return true;
}

// Only sprites count as lines; other children of the panel are left alone, and m_canCollect does
// not change.
void CardCollectItem::reset() {
    for (IWindow* child : m_PanelLine->getChildren()) {
        if (auto* line = dynamic_cast<Sprite*>(child)) {
            line->stop();
            line->setVisible(false);
        }
    }
}

void CardCollectItem::updateFormulaInfoRes(int32_t collectionId) {
    const COLLECTION_INFO_tag* collection = HandlerActivity::getInstance()->getMainCardInfo(collectionId);
    if (!collection) {
        // A collection the server no longer offers cannot be exchanged, whatever the last one shown allowed.
        m_canCollect = false;
        return;
    }
    const auto shows = [](uint16_t kind) { return kind != static_cast<uint16_t>(CollectionKind::Empty); };
    m_heads[0]->setVisible(shows(collection->mainKind));
    m_heads[0]->setCollectItemInfo(collection->mainCard);
    // A slot that this collection leaves empty asks for nothing, whatever an earlier collection put there.
    for (int32_t slot = 1; slot < kHeads; ++slot) {
        m_heads[slot]->setVisible(false);
        m_heads[slot]->setCollectItemInfo({.slot = slot, .collectionId = collectionId});
    }
    for (const FORMULA_INFO_tag& formula : collection->formulas) {
        // Ends the pass before a slot number past the last head can index m_heads; the formulas
        // after it are not read either.
        if (formula.slot >= kHeads)
            break;
        CollectionHeadItem* head = m_heads[formula.slot];
        head->setVisible(shows(formula.kind));
        head->setCollectItemInfo(formula);
    }
    updateLinesParticle();
}

void CardCollectItem::updateLinesParticle() {
    // showLine only switches lines on, so those of the previous state have to go first.
    reset();
    // An empty slot asks for nothing, so it counts as met and its lines are lit.
    CollectionRules::SlotStates met{};
    // Heads count from 1 here and states from 0: head 1 fills met[0], head 5 fills met[4].
    for (size_t slot = 1; slot < kHeads; ++slot)
        met[slot - 1] = CollectionRules::isSatisfied(m_heads[slot]->getPicked(), m_heads[slot]->getRemaining());
    m_canCollect = CollectionRules::canCollect(met);
    for (const auto& [from, to] : CollectionRules::litLines(met))
        showLine(from, to);
}

void CardCollectItem::showLine(int32_t from, int32_t to) {
    // From 1 to 2 looks for "liuguan12"; a pair without such a sprite in the layout shows nothing.
    if (auto* line = m_PanelLine->find<Sprite>(formatText("liuguan#0#1", from, to))) {
        line->setVisible(true);
        line->start(Sprite::kForever);
    }
}

// Slot 1 with 7 and 8 and slot 2 with 9 give 9, 7, 8. The reference is to a member that the next
// call refills, so a caller that needs the list for longer has to copy it.
const std::vector<int32_t>& CardCollectItem::getAllSelectedInsIds() {
    m_selected.clear();
    for (size_t slot = 1; slot < kHeads; ++slot) {
        const std::vector<int32_t> pick = m_heads[slot]->getSelectedInsIds();
        m_selected.insert(m_selected.begin(), pick.begin(), pick.end());
    }
    return m_selected;
}

void CardCollectItem::onBtnViewProgressClicked() {
    MsgBoxCardCollectionAddPlanView* box = MsgBoxCardCollectionAddPlanView::getInstance();
    box->setupUi(m_heads[0]->getCollectionId());
    box->showModal();
}

} // namespace qf
