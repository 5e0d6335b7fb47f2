/*
 * Drives the evolution of one card: choosing it, showing it before and after, checking what it
 * takes, sending the request and playing the result. updateEvolveCardId is the one place that
 * changes the card, and it replaces cost, type and materials along with it; the picker, reset()
 * and the end of the show go through it. A click on the button gathers the facts and either tells
 * a refusal or sends the request, whose answer arrives later as an event of HandlerCardEvolve.
 * After a success the show plays on the card still in the tab, and the tab empties when the
 * display ends.
 */
#include "game/upgrade/view/PanelEvolveCard.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "game/upgrade/view/CreatingTexturesATL.h"
#include "game/upgrade/view/GrowthShow.h"
#include "game/upgrade/view/MsgBoxEvolveDisplay.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "game/upgrade/view/PanelDungeonMaterItem.h"
#include "gui/actions/Actions.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {
namespace {

using Result = MsgCardEvoluteResult::Result;

constexpr std::string_view kEvolveSound = "sound/effect/evolve_success.mp3";
constexpr std::array kEvolveSheets{"sprites/evolve_baozha.png", "sprites/evolve_cailiao.png",
                                   "sprites/evolve_jineng.png", "sprites/evolve_xishou.png"};

/// By EvolveRefusal.
constexpr std::array<std::string_view, 8> kRefusalKeys{"EVOLVE_E_SELECT_CARD_FIRST",  "EVOLVE_E_METERIALS_NOT_ENOTUGH",
                                                       "You don't have enough gold.", "EVOLVE_E_NOT_ENOUGH_DOMINANCE",
                                                       "EVOLVE_E_NOT_ENOUGH_STAR",    "EVOLVE_E_NOT_ENOUGH_LEVEL",
                                                       "EVOLVE_E_SYSTEM_ERROR",       "EVOLVE_E_HAS_EVOLVED"};

/// How the server's refusals are told; the others, a plain failure among them, say nothing.
constexpr std::pair<Result, EvolveRefusal> kServerRefusals[] = {
    {Result::AlreadyEvolved, EvolveRefusal::Evolved},
    {Result::NotEnoughGold, EvolveRefusal::GoldShort},
    {Result::MaterialsMissing, EvolveRefusal::MaterialsShort},
    {Result::MaterialsNotEnough, EvolveRefusal::MaterialsShort},
    {Result::NotEnoughDominance, EvolveRefusal::DeckCost}};

HandlerCardEvolve& evolution() {
    return *HandlerCardEvolve::getInstance();
}

const CardConfig::CARD_TYPE_tag* typeOf(int typeId) {
    return CardConfig::getInstance()->getCardType(typeId);
}

// The price of a card for findGroupsOverCost; a card that cannot be loaded counts as 0.
int costOf(int card) {
    CardData data;
    return data.initWithCardInsId(card) ? data.getCost() : 0;
}

} // namespace

bool PanelEvolveCard::postAttachedFromXml() {
    m_PanelUnSelect = bind("m_PanelUnSelect");
    bindButton("m_PanelUnSelect/m_BtnSelectCardEvolve", &PanelEvolveCard::onBtnEvolveSelectCardClicked);
    m_BtnEvolve = bindButton("m_BtnEvolve", &PanelEvolveCard::onBtnEvolveCardClicked);
    m_PanelSelected = bind("m_PanelSelected");
    m_PanelEvolveInfo = bind("m_PanelSelected/m_PanelEvolveInfo");
    m_LblLevelFrom = bind<RichLabel>("m_LblLevelFrom");
    m_LblDonanceFrom = bind<RichLabel>("m_LblDonanceFrom");
    m_LblLevelTo = bind<RichLabel>("m_LblLevelTo");
    m_LblDominanceTo = bind<RichLabel>("m_LblDominanceTo");
    m_BtnCardEvolveBefore = bind<ButtonCard>("m_BtnCardEvolveBefore");
    m_BtnCardEvolveAfter = bind<ButtonCard>("m_BtnCardEvolveAfter");
    bindButton("m_BtnReSelect", &PanelEvolveCard::onBtnEvolveSelectCardClicked);
    m_materials = bindEach<PanelDungeonMaterItem, kMaterialCells>("m_PanelMeterials/m_Mater#0", 0);
    // The show runs an action on this window, so its properties are kept here and restoreProps
    // puts them back before the next card is shown.
    m_props.addWindow(m_PanelEvolveInfo);

    // Held for as long as the panel lives, whereas the end of the display is listened to only from
    // a success onwards.
    m_handlerEvents.listen(evolution(), HandlerCardEvolveEvent::EVENT_EVOLVE_RESULT, &PanelEvolveCard::onEvolvedResult);
    // Comes last, since it writes to the controls bound above.
    updateEvolveCardId(kNoCard);
    return true;
}

