/*
 * Keeps one material slot in one of two states: empty, drawn from the requirement in m_required,
 * or filled, with an instance in m_chosen. setupUiByType and updateCardByType empty it and
 * updateCardbyInstId fills it; none of them touches the shared set of picks, so the caller keeps
 * that in step, as takePick does for the player's choice. onBtnSelect opens the card or hero
 * picker, whose answer returns through takePick. A switch of the protection is sent out as an
 * event, on which the screen adds up the cost.
 */
#include "game/activity/view/PanelCardMixMainItem.h"

#include "base/Translate.h"
#include "game/activity/model/CardMixRules.h"
#include "game/activity/model/FilterSelectedCard.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/CardMixFaces.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "game/upgrade/view/PanelHeroSelect.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

using CardMixRules::isKind;
using CardMixRules::isMode;
using CardMixRules::MatchMode;

constexpr auto kOwn = GameDefine::INSTANCE_SRC_ROLE;

/// The picker's title and subtitle for a requirement; the star pickers share the same-type subtitles.
struct PickerTexts {
    // Both are translation keys; tr is applied where the picker's request is built.
    std::string_view title;
    std::string_view subTitle;
};

PickerTexts pickerTextsOf(const MIX::Material& required) {
    const bool sameType = isMode(required, MatchMode::SameType);
    if (isKind(required.itemKind, ERewardItemType::Hero))
        return {sameType ? "CARD_MIX_SELECT_SAME_TYPE_HERO_TITLE" : "CARD_MIX_SELECT_SAME_STAR_HERO_TITLE",
                "CARD_MIX_SELECT_SAME_TYPE_HERO_SUB_TITLE"};
    return {sameType ? "CARD_MIX_SELECT_SAME_TYPE_CARD_TITLE" : "CARD_MIX_SELECT_SAME_STAR_CARD_TITLE",
            "CARD_MIX_SELECT_SAME_TYPE_CARD_SUB_TITLE"};
}

FilterSelectedCard* picked() {
    return FilterSelectedCard::getInstance();
}

} // namespace

bool PanelCardMixMainItem::postAttachedFromXml() {
    m_LblSameStar = bind("m_BtnSameStar")->bind<RichLabel>("m_LblSameStar");
    m_BtnCardSmall = bindButton<ButtonCard>("m_BtnCardSmall", &PanelCardMixMainItem::onBtnCardPreView);
    m_BtnHeroSmall = bindButton<ButtonHero>("m_BtnHeroSmall", &PanelCardMixMainItem::onBtnHeroPreView);
    m_BtnSelect = bindButton("m_BtnSelect", &PanelCardMixMainItem::onBtnSelect);
    m_BtnProtect = bind<ToggleButton>("m_BtnProtect");
    m_BtnProtect->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelCardMixMainItem::onBtnProtected);
    // Marks the slot as empty until a pick is made, even before a requirement is set.
    m_chosen.itemKind = CardMixRules::kNothingPicked;
    return true;
}

bool PanelCardMixMainItem::requiresCard() const {
    return isKind(m_required.itemKind, ERewardItemType::Card);
}

bool PanelCardMixMainItem::requiresHero() const {
    return isKind(m_required.itemKind, ERewardItemType::Hero);
}

void PanelCardMixMainItem::setupUiByType(const MIX::Material& required) {
    m_required = required;
    updateCardByType();
}

void PanelCardMixMainItem::updateCardByType() {
    const bool sameType = isMode(m_required, MatchMode::SameType);
    if (sameType) {
        // The face shows the type asked for and not a card the player gave, so the button is
        // disabled: there is no instance to preview.
        CardMixFaces::showType(*m_BtnCardSmall, *m_BtnHeroSmall, m_required.itemKind, m_required.value);
        m_BtnCardSmall->setEnabled(false);
        m_BtnHeroSmall->setEnabled(false);
    }
    // The star's caption lies under the card and hero buttons: only a star requirement writes it.
    if (isMode(m_required, MatchMode::SameStar) && (requiresCard() || requiresHero()))
        m_LblSameStar->setText(
            tr(requiresCard() ? "CARD_MIX_RAND_STAR_CARD_#0" : "CARD_MIX_RAND_STAR_HERO_#0", m_required.value));
    // For a star requirement both buttons go, which uncovers the caption beneath them.
    m_BtnCardSmall->setVisible(sameType && requiresCard());
    m_BtnHeroSmall->setVisible(sameType && requiresHero());
    // Protection belongs to a pick, so it is switched off together with it, and getStarConst then
    // gives 0 for this slot.
    m_BtnProtect->setChecked(false);
    m_BtnProtect->setEnabled(false);
    m_chosen = {.matchMode = m_required.matchMode, .itemKind = CardMixRules::kNothingPicked, .value = 0};
    m_chosenTypeId = 0;
}

void PanelCardMixMainItem::updateCardbyInstId(int32_t instanceId) {
    // The protection keeps its state.
    if (requiresCard()) {
        CardData card;
        card.initWithCardInsId(instanceId, true, kOwn);
        m_BtnCardSmall->setCardData(card, GameDefine::CARD_SIZE::Combat, CardDisplay::Usual);
        m_BtnCardSmall->setVisible(true);
        m_BtnCardSmall->setEnabled(true);
        // The type is kept beside the instance id because a star requirement names no type, and
        // onMixItem needs it for the result box.
        m_chosenTypeId = card.m_iTypeID;
    } else if (requiresHero()) {
        HeroData hero;
        hero.initWithHeroInstId(instanceId, HandlerRole::getInstance()->getLevel(), true, kOwn);
        m_BtnHeroSmall->setHeroData(hero, GameDefine::CARD_SIZE::Combat, HeroDisplay::Usual);
        m_BtnHeroSmall->setVisible(true);
        m_BtnHeroSmall->setEnabled(true);
        m_chosenTypeId = hero.m_nTypeId;
    } else {
        // A requirement of neither kind leaves the slot as it stands, without a pick being
        // recorded.
        return;
    }
    m_BtnProtect->setEnabled(true);
    // The value changes its meaning here: in m_chosen it is an instance id, in m_required a type
    // id or a star, depending on the mode.
    m_chosen = {.matchMode = m_required.matchMode, .itemKind = m_required.itemKind, .value = instanceId};
}

