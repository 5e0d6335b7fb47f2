/*
 * Runs a hub of seven entries, each with a button, a caption and a guide arrow kept in m_items
 * under its Entry index. The windows are bound once; each visit then sets buttons, captions and
 * arrows from the function locks, and ends with updateUi, whose gem, evolve and materia rules have
 * the last word. While the page is shown, a tick each second and the smelt event keep the materia
 * caption current. A press goes to open, which leads to the entry's own screen.
 */
#include "game/upgrade/view/ScreenUpgradeMenu.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/Guards.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"
#include "game/equip/model/EquipMateria.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "game/gem/model/HandlerGem.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/model/HandlerCardEvolve.h"
#include "game/upgrade/model/HandlerUpgrade.h"
#include "game/upgrade/view/PanelCardUpgrade.h"
#include "game/upgrade/view/ScreenCardEvolve.h"
#include "game/upgrade/view/ScreenHeroUpgrade.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using enum E_FUNCTION_ID;

constexpr int kLowestPlayerLevel = 1;
// An open entry's hint reads from the left; a lock reason or a state note is centred under its button.
constexpr Label::TEXT_ALIGN_H kHintAlign = Label::TEXT_ALIGN_H::Left;
constexpr Label::TEXT_ALIGN_H kNoteAlign = Label::TEXT_ALIGN_H::Center;
constexpr std::string_view kArtifactsOfNone = "-1";

FunctionLockConfig& locks() {
    return *FunctionLockConfig::getInstance();
}

void push(ScreenId screen, const DynamicAttribute& arguments = NULL_DYNAMIC_ATTR) {
    ScreenMgr::getInstance()->pushScreen(screen, true, arguments);
}

void teach(std::string_view tutorial) {
    triggerTutorial(tutorial);
}

} // namespace

// Built on the first call and shared by every panel, so the hooks can be connected before a panel
// exists.
PanelUpgradeMenu::Hooks& PanelUpgradeMenu::hooks() {
    static Hooks all;
    return all;
}

bool PanelUpgradeMenu::postAttachedFromXml() {
    // The three tables run in the order of Entry, and one index reads all of them. The first name
    // here is the entry's window, not its button: index 4 finds the window m_BtnEquipMain, then
    // the button m_BtnEquip inside it, and ties it to Equipment. A new entry needs a row in each
    // table at the same place.
    constexpr std::array<std::pair<const char*, const char*>, kEntries> kIds{
        {{"m_BtnCard", "m_LblCard"},
         {"m_BtnHero", "m_LblHero"},
         {"m_BtnEvolve", "m_LblEvolve"},
         {"m_BtnGem", "m_LblGem"},
         {"m_BtnEquipMain", "m_LblEquip"},
         {"m_BtnEquipMateriaMain", "m_LblEquipMateria"},
         {"m_BtnArtifact", "m_LblArtifact"}}};
    constexpr std::array<const char*, kEntries> kButtons{"m_BtnCard",  "m_BtnHero",         "m_BtnEvolve",  "m_BtnGem",
                                                         "m_BtnEquip", "m_BtnEquipMateria", "m_BtnArtifact"};
    constexpr std::array<E_FUNCTION_ID, kEntries> kFunctions{CardUpgrade, HeroUpgrade, CardEvolution,  GemBackpack,
                                                             Equipment,   Materia,     ArtifactUpgrade};
    IWindow* grid = bind("m_GridList");
    for (size_t i = 0; i < kEntries; ++i) {
        IWindow* item = grid->bind(kIds[i].first);
        Item& entry = m_items[i];
        // The index and the function are copied into the callback, since the loop's variables are
        // gone by the time of a press.
        entry.button = item->bindButton(kButtons[i],
                                        [this, i, function = kFunctions[i]] { open(static_cast<Entry>(i), function); });
        entry.caption = item->bind<Label>(kIds[i].second);
    }
    m_evolveItem = grid->bind(kIds[EvolveItem].first);
    m_equipBadge = grid->bind<PictureMarking>("m_BtnEquipMain/m_PicMenuNotice");
    m_materiaBadge = grid->bind<PictureMarking>("m_BtnEquipMateriaMain/m_PicMenuNotice");
    // Both badges start from 0 whatever the layout holds. This has to stay before updateUi, which
    // fills in the materia count.
    m_equipBadge->setCount(0);
    m_materiaBadge->setCount(0);
    bindButton("m_Panel1/m_BtnBack", [] { ScreenMgr::getInstance()->popScreen(); });
    m_Sprite = bind<Sprite>("m_Panel1/m_Sprite");
    // Evolving can be switched on while the panel exists, and this shows the entry without waiting
    // for the next visit.
    m_handlerEvents.listen(*HandlerCardEvolve::getInstance(), HandlerCardEvolveEvent::EVENT_FUNCTION_ENABLE,
                           &PanelUpgradeMenu::updateEvolveState);
    updateUi();
    return true;
}

