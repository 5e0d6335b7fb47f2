/*
 * Lists the cards, or for a hero gem the heroes, that one gem type suits. The screen reads the
 * type from its arguments and dispatches GEM_CHANGED; the panel stores it in m_gemTypeId and
 * refills from it. The static functions do the choosing: config types are put in library order,
 * narrowed, and then split so that owned ones lead. Since m_bHeroGem decides which list applies,
 * at most one of the two shows. The stored type outlives an exit while the page is still in the
 * stack.
 */
#include "game/role/view/PanelGemCanEquipedInfo.h"

#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/view/CardFastList.h"
#include "game/cards/view/HeroFastList.h"
#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/IButtonHero.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/view/ScreenMgr.h"
#include "game/gem/model/GemConfig.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "game/hero/model/HeroConfig.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"

#include <algorithm>
#include <iterator>

namespace qf {
namespace {

/// The levels at which a card gains the skills that a gem may strengthen.
constexpr std::array kSkillGainLevels{0, 5, 10};
constexpr char kGemTypeArgument[] = "gemTypeId";

/// The first type of each library place, by place; a type without a place is left out.
template <class Types, class PlaceOf>
std::vector<int> byLibraryPlace(const Types& types, PlaceOf placeOf) {
    // The map does the sorting, as it runs by ascending place, and try_emplace keeps the type met
    // first. Types 3, 7 and 9 at places 2, 2 and 1, met in that order, give {9, 3}.
    std::map<int, int> byPlace;
    for (const auto& [id, type] : types) {
        if (const int place = placeOf(type); place > 0)
            byPlace.try_emplace(place, id);
    }
    std::vector<int> ids;
    for (const auto& [place, id] : byPlace)
        ids.push_back(id);
    return ids;
}

/// Those that the player owns go first; each part keeps its order.
template <class Owns>
std::vector<int> ownedFirst(std::vector<int> ids, Owns owns) {
    // Two passes keep the order within each part: {4, 7, 9} with only 7 owned becomes {7, 4, 9}.
    // The test runs twice for an id, so it has to answer alike both times, or an id could be lost
    // or doubled.
    std::vector<int> ordered;
    std::ranges::copy_if(ids, std::back_inserter(ordered), owns);
    std::ranges::copy_if(ids, std::back_inserter(ordered), [&owns](int id) { return !owns(id); });
    return ordered;
}

bool suits(const GemConfig::GemType& gem, const CardConfig::CARD_TYPE_tag& card) {
    // A gem that names no skill type suits any card. Otherwise one skill is enough, if it has a
    // definition, is gained at level 0, 5 or 10 and is of a type that the gem names; a matching
    // skill gained at level 7 doesn't count.
    if (gem.m_vRelateSkillType.empty())
        return true;
    return std::ranges::any_of(card.m_vSkill, [&gem](const CardConfig::SKILL_INFO_tag& skill) {
        const auto* def = SkillConfig::getInstance()->getSkillDef(skill.skillId);
        return def && std::ranges::count(kSkillGainLevels, skill.level) > 0 &&
               std::ranges::count(gem.m_vRelateSkillType, def->typeId) > 0;
    });
}

} // namespace

std::vector<int> PanelGemCanEquipedInfo::listCardHolders(int gemTypeId) {
    const GemConfig::GemType* gem = GemConfig::getInstance()->getGemType(gemTypeId);
    if (!gem || gem->m_bHeroGem)
        return {};
    // Cards of other usages have to go before the places are worked out. byLibraryPlace keeps one
    // type for a place, so such a card met first would push out the plain card that shares its
    // place.
    std::map<int, CardConfig::CARD_TYPE_tag> plain;
    for (const auto& [id, type] : CardConfig::getInstance()->getCardTypeMap()) {
        if (type.m_eUsage == GameDefine::CARD_USAGE::Plain)
            plain.emplace(id, type);
    }
    std::vector<int> ids = byLibraryPlace(plain, [](const auto& type) { return type.m_iLibraryIndex; });
    // Suitability is judged on the one type kept for each place. The lookup with at() can't fail,
    // because the ids were drawn from this map.
    std::erase_if(ids, [&](int id) { return !suits(*gem, plain.at(id)); });
    return ownedFirst(std::move(ids), [](int id) { return HandlerRole::getInstance()->hasCardInfoByTypeId(id); });
}

std::vector<int> PanelGemCanEquipedInfo::listHeroHolders(int gemTypeId) {
    const GemConfig::GemType* gem = GemConfig::getInstance()->getGemType(gemTypeId);
    if (!gem || !gem->m_bHeroGem)
        return {};
    // Heroes go through no test of skills: a hero gem suits each hero type that has a library
    // place.
    std::vector<int> ids =
        byLibraryPlace(HeroConfig::getInstance()->getHeroTypes(), [](const auto& type) { return type.LibraryIndex; });
    return ownedFirst(std::move(ids), [](int id) { return HandlerRole::getInstance()->hasHeroInfoByTypeId(id); });
}

bool PanelGemCanEquipedInfo::postAttachedFromXml() {
    bindButton("m_BtnReturn", [] { ScreenMgr::getInstance()->popScreen(); });
    m_CardGridList = bind<CardsInfoList>("m_CardGridList");
    m_HeroGridList = bind<HeroesInfoList>("m_HeroGridList");
    m_lblTitle = bind<RichLabel>("m_lblTitle");
    m_lblHint = bind<RichLabel>("m_lblHint");
    m_CardGridList->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelGemCanEquipedInfo::onBtnCardHeadClicked);
    m_HeroGridList->registerEvent(FastListEvent::BUTTON_CLICKED, this, &PanelGemCanEquipedInfo::onBtnHeroHeadClicked);
    return true;
}