void PanelEvolveCard::reset() {
    m_deckText.clear();
    // The show stops before the tab empties: its actions hide the card and the material icons, and
    // would otherwise go on working on a tab that has moved on.
    stopEvolveAct();
    updateEvolveCardId(kNoCard);
}

void PanelEvolveCard::onEnter() {
    setAutoUpdateMater(true);
    // Tied to being shown, which is why onExit has only the material cells to switch off.
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &PanelEvolveCard::updateCoins);
}

void PanelEvolveCard::onExit() {
    setAutoUpdateMater(false);
}

void PanelEvolveCard::setAutoUpdateMater(bool follows) {
    for (PanelDungeonMaterItem* cell : m_materials)
        cell->setAutoUpdate(follows);
}

void PanelEvolveCard::updateEvolveCardId(int card) {
    // The same card again changes nothing, but kNoCard goes through each time: m_cardInsId starts
    // as kNoCard, and the first call from postAttachedFromXml still has to bring up the empty tab.
    if (card == m_cardInsId && card != kNoCard)
        return;
    m_cardTypeId = 0;
    m_cost = 0;
    m_materialCount = 0;
    m_cardInsId = card;
    m_PanelUnSelect->setVisible(false);
    m_PanelSelected->setVisible(false);
    if (card == kNoCard) {
        m_PanelUnSelect->setVisible(true);
        updateCoins();
        updateEvolveMaterials();
        return;
    }
    CardData data;
    // A card that fails here goes to reset(), which calls this method again with kNoCard. That
    // call ends in the branch above, so the recursion is one level deep.
    if (!data.initWithCardInsId(card) || !evolution().checkCardCanEvolve(data.isEvolved(), data.m_iStar, data.m_iLvl)) {
        logError("EVOLVE_INVALID_CARD");
        reset();
        return;
    }
    m_props.restoreProps();
    m_PanelSelected->setVisible(true);
    // playEvolveAct hides this button, so the next card has to show it again.
    m_BtnCardEvolveBefore->setVisible(true);
    m_BtnCardEvolveBefore->setCardData(data, growth::kCardSize, growth::kCardDisplay);
    // The material cells and the material check find their list through this type id, so it is set
    // before updateEvolveMaterials runs.
    m_cardTypeId = data.m_iTypeID;
    const auto* type = typeOf(m_cardTypeId);
    m_cost = type ? type->m_iEvoluteCostCoin : 0;
    updateCoins();

    CardData evolved = data;
    // Any fourth skill makes it count as evolved: its cost and level cap are the evolved ones.
    evolved.m_iEvolveSkill = 1;
    m_LblDonanceFrom->setText(tr("EVOLVE_DOMINANCE#0", data.getCost()));
    m_LblDominanceTo->setText(tr("EVOLVE_DOMINANCE#0", evolved.getCost()));
    m_LblLevelFrom->setText(tr("EVOLVE_LEVEL_LIMIT_FROM#0", data.m_iLvl));
    m_LblLevelTo->setText(tr("EVOLVE_LEVEL_LIMIT_TO#0", CardConfig::GAIN_SKILL_LEVELS[CardData::kEvolveSlot]));
    m_BtnCardEvolveAfter->setCardData(evolved, growth::kCardSize, growth::kCardDisplay);
    updateEvolveMaterials();
}

// Fills the cells from the card type's list and blanks the rest: with two materials, cells 0 and 1
// are filled, 2 and 3 get kEmpty and a count of 0, and m_materialCount ends at 2. A list longer
// than the cells shows only its beginning.
void PanelEvolveCard::updateEvolveMaterials() {
    m_materialCount = 0;
    const auto* type = typeOf(m_cardTypeId);
    // A named vector, so that the reference below has something to bind to when there is no type.
    const std::vector<CardConfig::Material> none;
    const auto& needs = type ? type->m_vMaterial : none;
    for (size_t i = 0; i < m_materials.size(); ++i) {
        const bool listed = i < needs.size();
        m_materials[i]->setMaterId(listed ? needs[i].id : PanelDungeonMaterItem::kEmpty);
        m_materials[i]->setNeedCount(listed ? needs[i].count : 0);
        if (listed && needs[i].id > 0)
            ++m_materialCount;
    }
}

