#pragma once

#include "base/events/Hook.h"
#include "game/cards/view/IButtonCard.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/PanelOverlay.h"

namespace qf {

class PanelCardGem;
class PanelCardSkill;
class TabBar;

/// What the card view offers.
namespace CardViewMode {
enum : uint32_t {
    Plain = 0x1, ///< Offers nothing but the card.
    Unload = 0x2,
    Lock = 0x4,
    Strengthen = 0x8,
    Share = 0x10,
    Navigate = 0x20, ///< To the places where the card drops.
    EquipGem = 0x40,
    SkillUpgrade = 0x80,
    SkillSell = 0x100,
    UseSkill = 0x200,

    OwnCard = Lock | Strengthen | Share | Navigate | EquipGem | SkillUpgrade,
};
} // namespace CardViewMode

enum class E_CARD_CONFIG : int32_t { Skills, DropSources, Gems, InheritedSkill };

struct PanelCardViewEvent : Event<PanelCardViewEvent> {
    // These two go to the opener's handler.
    QF_EVENT(CARD_VIEW_CLOSED);
    QF_EVENT(CARD_UNINSTALL);
    /// Raised on the box, without a card, when it leads to the map: the boxes below it should close.
    QF_EVENT(CARD_VIEW_GOTO_MAP);

    CardData card;
};

struct CardViewOptions {
    uint32_t mode = CardViewMode::Navigate;
    Callback<const PanelCardViewEvent&> onEvent;
    E_CARD_CONFIG page = E_CARD_CONFIG::Skills;
    /// CardDisplay bits. The tower's are always added.
    uint32_t flags = CardDisplay::Usual;
    /// For a battle, in which the server is not asked about inheritance.
    bool skipInheritance = false;
};

/// One card or artifact in detail: MsgBoxCardView::open(card, {.mode = CardViewMode::OwnCard}).
class MsgBoxCardView final : public MsgBox<MsgBoxCardView, PanelOverlay> {
public:
    QF_RTTI(MsgBoxCardView, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_view_new.ui";

    /// Two of its pages belong to modules above the cards, which connect these at start-up.
    struct Hooks {
        /// The page of the campaign's areas in which the card drops.
        Hook<void(IWindow& page, const CardData& card, bool isNavigable)> showSources{"MsgBoxCardView.showSources"};
        /// The page of the skills that an evolved card passes on; `skip` asks the server nothing.
        Hook<void(IWindow& page, const CardData& card, bool skip)> showInheritance{"MsgBoxCardView.showInheritance"};
    };
    static Hooks& hooks();

    /// `setupUi` and `showModal`.
    static bool open(const CardData& card, const CardViewOptions& options = {});

    bool postAttachedFromXml() override;

    /// For a card without a definition it tells the player so and answers false, and `showModal` then shows nothing.
    bool setupUi(const CardData& card, const CardViewOptions& options = {});
    void updateUi(const CardData& card, E_CARD_CONFIG page, bool skipInheritance);
    void selectPage(E_CARD_CONFIG page);
    /// It shows at the next `updateUi`. Tells whether anything changed.
    bool setDisplayMode(uint32_t bits, bool on) { return setBits(m_mode, bits, on); }
    const CardData& getCardData() const { return m_card; }
    uint32_t getDisplayMode() const { return m_mode; }

    bool showModal(uint32_t flags = MODAL_DIM_BACKGROUND) override;
    void close() { closeModal(); }
    void onGameReset() override { m_onEvent = {}; }

protected:
    void onShow() override;
    void onClose() override;
    void onPostTouchEnd(const Vector3& /*point*/, IWindow* /*handler*/) override { m_PanelDesc->setVisible(false); }

private:
    bool offers(uint32_t mode) const { return (m_mode & mode) != 0; }
    void updatePages(bool skipInheritance);
    void updateButtons();
    void writeLock();
    void report(const Callback<const PanelCardViewEvent&>& handler, const PanelCardViewEvent::Name& name) const;

    void onBtnShowPicClicked();
    void onBtnRemoveClicked();
    void onBtnStrengthClicked();
    void onBtnShareClicked();
    void onBtnEquipGemClicked();
    void onBtnDescClicked() { m_PanelDesc->setVisible(true); }
    void onBtnSkillUpgradeClicked();
    void onBtnSkillScoreClicked();
    void onBtnUseSkillClicked();

    CardData m_card;
    bool m_isCardKnown = false;
    uint32_t m_mode = CardViewMode::Navigate;
    uint32_t m_cardFlags = CardDisplay::Usual;
    Callback<const PanelCardViewEvent&> m_onEvent;

    IButtonCard* m_BtnCard = nullptr;
    PanelCardSkill* m_PanelCardSkill = nullptr;
    IWindow* m_PanelCardFrom = nullptr;
    IWindow* m_PanelInheritSkill = nullptr;
    PanelCardGem* m_PanelGem = nullptr;
    TabBar* m_SkillTabBar4 = nullptr;
    TabBar* m_SkillTabBar3 = nullptr;
    Button* m_BtnUnload = nullptr;
    Button* m_BtnStrengthen = nullptr;
    Picture* m_PicStrengthen = nullptr;
    ToggleButton* m_BtnLock = nullptr;
    Button* m_BtnShare = nullptr;
    Button* m_BtnEquipGem = nullptr;
    RichLabel* m_LblDesc = nullptr;
    IWindow* m_PanelDesc = nullptr;
    RichLabel* m_LblInfoDesc = nullptr;
    Button* m_BtnSkillUpgrade = nullptr;
    Button* m_BtnSkillScroe = nullptr;
    Button* m_BtnUseSkill = nullptr;
    IWindow* m_PanelMarks = nullptr;
    IWindow* m_PanelActions = nullptr;
};

} // namespace qf
