#include "game/shop/view/MsgBoxLootPiece.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ButtonCD.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

using Result = MsgHuntForCardPieceResult::Result;

constexpr ResultText<Result> kHuntRefusals[] = {
    {Result::InCombat, "LOOT_PIECE_IN_COMBAT"},
    {Result::NoSuchTarget, "LOOT_PIECE_TARGET_NO_EXIST"},
    {Result::TargetProtected, "LOOT_PIECE_TARGET_UNDER_PROTECT"},
    {Result::InitError, "LOOT_PIECE_INIT_ERROR"},
    {Result::SystemError, "LOOT_PIECE_SYSTEM_ERROR"},
    {Result::TargetHasNoPiece, "LOOT_PIECE_TARGET_NO_PIECE"},
};

HandlerLootPiece& plunder() {
    return *HandlerLootPiece::getInstance();
}

} // namespace

bool MsgBoxLootPiece::postAttachedFromXml() {
    m_PicCard = bind<PictureCard>("m_Panel/m_BtnHead/m_PicCard");
    m_LblPower = bind<RichLabel>("m_Panel/m_LblPower");
    m_LblLevel = bind<RichLabel>("m_Panel/m_LblLevel");
    m_BtnRefresh = bindButton<ButtonCD>("m_Panel/m_BtnRefresh", &MsgBoxLootPiece::onBtnRefreshClicked);
    bindButton("m_BtnClose", &MsgBoxLootPiece::closeModal);
    m_List = bind("m_PanelList/m_List");
    m_targets.bind(*this, "m_PanelList/m_List/m_LootTargetTemplate");
    // Only this box's lines hunt. An accepted hunt has spent its chance and started its battle, so that answer is
    // heard even where the box was closed while it came; a refusal changes nothing and is told only while it shows.
    m_handlerEvents.listen(plunder(), HandlerLootPieceEvent::LOOT_TARGET_PIECE_RET,
                           &MsgBoxLootPiece::onLootTargetResult);
    return true;
}

void MsgBoxLootPiece::setPiece(E_PIECE_TYPE type, int32_t pieceDefId) {
    m_pieceType = type;
    m_pieceDefId = pieceDefId;
}

void MsgBoxLootPiece::setupUi() {
    const HandlerRole& role = *HandlerRole::getInstance();
    m_LblLevel->setText(trMarkup("LOOT_PIECE_MY_LEVEL_#0", role.getLevel()));
    m_LblPower->setText(trMarkup("LOOT_PIECE_MY_POWER_#0", role.getProfile().power));
    m_PicCard->setHeroInfo(HandlerGameMenu::getInstance()->getCurrentHeadFace(), GameDefine::CARD_SIZE::Small);
    m_targets.show(plunder().getTargets(), [this](LootPieceTarget& row, const auto& target) {
        row.setupUi(target, m_pieceType, m_pieceDefId);
    });
}

void MsgBoxLootPiece::onShow() {
    m_BtnRefresh->setupCD(kRefreshSeconds);
}

// Only code closes it under a question of its lines, as the event's end does: the hunt that the question asks about
// goes with it.
void MsgBoxLootPiece::onClose() {
    MsgBoxCommon::getInstance()->closeIfAskedBy(m_List->getDispatcherId());
}

void MsgBoxLootPiece::onBtnRefreshClicked() {
    m_BtnRefresh->setupCD(kRefreshSeconds);
    if (plunder().queryLootableTargetList(m_pieceType, m_pieceDefId))
        ++m_refreshesAwaited;
}

bool MsgBoxLootPiece::takeRefreshAnswer() {
    if (m_refreshesAwaited == 0)
        return false;
    --m_refreshesAwaited;
    return true;
}

void MsgBoxLootPiece::onLootTargetResult(const HandlerLootPieceEvent& event) {
    const Result result{event.result};
    if (result == Result::Ok) {
        HandlerCombat::getInstance()->beginFight();
        if (isShowing())
            closeModal();
        return;
    }
    if (isShowing())
        noticeResult(kHuntRefusals, result); // Any other code is passed over.
}

} // namespace qf
