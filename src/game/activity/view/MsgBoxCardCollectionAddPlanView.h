#pragma once

#include "game/activity/model/CardEventRecords.h"
#include "game/common/view/MsgBox.h"

#include <array>

namespace qf {

class CollectionHeadItem;
class ProgressBarH;
class RichLabel;

/// How far the plan of one collection has come: a row a requirement, with its card or hero and a bar of the cards
/// planned against those needed. A tap anywhere but on a head closes it; a head shows its card.
class MsgBoxCardCollectionAddPlanView final : public MsgBox<MsgBoxCardCollectionAddPlanView> {
public:
    QF_RTTI(MsgBoxCardCollectionAddPlanView, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_card_collection_view.ui";

    static constexpr size_t kRows = COLLECTION_INFO_tag::kMaxFormulas;

    bool postAttachedFromXml() override;
    void setupUi(int32_t collectionId);

protected:
    void onTouchEnd(const Vector3& point) override;
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    struct Row {
        Panel* panel = nullptr;
        CollectionHeadItem* head = nullptr;
        ProgressBarH* bar = nullptr;
        RichLabel* percent = nullptr;
    };

    std::array<Row, kRows> m_rows{};
};

} // namespace qf
