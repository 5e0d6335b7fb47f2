/*
 * Draws a card or an artifact on a button whose layout may hold only some of the controls, which
 * is why most pointers are tested before use. Binding finds the controls; setCardData then stores
 * a copy of the card and updateUi redraws every part from it. The single setters change one value
 * of that copy and redraw only what depends on it. Cards and artifacts share the labels, so
 * updateName first picks the panel for the kind and moves the labels onto its plates.
 */
#include "game/cards/view/IButtonCard.h"

#include "base/StringBuilder.h"
#include "base/math/UiMath.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/animation/Mesh.h"
#include "gui/core/ControlSearch.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/Panel.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

/// The first two pieces of the border's mesh are the frame. Each race's ornament for an evolved card follows.
constexpr uint32_t kFramePieces = 0b11;
constexpr uint32_t kFirstOrnament = 0b100;

// How far each stands out of the card, whose frame has a depth of its own.
constexpr float kBadgeDepth = 13;
constexpr float kPlateDepth = 3;
constexpr uint32_t kPartOfTheCard = WINDOW_STATE_INHERIT_DRAW_STATE | WINDOW_STATE_DEPTH_TEST;

// Null is accepted here and in centerOn, so callers can pass controls that a layout lacks.
void setDepth(IWindow* window, float z) {
    if (window)
        window->setPosition(window->getPosition().x, window->getPosition().y, z);
}

void centerOn(IWindow* window, const IWindow* target) {
    if (window && target)
        CoordinateUtil::centerToTarget(window, target);
}

} // namespace

bool IButtonCard::postAttachedFromXml() {
    m_PanelContent = find<Panel>("m_PanelContent");
    if (m_PanelContent)
        bindControls(*m_PanelContent);
    else // Logged. The button then shows nothing of a card, and leaves its layout as it is.
        bind<Panel>("m_PanelContent");
    return true;
}

// A shorter way to bind, which searches the button itself and leaves out the controls for attack,
// cost and cool-down.
void IButtonCard::bindLibraryControls() {
    m_PanelCard = find<Panel>("m_PanelCard");
    m_PanelArtifact = find<Panel>("m_PanelArtifact");
    bindStars(this);
    bindAddition();
}

void IButtonCard::bindControls(IWindow& container) {
    bindPortraitControls(container);
    // Every control is looked for as `find` would, in one walk of the container and one of the button.
    static constexpr ControlIds kInsideIds{{"m_PanelCard", "m_PanelArtifact", "m_MeshBorder", "m_PicBorder", "m_PicBg",
                                            "m_PicAtk", "m_LblAtk", "m_LblCost", "m_PicCd", "m_LblCd"}};
    static constexpr ControlIds kOwnIds{
        {"m_PanelCard", "m_PanelArtifact", "m_PicCdBg", "m_PicCdBg1", "m_PicSkillUpgrade"}};
    const ControlSearch inside(container, kInsideIds);
    const ControlSearch own(*this, kOwnIds);
    // Some layouts keep these panels beside the container instead of inside it; the one inside
    // wins.
    const auto findPanel = [&](size_t insidePlace, size_t ownPlace) {
        IWindow* panel = inside.get(insidePlace);
        return panel ? panel : own.get(ownPlace);
    };
    m_PanelCard = findPanel(kInsideIds.at("m_PanelCard"), kOwnIds.at("m_PanelCard"));
    m_PanelArtifact = findPanel(kInsideIds.at("m_PanelArtifact"), kOwnIds.at("m_PanelArtifact"));
    // The border within the card's panel is preferred, and one elsewhere in the container is only
    // the fallback.
    m_MeshBorder = m_PanelCard ? m_PanelCard->find<Mesh>("m_MeshBorder") : nullptr;
    if (!m_MeshBorder)
        m_MeshBorder = inside.get<Mesh>(kInsideIds.at("m_MeshBorder"));
    m_PicBorder = inside.get<Picture>(kInsideIds.at("m_PicBorder"));
    m_PicBg = inside.get<Picture>(kInsideIds.at("m_PicBg"));
    m_PicLevel = m_PanelContent ? m_PanelContent->find<Picture>("m_PicLevel") : nullptr;
    m_PicAtk = inside.get<Picture>(kInsideIds.at("m_PicAtk"));
    m_LblAtk = inside.get<RichLabel>(kInsideIds.at("m_LblAtk"));
    m_LblCost = inside.get<RichLabel>(kInsideIds.at("m_LblCost"));
    m_PicCd = inside.get<Picture>(kInsideIds.at("m_PicCd"));
    m_LblCd = inside.get<RichLabel>(kInsideIds.at("m_LblCd"));
    // Searched from the button, since these may lie outside the container.
    m_PicCdBg = own.get<Picture>(kOwnIds.at("m_PicCdBg"));
    m_PicCdBg1 = own.get<Picture>(kOwnIds.at("m_PicCdBg1"));
    m_PicSkillUpgrade = own.get<Picture>(kOwnIds.at("m_PicSkillUpgrade"));

    // Stays hidden until updateEvolve decides; the mesh likewise starts with its frame alone,
    // without an ornament.
    show(m_PicBg, false);
    if (m_MeshBorder)
        m_MeshBorder->setPieceMask(kFramePieces);
    // A button that sizes itself is left out: only one of fixed size has to shorten a long name.
    if (m_LblName && !hasWindowState(WINDOW_STATE_AUTO_SIZE))
        m_LblName->setTextStyle(TextStyle::Ellipsis, true);
    // updateCd swaps this picture between two pieces. Without automatic sizing the control keeps
    // the layout's size, and the piece is scaled to fit inside it.
    if (m_PicCd) {
        m_PicCd->setWindowState(WINDOW_STATE_AUTO_SIZE, false);
        m_PicCd->setScaleMode(Picture::SCALE_MODE::FitInside);
    }
}

