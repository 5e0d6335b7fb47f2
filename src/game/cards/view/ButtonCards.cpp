/*
 * Fills the controls of the different card buttons from the card that each one shows. Each class
 * first binds its controls once its layout is attached, either its own or those of a head nested
 * inside it, and later updates write into them. The shared drawing lies in IButtonCard; the
 * classes here override single steps, such as name, face or level. Order matters where a later
 * step overwrites what an earlier one has drawn.
 */
#include "game/cards/view/ButtonCards.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/PictureCard.h"
#include "gui/core/Panel.h"

namespace qf {

// The base makes the copy and may return none; the skill experience check is carried over by hand.
std::unique_ptr<IButtonCard> ButtonCard::clone() const {
    std::unique_ptr<IButtonCard> copy = IButtonCard::clone();
    if (copy)
        copy->setSkillExpCheck(getSkillExpCheck());
    return copy;
}

bool ButtonCardHead::postAttachedFromXml() {
    bindControls(*this);
    return true;
}

void ButtonCardHead::setCardData(const CardData& card, CARD_SIZE /*size*/, uint32_t flags) {
    IButtonCard::setCardData(card, CARD_SIZE::Small, flags);
}

void ButtonCardHead::setHeroData(int heroTypeId, CARD_SIZE size, int stars) {
    // Only the face needs the picture; the stars are shown even without it.
    if (m_PicCard)
        m_PicCard->setHeroInfo(heroTypeId, size);
    showStars(stars);
}

void ButtonCardHeadMaterial::updateLevel() {
    showText(m_LblLevel, tr("LEVEL_#0", getCardData().m_iLvl));
}

bool ButtonCardHeadPiece::postAttachedFromXml() {
    bindControls(*this);
    // Its stars are those of the panel that lines them up.
    IWindow* starPanel = find<Panel>("m_Panel");
    bindStars(starPanel);
    gatherStarsIn(starPanel);
    return true;
}

void ButtonCardHeadPiece::setPieceNum(int count) {
    // Stored before the update, because updateName reads it while the button is redrawn.
    m_pieceCount = count;
    updateUi();
}

void ButtonCardHeadPiece::updateName() {
    // The base writes the plain name first, which stays when the count is 0. With a count of 5, a
    // card named Orc then reads "Orc X5".
    IButtonCard::updateName();
    if (m_pieceCount > 0)
        showText(m_LblName, formatText("#0 X#1", getCardData().m_sDisplayName, m_pieceCount));
}

void ButtonCardHeadPiece::updateAvatar() {
    showAvatar(CARD_SIZE::Small);
}

bool ButtonCardHeadInfo::postAttachedFromXml() {
    m_BtnCardHead = find<ButtonCardHead>("m_BtnCardHead");
    if (!m_BtnCardHead) { // Logged. Without the head the frame drives nothing.
        bind<ButtonCardHead>("m_BtnCardHead");
        return true;
    }
    // The controls are looked up inside the head but bound to this frame, so its inherited updates
    // draw straight into the head.
    bindControls(*m_BtnCardHead);
    m_Picture2 = find<Picture>("m_Picture2");
    show(m_Picture2, true);
    return true;
}

void ButtonCardHeadInfo::setCardData(const CardData& card, CARD_SIZE /*size*/, uint32_t flags) {
    IButtonCard::setCardData(card, CARD_SIZE::Small, flags);
}

// Hiding the head brings up the picture behind it. Showing the head again leaves that picture as
// it is.
void ButtonCardHeadInfo::visibleData(bool visible) {
    show(m_BtnCardHead, visible);
    if (!visible)
        show(m_Picture2, true);
}

bool ButtonCardHeadRobInfo::postAttachedFromXml() {
    m_BtnCardHead = find<ButtonCardHead>("m_BtnCardHead");
    // Without a nested head, the controls are looked for in this button itself. The cast gives
    // both branches the same type.
    bindControls(m_BtnCardHead ? *static_cast<IWindow*>(m_BtnCardHead) : *this);
    return true;
}

void ButtonCardHeadRobInfo::updateAvatar() {
    showAvatar(CARD_SIZE::Small);
    show(m_PicCard, true);
}

void ButtonCardHeadRobInfo::updateLevel(int level) {
    showNumber(m_LblLevel, level);
    show(m_LblLevel, true);
}

void ButtonCardHeadRobInfo::updateCd(int coolDown) {
    // The base update runs first, so that the given figure replaces whatever it wrote.
    IButtonCard::updateCd();
    showNumber(m_LblCd, coolDown);
}

bool ButtonCardHeadEx::postAttachedFromXml() {
    bindLibraryControls();
    m_PicRace = bind<Picture>("m_PicRace"); // Here it is the face of an unknown card.
    m_LblName = bind<RichLabel>("m_Picture1/m_LblHeadName");
    m_PicCard = bind<PictureCard>("m_PicCard");
    m_PicCard->setShaderMode(PictureAdvanced::SHADER_MODE::Plain);
    return true;
}

void ButtonCardHeadEx::setCardData(const CardData& card, CARD_SIZE /*size*/, uint32_t flags) {
    IButtonCard::setCardData(card, CARD_SIZE::Small, flags);
}

// The state must come after the name and the avatar: for an unknown card it replaces both, and
// running it earlier would let them show the real card again.
void ButtonCardHeadEx::updateUi() {
    updateName();
    updateAvatar();
    updateStar();
    updateState();
    updateAddition();
}

// Also undoes setUnknownHead, so a button that is used again for a known card gets its face back.
void ButtonCardHeadEx::updateAvatar() {
    showAvatar(CARD_SIZE::Small);
    show(m_PicCard, true);
    show(m_PicRace, false);
}

void ButtonCardHeadEx::updateState() {
    const CardData& card = getCardData();
    const HandlerCardsInfo& library = *HandlerCardsInfo::getInstance();
    // The library is asked only when the card was set with the LibraryState flag; without it the
    // card keeps its real face. The deck usage goes along so that an artifact is looked up among
    // the artifacts held.
    if (hasFlag(CardDisplay::LibraryState) &&
        showLibraryState(library.findCardByTypeId(card.m_iTypeID, card.m_eDeckUsage),
                         library.findKnowedCardByTypeId(card.m_iTypeID, card.m_eDeckUsage)))
        setUnknownHead();
}

void ButtonCardHeadEx::setUnknownHead() {
    // The place in this array is the artifact race, so 0 gives "gods" and 2 gives
    // "gods_technology"; from 3 on, the picture keeps the face it has.
    static constexpr std::array kArtifactFaces{"gods", "gods_power", "gods_technology"};
    const CardData& card = getCardData();
    constexpr auto kLastRace = static_cast<uint32_t>(GameDefine::RACE_TYPE::Undead);
    if (!card.isArtifact()) {
        // As an unsigned number a negative race becomes very large, so this one test covers both
        // ends of the range.
        if (static_cast<uint32_t>(card.m_eRace) <= kLastRace) // Another keeps the face that it has.
            showPiece(m_PicRace, GameDefine::getRacePieceId(card.m_eRace));
    } else if (const auto race = static_cast<size_t>(card.m_eArtifactRace); race < kArtifactFaces.size())
        showPiece(m_PicRace, kArtifactFaces[race]);
    show(m_PicCard, false);
    show(m_PicRace, true);
    showText(m_LblName, tr("CARDS_INFO_UNKNOWN"));
}

// Draws only the name, the face and the stars, without the library state or the additions of the
// base class.
void ButtonCardHeadGemEquipedInfo::updateUi() {
    updateName();
    updateAvatar();
    updateStar();
    // Gray needs both an instance id of 0 and a type the player does not own now, so an actual
    // card is never gray. It is set on each update, which also clears the gray of the card shown
    // before.
    setGrayed(getCardData().m_llInsId == 0 &&
              !HandlerCardsInfo::getInstance()->hooks.ownsCardType(getCardData().m_iTypeID));
}

} // namespace qf
