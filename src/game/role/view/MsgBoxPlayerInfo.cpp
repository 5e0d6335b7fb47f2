/*
 * Shows another player's hero, cards or artifacts, and figures such as rank and power. setupId
 * names the player and the mode, onShow blanks the box and sends the request registered for that
 * mode, and the answer comes back through showPlayer or, for the guild war, showTroop. Both pass
 * through takeAnswer, which accepts one answer a showing, and then showFormation, which stores the
 * formation that updateUi draws. Closing forgets the player and the mode, so setupId must come
 * before each showing.
 */
#include "game/role/view/MsgBoxPlayerInfo.h"

#include "base/Log.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/PictureLoading.h"
#include "protocol/records/Formation.h"
#include "protocol/records/GuildWar.h"

namespace qf {
namespace {

using GameDefine::CARD_SIZE;

constexpr int kHundredths = 100;

// Shared by the whole program and not tied to the box, so a request can be registered before the
// box exists. A second one for the same mode replaces the first.
std::map<MsgBoxPlayerInfo::VIEW_MODE, Callback<int64_t>> g_requests;

} // namespace

void MsgBoxPlayerInfo::supplyRequest(VIEW_MODE mode, const Callback<int64_t>& request) {
    g_requests[mode] = request;
}

bool MsgBoxPlayerInfo::postAttachedFromXml() {
    m_LblPlayerName = bind<RichLabel>("m_LblPlayerName");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblRank = bind<RichLabel>("m_LblRank");
    m_LblHonor = bind<RichLabel>("m_LblHonor");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblAddition = bind<RichLabel>("m_LblAddition");
    m_PicPower = bind<RichLabel>("m_PicPower");
    m_PicLoading = bind<PictureLoading>("m_PicLoading");
    m_PicLoading->setVisible(false);
    m_BtnView = bindButton("m_BtnView", &MsgBoxPlayerInfo::onBtnViewClicked);
    bindButton("m_BtnClose", &MsgBoxPlayerInfo::closeModal);
    m_BtnHero = bindButton<ButtonHero>("m_BtnHero", [this] { MsgBoxHeroView::open(m_BtnHero->getHeroData()); });
    for (size_t index = 0; index < m_heads.size(); ++index)
        m_heads[index] = bindButton<ButtonCardHead>(formatText("m_BtnCardHead#0", index), [this, index] {
            MsgBoxCardView::open(m_heads[index]->getCardData());
        });
    return true;
}

MsgBoxPlayerInfo* MsgBoxPlayerInfo::setupId(int64_t playerId, VIEW_MODE mode) {
    m_playerId = playerId;
    m_mode = mode;
    return this;
}

void MsgBoxPlayerInfo::onShow() {
    clearUi();
    // Set before the request is sent: takeAnswer drops whatever arrives while this is false, even
    // an answer given at once.
    m_isWaiting = m_mode != VIEW_NONE;
    logDebug("PicLoading Show");
    m_PicLoading->setVisible(true);
    m_PicLoading->start(0);
    // A mode without a registered request sends nothing and waits for its caller to deliver the
    // answer.
    if (const auto* request = findRow(g_requests, m_mode))
        (*request)(m_playerId);
}

void MsgBoxPlayerInfo::onClose() {
    m_PicLoading->stop();
    // An answer that arrives after the closing is now refused by takeAnswer.
    m_isWaiting = false;
    setupId(0, VIEW_NONE);
}

void MsgBoxPlayerInfo::clearUi() {
    m_formation = {};
    m_formation.hero.m_nTypeId = HeroData::kEmptyPortraitType;
    updateUi();
    // Draws the hero a second time with other display flags, so it has to follow updateUi, which
    // would overwrite it.
    m_BtnHero->setHeroData(m_formation.hero, CARD_SIZE::Combat, HeroDisplay::Usual | HeroDisplay::AwakeningEffect);

    for (RichLabel* label : {m_LblPlayerName, m_LblHonor, m_LblAddition, m_PicPower})
        label->setText("");
    m_LblPlayerName->setTextStyle(TextStyle::Ellipsis, true);
    m_LblLevel->setText(tr("MSGBOX_PLAYER_INFO_LEVEL_#0", 0));
    m_LblRank->setText(tr("MSGBOX_PLAYER_INFO_RANK_#0", 0));
    m_LblPower->setText(tr("MSGBOX_PLAYER_INFO_POWER_#0", 0));
    // A guild war troop is described by its name and m_PicPower alone; the other modes use these
    // lines instead.
    for (RichLabel* line : {m_LblLevel, m_LblRank, m_LblHonor, m_LblPower, m_LblAddition})
        line->setVisible(m_mode != VIEW_GUILD_WAR);
    m_PicPower->setVisible(m_mode == VIEW_GUILD_WAR);
}

bool MsgBoxPlayerInfo::takeAnswer(bool isTroop) {
    // Troop answers fit the guild war mode and player answers the others. A mismatch leaves the
    // box waiting for the right one.
    if (!m_isWaiting || isTroop != (m_mode == VIEW_GUILD_WAR))
        return false;
    m_isWaiting = false;
    logDebug("PicLoading Hide");
    m_PicLoading->stop();
    m_PicLoading->setVisible(false);
    return true;
}

void MsgBoxPlayerInfo::showPlayer(int rank, int honor, const PlayerCombatDataEx4& side) {
    if (!takeAnswer(false))
        return;
    m_LblPlayerName->setText(MonsterNameConfig::getInstance()->getShownName(side.name.str()));
    m_LblLevel->setText(tr("MSGBOX_PLAYER_INFO_LEVEL_#0", side.level));
    m_LblRank->setText(tr("MSGBOX_PLAYER_INFO_RANK_#0", rank));
    m_LblRank->setVisible(rank >= 0);
    m_LblHonor->setText(tr("MSGBOX_PLAYER_INFO_HONOR_#0", honor));
    m_LblHonor->setVisible(honor >= 0);
    m_LblPower->setText(tr("MSGBOX_PLAYER_INFO_POWER_#0", side.power));
    m_PicPower->setInt(side.power);
    showFormation(PlayerFormation::of(side));
}

void MsgBoxPlayerInfo::showTroopFailure() {
    // The refusal closes the box only if it was awaited, so a late one cannot close a showing in
    // another mode.
    if (takeAnswer(true))
        closeModal();
}

void MsgBoxPlayerInfo::showTroop(const MirroCardGroup& troop) {
    if (!takeAnswer(true))
        return;
    // Only a player's name is outside text; a monster's may hold markup.
    m_LblPlayerName->setText(troop.playerId > 0 ? StringUtilEx::formatSystemFont(troop.name.str()) : troop.name.str());
    // Lasts for this showing: clearUi turns the ellipsis on again at the next.
    m_LblPlayerName->setTextStyle(TextStyle::Ellipsis, false);
    showFormation(PlayerFormation::of(troop));
    // Must follow showFormation, since the power is computed from the formation stored there.
    m_PicPower->setText(StringUtilEx::formatInt(m_formation.calcPower()));
}

void MsgBoxPlayerInfo::showFormation(PlayerFormation formation) {
    m_formation = std::move(formation);
    m_LblAddition->setText(tr("TOWER_RANK_ITEM_C_ADDITION", m_formation.getTowerAddition() / kHundredths));
    m_LblAddition->setVisible(m_mode == VIEW_TOWER_RANK);
    updateUi();
}

void MsgBoxPlayerInfo::updateUi() {
    m_BtnHero->setHeroData(m_formation.hero, CARD_SIZE::Combat,
                           HeroDisplay::GrayWhenDead | HeroDisplay::ColoredHp | HeroDisplay::AwakeningEffect);
    const std::vector<CardData>& shown = m_showsArtifacts ? m_formation.artifacts : m_formation.cards;
    // Six cards fill heads 0 to 5 and hide 6 to 9; entries past the tenth are not drawn.
    for (size_t index = 0; index < m_heads.size(); ++index) {
        m_heads[index]->setVisible(index < shown.size());
        if (index < shown.size())
            m_heads[index]->setCardData(shown[index], CARD_SIZE::Small,
                                        CardDisplay::GrayWhenDead | CardDisplay::ColoredHp);
    }
    // The caption names the view that a click leads to, not the one on display.
    m_BtnView->setText(tr(m_showsArtifacts ? "PANEL_DECK_C_CARD_VIEW_BTN" : "PANEL_DECK_C_ARTIFACT_VIEW_BTN"));
}

void MsgBoxPlayerInfo::onBtnViewClicked() {
    // Not reset on closing, so the next player opens in the view chosen last.
    m_showsArtifacts = !m_showsArtifacts;
    updateUi();
}

} // namespace qf
