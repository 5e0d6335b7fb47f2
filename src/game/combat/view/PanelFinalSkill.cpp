/*
 * Builds the cut-in banner for a skill as one action in which sound, moving windows and sprites
 * start together. The windows are bound and cached once, and each use restores them before loading
 * their animations again. The banner is not hidden when the action ends; that takes a call to
 * reset.
 */
#include "game/combat/view/PanelFinalSkill.h"

#include "game/cards/view/PictureCard.h"
#include "game/combat/model/CombatPlayer.h"
#include "game/combat/view/CombatEffects.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelFinalSkill::postAttachedFromXml() {
    m_PicHero = bind<PictureCard>("m_ScrollContainer/m_PicHero");
    m_PicHero->setShaderMode(PictureAdvanced::SHADER_MODE::ClipRect);
    m_LblSkillName = bind<RichLabel>("m_LblSkillName");
    m_movers = {bind("m_PicHeroBg"), m_PicHero, bind("m_PicTexBg"), m_LblSkillName};
    for (IWindow* mover : m_movers)
        m_props.addWindow(mover);
    for (const char* id :
         {"m_SpriteSpeedLineDown", "m_SpriteSmoke", "m_SpriteSmokeDown", "m_SpriteSpeedLineUp", "m_SpriteTex"})
        m_sprites.push_back(bind<Sprite>(id));
    return true;
}

void PanelFinalSkill::reset() {
    m_props.restoreProps();
    setVisible(false);
}

ActionPtr PanelFinalSkill::createFinalSkillAct(const CombatPlayer& player, int32_t skillId) {
    // Restoring comes first because reset also hides the panel, which must be visible for the
    // cut-in.
    reset();
    setVisible(true);
    m_PicHero->setHeroInfo(player.type, GameDefine::CARD_SIZE::Blend);
    // A skillId of 0 or below falls back to player.s1.
    const std::string name = SkillConfig::getInstance()->getSkillName(skillId > kOwnSkill ? skillId : player.s1);
    m_LblSkillName->setText(StringUtilEx::getSkillBaseName(name));
    // Fitted after the text is set, since the size depends on it.
    m_LblSkillName->setSize(m_LblSkillName->getTextSize());

    auto cutIn = act::combine(act::sound("sound/effect/ingame_final_skill_cut_in.mp3"));
    for (IWindow* mover : m_movers)
        cutIn->addAction(act::load(mover));
    for (Sprite* sprite : m_sprites)
        cutIn->addAction(fx::playOnce(sprite));
    return cutIn;
}

} // namespace qf