void PanelUpgradeMenu::setCaption(Entry entry, E_FUNCTION_ID function, std::string_view hintKey) {
    // An empty reason means that the function is open, so the hint is shown; otherwise the reason
    // takes its place and the text is centred.
    const std::string reason = locks().checkFunctionLock(function);
    Label& caption = *m_items[entry].caption;
    caption.setText(reason.empty() ? tr(hintKey) : reason);
    caption.setTextAlignH(reason.empty() ? kHintAlign : kNoteAlign);
}

void PanelUpgradeMenu::setNote(Entry entry, const std::string& text) {
    m_items[entry].caption->setText(text);
    m_items[entry].caption->setTextAlignH(kNoteAlign);
}

void PanelUpgradeMenu::pointAt(Entry entry, E_FUNCTION_ID function, bool isNew) {
    Item& item = m_items[entry];
    // The arrow is taken away as well as played, because one from an earlier visit may still be
    // there when the function is no longer new.
    if (!isNew)
        return FunctionLockConfig::removeArrow(item.arrow, item.arrowAction);
    locks().playArrow(function, item.arrow, item.arrowAction, *item.button);
}

void PanelUpgradeMenu::pointAtIfNew(Entry entry, E_FUNCTION_ID function) {
    pointAt(entry, function, locks().isFirstUnlock(function));
}

void PanelUpgradeMenu::onPreEnterScreen() {
    FunctionLockConfig& functions = locks();
    functions.setFunctionOpen(GrowthHub);
    hooks().requestSmelts();
    // Lets each visit ask once more about a smelt that has already ended.
    m_askedAboutEnd = false;

    // This entry serves two functions, so either of them being open is enough to enable it, given
    // the player's level.
    const bool anyGrowth = functions.isOpen(CardUpgrade) || functions.isOpen(SkillUpgrade);
    m_items[CardItem].button->setEnabled(HandlerRole::getInstance()->getLevel() >= kLowestPlayerLevel && anyGrowth);
    setCaption(CardItem, CardUpgrade, "xuyao xiaohao Gold");
    // A new skill upgrade earns the arrow only while that upgrade is shown at all; a new card
    // upgrade earns it by itself.
    pointAt(CardItem, CardUpgrade,
            functions.isFirstUnlock(CardUpgrade) ||
                (functions.isFirstUnlock(SkillUpgrade) && HandlerUpgrade::isSkillUpgradeShown()));

    m_items[HeroItem].button->setEnabled(functions.isOpen(HeroUpgrade));
    setCaption(HeroItem, HeroUpgrade, "xuyao xiaohao Honor");
    pointAtIfNew(HeroItem, HeroUpgrade);
    m_Sprite->start(Sprite::kForever);

    m_items[EvolveItem].button->setEnabled(functions.isOpen(CardEvolution));
    setCaption(EvolveItem, CardEvolution, "EVOLVE_ENTRANCE_TIP");
    pointAtIfNew(EvolveItem, CardEvolution);

    m_items[GemItem].button->setEnabled(functions.isOpen(GemBackpack));
    setCaption(GemItem, GemBackpack, "UPGRADE_MENU_GEM_TIP");
    pointAtIfNew(GemItem, GemBackpack);

    // Equipment and materia follow one switch of the server list.
    const bool hasEquipment = isFeatureOn(Feature::Equip);
    if (hasEquipment) {
        m_items[EquipItem].button->setEnabled(functions.isOpen(Equipment));
        setCaption(EquipItem, Equipment, "UPGRADE_MENU_EQUIP_TIP");
        pointAtIfNew(EquipItem, Equipment);
        // The guard holds the tick until onPostExitScreen releases it. With the equipment switch
        // off no tick is started, as there is no countdown to show.
        m_everySecond = everySecond({this, &PanelUpgradeMenu::reloadDataCD});
        whileShown().listen(*HandlerEquipMateria::getInstance(), HandlerEquipMateriaEvent::EQUIPMATERIA_SMELT,
                            &PanelUpgradeMenu::reloadDataCD);
        m_items[MateriaItem].button->setEnabled(functions.isOpen(Materia));
        setCaption(MateriaItem, Materia, "UPGRADE_MENU_EQUIP_MATER_TIP");
        pointAtIfNew(MateriaItem, Materia);
    } else {
        // The entries stay in the grid but cannot be pressed, and updateEquipMaterState returns
        // early in this case, so these notes stay.
        m_items[EquipItem].button->setEnabled(false);
        setNote(EquipItem, tr("EQUIP_FUNCTION_NO_OPEN"));
        m_items[MateriaItem].button->setEnabled(false);
        setNote(MateriaItem, tr("EQUIP_MATER_FUNCTION_NO_OPEN"));
    }

    m_items[ArtifactItem].button->setEnabled(functions.isOpen(ArtifactUpgrade));
    setCaption(ArtifactItem, ArtifactUpgrade, "PANEL_UPGRADE_MENU_C_DESC_BTN_ARTIFACT");
    pointAtIfNew(ArtifactItem, ArtifactUpgrade);
    // Has to come last: it replaces the gem and materia states set above with ones that also look
    // at the feature switch, the draw's lock and the smelting queue.
    updateUi();
}

void PanelUpgradeMenu::onPostEnterScreen() {
    locks().setFunctionOpen(GrowthHub);
    teach("upgrade_enter");
}

