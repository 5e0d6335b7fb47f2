/*
 * Shows the contribution buffs of three battle zones and the player's portrait, name, level and
 * camp. onShow subscribes to the buff report, asks HandlerWar for a new one and meanwhile draws
 * what the handler already holds. updateUi spreads the flat list of keys and values over the three
 * items, whose setters each redraw the item from its stored zone, level and points. A zone missing
 * from the list keeps its figures, which is why a game reset has to clear them through forget.
 */
#include "game/war/view/MsgBoxWarBuff.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/PveBuffConfig.h"
#include "game/war/model/HandlerWar.h"
#include "game/war/model/JointWarCfg.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

HandlerWar& war() {
    return *HandlerWar::getInstance();
}

/// The zones of the three items, in order.
constexpr E_BATTLE_ZONE kItemZones[] = {BATTLE_ZONE_NORTH, BATTLE_ZONE_EAST, BATTLE_ZONE_WEST};
/// Kinds of the buff entries: the items' levels, then their points.
constexpr int32_t kFirstPointsKind = MsgBoxWarBuff::kZones;
constexpr int32_t kKinds = 2 * MsgBoxWarBuff::kZones;

} // namespace

bool PanelWarBuffItem::postAttachedFromXml() {
    m_LblBuffTitle = bind<RichLabel>("m_LblBuffTitle");
    m_LblNoBuff = bind<RichLabel>("m_LblNoBuff");
    m_PanelBuff = bind("m_PanelBuff");
    m_LblLvl = bind<RichLabel>("m_PanelBuff/m_LblLvl");
    m_LblDesc = bind<RichLabel>("m_PanelBuff/m_LblDesc");
    m_LblExp = bind<RichLabel>("m_PanelBuff/m_LblExp");
    m_Progress = bind<ProgressBarH>("m_PanelBuff/m_Progress");
    bind<Picture>("m_PanelBuff/m_PicIcon");
    return true;
}

void PanelWarBuffItem::setLevel(int level) {
    m_level = level;
    updateUi();
}

// Stores the points as they come; updateUi turns them into a share of the bar. Points that come
// before the level stay out of sight until setLevel, so the two may arrive in either order.
void PanelWarBuffItem::setPercent(int points) {
    m_points = points;
    updateUi();
}

void PanelWarBuffItem::setBattleZone(E_BATTLE_ZONE zone) {
    m_zone = zone;
    updateUi();
}

// The zone stays, since only postAttachedFromXml of the box sets it.
void PanelWarBuffItem::forget() {
    m_level = 0;
    m_points = 0;
    updateUi();
}

void PanelWarBuffItem::updateUi() {
    // Starts from the state without a buff, so each early return below leaves the buff panel
    // hidden, with any old texts in it unseen.
    m_LblNoBuff->setVisible(true);
    m_PanelBuff->setVisible(false);
    m_LblBuffTitle->setText(tr(formatText("WAR_BUFF_ITEM_C_BATTLEZONE#0", m_zone)));
    if (m_level <= 0)
        return;
    const JointWarCfg& config = *JointWarCfg::getInstance();
    const BATTLE::battle_tower_cfg_contribution_level_t* row = config.getContributionLevelCfg(m_level);
    const PveBuffConfig::PveBuffTypeInfo_tag* buff =
        row ? PveBuffConfig::getInstance()->getPveBuffByType(row->buffType) : nullptr;
    if (!buff)
        return;
    m_LblLvl->setText(trMarkup("WAR_BUFF_ITEM_C_LVL_#0", m_level));
    m_LblDesc->setText(formatText(buff->modifierText, row->buffValue));
    const BATTLE::battle_tower_cfg_contribution_level_t* next = config.getContributionLevelCfg(m_level + 1);
    // At the top the points are measured against themselves: a full bar.
    const int32_t target = next ? next->requiredPoints : m_points;
    // Below the top level, with 120 points and 200 required for the next one, the text is 120/200
    // and the bar runs from 0 to 200.
    m_LblExp->setText(row->level < config.m_maxContributionLevel ? formatText("#0/#1", m_points, target)
                                                                 : tr("WAR_BUFF_ITEM_C_MAX_LVL"));
    m_Progress->setProgress(m_points, 0, target);
    m_PanelBuff->setVisible(true);
    m_LblNoBuff->setVisible(false);
}

bool MsgBoxWarBuff::postAttachedFromXml() {
    bindButton("m_PanelProfile/m_BtnClose", &MsgBoxWarBuff::closeModal);
    m_ForceIconUnion = bind<Picture>("m_PanelProfile/m_ForceIconUnion");
    m_ForceIconEmpire = bind<Picture>("m_PanelProfile/m_ForceIconEmpire");
    for (size_t index = 0; index < m_items.size(); ++index) {
        m_items[index] = bind<PanelWarBuffItem>(formatText("m_PanelProfile/m_PanelBuff#0", index));
        // Redraws the item at once, so its labels must be bound by now.
        m_items[index]->setBattleZone(kItemZones[index]);
    }
    m_PicHeroFace = bind<PictureCard>("m_PanelProfile/m_BtnFace/m_BtnHeroHead/m_PicHeroFace");
    m_LblName = bind<RichLabel>("m_PanelProfile/m_BtnFace/m_LblName");
    m_LblLevel = bind<RichLabel>("m_PanelProfile/m_BtnFace/m_LblLevel");
    bind<Button>("m_PanelProfile/m_BtnFace/m_BtnHeroHead");
    return true;
}

void MsgBoxWarBuff::onShow() {
    whileShown().listen(war(), HandlerWarEvent::WAR_BATTLE_BUFF_INFO, &MsgBoxWarBuff::updateUi);
    war().requestBattleBuff();
    updateUi();
}

void MsgBoxWarBuff::onGameReset() {
    // The pointers are null until the layout is attached, and a reset may come before that.
    for (PanelWarBuffItem* item : m_items)
        if (item)
            item->forget();
}

void MsgBoxWarBuff::updateUi() {
    for (const KEY_VAL& entry : war().m_buffs) {
        // Key 1 sets the level of m_items[1], the east, and key 4 its points, as 4 - 3 = 1. Other
        // keys, negative ones too, are skipped before they can index the array.
        if (entry.key >= 0 && entry.key < kFirstPointsKind)
            m_items[static_cast<size_t>(entry.key)]->setLevel(entry.value);
        else if (entry.key >= kFirstPointsKind && entry.key < kKinds)
            m_items[static_cast<size_t>(entry.key - kFirstPointsKind)]->setPercent(entry.value);
    }
    const HandlerRole& role = *HandlerRole::getInstance();
    m_LblLevel->setInt(role.getLevel());
    m_LblName->setText(StringUtilEx::formatSystemFont(role.getName(), true));
    // Without a force both icons are hidden.
    const HandlerWar::Force* force = war().m_myForce;
    m_ForceIconEmpire->setVisible(force && force->camp == BATTLE_CAMP_EMPIRE);
    m_ForceIconUnion->setVisible(force && force->camp == BATTLE_CAMP_UNION);
    // With no gender known the portrait stays as it was.
    const GENDER gender = role.getGender();
    if (gender == GENDER::None)
        return;
    const int32_t face = HandlerGameMenu::getInstance()->getCurrentHeadFace();
    m_PicHeroFace->setHeroInfo(face, GameDefine::CARD_SIZE::Small);
    // The guide's faces follow the player's gender.
    if (face == 0 || face == PictureCard::kGuideBoy || face == PictureCard::kGuideGirl)
        m_PicHeroFace->setPieceInfo(gender == GENDER::Male ? "guide_boy" : "guide_girl");
}

} // namespace qf
