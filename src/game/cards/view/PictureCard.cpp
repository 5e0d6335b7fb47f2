/*
 * Shows the portrait of a card or hero, fetching it only when it is first drawn. setPortrait just
 * records what is wanted; render then calls updateCardPiece, which checks the piece out or starts
 * a download that ends in onPieceLoaded. A piece checked out and a callback registered both have
 * to be given back, and release does this from two flags before the portrait changes or the object
 * dies. Until the texture is there, the layout's own piece is drawn instead.
 */
#include "game/cards/view/PictureCard.h"

#include "game/common/view/PictureLoading.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "gui/controls/Button.h"
#include "gui/core/UiSystem.h"
#include "gui/style/StyleMgr.h"

#include <utility>

namespace qf {

using enum CardResMgr::CARD_TYPE;

PictureCard::~PictureCard() {
    release();
}

bool PictureCard::postAttachedFromXml() {
    m_PicLoading = find<PictureLoading>("m_PicLoading");
    m_defaultPiece = getPieceInfo()->getId();
    return true;
}

bool PictureCard::setCardInfo(int typeId, GameDefine::CARD_SIZE size, bool isHd) {
    return setPortrait({typeId, isHd ? CardHd : Card, size}, Card);
}

bool PictureCard::setHeroInfo(int id, GameDefine::CARD_SIZE size, bool isHd) {
    if (!setPortrait({portraitTypeOf(id), isHd ? HeroHd : Hero, size}, Hero))
        return false;
    // The guides' pieces are set after setPortrait, whose reset would empty them again.
    if (id == kGuideBoy)
        setPieceInfo("guide_boy");
    else if (id == kGuideGirl || id == 0)
        setPieceInfo("guide_girl");
    return true;
}

// The number may be a hero's type or its definition. A type is tried first, and a number that is
// neither is passed on unchanged.
int PictureCard::portraitTypeOf(int heroId) {
    const HeroConfig& heroes = *HeroConfig::getInstance();
    if (heroes.getHeroType(heroId))
        return heroId;
    const HeroConfig::HERO_DEF_tag* def = heroes.getHeroDef(heroId);
    return def ? def->typeId : heroId;
}

bool PictureCard::setPortrait(const Portrait& portrait, CardResMgr::CARD_TYPE plainKind) {
    // The plain portrait that shows stays, at its size; a high-definition one is fetched afresh, as it is given back
    // at once on every change.
    if (m_portrait.id == portrait.id && m_portrait.type == plainKind)
        return false;
    reset();
    m_portrait = portrait;
    // The portrait is found as it is drawn.
    markForRedraw();
    return true;
}

// release needs the old id and type, so it runs before m_portrait is cleared. The state is set
// last, since updatePieceInfo can set it to Resolved, and then the new portrait would not be
// looked up.
void PictureCard::reset() {
    release();
    m_portrait = {};
    showLoading(false);
    setPieceInfo("");
    m_loadState = LoadState::Unresolved;
}

// Each flag is cleared as it is read, so a second call gives nothing back twice.
void PictureCard::release() {
    CardResMgr& pictures = *CardResMgr::getInstance();
    if (std::exchange(m_isAwaited, false))
        pictures.unregisterLoadingEvent(m_portrait.id, m_portrait.type, {this, &PictureCard::onPieceLoaded});
    if (std::exchange(m_isCheckedOut, false))
        pictures.checkInCardPiece(m_portrait.id, m_portrait.type);
}

void PictureCard::showLoading(bool isLoading) {
    if (m_PicLoading && isLoading)
        m_PicLoading->start(0);
    else if (m_PicLoading)
        m_PicLoading->stop();
}

bool PictureCard::isEmptyHero() const {
    return (m_portrait.type == Hero || m_portrait.type == HeroHd) && m_portrait.id == HeroData::kEmptyPortraitType;
}

bool PictureCard::checkOut() {
    const auto* picture = CardResMgr::getInstance()->checkOutCardPiece(m_portrait.id, m_portrait.type);
    if (picture)
        setPieceInfo(picture->getPiece(m_portrait.size));
    return m_isCheckedOut = picture != nullptr;
}

// Called on every drawing, but it acts only while the state is Unresolved, so a portrait that
// failed is not asked for again each time.
void PictureCard::updateCardPiece() {
    if (m_loadState != LoadState::Unresolved)
        return;
    m_loadState = LoadState::Resolved;
    if (m_portrait.id == kNoId || isEmptyHero() || checkOut())
        return;

    // State and flag are set before the call, so a callback made within it would be handled like a
    // later one. If the load is refused, they are taken back.
    m_loadState = LoadState::Downloading;
    m_isAwaited = true;
    showLoading(true);
    if (!CardResMgr::getInstance()->loadCardPiece(m_portrait.id, m_portrait.type,
                                                  {this, &PictureCard::onPieceLoaded})) {
        m_loadState = LoadState::Resolved;
        m_isAwaited = false;
        showLoading(false);
    }
}

void PictureCard::onPieceLoaded(const CardResMgrEvent& event) {
    m_isAwaited = false;
    showLoading(false);
    if (m_loadState != LoadState::Downloading)
        return;
    // checkOut is tried even after a cancelled load. Only when it fails and the load was cancelled
    // does the state return to Unresolved, and the next drawing asks again; any other failure is
    // final for this portrait.
    m_loadState = !checkOut() && event.cancelled ? LoadState::Unresolved : LoadState::Resolved;
}

// A piece that is accepted settles the state, so a piece set directly, such as a guide's, is not
// replaced by a lookup at the next drawing.
bool PictureCard::updatePieceInfo(PieceInfo* piece) {
    if (!PictureAdvanced::updatePieceInfo(piece))
        return false;
    m_loadState = LoadState::Resolved;
    return true;
}

void PictureCard::render(const RenderData& data) {
    IWindow::render(data);
    updateCardPiece();
    const DrawResult result = renderPiece(getPieceInfo(), data);
    if (result == DrawResult::NoTexture || result == DrawResult::TextureLoading) {
        renderPiece(StyleMgr::getInstance()->findPieceInfo(m_defaultPiece), data);
        // The stand-in is what the drawing keeps now: once the texture is there, the portrait is drawn afresh.
        invalidateDrawing();
    }
    // With no texture at all the loading sign is left as it is, as a download may still be
    // running.
    if (m_PicLoading && result != DrawResult::NoTexture)
        m_PicLoading->setVisible(result == DrawResult::TextureLoading);
}

void PictureCard::onTouchEnd(const Vector3& /*point*/) {
    // A touch that began on another window and ends here is no click.
    if (UiSystem::getInstance()->getTouchBeginWindow() == this)
        dispatchEvent(ButtonEvent::BUTTON_CLICKED);
}

} // namespace qf
