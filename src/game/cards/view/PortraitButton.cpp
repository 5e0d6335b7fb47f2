/*
 * Binds the controls that card and hero buttons have in common and redraws them from a snapshot
 * that the subclass builds in getSubject. Binding comes first; until then the control pointers are
 * null and the updates pass over them. Each update takes a new snapshot and sets visibility, text
 * or grey from it. updateReborn may end in playReborn, which restores hit points through the
 * subclass, tells the mode of the subject's source, then plays an effect whose end calls updateUi.
 * The lock, check and tower marks have no flag beside them: their getters read what the controls
 * show.
 */
#include "game/cards/view/PortraitButton.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/ControlSearch.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

// Serves two scales: it turns a percentage into a share of the full hit points, and the tower
// bonus into the whole percent shown.
constexpr int kPercent = 100;
constexpr std::string_view kPlainColor = "cs_White";
/// Hit points read in thirds: above two a fighter is well, above one hurt, else near its end.
constexpr int64_t kHpThirds = 3;

bool isShown(const IWindow* control) {
    return control && control->isVisible();
}

template <class T>
T* findHidden(const IWindow& parent, std::string_view id) {
    T* control = parent.find<T>(id);
    if (control)
        control->setVisible(false);
    return control;
}

} // namespace

// The thirds are cut to whole numbers, and each bound belongs to the lower band. With a maximum of
// 100 the bounds are 66 and 33: 67 is plain, 66 and 34 are yellow, 33 is red, and 101 is blue.
std::string_view PortraitButton::getHpColor(int64_t hp, int64_t maxHp) {
    if (hp > maxHp)
        return "cs_BlueTxt02";
    if (hp > 2 * maxHp / kHpThirds)
        return kPlainColor;
    return hp > maxHp / kHpThirds ? "cs_yellowTxt03" : "cs_redTxt01";
}

void PortraitButton::bindPortraitControls(IWindow& face) {
    // Every control is looked for as `find` would, in one walk of the face and one of the button.
    static constexpr ControlIds kFaceIds{{"m_PicCard", "m_PicRace", "m_PicHp", "m_LblHp", "m_LblName", "m_LblLevel",
                                          "m_PicChecked", "m_PicLock", "m_PicStar0", "m_PicStar1", "m_PicStar2",
                                          "m_PicStar3", "m_PicStar4"}};
    static constexpr ControlIds kOwnIds{{"m_SelectAll", "m_BtnDeath", "m_PicSkull", "m_LblKilled", "m_PicDie",
                                         "m_PicReborn", "m_PicAddition", "m_BtnInfo", "m_BtnReborn", "m_BtnRecover"}};
    const ControlSearch onFace(face, kFaceIds);
    const ControlSearch own(*this, kOwnIds);
    // Passes the pointer through, so that binding and hiding fit in one expression; null stays
    // null.
    const auto hidden = [](auto* control) {
        if (control)
            control->setVisible(false);
        return control;
    };

    m_PicCard = onFace.get<PictureCard>(kFaceIds.at("m_PicCard"));
    m_PicRace = onFace.get<Picture>(kFaceIds.at("m_PicRace"));
    m_PicHp = onFace.get<Picture>(kFaceIds.at("m_PicHp"));
    m_LblHp = onFace.get<RichLabel>(kFaceIds.at("m_LblHp"));
    m_LblName = onFace.get<RichLabel>(kFaceIds.at("m_LblName"));
    m_LblLevel = onFace.get<RichLabel>(kFaceIds.at("m_LblLevel"));
    m_PicChecked = hidden(onFace.get<Picture>(kFaceIds.at("m_PicChecked")));
    m_PicLock = hidden(onFace.get<Picture>(kFaceIds.at("m_PicLock")));
    m_stars.clear();
    m_stars.reserve(kMaxStars);
    // The assertion ties the number of places to kMaxStars: one more star needs a name in kFaceIds
    // and a place here.
    static constexpr size_t kStarPlaces[]{kFaceIds.at("m_PicStar0"), kFaceIds.at("m_PicStar1"),
                                          kFaceIds.at("m_PicStar2"), kFaceIds.at("m_PicStar3"),
                                          kFaceIds.at("m_PicStar4")};
    static_assert(std::size(kStarPlaces) == kMaxStars);
    // A star that the layout lacks is left out rather than stored as null, so showStars can use
    // each entry untested.
    for (const size_t place : kStarPlaces) {
        if (auto* star = onFace.get<Picture>(place))
            m_stars.push_back(star);
    }

    m_SelectAll = own.get<ToggleButton>(kOwnIds.at("m_SelectAll"));
    setToggleCheck(false);
    m_ProgressBarH = find<ProgressBarH>("m_PanelProgress/m_ProgressBarH");
    m_BtnDeath = hidden(own.get<Button>(kOwnIds.at("m_BtnDeath")));
    m_PicSkull = hidden(own.get<Picture>(kOwnIds.at("m_PicSkull")));
    m_LblKilled = hidden(own.get<RichLabel>(kOwnIds.at("m_LblKilled")));
    m_PicDie = hidden(own.get<Picture>(kOwnIds.at("m_PicDie")));
    m_PicReborn = hidden(own.get<Picture>(kOwnIds.at("m_PicReborn")));
    m_LblRebornCD = find<RichLabel>("m_PicReborn/m_LblRebornCD");
    m_PicAddition = hidden(own.get<Picture>(kOwnIds.at("m_PicAddition")));
    m_LblAddition = find<RichLabel>("m_PicAddition/m_LblAddition");
    m_SpriteReborn = bindEffect("m_SpriteReborn");
    m_SpriteRecover = bindEffect("m_SpriteRecover");

    if (auto* info = own.get<Button>(kOwnIds.at("m_BtnInfo")))
        info->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { onBtnInfoClicked(); });
    if ((m_BtnReborn = hidden(own.get<Button>(kOwnIds.at("m_BtnReborn"))))) {
        // The flag is asked at the click and not at binding, since the subject and its flags may
        // have changed by then.
        m_BtnReborn->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
            if (getSubject().offersReborn)
                onBtnRebornClicked();
        });
    }
    if ((m_BtnRecover = hidden(own.get<Button>(kOwnIds.at("m_BtnRecover"))))) {
        m_BtnRecover->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
            if (getSubject().offersRecover)
                onBtnRecoverClicked();
        });
    }
}