void IButtonCard::setCardData(const CardData& card, CARD_SIZE size, uint32_t flags) {
    m_card = card;
    m_size = size;
    m_flags = flags;
    updateUi();
}

std::unique_ptr<IButtonCard> IButtonCard::clone() const {
    // A plain card button is only a base: the kinds that layouts name copy themselves.
    if (getRtti() == &IButtonCard::RTTI)
        return nullptr;
    // Copying needs the layout the button came from, so a button without one gives null and
    // callers have to expect that.
    return hasLayoutSource() ? cloneWindow(*this) : nullptr;
}

// The order matters for m_PicBg: updateRace gives it the race's border, then updateEvolve may
// replace that with the artifact's and settles whether it is seen. updateEvolve must therefore
// stay after updateRace.
void IButtonCard::updateUi() {
    updateName();
    updateAvatar();
    updateRace();
    updateStar();
    updateCost();
    updateCd();
    updateLevel();
    updateLock();
    updateCardHp();
    updateAtk();
    updateEvolve();
    updateReborn();
    updateRecover();
    updateAddition();
    show(m_PicSkillUpgrade, m_countsSkillExp ? m_card.isSkillUpgrade() : m_card.isSkillLevelup());
}

// Changes the button's own copy of the card, as the setters below do; the card passed to
// setCardData is not affected.
void IButtonCard::setHp(int hp) {
    m_card.m_iHp = hp;
    updateCardHp();
}

void IButtonCard::setAtk(int attack) {
    m_card.m_iAtk = attack;
    updateAtk();
}

void IButtonCard::setCD(int coolDown) {
    m_card.m_iCoolDown = coolDown;
    updateCd();
}

void IButtonCard::setLevel(int level) {
    m_card.m_iLvl = level;
    updateLevel();
}

void IButtonCard::setLock(bool locked) {
    m_card.m_bLocked = locked;
    updateLock();
}

// Does more than the name: it switches the whole button between the look of a card and that of an
// artifact. Both panels are set on each call, so a button can be reused for the other kind.
void IButtonCard::updateName() {
    const bool isCard = !m_card.isArtifact();
    showText(m_LblName, m_card.m_sDisplayName);
    for (IWindow* solid : std::initializer_list<IWindow*>{m_PanelContent, m_MeshBorder}) {
        if (solid)
            solid->setWindowState(WINDOW_STATE_DEPTH_TEST, isCard);
    }
    show(m_MeshBorder, isCard);
    show(m_PanelCard, isCard);
    show(m_PanelArtifact, !isCard);
    if (isCard && m_PanelCard)
        alignOnCardPanel();
    else if (!isCard && m_PanelArtifact)
        alignOnArtifactPanel();
}

void IButtonCard::alignOnCardPanel() {
    m_PanelCard->setWindowState(WINDOW_STATE_DEPTH_TEST, false);
    alignOnPlates(*m_PanelCard);
    // The label is raised only where there is a plate under it to stand on.
    if (m_PanelCard->find("m_PicCostBg"))
        setDepth(m_LblCost, kBadgeDepth);
    if (m_PanelCard->find("m_PicLevelBg"))
        setDepth(m_LblLevel, kPlateDepth);
}

