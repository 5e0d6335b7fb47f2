/*
 * Spends the player's magic book score on a search and offers a preview of the possible rewards.
 * The search button follows the balance: it is set on showing and again on each role update while
 * the box is shown. The result of a search is not handled here.
 */
#include "game/tower/view/MsgBoxMagicBookSearch.h"

#include "base/Translate.h"
#include "game/activity/view/MsgBoxCardPackPreview.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/role/model/HandlerRole.h"
#include "game/tower/model/HandlerMagicBook.h"
#include "game/tower/model/MagicBookConfig.h"
#include "gui/controls/ButtonAction.h"

namespace qf {

bool MsgBoxMagicBookSearch::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxMagicBookSearch::closeModal);
    bindButton("m_BtnPreview", [] {
        MsgBoxCardPackPreview* preview = MsgBoxCardPackPreview::getInstance();
        // The shared preview box is filled before it is shown.
        preview->setupUI(MagicBookConfig::getInstance()->m_vecSearchItem, tr("MAGIC_BOOK_AWARD_REVIEW_U_TITLE"));
        preview->showModal();
    });
    bind<DataSourceLabel>("m_Panel2/m_LblCount");
    m_BtnSearch =
        bindButton<ButtonAction>("m_BtnSearch", [] { HandlerMagicBook::getInstance()->requestMagicBookSearch(); });
    return true;
}

void MsgBoxMagicBookSearch::onShow() {
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE,
                        &MsgBoxMagicBookSearch::updateUi);
    updateUi();
}

void MsgBoxMagicBookSearch::updateUi() {
    // A balance equal to the cost still allows a search.
    m_BtnSearch->setEnabled(HandlerRole::getInstance()->getBalance(money_type::MagicBookScore) >=
                            HandlerMagicBook::getInstance()->m_nSearchCost);
}

} // namespace qf
