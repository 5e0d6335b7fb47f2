#include "game/shop/view/MsgBoxSplit.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/shop/model/DrawRules.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {
namespace {

constexpr int kHeroLevel = 1;

} // namespace

bool PanelHeroPiece::postAttachedFromXml() {
    m_BtnHeroPiece = bind<ButtonHeroHeadPiece>("m_BtnHeroPiece");
    m_LblNum = bind<RichLabel>("m_LblNum");
    return true;
}

void PanelHeroPiece::setupUi(int32_t heroInstId) {
    HeroData hero;
    if (!hero.initWithHeroInstId(heroInstId, kHeroLevel, true, GameDefine::INSTANCE_SRC_ROLE))
        return;
    m_BtnHeroPiece->setHeroData(hero, GameDefine::CARD_SIZE::Small, HeroDisplay::Usual);
    m_LblNum->setText(formatText("X#0", hero.m_nResolveNum));
}

bool PanelHeroPieceRow::postAttachedFromXml() {
    m_items.bind(*this, "m_PanelHeroPiece");
    return true;
}

void PanelHeroPieceRow::setupUi(const std::vector<int32_t>& heroInstIds) {
    m_items.show(heroInstIds, &PanelHeroPiece::setupUi);
}

bool MsgBoxSplit::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxSplit::closeModal);
    bindButton("m_BtnCancel", &MsgBoxSplit::closeModal);
    bindButton("m_BtnConfirm", &MsgBoxSplit::onBtnConfirm);
    m_PanelDecomMult = bind("m_PanelDecomMult");
    m_LblTip1 = m_PanelDecomMult->bind<RichLabel>("m_LblTip1");
    m_LblTip2 = m_PanelDecomMult->bind<RichLabel>("m_LblTip2");
    m_rows.bind(*m_PanelDecomMult, "m_PanelHeroPieceRow");
    return true;
}

void MsgBoxSplit::setupUi(const std::vector<int32_t>& heroInstIds, bool withWarnings) {
    m_heroIds = heroInstIds;
    const HandlerRole& role = *HandlerRole::getInstance();
    // The warning is for a hero that has grown; when one of the heroes has also awakened, it tells of that loss.
    std::string warning;
    if (withWarnings &&
        std::ranges::any_of(heroInstIds, [&role](int32_t id) { return role.isHeroUpdatedByInsId(id); })) {
        warning = tr("HERO_STRENGTHEN_IS_DECOM");
        for (const int32_t id : heroInstIds) {
            HeroData hero;
            if (hero.initWithHeroInstId(id, kHeroLevel, true, GameDefine::INSTANCE_SRC_ROLE) &&
                hero.getAwakeLevel() > 0) {
                warning = tr("MSGBOX_HERO_SPLIT_CONFIRM_C_AWAKEN_LVL_#0", hero.getAwakeLevel());
                break;
            }
        }
    }
    m_LblTip2->setText(warning);
    // A warning heads the column; without one it is taken out, and the column starts with the tip.
    if (warning.empty())
        m_PanelDecomMult->detachChild(m_LblTip2);
    else if (!m_PanelDecomMult->findChild(m_LblTip2))
        m_PanelDecomMult->addChild(m_LblTip2, 0);
    // Fresh rows, so that an item whose hero is unknown stays as laid out rather than showing a hero of before.
    m_rows.clear();
    m_rows.show(DrawRules::inRows(heroInstIds, kPerRow), &PanelHeroPieceRow::setupUi);
}

void MsgBoxSplit::onBtnConfirm() {
    HandlerMall::splitHeroList(m_heroIds);
    closeModal();
}

} // namespace qf
