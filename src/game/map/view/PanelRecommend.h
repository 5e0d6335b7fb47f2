#pragma once

#include "game/cards/view/ButtonCards.h"
#include "game/map/model/MapPassRecommendConfig.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

/// A page of a map's guide: a card, its skill, where to get it, and the cards that suit it.
class PanelRecommend final : public Panel {
public:
    QF_RTTI(PanelRecommend, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const MapPassRecommendConfig::MAP_RECOMMEND_CARD_tag& entry, int32_t mapId);
    int32_t getCardDefId() const { return m_cardDefId; }

private:
    void showSkill(const MapPassRecommendConfig::MAP_RECOMMEND_CARD_tag& entry);
    void onLinkClicked(const RichLabelEvent& event);
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

    int32_t m_mapId = 0;
    int32_t m_cardDefId = 0;

    Picture* m_PicBg = nullptr;
    ButtonCard* m_BtnCard = nullptr;
    RichLabel* m_LblCardDesc = nullptr;
    RichLabel* m_LblCardSource = nullptr;
    Picture* m_PicSkillIcon = nullptr;
    RichLabel* m_LblSkillName = nullptr;
    RichLabel* m_LblSkillDesc = nullptr;
    RowList<ButtonCardHead> m_heads;
};

} // namespace qf