// showBorder reports whether the control exists. A layout with m_ArtifactHeadBg needs only that
// border, so the other borders and the plates are skipped.
void IButtonCard::alignOnArtifactPanel() {
    const auto showBorder = [this](std::string_view id, GameDefine::ArtifactFrame frame) {
        auto* border = m_PanelArtifact->find<Picture>(id);
        showPiece(border, GameDefine::getArtifactRaceBorder(m_card.m_eArtifactRace, frame));
        return border != nullptr;
    };
    if (showBorder("m_ArtifactHeadBg", GameDefine::ArtifactFrame::Plain))
        return;
    showBorder("m_artifactbg", GameDefine::ArtifactFrame::Race);
    showBorder("m_ArtifactPieceHeadBg", GameDefine::ArtifactFrame::Piece);
    alignOnPlates(*m_PanelArtifact);
}

// Moves the shared labels onto the plates of the panel in use. Plates that the panel lacks leave
// their labels where they were.
void IButtonCard::alignOnPlates(const IWindow& panel) {
    constexpr float kLevelCaptionRise = 10;
    const IWindow* levelPlate = panel.find("m_PicLevelBg");
    centerOn(m_LblCost, panel.find("m_PicCostBg"));
    centerOn(m_LblLevel, levelPlate);
    centerOn(m_LblName, panel.find("m_PicNameBg"));

    if (levelPlate && m_PicLevel && m_PanelContent) {
        // On a card it stands out of the frame; an artifact's keeps its own depth.
        const bool isCard = !m_card.isArtifact();
        m_PicLevel->setWindowState(kPartOfTheCard, isCard);
        // Worked out in screen coordinates, so the plate and the caption need not share a parent.
        // For a plate at 100, 200 that is 60 wide and a caption 40 wide, the caption goes to x 110
        // and y 190.
        Vector3 position = CoordinateUtil::getScreenPosition(levelPlate);
        position.x += (levelPlate->getWidth() - m_PicLevel->getWidth()) / 2;
        position.y -= kLevelCaptionRise;
        position.z = isCard ? kBadgeDepth : CoordinateUtil::getScreenPosition(m_PicLevel).z;
        CoordinateUtil::setScreenPosition(m_PicLevel, position);
    }
    // Only the height follows the plate; each star keeps its x, and with it the spacing of the
    // row.
    if (const IWindow* starPlate = panel.find("m_PicStarBg")) {
        for (Picture* star : m_stars) {
            Vector3 position = CoordinateUtil::getScreenPosition(star);
            position.y = CoordinateUtil::getScreenPosition(starPlate).y;
            CoordinateUtil::setScreenPosition(star, position);
        }
    }
}

void IButtonCard::showAvatar(CARD_SIZE size) {
    // A type id of 0 means that there is no card, and is passed on as kNoId.
    if (m_PicCard)
        m_PicCard->setCardInfo(m_card.m_iTypeID != 0 ? m_card.m_iTypeID : PictureCard::kNoId, size);
}

void IButtonCard::updateLevel() {
    showNumber(m_LblLevel, m_card.m_iLvl);
}

void IButtonCard::updateCost() {
    showNumber(m_LblCost, m_card.getCost());
}

void IButtonCard::updateCd() {
    showNumber(m_LblCd, m_card.m_iCoolDown);
    showPiece(m_PicCd, m_card.isArtifact() ? "formal_icon_a523" : "formal_card_big08");
    // The angle is written for both kinds, so a button that showed an artifact before turns its
    // icon back for a card.
    if (m_PicCd)
        m_PicCd->setRotation(0, m_card.isArtifact() ? UiMath::PI : 0, 0);
}

void IButtonCard::updateAtk() {
    const int gems = m_card.getGemAtk();
    const int equipment = m_card.getEquipAtk();
    // m_iAtk already contains the bonuses, so they are taken off for the first figure. An attack
    // of 120 with 15 from gems and 5 from equipment is split into 100 and 20.
    if ((gems > 0 || equipment > 0) && !hasFlag(CardDisplay::PlainAttack) && hasRoomForBonus(m_size))
        showText(m_LblAtk, formatWithBonus(m_card.m_iAtk - gems - equipment, gems + equipment, "cs_BlueTxt"));
    else
        showNumber(m_LblAtk, m_card.m_iAtk);
    for (IWindow* control : std::initializer_list<IWindow*>{m_PicAtk, m_LblAtk, m_PicCdBg1})
        show(control, !m_card.isArtifact());
}

void IButtonCard::updateCardHp() {
    // Runs before the two calls below, so that these have the last word and an artifact shows no
    // health.
    updateHp();
    show(m_PicHp, !m_card.isArtifact());
    show(m_LblHp, !m_card.isArtifact());
}