// Goes over the type's whole list and not over the cells. Without a type nothing can be short, so
// the answer is true; the missing card is told through hasCard instead.
bool PanelEvolveCard::checkEvolveMeterialsEnough() const {
    const auto* type = typeOf(m_cardTypeId);
    return !type || std::ranges::all_of(type->m_vMaterial, [](const CardConfig::Material& need) {
        return evolution().hooks.countMaterial(need.id) >= need.count;
    });
}

void PanelEvolveCard::updateCoins() {
    m_BtnEvolve->setText(tr("EVOLVE_BTN_TEXT#0", StringUtilEx::formatInt(m_cost)));
    // Gold equal to the cost is enough: at a cost of 500, 499 is red and 500 is yellow.
    m_BtnEvolve->setTextColorStyle(HandlerRole::getInstance()->getGold() < m_cost ? "cs_RedColor" : "cs_yellowTxt");
}

// Finds the decks that hold the card and would go over the player's limit once it costs more, and
// leaves their names in m_deckText. With a limit of 100 and a cost going from 20 to 25, the
// increase is 5: a deck at 95 reaches 100 and fits, a deck at 96 reaches 101 and is named. True
// means that no name was collected.
bool PanelEvolveCard::checkEvolveCardCostEnough(int cost, int evolvedCost) {
    const HandlerRole& role = *HandlerRole::getInstance();
    const int limit = role.getCost();
    const int increase = evolvedCost - cost;
    // Cleared on each check, because the return value is read from this text and old names would
    // count as a new refusal.
    m_deckText.clear();
    for (const int deck : role.getGroupIdsByCardInsId(m_cardInsId))
        if (role.getGroupCost(deck) + increase > limit)
            m_deckText += tr("DECK #0", deck) + " ";

    std::vector<CostedGroup> groups;
    // The groups are numbered from 0 but named from 1.
    for (const auto& [index, cards] : evolution().hooks.getPeakDefenceGroups())
        groups.push_back({tr("SUPERPVP_DECK #0", index + 1), cards});
    groups.push_back({tr("LOOT_PIECE_DECK"), evolution().hooks.getPlunderDefenders()});
    m_deckText += findGroupsOverCost(groups, m_cardInsId, increase, limit, costOf);
    return m_deckText.empty();
}

void PanelEvolveCard::onBtnEvolveCardClicked() {
    CardData card;
    const bool hasCard = m_cardInsId != kNoCard && card.initWithCardInsId(m_cardInsId);
    CardData evolved = card;
    evolved.m_iEvolveSkill = 1;
    // Everything is read afresh at the click, since gold and materials may have changed since the
    // card was chosen. decksFit does more than answer: it fills m_deckText for the message box,
    // and hasCard in front keeps it from running without a card.
    const EvolveFacts facts{
        .hasCard = hasCard,
        .levelValid = HandlerCardEvolve::checkLevelIsValid(card.m_iLvl),
        .starValid = evolution().checkStarIsValid(card.m_iStar),
        .evolved = card.isEvolved(),
        .materialsEnough = checkEvolveMeterialsEnough(),
        .gold = HandlerRole::getInstance()->getGold(),
        .cost = m_cost,
        .decksFit = hasCard && checkEvolveCardCostEnough(card.getCost(), evolved.getCost()),
    };
    if (const auto refusal = checkEvolve(facts)) {
        showEvolveMsgBox(*refusal);
        return;
    }
    evolution().requestEvolveCard(m_cardInsId);
    // Started once the request is out, so that the sheets can load while the answer is awaited.
    for (const char* sheet : kEvolveSheets)
        CreatingTexturesATL::preloadTexture(sheet, CreatingTexturesATL::EVOLVE_GROUP);
}