bool PanelCardMixMainItem::getIsProtect() const {
    return m_BtnProtect->isChecked();
}

int32_t PanelCardMixMainItem::getStarConst() const {
    if (!getIsProtect())
        return 0;
    // The star is read from the face on view, so a protected card of star 4 costs what the mix
    // state gives for star 4. With no visible face of the required kind the cost is 0.
    int32_t star = 0;
    if (requiresCard() && m_BtnCardSmall->isVisible())
        star = m_BtnCardSmall->getCardData().m_iStar;
    else if (requiresHero() && m_BtnHeroSmall->isVisible())
        star = m_BtnHeroSmall->getHeroData().m_nStar;
    else
        return 0;
    return HandlerActivity::getInstance()->getCardMix().protectCostOfStar(star);
}

void PanelCardMixMainItem::onBtnSelect() {
    // A requirement of another mode or kind can never be met.
    FilterSelectedCard* set = picked();
    if (!set || (!requiresCard() && !requiresHero()) ||
        (!isMode(m_required, MatchMode::SameType) && !isMode(m_required, MatchMode::SameStar)))
        return;
    const auto kind = static_cast<ERewardItemType>(m_required.itemKind);
    std::vector<int32_t> offered;
    // This slot's own pick comes first, already checked.
    if (hasPick())
        offered.push_back(m_chosen.value);
    // The list goes in with this slot's pick, if it has one, and is what either picker is given
    // afterwards; the slot itself changes only when the picker answers.
    set->filterMixMatInstId(kind, offered, CardMixRules::candidatesOf(m_required));
    const PickerTexts texts = pickerTextsOf(m_required);
    if (requiresCard()) {
        PanelCardSelect::Request request{.type = PanelCardSelect::SHOW_TYPE_CARD_MIX,
                                         .ids = PanelCardSelect::toIds(offered),
                                         .title = tr(texts.title),
                                         .subTitle = tr(texts.subTitle),
                                         .onSelect = {this, &PanelCardMixMainItem::onSelectMateriaCard}};
        if (hasPick())
            request.checked.insert(m_chosen.value);
        if (PanelCardSelect* picker = PanelCardSelect::getInstance())
            picker->show(std::move(request));
        return;
    }
    PanelHeroSelect::Request request{.ids = offered,
                                     .mode = PanelHeroSelect::SHOW_TYPE_MIX,
                                     .title = tr(texts.title),
                                     .subTitle = tr(texts.subTitle),
                                     .onSelect = {this, &PanelCardMixMainItem::onSelectMateriaHero}};
    if (hasPick())
        request.selected.insert(m_chosen.value);
    if (PanelHeroSelect* picker = PanelHeroSelect::getInstance())
        picker->show(std::move(request));
}

void PanelCardMixMainItem::onSelectMateriaCard(const PanelCardSelectEvent& event) {
    // Only the first id counts, and an empty list means that the slot is to be emptied.
    takePick(ERewardItemType::Card,
             event.ids.empty() ? std::nullopt : std::optional(static_cast<int32_t>(event.ids.front())));
}

void PanelCardMixMainItem::onSelectMateriaHero(const PanelHeroSelectEvent& event) {
    takePick(ERewardItemType::Hero, event.ids.empty() ? std::nullopt : std::optional(event.ids.front()));
}

void PanelCardMixMainItem::takePick(ERewardItemType kind, std::optional<int32_t> pick) {
    FilterSelectedCard* set = picked();
    if (!set)
        return;
    // The old pick is freed before the new one is entered. If 7 is held and the player confirms 7
    // again, it is taken out and entered anew; left in, it would be refused as already taken.
    if (hasPick())
        set->eraseMixMatInstId(kind, m_chosen.value);
    if (!pick) {
        updateCardByType();
        return;
    }
    if (set->setMixMatInstId(kind, *pick))
        updateCardbyInstId(*pick);
}

void PanelCardMixMainItem::onBtnCardPreView() {
    if (!hasPick())
        return;
    // A pick that has left the collection meanwhile is told of by the box.
    CardData card;
    // The card is built from the instance id at each click, not taken from the button's face.
    card.initWithCardInsId(m_chosen.value, true, kOwn);
    MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate});
}

void PanelCardMixMainItem::onBtnHeroPreView() {
    // As with cards, a slot that shows only its requirement opens nothing.
    if (!hasPick())
        return;
    HeroData hero;
    hero.initWithHeroInstId(m_chosen.value, HandlerRole::getInstance()->getLevel(), true, kOwn);
    MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_VIEW});
}

void PanelCardMixMainItem::onBtnProtected() {
    // The screen listens for this on its slots and adds the cost up again, reading the state of
    // the toggle through getIsProtect.
    dispatchEvent(MsgboxMixEvent::MIX_MAT_PROTECT_UPDATE);
}

} // namespace qf
