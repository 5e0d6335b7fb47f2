#pragma once

#include "base/events/Hook.h"
#include "game/cards/view/IButtonHero.h"
#include "game/common/view/MsgBox.h"
#include "game/common/view/PanelOverlay.h"
#include "game/hero/model/HeroData.h"
#include "gui/layout/RowList.h"

namespace qf {

class IButtonHero;
class List;
class PanelCardGem;
class PanelHeroAwakeSkill;
class PanelHeroViewEquip;
class PanelHeroViewSkill;
class PanelHeroViewTalent;
class Picture;
class RichLabel;
class SliderBar;
class TabBar;
class ToggleButton;

struct PanelHeroViewEvent : Event<PanelHeroViewEvent> {
    /// Goes to the opener's handler, after the lock has been applied.
    QF_EVENT(HERO_VIEW_CLOSED);
    /// For the deck editors; the hero view never raises it.
    QF_EVENT(HERO_UNINSTALL);

    HeroData hero;
};

enum class HeroViewTab : int32_t { TAB_SKILL, TAB_AWAKEN, TAB_TALENT, TAB_EQUIP, TAB_GEM, TAB_INFO };

struct HeroViewOptions {
    /// MsgBoxHeroView's MODE_ bits.
    uint32_t mode = 0;
    Callback<const PanelHeroViewEvent&> onEvent;
    HeroViewTab page = HeroViewTab::TAB_SKILL;
};

/// One hero in detail: MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_OWN_HERO}).
class MsgBoxHeroView final : public MsgBox<MsgBoxHeroView, PanelOverlay> {
public:
    QF_RTTI(MsgBoxHeroView, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/hero_view_new.ui";

    using E_TAB = HeroViewTab;

    /// What it offers.
    enum : uint32_t {
        MODE_VIEW = 0x1,
        MODE_LOCK = 0x2,
        MODE_STRENGTHEN = 0x4,
        MODE_SHARE = 0x8,
        MODE_GEM = 0x10,
        MODE_AWAKEN = 0x40,
        MODE_AWAKEN_PREVIEW = 0x80,

        MODE_OWN_HERO = MODE_LOCK | MODE_STRENGTHEN | MODE_SHARE | MODE_GEM | MODE_AWAKEN | MODE_AWAKEN_PREVIEW,
    };

    /// `setupUi` and `showModal`.
    static bool open(const HeroData& hero, const HeroViewOptions& options = {});

    /// The hero's training stands above the cards, and connects this at start-up.
    struct Hooks {
        Hook<void(int heroId)> openUpgrade{"MsgBoxHeroView.openUpgrade"};
    };
    static Hooks& hooks();

    bool postAttachedFromXml() override;

    /// For a hero without a definition it tells the player so and answers false, and `showModal` then shows nothing.
    bool setupUi(const HeroData& hero, const HeroViewOptions& options = {});
    void updateUi(const HeroData& hero, E_TAB page);
    void selectPage(E_TAB page);
    /// Hides the where-to-obtain block's parts, which only the information page shows.
    void reset();
    /// It shows at the next `updateUi`. Tells whether anything changed.
    bool setDisplayMode(uint32_t bits, bool on) { return setBits(m_mode, bits, on); }
    void resetDisplayMode(uint32_t mode) { m_mode = mode; }
    uint32_t getDisplayMode() const { return m_mode; }
    /// The portrait shows the hero whole, as every opener's hero, whatever hurt a mode keeps on its own buttons.
    static constexpr uint32_t kHeroFlags = HeroDisplay::Usual | HeroDisplay::AwakeningEffect;

    bool showModal(uint32_t flags = MODAL_DIM_BACKGROUND) override;
    /// A restart forgets the session: an awakening's show stops as a close would stop it, or it would go on at the
    /// next showing and tell the last session's gains.
    void onGameReset() override;

protected:
    void onShow() override;
    void onClose() override;

private:
    static constexpr size_t kPages = 6;

    bool offers(uint32_t mode) const { return (m_mode & mode) != 0; }
    std::string formatRace() const;
    void showSkills();
    void showTalents();
    void showInfo();
    void updateButtons();

    void onBarClicked();
    void onBtnFromClicked() { updateUi(m_hero, E_TAB::TAB_INFO); }
    void onBtnShowPicClicked();
    void onBtnStrengthClicked();
    void onBtnShareClicked();
    void onBtnEquipGemClicked();
    void onHeroUpdate();

    HeroData m_hero;
    bool m_isHeroKnown = false;
    uint32_t m_mode = MODE_VIEW;
    Callback<const PanelHeroViewEvent&> m_onEvent;
    Subscriptions m_awakenings{*this};

    IButtonHero* m_BtnHero = nullptr;
    TabBar* m_SkillTabBar = nullptr;
    IWindow* m_Tab4 = nullptr;
    /// By tab.
    std::array<IWindow*, kPages> m_pages{};
    List* m_List1 = nullptr;
    RowList<PanelHeroViewSkill> m_skills;
    PanelHeroAwakeSkill* m_PanelAwake = nullptr;
    RichLabel* m_LblRace = nullptr;
    List* m_List = nullptr;
    RowList<PanelHeroViewTalent> m_talents;
    PanelHeroViewEquip* m_PanelHeroViewEquip = nullptr;
    PanelCardGem* m_PanelGem = nullptr;
    RichLabel* m_LblInfoDesc = nullptr;
    Picture* m_Picture1 = nullptr;
    RichLabel* m_LblFromDesc = nullptr;
    SliderBar* m_SliderBar = nullptr; ///< Stays hidden.
    ToggleButton* m_PicLock = nullptr;
    Button* m_Button1 = nullptr; ///< Strengthen.
    Button* m_Button = nullptr;  ///< Share.
    Button* m_BtnEquipGem = nullptr;
    IWindow* m_PanelMarks = nullptr;
    IWindow* m_PanelActions = nullptr;
};

} // namespace qf
