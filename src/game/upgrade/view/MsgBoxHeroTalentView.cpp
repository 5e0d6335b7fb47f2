/*
 * Fills a box with the talents that one slot of a hero can roll, and shows a tapped talent's
 * trigger and description in a tip. The pool of ids comes from HeroConfig, the texts in the tip
 * from SkillConfig. The widgets are bound in postAttachedFromXml, which has to run before setupUi
 * fills them.
 */
#include "game/upgrade/view/MsgBoxHeroTalentView.h"

#include "base/Translate.h"
#include "game/common/model/SkillConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "game/upgrade/view/HeroUpgradeRows.h"
#include "gui/controls/Button.h"
#include "gui/controls/GridList.h"

namespace qf {
namespace {

/// Between the trigger and the description, and below the description.
constexpr float kTextGap = 10;
constexpr float kTipMargin = 20;

} // namespace

bool MsgBoxHeroTalentView::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxHeroTalentView::closeModal);
    m_GridList = bind<GridList>("m_Panel/m_GridList");
    m_talents.bind(*this, "m_Panel/m_GridList/m_PanelTalent", [this](PanelTalentView& item) {
        item.registerEvent(ButtonEvent::BUTTON_CLICKED, this, &MsgBoxHeroTalentView::onItemClicked);
    });
    m_PanelCurrTalent = bind<PanelHeroTalentItem>("m_Panel/m_PanelCurrTalent");
    // The tip's panel is a child of this button, so hiding the button hides the whole tip.
    m_BtnTip = bindButton("m_BtnTip", [this] { m_BtnTip->setVisible(false); });
    m_PanelTip = m_BtnTip->bind("m_PanelTip");
    m_LblName = m_PanelTip->bind<RichLabel>("m_LblName");
    m_LblTrigger = m_PanelTip->bind<RichLabel>("m_LblTrigger");
    m_LblDes = m_PanelTip->bind<RichLabel>("m_LblDes");
    m_BtnTip->setVisible(false);
    return true;
}

// A slot without a pool gives an empty list, and ids that HeroConfig does not know are left out.
void MsgBoxHeroTalentView::setupUi(int heroTypeId, int slot, int currentTalent) {
    m_GridList->setScrollPosition(0, 0, 0);
    const HeroConfig& heroes = *HeroConfig::getInstance();
    std::vector<const HeroConfig::RANDTALENTTYPE_tag*> talents;
    if (const std::vector<int>* pool = heroes.getRandHeroTalent(heroTypeId, slot)) {
        for (const int id : *pool) {
            if (const auto* talent = heroes.getHeroTalentType(id))
                talents.push_back(talent);
        }
    }
    m_talents.show(talents, [](PanelTalentView& item, const HeroConfig::RANDTALENTTYPE_tag* talent) {
        item.setupUi(talent->name, talent->minLevel, talent->maxLevel, talent->InnateSkillDefId);
    });
    m_PanelCurrTalent->setupUi(currentTalent);
}

void MsgBoxHeroTalentView::onItemClicked(const IEvent& event) {
    const auto* item = event.getSender<PanelTalentView>();
    const auto* talent = item ? SkillConfig::getInstance()->getInnateDef(item->getDefId()) : nullptr;
    if (talent) {
        m_LblName->setText(talent->name);
        m_LblTrigger->setText(tr("HERO_TRIGGER_CONDITIONS_#0", talent->condition));
        m_LblDes->setText(tr("HERO_TALENT_DESCRIPTION_#0", talent->desc));
        const Vector3 at = m_LblDes->getPosition();
        // Measured after the texts are set, as the height depends on them. With the trigger at y
        // 60 and 24 high, the description starts at 60 + 24 + 10 = 94; if it is 50 high, the tip
        // becomes 94 + 50 + 20 = 164 high.
        const float descY = m_LblTrigger->getPosition().y + m_LblTrigger->getTextSize().y + kTextGap;
        m_LblDes->setPosition(at.x, descY, at.z);
        m_PanelTip->setSize(m_PanelTip->getWidth(), descY + m_LblDes->getTextSize().y + kTipMargin,
                            m_PanelTip->getSize().z);
    } else {
        m_LblName->setText("");
        m_LblName->setTip("");
    }
    m_BtnTip->setVisible(true);
}

} // namespace qf
