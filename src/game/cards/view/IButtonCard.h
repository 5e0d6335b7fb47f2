#pragma once

#include "game/cards/model/CardData.h"
#include "game/cards/view/PortraitButton.h"

namespace qf {

class Mesh;

/// How a card button shows its card.
namespace CardDisplay {
enum Bit : uint32_t {
    MaxHp = 0x1,
    GrayWhenDead = 0x2,
    ColoredHp = 0x4,
    HpOverMax = 0x8,
    HpInThousands = 0x10,
    LibraryState = 0x20, ///< ButtonCardHeadEx only.
    RebornButton = 0x40,
    RebornCountdown = 0x80, ///< At its end the card rises by itself.
    RunningTower = 0x100,
    AnnouncedTower = 0x200,
    PlainAttack = 0x400, ///< Without what gems and equipment add set apart.
    PlainHp = 0x800,
    RecoverButton = 0x1000,

    Usual = MaxHp | RunningTower | AnnouncedTower,
};
} // namespace CardDisplay

/// The sender is the card button. Its owner asks and pays, and then calls playReborn or playRecover.
struct ICardEvent : Event<ICardEvent> {
    QF_EVENT(BTN_REBORN_CLICKED);
    QF_EVENT(BTN_RECOVER_CLICKED);
};

/// Shows its own copy of a card or artifact. The layouts in ui/cards/ are ready to use as templates.
class IButtonCard : public PortraitButton {
public:
    QF_RTTI(IButtonCard, PortraitButton);
    using CARD_SIZE = GameDefine::CARD_SIZE;

    bool postAttachedFromXml() override;

    /// `flags` are CardDisplay bits.
    virtual void setCardData(const CardData& card, CARD_SIZE size = CARD_SIZE::Full,
                             uint32_t flags = CardDisplay::Usual);
    const CardData& getCardData() const { return m_card; }
    /// A new button from the same layout, without a card; null if this one came from none.
    virtual std::unique_ptr<IButtonCard> clone() const;

    void updateUi() override;
    void setHp(int hp);
    void setAtk(int attack);
    void setCD(int coolDown);
    void setLevel(int level);
    void setLock(bool locked);

    /// Whether the mark of improved skills also shows for mere experience towards one.
    void setSkillExpCheck(bool counts) { m_countsSkillExp = counts; }
    bool getSkillExpCheck() const { return m_countsSkillExp; }

protected:
    void bindControls(IWindow& container);
    /// A library's smaller set, all in the button: the two panels, the stars and the tower bonus.
    void bindLibraryControls();
    bool hasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
    void showAvatar(CARD_SIZE size);

    virtual void updateName();
    virtual void updateAvatar() { showAvatar(m_size); }
    virtual void updateLevel();
    virtual void updateEvolve();
    void updateCost();
    void updateCd();
    void updateAtk();
    void updateRace();
    /// Shows or hides the stars and the figures, for a head that only stands for a card.
    void showFigures(bool visible);

    Subject getSubject() const override;
    void restoreHp(int hp) override;
    std::string formatHp(int shownHp) const override;
    void onBtnInfoClicked() override;
    void onBtnRebornClicked() override { dispatchEvent(ICardEvent::BTN_REBORN_CLICKED); }
    void onBtnRecoverClicked() override { dispatchEvent(ICardEvent::BTN_RECOVER_CLICKED); }

    RichLabel* m_LblCost = nullptr;
    RichLabel* m_LblCd = nullptr;

private:
    void updateCardHp();
    void alignOnCardPanel();
    void alignOnArtifactPanel();
    /// Puts the labels and stars, which cards and artifacts share, on that panel's plates.
    void alignOnPlates(const IWindow& panel);

    CardData m_card;
    CARD_SIZE m_size = CARD_SIZE::Combat;
    uint32_t m_flags = 0;
    bool m_countsSkillExp = false;

    IWindow* m_PanelCard = nullptr;
    IWindow* m_PanelArtifact = nullptr;
    Mesh* m_MeshBorder = nullptr;
    Picture* m_PicBorder = nullptr;
    Picture* m_PicBg = nullptr;
    Picture* m_PicLevel = nullptr;
    Picture* m_PicAtk = nullptr;
    RichLabel* m_LblAtk = nullptr;
    Picture* m_PicCd = nullptr;
    Picture* m_PicCdBg = nullptr;
    Picture* m_PicCdBg1 = nullptr;
    Picture* m_PicSkillUpgrade = nullptr;
};

} // namespace qf