void PanelUpgradeMenu::onPostExitScreen() {
    m_everySecond.release();
    m_Sprite->stop();
}

void PanelUpgradeMenu::updateUi() {
    updateGemState();
    updateEvolveState();
    updateEquipMaterState();
}

void PanelUpgradeMenu::updateGemState() {
    const std::string reason = locks().checkFunctionLock(GemDraw);
    // The hint goes through setNote here, so the gem caption is centred even when nothing is
    // locked.
    setNote(GemItem, reason.empty() ? tr("UPGRADE_MENU_GEM_TIP") : reason);
    m_items[GemItem].button->setEnabled(isFeatureOn(Feature::Gem) && reason.empty());
}

void PanelUpgradeMenu::updateEvolveState() {
    // Hides the whole entry, not just its button, so no caption is left behind.
    m_evolveItem->setVisible(HandlerCardEvolve::getInstance()->isEnableFunction());
}

void PanelUpgradeMenu::reloadDataCD() {
    updateEquipMaterState();
}

void PanelUpgradeMenu::updateEquipMaterState() {
    if (!isFeatureOn(Feature::Equip))
        return;
    Hooks& smelts = hooks();
    m_materiaBadge->setCount(smelts.getFinishedCount());
    if (const auto running = smelts.getRunningSmelt()) {
        // With a finish time of 1000 and a server time of 940 there are 60 seconds left; at 1000
        // the result is 0, which already counts as ended. The subtraction stops at the limits of
        // the type instead of wrapping.
        const int64_t remaining = saturatingSub(running->finishTime, HandlerHeartbeat::getInstance()->getServerTime());
        if (remaining <= 0) {
            // Once: the news of the end comes with the next state of the queue.
            if (!std::exchange(m_askedAboutEnd, true)) {
                smelts.markSmeltsChanged();
                smelts.requestSmelts();
                // The flag is already set, so this inner pass cannot ask again and the calls go no
                // deeper. It shows whatever the queue holds after the request.
                updateEquipMaterState();
            }
            return;
        }
        // A smelt with time left means that the queue has moved on, so the end of this one may be
        // asked about in its turn.
        m_askedAboutEnd = false;
        EquipMateria materia;
        materia.initWithEquipMateriaDefId(running->materiaDefId, true);
        setNote(MateriaItem, tr("UPGRADE_MENU_EQUIP_MATER_SMEAT_STATE_#0_#1", materia.name,
                                TimeUtil::getTimeDurationStringHMS(remaining)));
        return;
    }
    // Reached only when nothing is running, so a countdown wins over the note of finished work;
    // the badge counts the finished ones in both cases.
    if (smelts.getFinishedCount() > 0)
        return setNote(MateriaItem, tr("UPGRADE_MENU_EQUIP_MATER_SMEAT_FINISH"));
    // Nothing runs or waits to be collected, so the entry goes back to the state that its lock
    // gives it, replacing an older countdown or note.
    m_items[MateriaItem].button->setEnabled(locks().isOpen(Materia));
    setCaption(MateriaItem, Materia, "UPGRADE_MENU_EQUIP_MATER_TIP");
}

void PanelUpgradeMenu::open(Entry entry, E_FUNCTION_ID function) {
    if (entry == ArtifactItem) {
        // The opener checks the lock, marks the function seen and starts with no artifact.
        ModuleMgr::getInstance()->openFunctionById(ArtifactUpgrade, kArtifactsOfNone);
        return;
    }
    // The function is marked and its arrow removed before the new screen is pushed, so the entry
    // no longer counts as new when the player comes back.
    locks().setFunctionOpen(function);
    FunctionLockConfig::removeArrow(m_items[entry].arrow, m_items[entry].arrowAction);
    switch (entry) {
    case CardItem:
        PanelCardUpgrade::open(PanelCardUpgrade::LevelUpTab);
        teach("upgrade_card_enter");
        break;
    case HeroItem:
        // A hero panel left from an earlier visit is reset first, so that it does not open on old
        // choices. There may be none yet, and then nothing needs a reset.
        if (PanelHeroUpgrade* upgrade = PanelHeroUpgrade::getInstance())
            upgrade->reset();
        push(ScreenId::HeroUpgrade);
        teach("upgrade_hero_enter");
        break;
    case EvolveItem:
        push(ScreenId::CardEvolve,
             DynamicAttribute().setString(ScreenCardEvolve::INTENT_KEY_SETUP, ScreenCardEvolve::FIELD_EVOLVE));
        break;
    case GemItem:
        push(ScreenId::GemBackpack, DynamicAttribute().setBool(HandlerGemEvent::GEM_BACKPACK_RESET_FLITER, true));
        break;
    case EquipItem:
        PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE, PanelEquipMateriaPack::BOX_HAVE_MATERIA);
        break;
    case MateriaItem:
        teach("material_smelt_enter");
        push(ScreenId::EquipMateriaSmelt);
        break;
    // The artifact entry has returned above, and kEntries is only the count, so no press ends
    // here.
    default: break;
    }
}

} // namespace qf