void PanelEvolveCard::showEvolveMsgBox(EvolveRefusal refusal) {
    std::string text = tr(kRefusalKeys[static_cast<size_t>(refusal)]);
    // The names come from the last deck check. After a request that left with decks that fit they
    // are empty, so a server refusal over dominance shows the general text alone.
    if (refusal == EvolveRefusal::DeckCost && !m_deckText.empty())
        text += "\n" + m_deckText;
    noticeText(StringUtilEx::formatHtmlText(text));
}

void PanelEvolveCard::onEvolvedResult(const HandlerCardEvolveEvent& event) {
    const auto result = static_cast<Result>(event.result);
    if (result != Result::Ok) {
        for (const auto& [code, refusal] : kServerRefusals)
            if (code == result)
                showEvolveMsgBox(refusal);
        return;
    }
    MsgBoxEvolveDisplay& display = *MsgBoxEvolveDisplay::getInstance();
    display.setupUi(MsgBoxEvolveDisplay::TYPE_DISPLAY::Evolve, 0);
    display.queue();
    // Listened to before the show starts, so that the end of this display finds its listener.
    // onEvolveResetPanel takes the registration back, and the next success makes it again.
    m_handlerEvents.listen(evolution(), HandlerCardEvolveEvent::EVENT_DISPLAY_END,
                           &PanelEvolveCard::onEvolveResetPanel);
    playEvolveAct();
}

void PanelEvolveCard::playEvolveAct() {
    // Each show runs under the same action id, so an earlier one is removed before a new one takes
    // the id.
    stopEvolveAct();
    // Only built here and handed to the display's action below. The icons come back through the
    // emptying of the tab: setMaterId shows an icon only when the id changes, and the blank in
    // between makes the next card's ids new.
    auto hideMaterials = act::combine();
    for (PanelDungeonMaterItem* cell : m_materials)
        hideMaterials->addAction(act::show(cell->getIcon(), false));
    auto show = act::combine(
        act::show(m_BtnCardEvolveBefore, false),
        act::call(this, [] { SoundMgr::getInstance()->playEffect(kEvolveSound); }), act::load(m_PanelEvolveInfo),
        MsgBoxEvolveDisplay::getInstance()->getEvolveAction(
            m_materialCount, m_BtnCardEvolveBefore->getCardData().m_eRace, std::move(hideMaterials)));
    act::run(std::move(show), m_evolveActionId);
}

void PanelEvolveCard::stopEvolveAct() {
    ActionMgr::getInstance()->removeActionById(m_evolveActionId);
}

void PanelEvolveCard::onEvolveResetPanel() {
    evolution().unregisterEvent(HandlerCardEvolveEvent::EVENT_DISPLAY_END, this, &PanelEvolveCard::onEvolveResetPanel);
    stopEvolveAct();
    updateEvolveCardId(kNoCard);
}

void PanelEvolveCard::onBtnEvolveSelectCardClicked() {
    const HandlerCardEvolve& handler = evolution();
    // Stars are kept one lower than they are told: a low of 3 and a high of 4 read as 4 and 5, and
    // two equal bounds read as a single number.
    const std::string subtitle =
        handler.m_evolveStarLow == handler.m_evolveStarHigh
            ? tr("EVOLVE_FILTER_UNEVOLVE_CARD#0", handler.m_evolveStarLow + 1)
            : tr("EVOLVE_FILTER_UNEVOLVE_CARD#0#1", handler.m_evolveStarLow + 1, handler.m_evolveStarHigh + 1);
    const bool hasCard = m_cardInsId != kNoCard;
    PanelCardSelect::getInstance()->show({.type = PanelCardSelect::SHOW_TYPE_EVOLVE_CARD,
                                          .ids = PanelCardSelect::toIds(handler.getAllCanEvolveCardList(false)),
                                          .checked = hasCard ? std::set<int64_t>{m_cardInsId} : std::set<int64_t>{},
                                          .mainId = hasCard ? m_cardInsId : 0,
                                          .title = tr("EVOLVE_CARD_TITLE"),
                                          .subTitle = subtitle,
                                          .onSelect = {this, &PanelEvolveCard::onEvolveSelectedCard}});
}

void PanelEvolveCard::onEvolveSelectedCard(const PanelCardSelectEvent& event) {
    // A confirmed empty choice clears the tab. Choosing the card that is already there leaves it
    // as it is.
    updateEvolveCardId(event.ids.empty() ? kNoCard : static_cast<int>(event.ids.front()));
}

} // namespace qf