// Replaces the stars found by bindPortraitControls. A null parent ends the loop before its first
// step and leaves the list empty.
void PortraitButton::bindStars(const IWindow* parent) {
    m_stars.clear();
    for (int number = 0; parent && number < kMaxStars; ++number) {
        if (auto* star = parent->find<Picture>(formatText("m_PicStar#0", number)))
            m_stars.push_back(star);
    }
}

void PortraitButton::bindAddition() {
    m_PicAddition = findHidden<Picture>(*this, "m_PicAddition");
    m_LblAddition = m_PicAddition ? m_PicAddition->find<RichLabel>("m_LblAddition") : nullptr;
}

// playEffect relies on this handler: once an effect has started, the redraw is left to its STOP
// event.
Sprite* PortraitButton::bindEffect(std::string_view id) {
    auto* effect = findHidden<Sprite>(*this, id);
    if (effect)
        effect->registerEvent(SpriteEvent::STOP, this, [this] { updateUi(); });
    return effect;
}

void PortraitButton::showStars(int count) {
    if (m_starPanel) {
        // Walks a copy of the children, because detaching may change the list being walked.
        for (IWindow* child : std::vector(m_starPanel->getChildren()))
            m_starPanel->detachChild(child);
    }
    for (Picture* star : m_stars) {
        // With a count of 3 the test sees 3, 2, 1, 0 and -1, so the first three stars are lit.
        // Zero or less lights none.
        const bool isLit = count-- > 0;
        star->setVisible(isLit);
        if (m_starPanel && isLit)
            m_starPanel->addChild(star);
    }
}

