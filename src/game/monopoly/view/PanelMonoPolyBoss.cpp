/*
 * Fills the boss room from one server answer and turns its buttons into board requests. setupUi
 * writes through the pointers that postAttachedFromXml stores, so the layout has to be attached
 * before an answer is shown. Fighting and declining both send a roll request with an action code
 * and then pop the screen, while declining and refreshing first pass through a confirmation.
 * Editing lays the common deck editor over the room and sends a deck only when the editor reports
 * one as taken.
 */
#include "game/monopoly/view/PanelMonoPolyBoss.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/RewardKinds.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonDeckEditor.h"
#include "game/hero/model/HeroConfig.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "protocol/messages/BoardGameRewards.h"

namespace qf {

namespace {

// The board actions of the room.
constexpr int32_t kEndDecision = 0;
constexpr int32_t kFightBoss = 35;
// Must match the entries that setupUi writes at its end: the row is fitted to this count before it
// is indexed.
constexpr size_t kBossGifts = 4;
/// The boss tells what is left of how much, goes grey once fallen, and shows its tower marks and awakening.
constexpr uint32_t kBossHeroLook = HeroDisplay::GrayWhenDead | HeroDisplay::ColoredHp | HeroDisplay::HpOverMax |
                                   HeroDisplay::RebornButton | HeroDisplay::RebornCountdown |
                                   HeroDisplay::RunningTower | HeroDisplay::AnnouncedTower | HeroDisplay::PlainHp |
                                   HeroDisplay::AwakeningEffect;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

} // namespace

bool PanelMonoPolyBoss::postAttachedFromXml() {
    // The callback reads m_BtnHero when the button is clicked, not when it is bound, so it sees
    // the pointer that this very statement assigns.
    m_BtnHero =
        bindButton<ButtonHero>("m_PanelView/m_BtnHero", [this] { MsgBoxHeroView::open(m_BtnHero->getHeroData()); });
    m_BtnFight = bindButton("m_PanelView/m_BtnFight", &PanelMonoPolyBoss::onBtnFightClicked);
    bindButton("m_BtnReturn", &PanelMonoPolyBoss::onBtnCloseClicked);
    bindButton("m_PanelView/m_BtnEdit", &PanelMonoPolyBoss::onBtnEditClicked);
    // The slot number replaces #0 in the path, so slot 3 binds m_PanelHead3. Each callback keeps
    // its own copy of the slot and looks the head up on click.
    for (size_t slot = 0; slot < kCardSlots; ++slot) {
        m_heads[slot] =
            bindButton<ButtonCardHead>(formatText("m_PanelView/m_GridCards/m_PanelHead#0/m_BtnHead", slot),
                                       [this, slot] { MsgBoxCardView::open(m_heads[slot]->getCardData()); });
    }
    m_LblGold = bind<RichLabel>("m_PanelCost/m_LblGold");
    m_rewards.bind(*this, "m_PanelBottom/m_GridList/m_BtnReward");
    // Whether a boss may be renewed is the server's: the room does not offer it.
    bindButton("m_PanelBottom/m_BtnRefresh", &PanelMonoPolyBoss::onBtnRefreshClicked)->setVisible(false);
    m_LbNum = bind<RichLabel>("m_BtnRefresh/m_LbNum");
    return true;
}

// A null answer changes nothing, so the room keeps what it showed and the fight button stays as it
// was.
void PanelMonoPolyBoss::setupUi(const MsgRichmanBossInfoRes* boss) {
    if (!boss)
        return;
    m_BtnFight->setEnabled(true);

    HeroData hero;
    // A boss without a hero definition takes the player's own level instead.
    const auto* def = HeroConfig::getInstance()->getHeroDef(boss->lineup.bossHeroId);
    hero.initWithHeroDefId(boss->lineup.bossHeroId, def ? def->iLvl : HandlerRole::getInstance()->getLevel());
    // Written after the init, so that the boss's real hit points stand whatever the init has set.
    hero.m_nMaxHp = boss->bossMaxHp;
    hero.m_nHp = boss->bossHp;

    // With six card ids, slots 0 to 5 can be filled and 6 to 9 are hidden. An id of 0 or less also
    // leaves its slot hidden, without moving the later cards up.
    const size_t shown = std::min(boss->lineup.cardDefIds.size(), kCardSlots);
    for (size_t slot = 0; slot < kCardSlots; ++slot) {
        ButtonCardHead& head = *m_heads[slot];
        const int32_t defId = boss->lineup.cardDefIds.ItemAt(slot);
        head.setVisible(false);
        if (slot >= shown || defId <= 0)
            continue;
        head.setVisible(true);
        CardData card;
        // Ids, skills and hit points are parallel lists: the same slot index has to be used in all
        // three.
        const CardData::ExtraSkills skills{.extraSkill = boss->lineup.cardSkillIds.ItemAt(slot)};
        card.initWithCardDefId(defId, true, &skills);
        card.m_iHp = boss->lineup.cardHps.ItemAt(slot);
        head.setCardData(card, GameDefine::CARD_SIZE::Small, CardDisplay::Usual);
    }
    m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kBossHeroLook);
    m_LblGold->setInt(activity().getMonoPolyGameMoney());
    m_LbNum->setInt(MonoPolyConfig::getInstance()->CellBossRefreshCost);

