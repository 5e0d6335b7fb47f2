#pragma once

#include "gui/actions/IAction.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class Button;
class ButtonCard;
class SkillItemBase;
class TabButton;

struct PanelInheritItemEvent : Event<PanelInheritItemEvent> {
    QF_EVENT(EVENT_SELECT_CARD);
    QF_EVENT(EVENT_SELECT_SKILL);
    QF_EVENT(EVENT_INVALID_SKILL);
    /// The skill is too high for an apprentice of its stars.
    QF_EVENT(EVENT_INVALID_STAR);
};

/// A card of an inheritance, with its skills under tabs. The apprentice shows only the skill that it has inherited;
/// the instructor shows all, and the player checks the one to pass on.
class PanelInheritItem final : public Panel {
public:
    QF_RTTI(PanelInheritItem, Panel);

    static constexpr int kNoCard = -1;
    static constexpr int kNoSkill = -1;
    static constexpr int kSkillCount = 4;
    static constexpr int kApprenticeSlot = 3;
    /// A skill above this level passes only to an evolved apprentice of more stars than kHighSkillStars.
    static constexpr int kHighSkillLevel = 10;
    static constexpr int kHighSkillStars = 4;

    bool postAttachedFromXml() override;

    void setApprentice(bool isApprentice) { m_isApprentice = isApprentice; }
    void setApprenticeTypeId(int typeId, int fourthSkillId);
    /// kNoCard empties the slot. `otherCard` is the apprentice, for the instructor.
    void setCardId(int card, bool resetSelection, int otherCard);

    int getCardId() const { return m_cardInsId; }
    int getCardTypeId() const { return m_cardTypeId; }
    int getSelSkillIndex() const { return m_selIndex; }
    int getSelSkillId() const;
    SkillItemBase* getSkillItemByIndex(int index) const;
    int getSkillMaxNum() const;
    bool isCanHerit(int index) const;
    void selectTab(int index);
    void showShineMask(bool on);
    void resetSKills();
    void resetPicGlowProp() { m_glowProps.restoreProps(); }
    /// The card's own action, which also clears its skills as it starts.
    ActionPtr getButtonCardAct();
    ButtonCard* getButtonCard() const { return m_BtnCard; }
    IWindow* getGlowPicture(int index) const;

private:
    struct Skill {
        SkillItemBase* cell = nullptr;
        TabButton* tab = nullptr;
        IWindow* glow = nullptr;
        bool canInherit = false;
    };

    bool isValid(int index) const { return index >= 0 && index < kSkillCount; }
    int getTabIndex(const IWindow* tab) const;
    void setVisibleBtn(int index, bool visible);
    void setVirtualBtn(int index, bool untouchable);
    void setEnableBtn(int index, bool enabled);
    /// A skill above kHighSkillLevel that the other card cannot take.
    bool isTooHighFor(int skillId, int otherCard) const;
    void onTabChanged(const IEvent& event);
    void onTabClicked(const IEvent& event);

    int m_cardInsId = 0;
    int m_cardTypeId = 0;
    bool m_isApprentice = false;
    int m_apprenticeTypeId = 0;
    int m_apprenticeSkillId = kNoSkill;
    int m_otherCardId = kNoCard;
    int m_selIndex = kNoSkill;
    std::array<Skill, kSkillCount> m_skills{};
    WindowPropCache m_glowProps;

    ButtonCard* m_BtnCard = nullptr;
    Button* m_BtnSelectCard = nullptr;
    IWindow* m_PanelSkills = nullptr;
};

} // namespace qf
