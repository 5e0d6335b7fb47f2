#pragma once

#include "game/activity/model/ActivityConfig.h"
#include "game/common/model/GameDefine.h"
#include "game/common/view/MsgBox.h"
#include "protocol/messages/Packs.h"

#include <memory>

namespace qf {

class ButtonCardHeadEx;
class ButtonCardHeadPieceEx;
class ButtonHeroHeadEx;
class ButtonHeroHeadPieceEx;
class ButtonReward;
class GridList;
class IButtonCard;
class IButtonHero;
class RichLabel;

/// What a pack, a capsule, a bag or a shop item may give: a titled grid of cards, heroes and other rewards, each
/// shown once. Fill it, then `showModal()`.
class MsgBoxCardPackPreview final : public MsgBox<MsgBoxCardPackPreview> {
public:
    QF_RTTI(MsgBoxCardPackPreview, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_pack_preview.ui";

    MsgBoxCardPackPreview();
    ~MsgBoxCardPackPreview() override;

    bool postAttachedFromXml() override;

    /// The contents of the card pack that the server last previewed.
    void setupUi();
    /// Rewards of any kind, under a title that is already translated; an empty one keeps the title shown.
    void setupUI(const std::vector<_AwardBagPreviewItem>& items, std::string_view title);
    /// Cards by definition, under a translated title.
    void setupUi(const std::vector<int32_t>& cardDefIds, std::string_view title);

    /// The universal piece that a reward id stands for; null for an id that stands for none.
    static const ActivityConfig::UniversalPieceInfo* getUniversalPieceInfo(int32_t id);

private:
    void clearItems();
    void addCard(ERewardItemType kind, int32_t defId, GameDefine::CARD_SIZE size);
    void addHero(ERewardItemType kind, int32_t defId);
    void addReward(const _AwardBagPreviewItem& item);
    void onBtnCardHeadItemClicked(IButtonCard& head);
    void onBtnHeroHeadItemClicked(IButtonHero& head);

    RichLabel* m_LblTitle = nullptr;
    GridList* m_GridList = nullptr;
    std::unique_ptr<ButtonCardHeadEx> m_cardSample;
    std::unique_ptr<ButtonCardHeadPieceEx> m_cardPieceSample;
    std::unique_ptr<ButtonHeroHeadEx> m_heroSample;
    std::unique_ptr<ButtonHeroHeadPieceEx> m_heroPieceSample;
    std::unique_ptr<ButtonReward> m_rewardSample;
};

} // namespace qf
