#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardConfig.h"
#include "game/common/model/Guard.h"
#include "gui/controls/ValueTween.h"
#include "gui/core/Panel.h"

#include <array>

namespace qf {

class ButtonCard;
class CardFastList;
class MoneyButton;
class Particle;
class ProgressBarH;
class RichLabel;
class SkillItem;
class Sprite;
class ToggleButton;
struct FastListEvent;
struct PanelCardSelectEvent;

/// The level-up tab: one of the player's cards, the material cards that it consumes, what it will reach and what that
/// costs. The result plays in two stages, and the tab takes no input until the card's animation has ended.
class PanelCardStrengthen final : public Panel {
public:
    QF_RTTI(PanelCardStrengthen, Panel);
    using DECK_USAGE = GameDefine::DECK_USAGE;

    static constexpr int64_t kNoCard = 0;

    bool postAttachedFromXml() override;

    /// Empties the materials. 0 (or -1) leaves the tab without a card.
    void setUpgradeCardId(int64_t cardId, DECK_USAGE usage);
    void reset();
    void refresh() { updateUi(); }
    /// Before the screen enters.
    void onShow();

    int64_t getCardId() const { return m_cardId; }
    /// From the result until the card's animation ends.
    bool isBusy() const { return static_cast<bool>(m_busy); }
    /// The page is left while its last burst still flies: the burst ends now, and what its end starts goes on unseen.
    void finishUnseen();

private:
    static constexpr size_t kSlots = CardConfig::GAIN_SKILL_LEVELS.size();

    bool hasCard() const { return m_cardId != kNoCard && m_cardId != -1; }
    bool takesInput() const { return !m_busy; }
    std::vector<int> materialIds() const;

    void updateUi();
    void updateAtt();
    void updateSkills();
    void updataCardBtn(bool hasCard);
    void updateMatBtn();

    void onSelectCard();
    void onSelectMaterials();
    void onCardSelected(const PanelCardSelectEvent& event);
    void onMaterialsSelected(const PanelCardSelectEvent& event);
    void onMaterialClicked(const FastListEvent& event);
    void onBtnUpgradeClicked();
    void askForCollectionCards();
    void sendRequest();

    void onLevelUp();
    /// Cuts the result short: its effects stop and the panel takes presses again.
    void stopResult();
    void playSecondStage();
    void showCounting(float progress);
    void onCountingEnd();
    void onSecondParticleStop();
    enum class SlotOpening { Animated, AtOnce };
    void openSlots(SlotOpening how);
    void onSlotSpriteStop();
    void onMaxLevelNoticed();

    int64_t m_cardId = kNoCard;
    DECK_USAGE m_usage = DECK_USAGE::Card;
    int m_prevExp = 0;
    int m_prevHp = 0;
    int m_prevAtk = 0;
    Guard m_busy;
    ValueTween m_counting{*this};

    ButtonCard* m_BtnCardUpgrade = nullptr;
    IWindow* m_PanelCardAtt = nullptr;
    ProgressBarH* m_PreViewBarHExp = nullptr;
    RichLabel* m_LblPercent = nullptr;
    IWindow* m_PanelExp = nullptr;
    IWindow* m_PanelHp = nullptr;
    IWindow* m_PanelAtk = nullptr;
    RichLabel* m_LblExp = nullptr;
    RichLabel* m_LblExpAdd = nullptr;
    RichLabel* m_LblHp = nullptr;
    RichLabel* m_LblHpAdd = nullptr;
    RichLabel* m_LblAtk = nullptr;
    RichLabel* m_LblAtkAdd = nullptr;
    IWindow* m_PicLight = nullptr;
    MoneyButton* m_BtnUpgrade = nullptr;
    RichLabel* m_LblCurrLvl = nullptr;
    Particle* m_Particle1 = nullptr;
    Particle* m_Particle2 = nullptr;
    ToggleButton* m_BtnSelectMatera = nullptr;
    ToggleButton* m_BtnSelectUpgradeCard = nullptr;
    IWindow* m_PanelMat = nullptr;
    CardFastList* m_ListMateria = nullptr;
    Sprite* m_SpriteCard = nullptr;
    /// From the result until its second particle stops, when the slots that the card's level reaches open.
    bool m_slotsToOpen = false;
    std::array<SkillItem*, kSlots> m_skills{};
    std::array<Sprite*, kSlots> m_skillSprites{};

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