void PortraitButton::updateHp() {
    const Subject subject = getSubject();
    const int shownHp = subject.getShownHp();
    if (m_LblHp)
        showHpText(subject);
    if (m_ProgressBarH)
        m_ProgressBarH->setProgress(shownHp, 0, subject.maxHp);
    show(m_BtnDeath, shownHp == 0);
    // Only the flags and hit points count here, not the time; updateReborn settles the plate by
    // the countdown.
    show(m_PicReborn, shownHp == 0 && (subject.offersReborn || subject.countsDownToReborn));
    show(m_PicSkull, shownHp <= 0);
    show(m_LblKilled, shownHp <= 0);

    const bool isGray = shownHp == 0 && subject.graysWhenDead;
    // Grey is written both ways, so a button reused for a living subject loses the grey of a
    // fallen one.
    for (IWindow* part : std::initializer_list<IWindow*>{m_PanelContent, m_SelectAll, m_BtnDeath}) {
        if (part)
            part->setGrayed(isGray);
    }
    // In God Ruins the fallen are out for good.
    const bool isInGodRuins = subject.source == GameDefine::INSTANCE_SRC_PVP_GODS;
    show(m_PicDie, isGray && isInGodRuins);
    // For other sources the enabled state is left alone, so one set elsewhere survives this
    // update.
    if (isInGodRuins)
        setEnabled(!isGray);
}

// The caller has checked m_LblHp. For 45 of 100 the font tag colours only the 45, and the label's
// own style stays plain for the slash and the maximum. Without the maximum, the colour goes on the
// whole label.
void PortraitButton::showHpText(const Subject& subject) {
    const int shownHp = subject.getShownHp();
    const std::string_view color = subject.colorsHp ? getHpColor(shownHp, subject.maxHp) : kPlainColor;
    m_LblHp->setText(subject.showsHpOverMax
                         ? formatText("<font color=\"#0\">#1</font>/#2", color, shownHp, subject.maxHp)
                         : formatHp(shownHp));
    m_LblHp->setTextColorStyle(subject.showsHpOverMax ? kPlainColor : color);
}

// islock reads this mark, so it is false too where the source keeps the lock from being drawn.
void PortraitButton::updateLock() {
    const Subject subject = getSubject();
    show(m_PicLock, subject.isLocked && subject.source != GameDefine::INSTANCE_SRC_LEGION_NEW_WAR);
}

void PortraitButton::updateAddition() {
    const Subject subject = getSubject();
    const bool applies = (subject.showsAnnouncedTower && towerHooks.isAnnounced()) ||
                         (subject.showsRunningTower && towerHooks.isRunning());
    // 1250 becomes 12, and anything under 100 becomes 0, which keeps the badge hidden.
    const int percent = subject.towerAddition / kPercent;
    show(m_PicAddition, applies && percent > 0);
    if (applies)
        showText(m_LblAddition, formatText("+#0%", percent));
}

// A fallen subject waits while deathTime plus reliveTime lies ahead of the server's time. With a
// death at 1000, a reliveTime of 60 and a server time of 1045, 15 are left; at 1060 none are, and
// a subject that counts down rises by itself. restoreHp clears the time of death, so the next call
// does not raise it again.
void PortraitButton::updateReborn() {
    const Subject subject = getSubject();
    const bool canRise = subject.offersReborn || subject.countsDownToReborn;
    if (!canRise)
        show(m_SpriteReborn, false);
    const bool hasFallen = canRise && subject.hp == 0 && subject.deathTime > 0;
    // Saturating arithmetic stops at the limit of the type, so a huge time cannot wrap round and
    // end the wait early.
    const int64_t wait = saturatingSub(saturatingAdd(subject.deathTime, subject.reliveTime),
                                       HandlerHeartbeat::getInstance()->getServerTime());
    const bool isWaiting = hasFallen && wait > 0;

    show(m_BtnReborn, isWaiting && subject.offersReborn);
    const bool isCard = subject.kind == InstanceKind::Card;
    const auto showWait = [&] {
        // Held at zero, because a plate that stays is written once more when the time has run out.
        showText(m_LblRebornCD, tr(isCard ? "LEGION_DECK_CARD_REBORN_#0" : "LEGION_DECK_HERO_REBORN_#0",
                                   TimeUtil::getTimeDurationStringHMS(std::max<int64_t>(wait, 0))));
    };
    if (!subject.plateStaysWhileRising) {
        show(m_PicReborn, isWaiting && subject.countsDownToReborn);
        if (isWaiting)
            showWait();
    } else if (!hasFallen) {
        show(m_PicReborn, false);
    } else if (m_LblRebornCD) { // Without its label the plate stays as the hit points left it.
        showWait();
        show(m_PicReborn, subject.countsDownToReborn);
    }
    if (hasFallen && !isWaiting && subject.countsDownToReborn)
        playReborn();
}

