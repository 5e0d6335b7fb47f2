/*
 * Draws a hero from a private copy onto the controls of its layout. Controls are bound first;
 * setHeroData then stores the hero, size and flags and redraws the whole button. The inherited
 * portrait code gets the hero's side of things through getSubject and formatHp, and writes a
 * revival back through restoreHp.
 */
#include "game/cards/view/IButtonHero.h"

#include "base/StringBuilder.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/cards/view/PictureCard.h"
#include "gui/animation/Mesh.h"
#include "gui/animation/Sprite.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

constexpr int kLoopForever = -1;

} // namespace

bool IButtonHero::postAttachedFromXml() {
    m_PanelContent = bind("m_PanelContent");
    bindPortraitControls(*m_PanelContent);
    m_MeshBg = m_PanelContent->bind<Mesh>("m_MeshBg");
    m_PicAwake = find<Picture>("m_PicAwake");
    m_LblAwake = find<RichLabel>("m_PicAwake/m_LblAwake");
    // A layout may lack this sprite. Where it exists it is started once, looping and hidden, and
    // updateLevel afterwards only switches its visibility.
    if ((m_SpriteAwake = find<Sprite>("m_SpriteAwake"))) {
        m_SpriteAwake->start(kLoopForever);
        m_SpriteAwake->setVisible(false);
    }
    return true;
}

void IButtonHero::setHeroData(const HeroData& hero, CARD_SIZE size, uint32_t flags) {
    m_hero = hero;
    m_size = size;
    m_flags = flags;
    updateUi();
}

std::unique_ptr<IButtonHero> IButtonHero::clone() const {
    return hasLayoutSource() ? cloneWindow(*this) : nullptr;
}

void IButtonHero::updateUi() {
    updateAvatar();
    updateRace();
    updateStar();
    updateLevel();
    updateHp();
    updateName();
    updateLock();
    updateReborn();
    updateRecover();
    updateAddition();
}

// Health reaches the portrait code through getSubject together with the death time, so the whole
// button is redrawn; a lock needs only its own update.
void IButtonHero::setHp(int hp) {
    m_hero.m_nHp = hp;
    updateUi();
}

void IButtonHero::setLock(bool locked) {
    m_hero.m_bLocked = locked;
    updateLock();
}

void IButtonHero::showAvatar(CARD_SIZE size) {
    // A type id of 0 is passed on as the picture's own value for no id.
    if (m_PicCard)
        m_PicCard->setHeroInfo(m_hero.m_nTypeId != 0 ? m_hero.m_nTypeId : PictureCard::kNoId, size);
}

void IButtonHero::updateName() {
    showText(m_LblName, escapeMarkup(m_hero.m_sName));
}

void IButtonHero::updateRace() {
    if (m_MeshBg)
        m_MeshBg->setPieceColorScale("kuang", GameDefine::getRaceColor(m_hero.m_nRace));
    showPiece(m_PicRace, GameDefine::getRacePieceId(m_hero.m_nRace));
}

void IButtonHero::updateLevel() {
    const bool canAwake = m_hero.canAwake();
    showNumber(m_LblLevel, m_hero.m_nLevel);
    show(m_PicAwake, m_hero.m_bHasAwaken);
    showPiece(m_PicAwake, canAwake ? "formal_icon_a595" : "formal_icon_a594");
    show(m_LblAwake, canAwake);
    showNumber(m_LblAwake, m_hero.getAwakeLevel());
    show(m_SpriteAwake, canAwake && m_hero.getAwakeLevel() > 0 && hasFlag(HeroDisplay::AwakeningEffect));
}

// With 120 from gems, 500 is split into 380 and a bonus of 120, while 100 stays a plain 100. The
// split also needs PlainHp unset and a size with room for it.
std::string IButtonHero::formatHp(int shownHp) const {
    // A hero who has less left than the gems give shows what there is, rather than a negative figure.
    const int ofGems = m_hero.getGemHp();
    if (ofGems > 0 && shownHp >= ofGems && !hasFlag(HeroDisplay::PlainHp) && hasRoomForBonus(m_size))
        return formatWithBonus(shownHp - ofGems, ofGems, "cs_yellowTxt");
    return std::to_string(shownHp);
}

PortraitButton::Subject IButtonHero::getSubject() const {
    Subject subject{
        .kind = InstanceKind::Hero,
        .source = m_hero.m_nSrc,
        .insId = m_hero.m_nInstId,
        .stars = m_hero.m_nStar,
        .isLocked = m_hero.m_bLocked,
        .hp = m_hero.m_nHp,
        .maxHp = m_hero.m_nMaxHp,
        .deathTime = m_hero.m_lDeathTime,
        .reliveTime = m_hero.m_nReliveTime,
        .towerAddition = m_hero.m_nTowerAddition,
    };
    readDisplayFlags<HeroDisplay::Bit>(subject, m_flags);
    return subject;
}

// Changes the copy only and draws nothing. The death time goes with the old health, because
// getSubject reports both and they must agree.
void IButtonHero::restoreHp(int hp) {
    m_hero.m_nHp = hp;
    m_hero.m_lDeathTime = 0;
}

void IButtonHero::onBtnInfoClicked() {
    MsgBoxHeroView::open(m_hero);
}

} // namespace qf
