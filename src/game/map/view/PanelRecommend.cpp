/*
 * Fills one page of a map's guide from a config entry and follows the player's touches on it.
 * Cards open in the card view, while links in the source text lead to a card, a hero or a game
 * function, depending on their type. A touch on the page's background enters the recommendation in
 * the MsgBoxMapRecommend box, using the map and card ids that setupUi stored.
 */
#include "game/map/view/PanelRecommend.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/LinkElement.h"
#include "game/map/view/MsgBoxMapRecommend.h"
#include "game/map/view/ScreenMap.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

// Used for the main card and also as the row filler for m_heads, so both are shown at the same
// card size.
void showCard(IButtonCard& button, int32_t defId) {
    CardData card;
    card.initWithCardDefId(defId);
    button.setCardData(card, GameDefine::CARD_SIZE::Combat);
}

/// The id is a definition, and may go on with the card's two extra skills: "701,205,310".
void openLinkedCard(std::string_view id) {
    const auto parts = StringUtil::splitString(id, ",");
    // A part that is absent counts as kNoSkill. So "701" is card 701 with neither extra skill, and
    // "701,205" has 205 as the first and none as the second.
    const auto numberAt = [&parts](size_t index) {
        return index < parts.size() ? StringUtil::str2int(parts[index]) : CardData::kNoSkill;
    };
    const CardData::ExtraSkills skills{numberAt(1), numberAt(2)};
    CardData card;
    card.initWithCardDefId(numberAt(0), true, &skills);
    MsgBoxCardView::open(card, {.mode = CardViewMode::Share});
}

} // namespace

bool PanelRecommend::postAttachedFromXml() {
    m_PicBg = bind<Picture>("m_PicBg");
    m_BtnCard = bindButton<ButtonCard>("m_BtnCard", [this] { MsgBoxCardView::open(m_BtnCard->getCardData()); });
    m_LblCardDesc = bind<RichLabel>("m_LblCardDesc");
    m_LblCardSource = bind<RichLabel>("m_LblCardSource");
    m_LblCardSource->setTouchable(true);
    m_LblCardSource->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this, &PanelRecommend::onLinkClicked);
    m_PicSkillIcon = bind<Picture>("m_PicSkillIcon");
    m_LblSkillName = bind<RichLabel>("m_LblSkillName");
    m_LblSkillDesc = bind<RichLabel>("m_LblSkillDesc");
    m_heads.bind(*this, "m_List/m_BtnHead0", [this](ButtonCardHead& head) {
        // The card is read at the click, not when the row is bound, so the handler stays right
        // after show gives the head another card.
        head.registerEvent(ButtonEvent::BUTTON_CLICKED, this, [&head] { MsgBoxCardView::open(head.getCardData()); });
    });
    return true;
}

void PanelRecommend::setupUi(const MapPassRecommendConfig::MAP_RECOMMEND_CARD_tag& entry, int32_t mapId) {
    m_mapId = mapId;
    m_cardDefId = entry.defid;
    showCard(*m_BtnCard, entry.defid);
    m_LblCardDesc->setText(tr("MAP_RECOMMEND_CARD_DESC", entry.desc));
    m_LblCardSource->setText(tr("MAP_RECOMMEND_CARD_SOURCE", entry.source));
    m_heads.show(entry.cards, showCard);
    showSkill(entry);
}

// An unknown skill doesn't hide the section: the icon and description are emptied, and the name
// falls back to the id, as in "Skill:205" for id 205, subject to translation.
void PanelRecommend::showSkill(const MapPassRecommendConfig::MAP_RECOMMEND_CARD_tag& entry) {
    const auto* skill = SkillConfig::getInstance()->getSkillDef(entry.skillid);
    m_PicSkillIcon->setPieceInfo(skill ? skill->strPieceId() : "");
    m_LblSkillName->setText(skill ? StringUtilEx::getSkillBaseName(skill->name) : tr("Skill:#0", entry.skillid));
    m_LblSkillDesc->setText(skill ? entry.skilldesc : "");
}

void PanelRecommend::onLinkClicked(const RichLabelEvent& event) {
    const auto link = event.getElement<LinkElement>();
    // Clicked elements that aren't a LinkElement are ignored.
    if (!link)
        return;
    const LinkElement::Target target = link->getTarget();
    switch (target.type) {
    case LinkElement::E_TYPE::Card: openLinkedCard(target.id); break;
    case LinkElement::E_TYPE::Hero:
        // The hero is set up with the player's own level, and the view opens only if that
        // succeeds.
        if (HeroData hero;
            hero.initWithHeroDefId(StringUtil::str2int(target.id), HandlerRole::getInstance()->getLevel()))
            MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_SHARE});
        break;
    case LinkElement::E_TYPE::Function:
        // The guide box closes only when the function did open; otherwise the player stays on this
        // page.
        if (ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID{StringUtil::str2int(target.id)}, target.extra)) {
            if (auto* box = ScreenMap::findBox<MsgBoxMapRecommend>())
                box->closeModal();
        }
        break;
    default: break;
    }
}

// Only touches that land on the page itself or its background count. The cards and the source
// label are handlers of their own, so using them doesn't also enter the recommendation. Nothing
// happens when the guide box isn't found.
void PanelRecommend::onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) {
    if (auto* box = ScreenMap::findBox<MsgBoxMapRecommend>(); box && (handler == this || handler == m_PicBg))
        box->enterRecommend(m_mapId, m_cardDefId);
}

} // namespace qf