void PortraitButton::updateRecover() {
    const Subject subject = getSubject();
    // At 0 of 100 and at 100 of 100 the button is hidden; at 40 it shows.
    show(m_BtnRecover, subject.offersRecover && subject.hp > 0 && subject.hp < subject.maxHp);
    if (!subject.offersRecover)
        show(m_SpriteRecover, false);
}

void PortraitButton::playReborn(bool animate) {
    // The snapshot is a copy, so its maximum, kind and id still hold after restoreHp has changed
    // the subject.
    const Subject subject = getSubject();
    InstanceProvider& mode = InstanceSources::of(subject.source);
    // Multiplied in 64 bits before the division: 50,000,000 at 50 percent passes through
    // 2,500,000,000, too much for a 32-bit int, and ends at 25,000,000.
    restoreHp(static_cast<int>(int64_t{subject.maxHp} * mode.getReliveHpPercent(subject.kind) / kPercent));
    mode.onRelived(subject.kind, subject.insId);
    if (!subject.plateStaysWhileRising) // Else it goes, with the buttons, in the redraw at the effect's end.
        show(m_PicReborn, false);
    playEffect(animate ? m_SpriteReborn : nullptr);
}

// Keeps the order of playReborn: hit points, then the mode, then the effect, so that the redraw
// finds the restored copy.
void PortraitButton::playRecover(bool animate) {
    const Subject subject = getSubject();
    restoreHp(subject.maxHp);
    InstanceSources::of(subject.source).onRecovered(subject.kind, subject.insId);
    playEffect(animate ? m_SpriteRecover : nullptr);
}

// A redraw follows either way: at STOP when the effect starts, at once when there is none or it
// fails to start.
void PortraitButton::playEffect(Sprite* effect) {
    show(effect, true);
    if (!effect || !effect->start())
        updateUi();
}

bool PortraitButton::showLibraryState(bool isCollected, bool isKnown) {
    const bool isUnknown = !isCollected && !isKnown;
    setEnabled(!isUnknown);
    if (!isUnknown) // A disabled head is drawn as a grey one already: its grey stays as the one before left it.
        setGrayed(!isCollected);
    if (isUnknown) {
        showStars(0);
        showText(m_LblName, tr("CARDS_INFO_UNKNOWN"));
    }
    return isUnknown;
}

bool PortraitButton::islock() const {
    return isShown(m_PicLock);
}

bool PortraitButton::isTowerAddition() const {
    return isShown(m_PicAddition);
}

void PortraitButton::setCheck(bool checked) {
    show(m_PicChecked, checked);
}

bool PortraitButton::isChecked() const {
    return isShown(m_PicChecked);
}

void PortraitButton::setToggleCheck(bool checked) {
    if (m_SelectAll)
        m_SelectAll->setChecked(checked);
}

// Without a toggle in the layout this is false, so a caller cannot tell a missing toggle from an
// unchecked one.
bool PortraitButton::isToggleChecked() const {
    return m_SelectAll && m_SelectAll->isChecked();
}

void PortraitButton::setToggleEnable(bool enabled) {
    if (m_SelectAll)
        m_SelectAll->setEnabled(enabled);
}

bool PortraitButton::isToggleEnable() const {
    return m_SelectAll && m_SelectAll->isEnabled();
}

void PortraitButton::setToggleVisible(bool visible) {
    show(m_SelectAll, visible);
}

std::string PortraitButton::formatWithBonus(int base, int bonus, std::string_view colorStyle) {
    return formatText("#0 ", base) + StringUtilEx::formatFontColor(formatText("(+#0)", bonus), colorStyle);
}

bool PortraitButton::hasRoomForBonus(GameDefine::CARD_SIZE size) {
    return size == GameDefine::CARD_SIZE::Full || size == GameDefine::CARD_SIZE::Combat;
}

// This helper and those below accept null, so the updates need not ask which controls a layout
// has.
void PortraitButton::show(IWindow* control, bool visible) {
    if (control)
        control->setVisible(visible);
}

void PortraitButton::showText(Label* label, std::string_view text) {
    if (label)
        label->setText(text);
}

void PortraitButton::showNumber(Label* label, int number) {
    if (label)
        label->setInt(number);
}

void PortraitButton::showPiece(Picture* picture, std::string_view pieceId) {
    if (picture)
        picture->setPieceInfo(pieceId);
}

} // namespace qf
