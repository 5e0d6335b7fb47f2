/*
 * Shows one card or hero picture and animates it from its place in the layout to a sideways,
 * enlarged view. The laid-out state is recorded at binding, setupUi picks the picture, and each
 * showing restores that state before it starts the animation. Closing resets the picture.
 */
#include "game/cards/view/MsgBoxCardHd.h"

#include "base/math/UiMath.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/view/PictureCard.h"
#include "game/hero/model/HeroConfig.h"
#include "gui/actions/Actions.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {

using GameDefine::CARD_SIZE;

bool MsgBoxCardHd::postAttachedFromXml() {
    m_PicCard = bind<PictureCard>("m_PicCard");
    m_PicCard->setShaderMode(PictureAdvanced::SHADER_MODE::Rgb);
    m_PicCard->setTouchable(false);
    m_laidOut.addWindow(m_PicCard);
    return true;
}

void MsgBoxCardHd::setupUi(int typeId, CardResMgr::CARD_TYPE kind) {
    if (kind == CardResMgr::CARD_TYPE::Card || kind == CardResMgr::CARD_TYPE::CardHd) {
        m_PicCard->setDefaultPieceInfo(CardConfig::getPieceId(typeId, CARD_SIZE::Full));
        m_PicCard->setCardInfo(typeId, CARD_SIZE::Full, true);
    } else {
        m_PicCard->setDefaultPieceInfo(HeroConfig::getPieceId(typeId, CARD_SIZE::Full));
        m_PicCard->setHeroInfo(typeId, CARD_SIZE::Full, true);
    }
}

// The animation starts from the picture's current scale, position and rotation, so the last run is
// removed and the layout restored first; otherwise a second showing would begin already turned and
// enlarged.
void MsgBoxCardHd::onShow() {
    constexpr float kSeconds = 0.2f;
    constexpr Vector3 kQuarterTurn{0, 0, -UiMath::PI / 2};
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_laidOut.restoreProps();

    const Vector3& device = CoordinateUtil::getDeviceSizeInDesignSpace();
    const Vector3& size = m_PicCard->getSize();
    // The quarter turn swaps the sides, so the picture's height is measured against the screen's
    // width. A 400 by 600 picture on a 640 by 960 screen gets min(640/600, 960/400), about 1.07,
    // and covers 640 by 427.
    const float scale = std::min(device.x / size.y, device.y / size.x);
    act::run(
        act::combine(
            std::make_unique<ActionScaleTo>(m_PicCard, m_PicCard->getScale(), Vector3{scale, scale, scale}, kSeconds),
            act::moveTo(m_PicCard, m_PicCard->getPosition(), (getSize() - size) / 2, kSeconds),
            std::make_unique<ActionRotateTo>(m_PicCard, m_PicCard->getRotation(), kQuarterTurn, kSeconds)),
        m_actionId);
}

void MsgBoxCardHd::onClose() {
    m_PicCard->reset();
}

} // namespace qf