bool PanelGemCanEquipedInfo::initialize() {
    // The event comes from the screen that holds the panel, so the registration is with the
    // parent, and terminate takes it back there.
    getParent()->registerEvent(ScreenGemCanEquipedInfoEvent::GEM_CHANGED, this, &PanelGemCanEquipedInfo::onGemChanged);
    return true;
}

void PanelGemCanEquipedInfo::onGemChanged(const ScreenGemCanEquipedInfoEvent& event) {
    m_gemTypeId = event.value;
    updateAll();
}

void PanelGemCanEquipedInfo::terminate() {
    if (IWindow* screen = getParent())
        screen->unregisterEvent(this);
    m_gemTypeId = 0;
}

void PanelGemCanEquipedInfo::onPreExitScreen() {
    // The gem's box comes back to the screen that the page was opened from, not over one that a card's way to its
    // drop places pushed on top: the page then stays beneath and brings it back once it is left.
    if (!ScreenMgr::getInstance()->isInStack(ScreenId::GemCanEquipedInfo))
        MsgBoxGemInfo::getInstance()->reopenAfterBearers();
}

void PanelGemCanEquipedInfo::onPostExitScreen() {
    // A return from a screen pushed on top brings no entry attributes, so the gem type stays while the page is in
    // the stack; only an entry afresh starts from none.
    if (!ScreenMgr::getInstance()->isInStack(ScreenId::GemCanEquipedInfo))
        m_gemTypeId = 0;
}

void PanelGemCanEquipedInfo::updateAll() {
    // Each call hides its own list first and shows it again if the gem is of its kind. For an
    // unknown type both lists stay hidden, and the title and hint keep their last texts.
    updateCardsInfo();
    updateHerosInfo();
}

void PanelGemCanEquipedInfo::updateCardsInfo() {
    m_CardGridList->setVisible(false);
    const GemConfig::GemType* gem = GemConfig::getInstance()->getGemType(m_gemTypeId);
    if (!gem || gem->m_bHeroGem)
        return;
    m_CardGridList->addChildList(listCardHolders(m_gemTypeId));
    m_CardGridList->setVisible(true);
    m_lblTitle->setText(tr("GEM_CAN_EQUIPED_INFO_TITLE_FOR_CARD"));
    m_lblHint->setText(tr("GEM_CAN_EQUIPED_INFO_HINT_FOR_CARD"));
}

void PanelGemCanEquipedInfo::updateHerosInfo() {
    m_HeroGridList->setVisible(false);
    const GemConfig::GemType* gem = GemConfig::getInstance()->getGemType(m_gemTypeId);
    if (!gem || !gem->m_bHeroGem)
        return;
    m_HeroGridList->addChildList(listHeroHolders(m_gemTypeId));
    m_HeroGridList->setVisible(true);
    m_lblTitle->setText(tr("GEM_CAN_EQUIPED_INFO_TITLE_FOR_HERO"));
    m_lblHint->setText(tr("GEM_CAN_EQUIPED_INFO_HINT_FOR_HERO"));
}

void PanelGemCanEquipedInfo::onBtnCardHeadClicked(const FastListEvent& event) {
    if (const auto* head = event.getItem<IButtonCard>())
        MsgBoxCardView::open(head->getCardData());
}

void PanelGemCanEquipedInfo::onBtnHeroHeadClicked(const FastListEvent& event) {
    if (const auto* head = event.getItem<IButtonHero>())
        MsgBoxHeroView::open(head->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW});
}

void ScreenGemCanEquipedInfo::onPreEnterScreen() {
    PanelScreen::onPreEnterScreen();
    // Zero counts as no type: nothing is dispatched then, and the type that the panel already
    // holds stands.
    if (const int typeId = getArguments().getInt(kGemTypeArgument))
        dispatchEvent(ScreenGemCanEquipedInfoEvent::GEM_CHANGED, {.value = typeId});
}

} // namespace qf
