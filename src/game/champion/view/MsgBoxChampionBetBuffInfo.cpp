/*
 * Shows how far the stakes on one fighter have brought his buff, beside a table of all tiers.
 * setupUi stores the fight and the fighter, then fills both halves. Only the fighter's half is
 * redrawn on division updates, since the tiers come from the configuration. The stake drives the
 * rest: it picks the tier reached and the next one, and together with the buff type it decides
 * whether the buff or the tip appears.
 */
#include "game/champion/view/MsgBoxChampionBetBuffInfo.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/champion/model/ChampionRules.h"
#include "game/champion/model/HandlerChampion.h"
#include "game/common/model/StringUtilEx.h"
#include "game/tower/model/PveBuffConfig.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

HandlerChampion& champion() {
    return *HandlerChampion::getInstance();
}

/// The stake beside its coin, then the next tier's.
constexpr std::string_view kStakeText = R"(<image id="lobby_icon_a25" scale="0.8" />  #0/#1)";
// The first placeholder takes the translated bonus name and the second its value, so a value of 15
// reads +15%.
constexpr std::string_view kBonusText = R"(#0 <font color='cs_GreenTxt'>+#1%</font>)";

// An empty key means that the type has no bonus text; updateUi tests for it before translating.
struct Bonus {
    std::string_view key;
    int32_t value = 0;
};

// The type chooses which of the tier's three values counts. Without a tier the key is still given,
// with a value of 0; an unknown type gives an empty Bonus.
Bonus bonusOf(int32_t type, const ChampionConfig::BetBuffDef* tier) {
    switch (type) {
    case ChampionConfig::Range: return {"WQX_BUFF_RAGE_INC_#0", tier ? tier->range : 0};
    case ChampionConfig::Attack: return {"WQX_BUFF_CARD_ATK_#0", tier ? tier->attack : 0};
    case ChampionConfig::Hp: return {"WQX_BUFF_CARD_HP_#0", tier ? tier->hp : 0};
    default: return {};
    }
}

} // namespace

bool PanelChampionBetBuffItem::postAttachedFromXml() {
    m_LblBet = bind<RichLabel>("m_LblBet");
    m_LblRange = bind<RichLabel>("m_LblRange");
    m_LblAtk = bind<RichLabel>("m_LblAtk");
    m_LblHp = bind<RichLabel>("m_LblHp");
    return true;
}

void PanelChampionBetBuffItem::setupUi(const ChampionConfig::BetBuffDef& tier) {
    m_LblBet->setInt(tier.bet);
    // Tier values are whole percents and are printed as they are, so 5 becomes 5%.
    m_LblRange->setText(formatText("#0%", tier.range));
    m_LblAtk->setText(formatText("#0%", tier.attack));
    m_LblHp->setText(formatText("#0%", tier.hp));
}

bool MsgBoxChampionBetBuffInfo::postAttachedFromXml() {
    m_tiers.bind(*this, "m_Panel/m_Panel/m_List/m_PanelBetBuffItemTemplate");
    const std::string buff = "m_Panel/m_Panel0/m_PanelBuff/";
    m_PanelDetail = bind(buff + "m_Panel");
    m_LblBuffDesc = bind<RichLabel>(buff + "m_Panel/m_LblBuffDesc");
    m_LblBuffName = bind<RichLabel>(buff + "m_Panel/m_LblBuffName");
    // The buff's button only names it, in its tip.
    m_BtnBuff = bind<Button>(buff + "m_Panel/m_BtnBuff");
    m_PicIcon = bind<Picture>(buff + "m_Panel/m_BtnBuff/m_PicIcon");
    m_LblBuffTip = bind<RichLabel>(buff + "m_LblBuffTip");
    m_LblPercent = bind<RichLabel>(buff + "m_PanelProgress/m_LblPercent");
    m_ProgressBar = bind<ProgressBarH>(buff + "m_PanelProgress/m_ProgressBar");
    m_LblName = bind<RichLabel>("m_Panel/m_Panel0/m_PanelRole/m_LblName");
    m_LblLevel = bind<RichLabel>("m_Panel/m_Panel0/m_PanelRole/m_PicIcon/m_LblLevel");
    m_PicHeroFace = bind<PictureCard>("m_Panel/m_Panel0/m_PanelRole/m_BtnHeroHead/m_PicHeroFace");
    // The user id is read at the click, so the button asks for whichever fighter setupUi stored
    // last.
    bindButton("m_Panel/m_Panel0/m_BtnDeck", [this] { champion().requestGetCardGroup(m_userId); });
    bindButton("m_Panel/m_BtnClose", &MsgBoxChampionBetBuffInfo::closeModal);
    // The box starts with the tip in place of the detail, and keeps it so if updateUi returns
    // early on its first run.
    m_PanelDetail->setVisible(false);
    m_LblBuffTip->setVisible(true);
    return true;
}

