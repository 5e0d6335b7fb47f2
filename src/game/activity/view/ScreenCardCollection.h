#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/view/CollectionHeadItem.h"
#include "game/common/model/Guard.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "gui/actions/IAction.h"
#include "gui/core/WindowPropCache.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class Button;
class ButtonCard;
class CardCollectItem;
class GridList;
class Particle;
class Picture;
class PictureMask;
class RichLabel;
class Sprite;
struct HandlerActivityEvent;

/// The card collections: a row of their target cards, the chosen one with its requirements, and the exchange of the
/// planned cards for the target, which then appears with a flash.
class PanelCardCollection final : public ScreenPanel {
public:
    QF_RTTI(PanelCardCollection, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/card_collection.ui";

    /// The sprites of the result's layer.
    static constexpr size_t kSprites = 5;
    /// The first part of the result's animation, which touches do not cut short.
    static constexpr float kStartPhaseSeconds = 1.0F;

    PanelCardCollection();

    bool postAttachedFromXml() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;
    /// The next account's collections make a row of their own.
    void reset() override;

    const std::vector<int32_t>& getAllSelectedCards();
    int32_t getSelectedCollection() const { return m_selected; }
    /// During the first second of the result's animation.
    bool isInStartPhase() const { return bool(m_startPhase); }

protected:
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    void updateCardCollection();
    void updateMainCardList();
    void updateCurrCollectionInfo();
    void updateCardCollectionResult();
    void onMainCardCilcked(const CollectionHeadItemEvent& event);
    void onPageBtnClicked(const ButtonEvent& event);
    void onBtnCollectClicked();
    void onConfirmCallBack();
    void playCardAction();
    void onStartActionStop();
    void stopCardAction();
    void onStopActionStop();
    void startSprites(bool playing);

    Button* m_BtnCollect = nullptr;
    CardCollectItem* m_PanelCardItem = nullptr;
    Panel* m_PanelNewCard = nullptr;
    ButtonCard* m_BtnCardMiddle = nullptr;
    Picture* m_PicMask = nullptr;
    PictureMask* m_Pic00 = nullptr;
    Picture* m_Pic03 = nullptr;
    Picture* m_Pic04 = nullptr;
    Particle* m_Particle = nullptr;
    Panel* m_PanelSprite = nullptr;
    std::array<Sprite*, kSprites> m_sprites{};
    Picture* m_Picture0 = nullptr;
    GridList* m_GridList = nullptr;
    RowList<CollectionHeadItem> m_row;
    Button* m_BtnPrev = nullptr;
    Button* m_BtnNext = nullptr;

    int32_t m_selected = 0;
    /// Keeps the queue of boxes closed during the first part of the result's animation.
    Guard m_startPhase;
    ActionId m_actionId = kNoAction;
    WindowPropCache m_props;
    std::vector<int32_t> m_chosen;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenCardCollection final : PanelScreen<PanelCardCollection, ScreenId::CardCollection> {
    QF_RTTI(ScreenCardCollection, VykScreen);
};

} // namespace qf
