#pragma once

#include "game/common/view/MsgBox.h"
#include "game/map/model/MapPassRecommendConfig.h"
#include "gui/layout/RowList.h"

namespace qf {

class ButtonReward;
class PanelRecommend;
class ScrollContainer;

/// A map's guide: a page for each card that helps there, and a pack to buy. Call `enterRecommend`, then `showModal`.
class MsgBoxMapRecommend final : public MsgBox<MsgBoxMapRecommend> {
public:
    QF_RTTI(MsgBoxMapRecommend, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/clearance_guide.ui";

    bool postAttachedFromXml() override;
    void onGameReset() override { m_mapId = 0; }

    /// Turns to that card's page, or else to the first. For a map without a guide it closes, and returns false.
    bool enterRecommend(int32_t mapId, int32_t cardDefId = 0);

private:
    using Guide = MapPassRecommendConfig::MAP_RECOMMEND_tag;

    const Guide* findGuide() const;
    void insertRecommend(const Guide& guide);
    void scrollToCard(int32_t cardDefId);
    void updateUi();
    void onBtnBuyClicked();
    void onShow() override;
    void onClose() override;

    int32_t m_mapId = 0;

    ScrollContainer* m_ScrollContainer = nullptr;
    RowList<PanelRecommend> m_pages;
    IWindow* m_PanelPack = nullptr;
    RowList<ButtonReward> m_goods;
    IWindow* m_PicBuyYet = nullptr;
    Button* m_BtnBuy = nullptr;
};

} // namespace qf