std::string IButtonCard::formatHp(int shownHp) const {
    constexpr int kLongestFigure = 9999;
    // With the flag, 9999 is still written in full and 10000 is shortened; a shortened figure
    // never shows a bonus.
    if (hasFlag(CardDisplay::HpInThousands) && shownHp > kLongestFigure)
        return StringUtilEx::formatIntByKilo(shownHp);
    // Damage eats the bonus first.
    const int bonus = m_card.getGemHp() + m_card.getEquipHp() - (m_card.m_iMaxHp - m_card.m_iHp);
    // With a maximum of 1000 and a bonus of 120, health of 950 leaves 70 of the bonus and is split
    // into 880 and 70. At 850 the loss of 150 exceeds the bonus, so the plain figure is shown.
    if (bonus > 0 && !hasFlag(CardDisplay::PlainHp) && hasRoomForBonus(m_size))
        return formatWithBonus(m_card.m_iHp - bonus, bonus, "cs_yellowTxt");
    return std::to_string(shownHp);
}

void IButtonCard::updateRace() {
    const Vector4 color = GameDefine::getRaceColor(m_card.m_eRace);
    if (m_PicBorder)
        m_PicBorder->setColorScale(color);
    // Tints only the piece named 01_border, so the ornaments keep their own colours.
    if (m_MeshBorder)
        m_MeshBorder->setPieceColorScale("01_border", color);
    showPiece(m_PicRace, GameDefine::getRacePieceId(m_card.m_eRace));
    showPiece(m_PicBg, GameDefine::getRaceSmallBorderPieceId(m_card.m_eRace));
    centerOn(m_PicBg, m_PicCard);
}

void IButtonCard::updateEvolve() {
    const bool isEvolved = m_card.isEvolved();
    if (m_card.isArtifact())
        showPiece(m_PicBg, "artifact_border_04");
    show(m_PicBg, isEvolved || m_card.isArtifact());
    centerOn(m_PicBg, m_PicCard); // The artifact's border may be of another size than the race's.
    if (m_MeshBorder) {
        const auto race = static_cast<uint32_t>(m_card.m_eRace);
        // Races past Undead have no ornament. The unsigned cast makes a negative value large, so
        // it fails this test too and never reaches the shift.
        const bool hasOrnament = isEvolved && race <= static_cast<uint32_t>(GameDefine::RACE_TYPE::Undead);
        // For an evolved card whose race has the value 1, the shift gives 0b1000 and the mask
        // becomes 0b1011: the frame and one ornament.
        m_MeshBorder->setPieceMask(kFramePieces | (hasOrnament ? kFirstOrnament << race : 0));
    }
    if (m_LblName)
        m_LblName->setTextColorStyle(isEvolved ? "cs_BlueTxt" : "cs_White");
}

// Hiding also clears the stars, by asking for none. Showing again does not bring back attack and
// health on an artifact.
void IButtonCard::showFigures(bool visible) {
    showStars(visible ? m_card.m_iStar : 0);
    for (IWindow* control : std::initializer_list<IWindow*>{m_PicCd, m_LblCd, m_PicCdBg})
        show(control, visible);
    for (IWindow* control : std::initializer_list<IWindow*>{m_LblAtk, m_LblHp, m_PicCdBg1, m_PicHp, m_PicAtk})
        show(control, visible && !m_card.isArtifact());
    // Without the figures the portrait moves forward to the depth of the plates, and returns to 0
    // with them.
    setDepth(m_PicCard, visible ? 0 : kPlateDepth);
}

// Hands the base class a copy of the values it needs, so a later change to m_card shows only in a
// new call.
PortraitButton::Subject IButtonCard::getSubject() const {
    Subject subject{
        .kind = InstanceKind::Card,
        .source = m_card.m_eSrc,
        .insId = m_card.m_llInsId,
        .stars = m_card.m_iStar,
        .isLocked = m_card.m_bLocked,
        .hp = m_card.m_iHp,
        .maxHp = m_card.m_iMaxHp,
        .deathTime = m_card.m_llDeadTime,
        .reliveTime = m_card.m_iReliveTime,
        .towerAddition = m_card.m_iTowerAddition,
        .plateStaysWhileRising = true,
    };
    readDisplayFlags<CardDisplay::Bit>(subject, m_flags);
    return subject;
}

// Only the data changes here; the caller has to redraw. The time of death is cleared with it, so
// that the card no longer counts as dead.
void IButtonCard::restoreHp(int hp) {
    m_card.m_iHp = hp;
    m_card.m_llDeadTime = 0;
}

void IButtonCard::onBtnInfoClicked() {
    MsgBoxCardView::open(m_card);
}

} // namespace qf
