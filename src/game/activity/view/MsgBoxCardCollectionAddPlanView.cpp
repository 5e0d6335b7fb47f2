/*
 * Fills a fixed set of rows with the planned and needed card counts of one collection and closes
 * on a tap. postAttachedFromXml() binds the rows once; setupUi() may then run for one collection
 * after another, as it hides what the last one left.
 */
#include "game/activity/view/MsgBoxCardCollectionAddPlanView.h"

#include "base/StringBuilder.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/CollectionHeadItem.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool MsgBoxCardCollectionAddPlanView::postAttachedFromXml() {
    for (size_t index = 0; index < kRows; ++index) {
        Row& row = m_rows[index];
        row.panel = bind<Panel>(formatText("m_Panel#0", index));
        row.head = row.panel->bind<CollectionHeadItem>("m_PanelCard2");
        row.bar = row.panel->bind<ProgressBarH>("m_PanelExp/m_ProgressBar");
        row.percent = row.panel->bind<RichLabel>("m_PanelExp/m_LblPercent");
    }
    return true;
}

void MsgBoxCardCollectionAddPlanView::setupUi(int32_t collectionId) {
    // Hidden first, so that an unknown collection or an unused slot shows nothing of an earlier
    // call.
    for (const Row& row : m_rows)
        row.panel->setVisible(false);
    const COLLECTION_INFO_tag* collection = HandlerActivity::getInstance()->getMainCardInfo(collectionId);
    if (!collection)
        return;
    for (const FORMULA_INFO_tag& formula : collection->formulas) {
        // Slots count from 1 and rows from 0, so slot 1 fills m_rows[0]. The first slot outside 1
        // to kRows ends the filling.
        if (formula.slot < 1 || formula.slot > static_cast<int32_t>(kRows))
            break;
        const Row& row = m_rows[formula.slot - 1];
        row.panel->setVisible(formula.kind != static_cast<uint16_t>(CollectionKind::Empty));
        row.head->setCollectItemInfo(formula);
        row.head->setCardGrayMode(false);
        row.bar->setProgress(formula.planCount, 0, formula.needCount);
        row.percent->setText(formatText("#0/#1", formula.planCount, formula.needCount));
    }
}

void MsgBoxCardCollectionAddPlanView::onTouchEnd(const Vector3& /*point*/) {
    if (isShowing())
        closeModal();
}

void MsgBoxCardCollectionAddPlanView::onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) {
    // A touch handled by a card or hero head leaves the box open for the head's own view. A null
    // handler fails both casts, so it closes the box.
    if (isShowing() && !dynamic_cast<ButtonCardHead*>(handler) && !dynamic_cast<ButtonHeroHead*>(handler))
        closeModal();
}

} // namespace qf
