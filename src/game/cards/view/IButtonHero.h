#pragma once

#include "game/cards/view/PortraitButton.h"
#include "game/hero/model/HeroData.h"

namespace qf {

class Mesh;

/// How a hero button shows its hero.
namespace HeroDisplay {
enum Bit : uint32_t {
    MaxHp = 0x1,
    GrayWhenDead = 0x2,
    ColoredHp = 0x4,
    HpOverMax = 0x8,
    LibraryState = 0x10, ///< ButtonHeroHeadEx only.
    RebornButton = 0x20,
    RebornCountdown = 0x40, ///< At its end the hero rises by itself.
    RunningTower = 0x80,
    AnnouncedTower = 0x100,
    PlainHp = 0x800, ///< Without what gems add set apart.
    RecoverButton = 0x1000,
    AwakeningEffect = 0x2000,

    Usual = MaxHp | RunningTower | AnnouncedTower,
};
} // namespace HeroDisplay

/// The sender is the hero button. Its owner asks and pays, and then calls playReborn or playRecover.
struct IHeroEvent : Event<IHeroEvent> {
    QF_EVENT(BTN_REBORN_CLICKED);
    QF_EVENT(BTN_RECOVER_CLICKED);
};

/// Shows its own copy of a hero. The layouts in ui/heroes/ are ready to use as templates.
class IButtonHero : public PortraitButton {
public:
    QF_RTTI(IButtonHero, PortraitButton);
    using CARD_SIZE = GameDefine::CARD_SIZE;

    bool postAttachedFromXml() override;

    /// `flags` are HeroDisplay bits.
    void setHeroData(const HeroData& hero, CARD_SIZE size = CARD_SIZE::Combat, uint32_t flags = HeroDisplay::Usual);
    const HeroData& getHeroData() const { return m_hero; }
    CARD_SIZE getCardSize() const { return m_size; }
    /// A new button from the same layout, without a hero; null if this one came from none.
    std::unique_ptr<IButtonHero> clone() const;

    void updateUi() override;
    void setHp(int hp);
    void setLock(bool locked);

protected:
    bool hasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
    void showAvatar(CARD_SIZE size);

    virtual void updateAvatar() { showAvatar(m_size); }
    virtual void updateName();
    void updateRace();
    void updateLevel();

    Subject getSubject() const override;
    void restoreHp(int hp) override;
    std::string formatHp(int shownHp) const override;
    void onBtnInfoClicked() override;
    void onBtnRebornClicked() override { dispatchEvent(IHeroEvent::BTN_REBORN_CLICKED); }
    void onBtnRecoverClicked() override { dispatchEvent(IHeroEvent::BTN_RECOVER_CLICKED); }

private:
    HeroData m_hero;
    CARD_SIZE m_size = CARD_SIZE::Combat;
    uint32_t m_flags = HeroDisplay::Usual;

    Mesh* m_MeshBg = nullptr;
    Sprite* m_SpriteAwake = nullptr;
    Picture* m_PicAwake = nullptr;
    RichLabel* m_LblAwake = nullptr;
};

} // namespace qf
