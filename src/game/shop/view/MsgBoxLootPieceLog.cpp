#include "game/shop/view/MsgBoxLootPieceLog.h"

#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {

bool MsgBoxLootPieceLog::postAttachedFromXml() {
    m_entries.bind(*this, "m_Panel/m_List/m_LogItemTemplate");
    m_PicNoItemTip = bind<Picture>("m_Panel/m_PicNoItemTip");
    bindButton("m_BtnClose", &MsgBoxLootPieceLog::closeModal);
    return true;
}

void MsgBoxLootPieceLog::onShow() {
    HandlerLootPiece& plunder = *HandlerLootPiece::getInstance();
    whileShown().listen(plunder, HandlerLootPieceEvent::LOOT_PIECE_LOG_LIST_RET,
                        &MsgBoxLootPieceLog::onLootPieceLogList);
    // The box outlasts a restart: until the answer it shows the handler's log, not lines drawn for the last account.
    onLootPieceLogList();
    plunder.queryBeLootedLog();
}

void MsgBoxLootPieceLog::onLootPieceLogList() {
    m_entries.show(HandlerLootPiece::getInstance()->getLootLog(), &LootPieceLogItem::setupUi);
    m_PicNoItemTip->setVisible(m_entries.empty());
}

} // namespace qf