    // The boss pays a board coin, a random card, a random hero or gold.
    m_rewards.fit(kBossGifts);
    // Only the coin is given as a typed reward with a count; the other three are an icon and a
    // text, as they stand for a random gift.
    m_rewards[0].setData({.type = ERewardItemType::MonopolyCoin,
                          .count = 1,
                          .id = 1,
                          .text = RewardKinds::getInstance()->getName(ERewardItemType::MonopolyCoin)});
    m_rewards[1].setData("lobby_icon_a168", "", tr("MSGBOX_MONOPOLY_TEMPLE_C_RANDOM_CARD"));
    m_rewards[2].setData("lobby_icon_mysterious", "", tr("MSGBOX_MONOPOLY_TEMPLE_C_RANDOM_HERO"));
    m_rewards[3].setData("lobby_icon_a27", "", tr("MSGBOX_MONOPOLY_TEMPLE_C_RANDOM_GOLD"));
}

void PanelMonoPolyBoss::onBtnFightClicked() {
    // One fight a visit: the next boss answer wakes the button again.
    m_BtnFight->setEnabled(false);
    activity().requestMonoPolyRoll(kFightBoss, 0, 0, true);
    ScreenMgr::getInstance()->popScreen();
}

// Nothing is sent and the room stays open until the player confirms; decline does the rest.
void PanelMonoPolyBoss::onBtnCloseClicked() {
    confirm(tr("MSGBOX_MONOPOLY_BOSS_CLOSE_C_CONFIRM"), {this, &PanelMonoPolyBoss::decline});
}

void PanelMonoPolyBoss::decline() {
    activity().requestMonoPolyRoll(kEndDecision, 0, 0, true);
    ScreenMgr::getInstance()->popScreen();
}

void PanelMonoPolyBoss::onBtnEditClicked() {
    const MonoPolyEventState& event = activity().getMonoPoly();
    // The editor is pushed first and filled afterwards with the event's present hero and cards;
    // its result comes back through onDeckEditResult.
    ScreenMgr::getInstance()->pushScreen(ScreenId::CommonDeckEditor);
    PanelCommonDeckEditor::getInstance()->setupUi({.onClosed = {this, &PanelMonoPolyBoss::onDeckEditResult},
                                                   .source = HandlerActivity::kMonoPolySource,
                                                   .hero = event.groupHero,
                                                   .cards = {event.groupCards.begin(), event.groupCards.end()},
                                                   .showsArtifactSwitch = false});
}

// Any other way of closing the editor sends nothing, so the event deck stays as it was.
void PanelMonoPolyBoss::onDeckEditResult(const PanelCommonDeckEditorEvent& result) {
    if (result.button != PanelCommonDeckEditorEvent::Taken)
        return;
    activity().requestMonoPolySetCardGroup(result.hero, {result.cards.begin(), result.cards.end()});
}

void PanelMonoPolyBoss::onBtnRefreshClicked() {
    confirm(tr("MSGBOX_MONOPOLY_BOSS_REFRESH_C_CONFIRM"), {this, &PanelMonoPolyBoss::refreshBoss});
}

void PanelMonoPolyBoss::refreshBoss() {
    activity().requestMonoPolyBossInfo(true);
}

} // namespace qf
