/*
 * Introduces the two players of an arena battle before it begins. `showOnceLoaded` fills both
 * sides at once but waits for the loading box's LOADING_CLOSE, and then opens the box if the arena
 * battle is still running. Side 0 is the player's own and side 1 the opponent's, whatever their
 * order in the message. Once shown, the box counts its ticks down and closes itself, unless its
 * button closes it earlier.
 */
#include "game/pvp/view/MsgBoxPvpShowTime.h"

#include "base/StringBuilder.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/hero/model/HeroData.h"
#include "game/pvp/model/PvpConfig.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

constexpr uint32_t kHeroFlags = HeroDisplay::Usual | HeroDisplay::AwakeningEffect;
/// The hero is drawn flat in the box, in the order of its tree, and not pressed with its button.
constexpr uint32_t kDrawnInDepth = WINDOW_STATE_INHERIT_DRAW_STATE | WINDOW_STATE_DEPTH_TEST;
/// How far the hero's level stands out of the hero, so that nothing of the hero covers it.
constexpr float kLevelLift = 13;

// The hero itself must exist, while the parts inside it may be missing: an absent one is null in
// the list and is skipped.
void flatten(IWindow* hero) {
    IWindow* content = hero->find("m_PanelContent");
    for (IWindow* part : {hero, content, content ? content->find("m_MeshBg") : nullptr}) {
        if (part)
            part->setWindowState(kDrawnInDepth, false);
    }
    if (IWindow* level = content ? content->find("m_LblLevel") : nullptr)
        level->setPosition(level->getPosition().x, level->getPosition().y, kLevelLift);
}

} // namespace

bool MsgBoxPvpShowTime::postAttachedFromXml() {
    for (size_t i = 0; i < m_sides.size(); ++i) {
        // The panels are numbered like the array, so m_PanelPlayer0 belongs to side 0.
        IWindow& panel = *bind(formatText("m_Panel/m_PanelPlayer#0", static_cast<int>(i)));
        m_sides[i] = {.name = panel.bind<RichLabel>("m_Panel/m_LblName"),
                      .firstMove = panel.bind<Picture>("m_PicFirstAttack"),
                      .hero = panel.bind<ButtonHero>("m_BtnHero"),
                      .segmentIcon = panel.bind<Picture>("m_PicSegment"),
                      .segment = panel.bind<RichLabel>("m_LblSegment"),
                      .level = panel.bind<RichLabel>("m_LblLevel")};
        flatten(m_sides[i].hero);
        // The hero is a portrait: a touch on it goes to the box.
        m_sides[i].hero->setTouchable(false);
    }
    bindButton("m_Panel/m_BtnClose", &MsgBoxPvpShowTime::closeModal);
    return true;
}

void MsgBoxPvpShowTime::setupUi(const MsgPVPPreFightInfo& info) {
    // If side1 is not the player's own, side2 is taken to be.
    const bool isFirstOwn = info.side1.playerId == HandlerRole::getInstance()->getPlayerId();
    const auto& own = isFirstOwn ? info.side1 : info.side2;
    const auto& other = isFirstOwn ? info.side2 : info.side1;
    // Seats decide who moves first: with seats 1 and 2 and a currentPlayer of 2, the mark goes to
    // whoever sits in seat 2, own side or other.
    showSide(m_sides[0], own, own.seat == info.currentPlayer, true);
    showSide(m_sides[1], other, other.seat == info.currentPlayer, false);
}

void MsgBoxPvpShowTime::showOnceLoaded(const MsgPVPPreFightInfo& info) {
    setupUi(info);
    MsgBoxCombatLoading& loading = *MsgBoxCombatLoading::getInstance();
    // Drops an earlier registration, so a second message that comes before the loading box closes
    // does not leave the handler registered twice.
    loading.unregisterEvent(this);
    loading.registerEvent(MsgBoxCombatLoadingEvent::LOADING_CLOSE, this, &MsgBoxPvpShowTime::onLoadingClosed);
}

void MsgBoxPvpShowTime::onLoadingClosed() {
    // One message opens the box at most once: if the registration stayed, the next loading to
    // close could bring it up with old data.
    stopWaitingForLoading();
    const HandlerCombat& combat = *HandlerCombat::getInstance();
    const CombatData* battle = combat.getCombatData();
    if (battle && battle->isArena() && combat.isCombatRunning())
        showModal();
}

void MsgBoxPvpShowTime::stopWaitingForLoading() {
    if (MsgBoxCombatLoading* loading = MsgBoxCombatLoading::findInstance())
        loading->unregisterEvent(this);
}

void MsgBoxPvpShowTime::showSide(const Side& side, const MsgPVPPreFightInfo::PVPPreFightInfo& record, bool movesFirst,
                                 bool isOwn) {
    side.firstMove->setVisible(movesFirst);
    HeroData hero;
    hero.initWithHeroDefId(record.heroId, record.heroLevel);
    hero.loadAwaken(record.heroAwaken);
    // The message has one figure for health, used as both current and full, so the hero appears
    // unhurt.
    hero.m_nHp = record.heroHp;
    hero.m_nMaxHp = record.heroHp;
    side.hero->setHeroData(hero, GameDefine::CARD_SIZE::Combat, kHeroFlags);
    // A computer player's name is a key of the monster names.
    const bool isRobot = !isOwn && record.playerId < 1;
    side.name->setText(isRobot ? MonsterNameConfig::getInstance()->getMonsterName(record.name)
                               : StringUtilEx::formatSystemFont(record.name, true));
    const PvpConfig::PVP_SEGMENT_INFO* segment = PvpConfig::getInstance()->getPvPSegmentInfoByLev(record.segmentLevel);
    side.segment->setText(segment ? segment->name : std::string());
    // Hidden when no segment matches, so that an icon from an earlier battle does not remain on
    // view.
    side.segmentIcon->setVisible(segment != nullptr);
    if (segment)
        side.segmentIcon->setPieceInfo(segment->icon);
    side.level->setInt(record.heroLevel);
}

void MsgBoxPvpShowTime::onShow() {
    // Its own tick, which a restart that takes the box off the screen stops.
    m_secondsLeft = kShownSeconds;
    // The test reads the value before it drops: starting from 10, ten ticks see 10 down to 1, and
    // the eleventh sees 0 and closes the box.
    tickWhileShown({this, [this] {
                        if (m_secondsLeft-- <= 0)
                            closeModal();
                    }});
}

} // namespace qf
