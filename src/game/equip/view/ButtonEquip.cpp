/*
 * Shows one piece of equipment, or an empty slot, on a button. Both setupUi overloads end in
 * show(), which draws from the look that RewardFaces supplies for the definition, while m_equip
 * keeps the item that getEquip() hands out. The effects follow the quality of that look, so each
 * call to show() also stops the ones that no longer fit.
 */
#include "game/equip/view/ButtonEquip.h"

#include "game/equip/model/EquipConfig.h"
#include "gui/actions/ActionMgr.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

constexpr int kFirstAnimatedQuality = 3;
constexpr int kBestQuality = 5;

template <class Animation>
void play(Animation* animation, bool on) {
    // Null is normal here: an optional sprite may be missing from the layout, and playEffect
    // passes the result of a failed cast.
    if (!animation)
        return;
    animation->setVisible(on);
    if (on)
        animation->start();
    else
        animation->stop();
}

void playEffect(IWindow* panel, bool on) {
    if (!panel)
        return;
    panel->setVisible(on);
    for (IWindow* child : panel->getChildren()) {
        child->setTouchable(false);
        ActionMgr::getInstance()->removeActionByWindow(child);
        if (on)
            ActionMgr::getInstance()->runWindowAction(child);
        // The casts pick the overload by the child's real kind; a child that is neither sprite nor
        // particle only has its window action run.
        play(dynamic_cast<Sprite*>(child), on);
        play(dynamic_cast<Particle*>(child), on);
    }
}

} // namespace

bool ButtonEquip::postAttachedFromXml() {
    m_PicIcon = bind<Picture>("m_PicIcon");
    m_PicIcon->setGrayed(false);
    m_PicQuality = find<Picture>("m_PicQuality");
    m_Picture = find<Picture>("m_Picture");
    m_PicAdvance = find<Picture>("m_PicAdvance");
    m_effects = {find("m_PanelEffect01"), find("m_PanelEffect02"), find("m_PanelEffect03")};
    m_SpriteEffect03 = find<Sprite>("m_SpriteEffect03");
    for (Picture* overlay : {m_PicQuality, m_PicAdvance}) {
        if (overlay)
            overlay->setTouchable(false);
    }
    // Must follow the bindings, since show() uses m_PicIcon without a null check.
    reset();
    return true;
}

void ButtonEquip::setupUi(int definitionId) {
    const EquipConfig& config = *EquipConfig::getInstance();
    Equip item;
    item.def = config.getDef(definitionId);
    item.type = item.def ? config.getType(item.def->typeId) : nullptr;
    setupUi(item);
}

void ButtonEquip::setupUi(const Equip& item) {
    m_equip = item;
    show(item.def ? RewardFaces::getInstance()->findSupplied(ERewardItemType::Equipment, item.def->id) : std::nullopt);
}

void ButtonEquip::show(const std::optional<RewardFace>& equipment) {
    // Without a look the icon and badge pieces stay at their defaults, and only the black
    // background is named.
    const RewardFace face = equipment.value_or(RewardFace{.qualityFrame = "material_bg_black"});
    m_PicIcon->setPieceInfo(face.icon);
    // The slot stands empty only while no kind of equipment is held, whether or not its look is known.
    if (m_Picture)
        m_Picture->setVisible(!m_equip.type);
    if (m_PicQuality)
        m_PicQuality->setPieceInfo(face.qualityFrame);
    if (m_PicAdvance)
        m_PicAdvance->setPieceInfo(face.badge);

    // The three panels stand for qualities 3, 4 and 5 in order. The counter advances even where a
    // panel is missing, so quality 4 still lights the second one.
    for (int quality = kFirstAnimatedQuality; IWindow * effect : m_effects)
        playEffect(effect, face.quality == quality++);
    play(m_SpriteEffect03, face.quality == kBestQuality);
}

} // namespace qf
