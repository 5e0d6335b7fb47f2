#pragma once

#include "game/activity/model/CardEventRecords.h"
#include "gui/core/Panel.h"

#include <array>

namespace qf {

class CollectionHeadItem;

/// The chosen collection: its target in the middle, a requirement in each slot around it, lines that light up
/// between the slots that are met, and the button to the plan's progress.
class CardCollectItem final : public Panel {
public:
    QF_RTTI(CardCollectItem, Panel);

    /// The target and the five requirement slots.
    static constexpr int kHeads = COLLECTION_INFO_tag::kMaxFormulas + 1;

    bool postAttachedFromXml() override;

    /// Hides every line.
    void reset();
    void updateFormulaInfoRes(int32_t collectionId);
    void updateLinesParticle();
    bool canCollectCard() const { return m_canCollect; }
    /// The cards of every slot's default pick, the last slot's first.
    const std::vector<int32_t>& getAllSelectedInsIds();
    void showLine(int32_t from, int32_t to);

private:
    void onBtnViewProgressClicked();

    Panel* m_PanelLine = nullptr;
    std::array<CollectionHeadItem*, kHeads> m_heads{};
    bool m_canCollect = false;
    std::vector<int32_t> m_selected;
};

} // namespace qf