void MsgBoxChampionBetBuffInfo::setupUi(int32_t fightId, int64_t userId) {
    m_fightId = fightId;
    m_userId = userId;
    updateUi();
    updateRight();
}

void MsgBoxChampionBetBuffInfo::onShow() {
    whileShown().listen(champion(), HandlerChampionEvent::CHAMPION_DIVISION_UPDATE,
                        &MsgBoxChampionBetBuffInfo::updateUi);
}

void MsgBoxChampionBetBuffInfo::updateUi() {
    const WQXFightRecord* fight = champion().getFightReport(m_fightId);
    if (!fight)
        return;
    // The fighter may stand on either side of the record; if he is on neither, the pointer is null
    // and nothing is redrawn.
    const WQXUserInfo* side = fight->fighter1.playerId == m_userId   ? &fight->fighter1
                              : fight->fighter2.playerId == m_userId ? &fight->fighter2
                                                                     : nullptr;
    if (!side)
        return;
    const int32_t type = champion().getUserLastBuff(side->playerId);
    m_LblLevel->setInt(side->level);
    const std::string name = StringUtilEx::formatSystemFont(side->name, true);
    m_LblName->setText(name);
    m_LblName->setTip(name);
    m_PicHeroFace->setHeroInfo(side->heroId, GameDefine::CARD_SIZE::Small);

    const ChampionConfig& config = *ChampionConfig::getInstance();
    const int32_t stake = champion().getUserLastBet(side->playerId);
    const ChampionConfig::BetBuffDef* next = config.getNextBetBuff(stake);
    // Past the last tier there is no next one, so the stake becomes its own target and the bar is
    // full. A stake of 300 with the next tier at 500 shows 300/500; a stake of 900 beyond the top
    // tier shows 900/900.
    const int32_t target = next ? next->bet : stake;
    m_ProgressBar->setProgress(stake, 0, target);
    m_LblPercent->setText(formatText(kStakeText, stake, target));

    const ChampionConfig::BetBuffDef* tier = config.getBetBuff(stake);
    const std::string buffName = ChampionConfig::getBuffNameByType(type);
    // The type counts as known only if the PvE buff table has an entry for it.
    const bool known = PveBuffConfig::getInstance()->getPveBuffTypeInfo(type) != nullptr;
    m_BtnBuff->setTip(buffName);
    // hasTier goes along with tierBet because a tierBet of 0 alone couldn't tell a missing tier
    // from one that starts at 0.
    const bool earned = ChampionRules::hasEarnedBuff(
        {.stake = stake, .tierBet = tier ? tier->bet : 0, .hasTier = tier != nullptr, .knownType = known});
    // Tip and detail always swap together, so exactly one of them is visible.
    m_LblBuffTip->setVisible(!earned);
    m_PanelDetail->setVisible(earned);
    // Icon, name and description are written only for a known type. They are filled even while the
    // detail is hidden, so they are current when it appears.
    if (known) {
        const Bonus bonus = bonusOf(type, tier);
        m_PicIcon->setPieceInfo(ChampionConfig::getBuffIconByType(type));
        m_LblBuffName->setText(buffName);
        m_LblBuffDesc->setText(formatText(kBonusText, bonus.key.empty() ? std::string() : tr(bonus.key), bonus.value));
    }
}

void MsgBoxChampionBetBuffInfo::updateRight() {
    // The list makes its rows from the template bound in postAttachedFromXml and passes each
    // configured tier to a row's setupUi.
    m_tiers.show(ChampionConfig::getInstance()->getBetBuffs(), &PanelChampionBetBuffItem::setupUi);
}

} // namespace qf
