#pragma once

#include "base/events/Hook.h"
#include "game/common/model/InstanceSources.h"
#include "gui/controls/Button.h"

#include <functional>

namespace qf {

class Picture;
class PictureCard;
class ProgressBarH;
class Sprite;
class ToggleButton;

/// What the buttons of cards and of heroes share: portrait, stars, hit points, marks, and falling and rising again.
/// A layout may leave out any control, so each of them may be null.
class PortraitButton : public Button {
public:
    QF_RTTI(PortraitButton, Button);

    static constexpr int kMaxStars = 5;

    /// Asked before a tower bonus is shown.
    struct TowerHooks {
        Hook<bool()> isRunning{"PortraitButton.towerHooks.isRunning"}; ///< And its bonuses have arrived.
        Hook<bool()> isAnnounced{"PortraitButton.towerHooks.isAnnounced"};
    };
    static TowerHooks towerHooks; ///< The tower fills it in.

    /// The colour style that tells how hurt a card or hero is.
    static std::string_view getHpColor(int64_t hp, int64_t maxHp);

    virtual void updateUi() = 0;
    /// The button has no timer: its owner calls this to advance the countdown.
    void updateReborn();
    void updateRecover();
    /// Each changes the button's copy, and tells the mode that the copy came from.
    void playReborn(bool animate = true);
    void playRecover(bool animate = true);

    bool islock() const;
    bool isTowerAddition() const;
    void setCheck(bool checked);
    bool isChecked() const;

    // The selection toggle
    void setToggleCheck(bool checked);
    bool isToggleChecked() const;
    void setToggleEnable(bool enabled);
    bool isToggleEnable() const;
    void setToggleVisible(bool visible);

protected:
    /// The card or hero shown, and what the display flags ask for: the two families number those apart.
    struct Subject {
        InstanceKind kind{};
        GameDefine::INSTANCE_SRC source{};
        int64_t insId = 0;
        int stars = 0;
        bool isLocked = false;
        int hp = 0;
        int maxHp = 0;
        int64_t deathTime = 0;
        int reliveTime = 0;
        int towerAddition = 0;
        /// The countdown plate runs down to nothing and stands until the rise is over, rather than going at once.
        bool plateStaysWhileRising = false;

        bool showsMaxHp = false;
        bool graysWhenDead = false;
        bool colorsHp = false;
        bool showsHpOverMax = false;
        bool offersReborn = false;
        bool countsDownToReborn = false;
        bool offersRecover = false;
        bool showsRunningTower = false;
        bool showsAnnouncedTower = false;

        int getShownHp() const { return showsMaxHp ? maxHp : hp; }
    };

    /// What the display flags ask of the shared face. The families number their bits apart, with these names.
    template <class Bit>
    static void readDisplayFlags(Subject& subject, uint32_t flags) {
        const auto has = [flags](Bit bit) { return (flags & bit) != 0; };
        subject.showsMaxHp = has(Bit::MaxHp);
        subject.graysWhenDead = has(Bit::GrayWhenDead);
        subject.colorsHp = has(Bit::ColoredHp);
        subject.showsHpOverMax = has(Bit::HpOverMax);
        subject.offersReborn = has(Bit::RebornButton);
        subject.countsDownToReborn = has(Bit::RebornCountdown);
        subject.offersRecover = has(Bit::RecoverButton);
        subject.showsRunningTower = has(Bit::RunningTower);
        subject.showsAnnouncedTower = has(Bit::AnnouncedTower);
    }

    virtual Subject getSubject() const = 0;
    /// Gives the copy those hit points, and no time of death.
    virtual void restoreHp(int hp) = 0;
    /// The hit points as one figure, or split by formatWithBonus.
    virtual std::string formatHp(int shownHp) const = 0;
    virtual void onBtnInfoClicked() = 0;
    /// Called only while the flags offer it.
    virtual void onBtnRebornClicked() = 0;
    virtual void onBtnRecoverClicked() = 0;

    /// The face is looked for in `face`, and the marks and buttons around it in this button.
    void bindPortraitControls(IWindow& face);
    /// The stars are those of `parent`, none without it.
    void bindStars(const IWindow* parent);
    /// The tower bonus badge, with its label.
    void bindAddition();
    /// From now on only the stars that show stand in that panel, and nothing else, so that it can centre them.
    void gatherStarsIn(IWindow* panel) { m_starPanel = panel; }

    void showStars(int count);
    void updateStar() { showStars(getSubject().stars); }
    void updateHp();
    void updateLock();
    void updateAddition();
    /// For a library: plain when collected, gray when only known. True when it is neither: the button is then
    /// disabled, nameless and without stars, and the caller covers its face.
    bool showLibraryState(bool isCollected, bool isKnown);

    /// "100 (+20)", the bonus in that colour.
    static std::string formatWithBonus(int base, int bonus, std::string_view colorStyle);
    /// Only the large sizes have room for that.
    static bool hasRoomForBonus(GameDefine::CARD_SIZE size);

    // For controls that may be null
    static void show(IWindow* control, bool visible);
    static void showText(Label* label, std::string_view text);
    static void showNumber(Label* label, int number);
    static void showPiece(Picture* picture, std::string_view pieceId);

    IWindow* m_PanelContent = nullptr;
    PictureCard* m_PicCard = nullptr;
    Picture* m_PicRace = nullptr;
    Picture* m_PicHp = nullptr;
    RichLabel* m_LblHp = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblLevel = nullptr;
    std::vector<Picture*> m_stars;

private:
    Sprite* bindEffect(std::string_view id);
    void playEffect(Sprite* effect);
    void showHpText(const Subject& subject);

    IWindow* m_starPanel = nullptr;
    Picture* m_PicChecked = nullptr;
    Picture* m_PicLock = nullptr;
    ToggleButton* m_SelectAll = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    Button* m_BtnDeath = nullptr;
    Picture* m_PicSkull = nullptr;
    RichLabel* m_LblKilled = nullptr;
    Picture* m_PicDie = nullptr;
    Picture* m_PicReborn = nullptr;
    RichLabel* m_LblRebornCD = nullptr;
    Button* m_BtnReborn = nullptr;
    Sprite* m_SpriteReborn = nullptr;
    Button* m_BtnRecover = nullptr;
    Sprite* m_SpriteRecover = nullptr;
    Picture* m_PicAddition = nullptr;
    RichLabel* m_LblAddition = nullptr;
};

inline PortraitButton::TowerHooks PortraitButton::towerHooks;

} // namespace qf
