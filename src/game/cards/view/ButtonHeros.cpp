#include "game/cards/view/ButtonHeros.h"

#include "base/Translate.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/PictureCard.h"

namespace qf {

bool ButtonHeroHead::postAttachedFromXml() {
    bindPortraitControls(*this);
    return true;
}

void ButtonHeroHead::visibleData(bool visible) {
    showStars(visible ? getHeroData().m_nStar : 0);
    show(m_LblHp, visible);
}

bool ButtonHeroHeadPiece::postAttachedFromXml() {
    bindPortraitControls(*this);
    gatherStarsIn(find("m_Panel"));
    return true;
}

void ButtonHeroHeadPiece::setPieceNum(int count) {
    m_pieceCount = count;
    updateUi();
}

void ButtonHeroHeadPiece::updateName() {
    if (m_pieceCount > 0)
        showText(m_LblName, formatMarkup("#0 X#1", getHeroData().m_sName, m_pieceCount));
    else
        ButtonHeroHead::updateName();
}

bool ButtonHeroHeadEx::postAttachedFromXml() {
    bindPortraitControls(*this);
    m_LblName = bind<RichLabel>("m_Picture1/m_LblHeadName");
    m_PicCard = bind<PictureCard>("m_PicCard");
    m_PicCard->setShaderMode(PictureAdvanced::SHADER_MODE::Plain);
    return true;
}

void ButtonHeroHeadEx::updateUi() {
    updateAvatar();
    updateStar();
    updateName();
    updateState();
    updateAddition();
}

void ButtonHeroHeadEx::updateState() {
    const HandlerCardsInfo& library = *HandlerCardsInfo::getInstance();
    const int typeId = getHeroData().m_nTypeId;
    if (hasFlag(HeroDisplay::LibraryState) &&
        showLibraryState(library.findHeroByTypeId(typeId), library.findKnowedHeroByTypeId(typeId)))
        setUnknownHead();
}

void ButtonHeroHeadEx::setUnknownHead() {
    m_PicCard->reset();
    showPiece(m_PicCard, GameDefine::getRacePieceId(getHeroData().m_nRace));
    showText(m_LblName, tr("CARDS_INFO_UNKNOWN"));
}

void ButtonHeroHeadGemEquipedInfo::updateUi() {
    updateName();
    updateAvatar();
    updateRace();
    updateStar();
    const HeroData& hero = getHeroData();
    setGrayed(hero.m_nInstId == 0 && !HandlerCardsInfo::getInstance()->hooks.ownsHeroType(hero.m_nTypeId));
}

} // namespace qf
