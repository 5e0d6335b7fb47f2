/*
 * Puts one hero's portrait behind ICombatHeroView, through which rage, buffs and talents reach it.
 * The layout must be attached first and reset called next, because reset uses the bound windows
 * and sets the id that buff calls are checked against. Functions that return an ActionPtr leave
 * running it to the caller; the others act on the panel directly.
 */
#pragma once

#include "game/combat/model/CombatPlayer.h"
#include "game/combat/model/ICombatView.h"
#include "game/combat/view/BuffIcons.h"
#include "game/combat/view/InnateSkillSlot.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/Panel.h"

namespace qf {

class ButtonHero;
class Mesh;

/// One side's hero in a battle: portrait, rage, talents and buffs.
class PanelCombatHero : public Panel, public ICombatHeroView {
public:
    QF_RTTI(PanelCombatHero, Panel);

    // The value at which the gauge looks full; higher rage is accepted and looks the same.
    static constexpr int32_t kFullRage = 100;

    bool postAttachedFromXml() override;
    void reset(const CombatPlayer& player, CombatSide side);
    ButtonHero* getButton() const { return m_BtnHero; }

    void setRage(int32_t rage, bool animate) override;
    /// Takes ChoiceMark bits.
    void setBattleHeroFlag(int32_t marks);
    bool addBuff(int32_t cardId, const Buff& buff) override;
    // False for any card but this hero, without looking at the buffs.
    bool removeBuff(int32_t cardId, int32_t buffId) override {
        return cardId == m_heroId && m_buffs.removeBuff(buffId);
    }

    void playInnateSkillRemain(int32_t innateId) override;
    void disableInnateSkill(int32_t innateId) override;
    void restoreInnateSkillIcon(int32_t innateId) override;

    // Null when none of the slots holds the talent.
    ActionPtr createInnateSkillActiveAct(int32_t innateId, ActionId id) override;
    ActionPtr createFinalSkillAct();
    ActionPtr createEquipSkillAct(uint8_t equipKind);
    ActionPtr createAwakeSkillAct();
    ActionPtr createHeroDeadAct(const std::string& words, ActionId id) override;

private:
    InnateSkillSlot* findInnateInfo(int32_t innateId);
    void playRageSprite(bool on);
    void playSpriteFire(bool on);
    void playEquipment();
    void playAwakening();
    ActionPtr createFlareUpAct();

    ButtonHero* m_BtnHero = nullptr;
    Sprite* m_SpriteFrame = nullptr;
    Sprite* m_SpriteFrame1 = nullptr;
    RichLabel* m_LblName = nullptr;
    std::array<InnateSkillSlot, CombatPlayer::kNumInnateSkills> m_innates;

    Mesh* m_MeshBg = nullptr;
    Mesh* m_MeshFg = nullptr;
    Sprite* m_SpriteRage = nullptr;
    Sprite* m_SpriteFire = nullptr;
    std::array<Picture*, 4> m_flames{};
    Sprite* m_SpriteEquip = nullptr;
    std::array<Picture*, 2> m_equipPictures{};

    /// A hero's fall blasts, then shatters.
    enum Explosion { Blast, Shatter, ExplosionCount };
    // Blast is 0 and Shatter 1, matching the order in which the sprites are bound.
    std::array<Sprite*, ExplosionCount> m_explosions{};
    Picture* m_PicCracker = nullptr;
    Picture* m_PicPopup = nullptr;
    RichLabel* m_LblContent = nullptr;

    // Kept apart so that flames or equipment can be restarted without disturbing the portrait and
    // the popup.
    WindowPropCache m_flameProps;
    WindowPropCache m_equipProps;
    WindowPropCache m_props;

    int32_t m_heroId = kNoCard;
    int32_t m_rage = 0;
    BuffIcons m_buffs;
    // Each panel draws its own ids, so stopping one hero's fire or gauge leaves the other's
    // running.
    const ActionId m_fireActionId = ActionMgr::genId();
    const ActionId m_rageActionId = ActionMgr::genId();
};

} // namespace qf
