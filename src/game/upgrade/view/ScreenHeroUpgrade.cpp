/*
 * Strengthens one hero, m_heroId, in two ways: raising its first skill and rolling one of its
 * talents anew. The widgets are filled from the records that HandlerRole holds at that moment.
 * Upgrades and rolls go out as requests, and HandlerRole's events bring the results back. A skill
 * upgrade's result starts a chain of effects, from the bar to the particles, and the skill is
 * redrawn at its end. The talent steps share m_slot, which must be set before the result box, the
 * price or the roll makes use of it.
 */
#include "game/upgrade/view/ScreenHeroUpgrade.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/hero/model/HeroUpgradeRules.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/MsgBoxHeroSkillView.h"
#include "game/upgrade/view/MsgBoxHeroTalentResult.h"
#include "game/upgrade/view/MsgBoxHeroTalentView.h"
#include "game/upgrade/view/PanelHeroSelect.h"
#include "gui/actions/ActionParser.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/ButtonAction.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/ToggleButton.h"

namespace qf {
namespace {

using GameDefine::CARD_SIZE;
using enum MsgBoxTalentEvent::BUTTON_MASK;

constexpr uint32_t kHeroFlags = HeroDisplay::Usual;
constexpr int kHeroUniversalPieces = 1;
constexpr int kFourStars = 4;
constexpr int kFiveStars = 5;
constexpr int kFirstAwakening = 1;
/// The price stands on the skill button's own face.
constexpr std::string_view kPriceOnAButton = "blank";
/// The bar's colour as laid out, which the upgrade's flash may have changed.
const Vector4 kPlainColour{1, 1, 1, 1};

HandlerRole& role() {
    return *HandlerRole::getInstance();
}

/// The hero's first skill, with its type; null when the tables lack either.
struct HeroSkill {
    // Borrowed pointers; none of the three is null in a value that findSkill returns.
    const SC_HEROINFO_EX* hero = nullptr;
    const SkillConfig::SKILL_DEF_tag* skill = nullptr;
    const SkillConfig::SKILL_TYPE_tag* type = nullptr;
};

// Each lookup runs only if the one before it succeeded, so a missing hero, skill or type all end
// as a null type, and the single test below covers the three.
std::optional<HeroSkill> findSkill(int heroId) {
    const SC_HEROINFO_EX* hero = role().getHeroInfoByInsId(heroId);
    const SkillConfig& skills = *SkillConfig::getInstance();
    const auto* skill = hero ? skills.getSkillDef(hero->skillIds[0]) : nullptr;
    const auto* type = skill ? skills.getSkillType(skill->typeId) : nullptr;
    if (!type)
        return std::nullopt;
    return HeroSkill{hero, skill, type};
}

HeroData loadHero(int heroId) {
    HeroData hero;
    hero.initWithHeroInstId(heroId, role().getLevel(), true, GameDefine::INSTANCE_SRC_ROLE);
    return hero;
}

/// What the next level of the hero's skill takes, and how much of it universal pieces of its star may give.
struct SkillPieces {
    // Pieces of this hero alone; the universal ones are counted in share.
    int held = 0;
    int need = 0;
    int star = 0;
    HeroUpgradeRules::UniversalShare share;
};

// The hero's own pieces are looked up by its definition, the universal ones by its star. Heroes of
// the same star therefore draw on the same universal stock.
SkillPieces countSkillPieces(int heroId, const HeroSkill& found) {
    const auto pieces =
        HandlerCommon::getInstance()->hooks.findPieces(ERewardItemType::HeroPiece, found.hero->heroDefId);
    SkillPieces counted{
        .held = pieces ? pieces->count : 0, .need = found.skill->expToNextLvl, .star = loadHero(heroId).m_nStar};
    const UNIVE_PIECES universal = role().getUnivPieceByTypeAndStar(kHeroUniversalPieces, counted.star);
    // When no universal piece is defined for this star, the percentage falls to 0 instead of
    // reading through a null definition.
    const int percent = universal.definition ? universal.definition->skillPercent : 0;
    counted.share = HeroUpgradeRules::universalShare(counted.held, counted.need, percent, universal.count);
    return counted;
}

} // namespace

PanelHeroUpgrade* PanelHeroUpgrade::getInstance() {
    auto* screen = ScreenMgr::getInstance()->getScreen<ScreenHeroUpgrade>();
    return screen ? &screen->panel() : nullptr;
}

bool PanelHeroUpgrade::postAttachedFromXml() {
    bindButton("m_BtnBack", [] { ScreenMgr::getInstance()->popScreen(); });
    bindButton("m_BtnView", &PanelHeroUpgrade::onBtnViewClicked);
    m_BtnHero = bindButton<ButtonHero>("m_PanelView/m_PanelCard/m_BtnHero", &PanelHeroUpgrade::onBtnHeroClicked);
    bindButton<ButtonAction>("m_PanelView/m_PanelCard/m_BtnHelp", &PanelHeroUpgrade::onBtnHeroClicked);

    IWindow* skill = bind("m_PanelView/m_PanelSkill");
    m_PicSkillIcon = skill->bind<Picture>("m_PicSkillIcon");
    m_LblSkillLevel = skill->bind<RichLabel>("m_LblSkillLevel");
    m_LblSkillName = skill->bind<RichLabel>("m_LblSkillName");
    m_LblSkillDes = skill->bind<RichLabel>("m_LblSkillDes");
    m_PreViewBar = skill->bind<ProgressBarH>("m_PanelBar/m_PreViewBar");
    m_LblPercent = skill->bind<RichLabel>("m_PanelBar/m_LblPercent");
    m_PicAction1 = skill->bind<Picture>("m_PanelBar/m_PicAction1");
    skill->bindButton("m_BtnTip", [this] { onBtnTipClicked(); });
    m_BtnOk = skill->bind<ToggleButton>("m_BtnOk");
    m_handlerEvents.listen(*m_BtnOk, ButtonEvent::BUTTON_CHECKED, &PanelHeroUpgrade::onUnUpgradeCheck);
    m_BtnMoney = m_BtnOk->bind<MoneyButton>("m_BtnMoney");
    // The price lies inside m_BtnOk and is there for display: with its touch turned off, a tap is
    // left to the toggle and so to onUnUpgradeCheck.
    m_BtnMoney->setWindowState(WINDOW_STATE_NO_TOUCH, true);
    m_BtnMoney->setBgStyle(kPriceOnAButton);
    m_ParticleSkill2 = skill->bind<Particle>("m_ParticleSkill2");
    // This registration carries the effect chain on: onActionStop1 starts the particle, and its
    // STOP leads to onActionStop2. Without it the chain would break off here, and the new level
    // would not be drawn at its end.
    m_handlerEvents.listen(*m_ParticleSkill2, ParticleEvent::STOP, &PanelHeroUpgrade::onActionStop2);
    m_ParticleSkill3 = skill->bind<Particle>("m_ParticleSkill3");
    m_SpriteSkill3 = skill->bind<Sprite>("m_SpriteSkill3");
    // The flash picture shows only while an upgrade's effects play: onHeroSkillUpdate turns it on
    // and updateSkill turns it off.
    m_PicAction1->setVisible(false);

    IWindow* talents = bind("m_PanelView/m_PanelTalent");
    for (int slot = 0; slot < kTalentSlots; ++slot) {
        // The slot number completes the window's name, so slot 2 binds m_Panel2. The same number
        // indexes m_talents and the hero's talentIds and talentLevels, so the layout's panels must
        // keep that order.
        IWindow* panel = talents->bind(formatText("m_Panel#0", slot));
        m_talents[slot] = {panel, panel->bind<Picture>("m_PicIcon"), panel->bind<RichLabel>("m_LalLevel"),
                           panel->bind<RichLabel>("m_LblName")};
        // The slot is captured by value, because the loop variable is gone by the time a button is
        // tapped.
        panel->bindButton("m_BtnPreView", [this, slot] { onBtnPreViewTanlent(slot); });
        panel->bindButton("m_BtnUpgrade", [this, slot] { onBtnUpgradeTanlent(slot); });
    }

    HandlerRole& player = role();
    m_handlerEvents.listen(player, HandlerRoleEvent::HERO_SKILL_UPDATE, &PanelHeroUpgrade::onHeroSkillUpdate);
    // A confirmed roll refills the result box, opening it if it is closed, whereas
    // RUNE_INFO_UPDATE below only redraws the talents on the panel.
    m_handlerEvents.listen(player, HandlerRoleEvent::HERO_EVOLUT_CONFIRM,
                           &PanelHeroUpgrade::showMsgBoxHeroTalentResult);
    m_handlerEvents.listen(player, HandlerRoleEvent::RUNE_INFO_UPDATE, &PanelHeroUpgrade::onHeroTalentUpdate);
    return true;
}

void PanelHeroUpgrade::onPreEnterScreen() {
    // Without the reset argument the hero of the last visit stays selected. The reset has to come
    // before updateUi, which is where kNoHero is replaced by a real hero.
    if (getArguments().getString(kOperation) == kOperationReset)
        reset();
    FunctionLockConfig::getInstance()->setFunctionOpen(E_FUNCTION_ID::HeroUpgrade);
    updateUi();
}

void PanelHeroUpgrade::setUpgradeHeroId(int heroId) {
    m_heroId = heroId;
    updateUi();
}

void PanelHeroUpgrade::updateUi() {
    // The hero found here is stored, so later updates keep to it until the player picks another or
    // reset clears it.
    if (m_heroId == kNoHero)
        m_heroId = role().getHeroInstIdByIndex(0);
    updateHero();
    updateSkill();
    updateTalent();
}

void PanelHeroUpgrade::updateHero() {
    m_BtnHero->setHeroData(loadHero(m_heroId), CARD_SIZE::Combat, kHeroFlags);
}

// The skill

void PanelHeroUpgrade::updateSkill() {
    // Hidden before the lookup, so that the flash picture goes away even when there is no skill to
    // show.
    m_PicAction1->setVisible(false);
    const auto found = findSkill(m_heroId);
    if (!found)
        return;
    const auto& [hero, skill, type] = *found;
    // The price set here is more than display: onUnUpgradeCheck reads it back with getPrice and
    // compares it with the player's honour.
    m_BtnMoney->setNum(skill->constHn, EShopMoney::Honor, {.forceVisible = true});

    const auto [held, need, star, share] = countSkillPieces(m_heroId, *found);
    // Both figures outlive this call because getUniversalToUse and the confirmation text read them
    // from the members.
    m_universalCap = share.cap;
    m_universalToUse = share.toUse;
    updateSkillUpgradeBtn(HeroUpgradeRules::canUpgradeSkill(held, need, m_universalToUse));

    m_PreViewBar->setColorScale(kPlainColour);
    // The bar takes both kinds of pieces together, while the label keeps them apart. With 30 held,
    // a share of 20 and 60 needed, the bar gets 50 against 60, and a four-star hero's text gets
    // 30, 20 and 60.
    m_PreViewBar->setProgress(held + m_universalToUse, 0, need);
    // This case must be tested first: with 5 pieces held and none needed, the branch after it
    // would print 5/0.
    if (need == 0) {
        m_PreViewBar->setProgress(0, 1, 1);
        m_LblPercent->setText("");
    } else if (m_universalToUse == 0) {
        m_LblPercent->setText(formatText("#0/#1", held, need));
    } else if (star == kFourStars) {
        m_LblPercent->setText(tr("PIECES_HERO_UPDATE_NEED_#0_#1_#2", held, m_universalToUse, need));
    } else if (star == kFiveStars) {
        m_LblPercent->setText(tr("PIECES_HERO_UPDATE_NEED_FIVE_#0_#1_#2", held, m_universalToUse, need));
    } else {
        // Universal pieces are in use, but there is no text for this star; the label is emptied so
        // that it does not keep the numbers of the hero shown before.
        m_LblPercent->setText("");
    }
    m_LblSkillLevel->setText(formatText("Lv (#0/#1)", skill->level, type->m_iMaxLvl));
    m_LblSkillDes->setText(HeroUpgradeRules::signToXml(skill->desc));
    m_LblSkillName->setText(skill->name);
    m_PicSkillIcon->setPieceInfo(skill->strPieceId());
}

void PanelHeroUpgrade::updateSkillUpgradeBtn(bool enabled) {
    m_BtnOk->setEnabled(enabled);
    m_BtnOk->setChecked(enabled);
}

// A tap ends in one of three ways: a notice when honour is short, a request at once when no
// universal pieces would be spent, or a question first when some would. A price equal to the
// balance passes: at a price of 500, a balance of 500 is enough and 499 is not.
void PanelHeroUpgrade::onUnUpgradeCheck() {
    // The last upgrade's effects zero the share while they play; a tap among them still asks for the pieces it uses.
    if (const auto found = findSkill(m_heroId)) {
        const HeroUpgradeRules::UniversalShare share = countSkillPieces(m_heroId, *found).share;
        m_universalCap = share.cap;
        m_universalToUse = share.toUse;
    }
    const int price = m_BtnMoney->getPrice();
    if (role().getBalance(money_type::Honor) < price) {
        notice("rong yu zhi bu zu, wu fa qiang hua!");
    } else if (m_universalToUse < 1) {
        sendSkillUpgrade();
    } else {
        const int star = loadHero(m_heroId).m_nStar;
        confirm(tr("PIECES_HERO_UPDATE_USE_PIECES_#0_#1_#2_#3", m_universalToUse, star, m_universalCap, star),
                {this, &PanelHeroUpgrade::sendSkillUpgrade}, {.closeButton = true});
    }
    // Whichever branch ran, this sets the toggle's checked state again after the tap. The raised
    // level is drawn later, when onActionStop2 ends the effects.
    updateSkill();
}

// Called directly or as the confirmation's callback. It reads m_heroId when it runs, so the
// request is for the hero selected at that moment.
void PanelHeroUpgrade::sendSkillUpgrade() {
    HandlerRole::requestHeroSkillUpgrade(m_heroId, 0);
}

void PanelHeroUpgrade::onHeroSkillUpdate() {
    // The share counted before the upgrade no longer holds once its pieces are spent. It stays at
    // zero until updateSkill counts again at the end of the effects, or a tap does so sooner.
    m_universalToUse = 0;
    m_universalCap = 0;
    m_PicAction1->setVisible(true);
    ActionParser& parser = *ActionParser::getInstance();
    // The bar's own effect leads: the rest of the chain follows its end, or at once when it has none.
    act::run(act::sequence(parser.loadFromWindow(m_PreViewBar), act::call(this, &PanelHeroUpgrade::onActionStop1)));
    // The flash runs beside the chain and nothing waits for it; with no action to load, the
    // picture just stands there until updateSkill hides it.
    if (ActionPtr flash = parser.loadFromWindow(m_PicAction1))
        act::run(std::move(flash));
}

void PanelHeroUpgrade::onActionStop1() {
    m_ParticleSkill2->start();
}

void PanelHeroUpgrade::onActionStop2() {
    // The pulse, the second particle and the sprite start together and are not waited for. The
    // redraw at the end of this method therefore brings the new level in as they begin.
    if (ActionPtr pulse = ActionParser::getInstance()->loadFromWindow(m_PicSkillIcon))
        act::run(std::move(pulse));
    m_ParticleSkill3->start();
    m_SpriteSkill3->start(Sprite::kLoopsOfFile);
    tellAwakening();
    updateSkill();
}

void PanelHeroUpgrade::tellAwakening() {
    const auto found = findSkill(m_heroId);
    const HeroConfig& heroes = *HeroConfig::getInstance();
    // The test is for equality, so that the tip belongs to one upgrade: with an awakening level of
    // 10, reaching 10 shows it and reaching 11 does not. The hero must also have a first awakening
    // in the tables.
    if (found && found->skill->level == heroes.HeroSkillLv &&
        heroes.getHeroAwaken(found->hero->heroDefId, kFirstAwakening)) {
        // The card is redrawn here because updateSkill, which follows, touches only the skill's
        // own widgets.
        updateHero();
        noticeText(trMarkup("HERO_AWAKEN_TIP_C_DESC"), {.slideIn = false});
    }
}

// The talents

void PanelHeroUpgrade::onHeroTalentUpdate() {
    updateTalent();
}

void PanelHeroUpgrade::updateTalent() {
    const SC_HEROINFO_EX* hero = role().getHeroInfoByInsId(m_heroId);
    if (!hero)
        return;
    const SkillConfig& skills = *SkillConfig::getInstance();
    for (int slot = 0; slot < kTalentSlots; ++slot) {
        const TalentSlot& shown = m_talents[slot];
        const auto* talent = skills.getInnateDef(hero->talentIds[slot]);
        // A slot whose id has no definition disappears as a whole, so nothing inside it needs
        // clearing.
        shown.panel->setVisible(talent != nullptr);
        if (!talent)
            continue;
        shown.name->setText(talent->name);
        shown.icon->setPieceInfo(talent->Pic);
        // The level shown is not read from the talent itself but from the skill that its ReactorID
        // names, and the maximum from that skill's type.
        const auto* skill = skills.getSkillDef(talent->ReactorID);
        if (const auto* type = skill ? skills.getSkillType(skill->typeId) : nullptr)
            shown.level->setText(formatText("Lv (#0/#1)", skill->level, type->m_iMaxLvl));
    }
}

// Takes the slot as an argument and leaves m_slot alone, so a look at one talent does not change
// which one a roll would apply to.
void PanelHeroUpgrade::onBtnPreViewTanlent(int slot) {
    const SC_HEROINFO_EX* hero = role().getHeroInfoByInsId(m_heroId);
    const auto* def = hero ? HeroConfig::getInstance()->getHeroDef(hero->heroDefId) : nullptr;
    if (!def)
        return;
    MsgBoxHeroTalentView& box = *MsgBoxHeroTalentView::getInstance();
    box.setupUi(def->typeId, slot, hero->talentIds[slot]);
    box.showModal();
}

// Opens the box without rolling anything; a roll is sent only after the player picks a way to pay
// in it. The slot is stored first, since the box's contents depend on it.
void PanelHeroUpgrade::onBtnUpgradeTanlent(int slot) {
    m_slot = slot;
    showMsgBoxHeroTalentResult();
}

// The cost depends on the level of the talent in the selected slot. A missing hero or table row
// gives -1, and callers test for less than 0, so a cost of 0 still counts as a valid price.
int PanelHeroUpgrade::talentRollCost() const {
    const SC_HEROINFO_EX* hero = role().getHeroInfoByInsId(m_heroId);
    const auto* cost =
        hero ? HeroConfig::getInstance()->getUpgradeConfig(hero->heroDefId, hero->talentLevels[m_slot]) : nullptr;
    return cost ? cost->EvolutCost : -1;
}

// Serves both the tap on a slot and the answer to a roll. In either case the box gets the talent
// now held and the one on offer for that slot, and without a hero or a price it is not touched.
void PanelHeroUpgrade::showMsgBoxHeroTalentResult() {
    const SC_HEROINFO_EX* hero = role().getHeroInfoByInsId(m_heroId);
    const int cost = talentRollCost();
    if (!hero || cost < 0)
        return;
    const auto* band = HeroConfig::getInstance()->getBaptizeLevelConfig(hero->talentLevels[m_slot]);
    MsgBoxHeroTalentResult& box = *MsgBoxHeroTalentResult::getInstance();
    box.setupUi({.currentTalent = hero->talentIds[m_slot],
                 .newTalent = role().getOfferedTalent(m_heroId, m_slot),
                 .honourCost = cost,
                 .tip = band ? tr("HERO_TALENT_TIP_#0", band->min) : std::string(),
                 .onClick = {this, &PanelHeroUpgrade::onTalentCallback}});
    // After a roll the box is normally still open. It has just been refilled in place, so showing
    // it a second time is left out.
    if (!box.isShowing())
        box.showModal();
}

void PanelHeroUpgrade::onTalentCallback(const MsgBoxTalentEvent& event) {
    switch (event.button) {
    // True takes the rolled talent and false keeps the old one, the same answer that dropRoll
    // sends when the box is closed.
    case Ok: role().onMsgHeroEvolutConfirm(true); break;
    case Cancel: role().onMsgHeroEvolutConfirm(false); break;
    case RollHonor: commitTalentByHonor(); break;
    case RollCash: commitTalentByCash(); break;
    case Closed:
        dropRoll();
        updateTalent();
        break;
    default: updateTalent(); break;
    }
}

void PanelHeroUpgrade::dropRoll() {
    // Closing the box keeps the old talent, and tells the server so only when a roll of the slot on show waits.
    if (role().getOfferedTalent(m_heroId, m_slot) != 0)
        role().onMsgHeroEvolutConfirm(false);
}

// The request is handed to pay as a callback instead of following it, so it goes out only if pay
// calls it.
void PanelHeroUpgrade::commitTalentByHonor() {
    if (const int cost = talentRollCost(); cost >= 0)
        pay(money_type::Honor, cost, {this, [this] { sendTalentRoll(false); }});
}

void PanelHeroUpgrade::commitTalentByCash() {
    const int cost = talentRollCost();
    if (cost < 0)
        return;
    const DefineConfig& define = *DefineConfig::getInstance();
    const int today = HandlerCommon::getInstance()->findCountByType(E_NORMAL_BUY_TYPE::TalentSkill);
    const int limit = define.getMaxCountByType(E_NORMAL_BUY_TYPE::TalentSkill);
    // The limit is tested before any price is worked out. With a limit of 10 and 9 rolls made
    // today, the roll may go on and the question calls it 10 of 10; with 10 made, the player gets
    // the alert instead.
    if (today >= limit) {
        alert(tr("jing zuan xi lian ci shuo yi man."));
        return;
    }
    const int price = HeroUpgradeRules::cashPriceOfRoll(cost, define.CashToHonor);
    // The price is worked out again inside, because this may run well after the question was put.
    // The payment's own confirmation is turned off, since the question below has already asked.
    const auto payAndRoll = [this] {
        const int price = HeroUpgradeRules::cashPriceOfRoll(talentRollCost(), DefineConfig::getInstance()->CashToHonor);
        pay(money_type::Cash, price, {this, [this] { sendTalentRoll(true); }}, {.confirm = false});
    };
    // With too little cash there is no point in asking about the roll, so the shortage is left to
    // pay.
    if (role().getCash() < price)
        return payAndRoll();
    confirm(tr("dang qian rong yu zhi bu zu, \nshi fou hua fei #0 jing zuan kai shi xi lian?(jin tian di #1/#2 ci)",
               price, today + 1, limit),
            {this, payAndRoll});
}

// Runs as the callback of pay, for the hero and slot selected at that moment; paysCash is all that
// tells the two currencies apart.
void PanelHeroUpgrade::sendTalentRoll(bool paysCash) {
    role().requestHeroUpgradeTalent(m_heroId, m_slot, paysCash);
}

// Choosing and telling

void PanelHeroUpgrade::onBtnViewClicked() {
    MsgBoxHeroSkillView& box = *MsgBoxHeroSkillView::getInstance();
    box.setupUi(m_heroId);
    box.showModal();
}

void PanelHeroUpgrade::onBtnHeroClicked() {
    // The picker expects the ids to mark as chosen, so kNoHero is kept out of the set: it stands
    // for no hero.
    std::set<int> chosen;
    if (m_heroId != kNoHero)
        chosen.insert(m_heroId);
    PanelHeroSelect::getInstance()->show({.ids = role().getEnableUpgradeHero(),
                                          .selected = std::move(chosen),
                                          .targetId = m_heroId,
                                          .mode = PanelHeroSelect::SHOW_TYPE_UPGRADE,
                                          .title = tr("select hero"),
                                          .onSelect = {this, &PanelHeroUpgrade::onSelectHero}});
}

// An empty choice is passed on as kNoHero, which makes updateUi fall back to the hero at index 0.
void PanelHeroUpgrade::onSelectHero(const PanelHeroSelectEvent& event) {
    setUpgradeHeroId(event.ids.empty() ? kNoHero : event.ids.front());
}

void PanelHeroUpgrade::onBtnTipClicked() {
    notice("ying xiong tongguo duihuan huo jitan huode");
}

} // namespace qf
