/*
 * Lets the player change name and face. The faces are listed from the unlocked flags and the face
 * table, and a newly picked one is sent at once, apart from the name. The name goes out on OK:
 * directly while naming is free, otherwise after a confirmation and the payment step. The box
 * stays open until the server's answer arrives, and a refusal is shown as a tip so that the player
 * can try again.
 */
#include "game/lobby/view/MsgBoxEnterName.h"

#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/ResultText.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/MoneyButton.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/model/SettingConfig.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/NameRules.h"
#include "gui/controls/EditBox.h"

namespace qf {
namespace {

enum class NamingResult { Named = 0, NotEnoughCash = 1, Taken = 2, Forbidden = 5 };

constexpr ResultText<NamingResult> kRefusals[] = {
    {NamingResult::NotEnoughCash, "dai bi bu zhu"},
    {NamingResult::Taken, "jue she ming yi chun zai"},
    {NamingResult::Forbidden, "CHAT_NAME_FAIL_FORBIDEN"},
};

// Free at a renameCount of 0; from 1 on, the price applies.
bool isNamingFree() {
    return HandlerRole::getInstance()->getProfile().renameCount < 1;
}

int getPrice() {
    return DefineConfig::getInstance()->ChgNameCost;
}

/// A hero's face, or that of the guide of the player's own gender.
bool isFaceOffered(int faceId, GENDER gender) {
    if (faceId == PictureCard::kGuideBoy)
        return gender == GENDER::Male;
    if (faceId == PictureCard::kGuideGirl)
        return gender == GENDER::Female;
    // SettingConfig gives 0 for an index beyond its list, which is dropped here. Apart from the
    // two guides handled above, ids from kGuideBoy upwards are not offered.
    return faceId != 0 && faceId < PictureCard::kGuideBoy;
}

} // namespace

bool MsgBoxEnterName::postAttachedFromXml() {
    m_EditBox = bind<EditBox>("m_EditBox");
    m_LblTips = bind<RichLabel>("m_LblTips");
    // Both OK buttons share one handler, which works out for itself whether the name is free.
    // Which of them is visible only decides whether a price is seen.
    m_BtnOk = bindButton<MoneyButton>("m_BtnOk", &MsgBoxEnterName::onBtnOkClicked);
    m_BtnFirstOk = bindButton("m_BtnFirstOk", &MsgBoxEnterName::onBtnOkClicked);
    bindButton("m_BtnClose", &MsgBoxEnterName::closeModal);
    m_faces.bind(*this, "m_GridList/m_PicItem", [this](PanelHeadItem& cell) {
        // The handler holds the cell through a Handle and checks it first, so a cell that is gone
        // picks nothing.
        cell.registerEvent(PanelHeadItemEvent::FACE_SELECTED, this, [this, picked = Handle<PanelHeadItem>(&cell)] {
            if (picked)
                onFaceSelected(*picked);
        });
    });
    return true;
}

void MsgBoxEnterName::onShow() {
    HandlerRole& player = *HandlerRole::getInstance();
    whileShown().listen(player, HandlerRoleEvent::ROLE_CREATE_NAME, &MsgBoxEnterName::onCreateName);
    listFaces();
    showTip({});
    // The box opens with the present name, ready to be edited.
    m_EditBox->setText(StringUtilEx::formatSystemFont(player.getName()));
    m_BtnFirstOk->setVisible(isNamingFree());
    m_BtnOk->setVisible(!isNamingFree());
    m_BtnOk->setNum(getPrice(), EShopMoney::Cash, {.forceVisible = true});
}

void MsgBoxEnterName::listFaces() {
    const HandlerGameMenu& menu = *HandlerGameMenu::getInstance();
    std::vector<int> faceIds;
    // One index serves both lists: index 4 pairs the fifth unlocked flag with the fifth Face row.
    // The loop must therefore count through locked faces too, and only faceIds closes the gaps. If
    // the table has fewer rows than kFaceCount, the rest come back as 0 and are left out.
    for (size_t index = 0; index < HandlerGameMenu::kFaceCount; ++index) {
        const int faceId = SettingConfig::getInstance()->getFaceId(static_cast<int>(index));
        if (menu.getUnlockedFaces()[index] && isFaceOffered(faceId, HandlerRole::getInstance()->getGender()))
            faceIds.push_back(faceId);
    }
    const int current = menu.getCurrentHeadFace();
    m_faces.show(faceIds, [current](PanelHeadItem& cell, int faceId) {
        cell.setFaceId(faceId);
        cell.setSelected(faceId == current);
    });
}

// Moves the mark to the picked cell at once, without waiting for the server.
void MsgBoxEnterName::onFaceSelected(const PanelHeadItem& picked) {
    for (PanelHeadItem* cell : m_faces.all())
        cell->setSelected(cell == &picked);
    HandlerGameMenu& menu = *HandlerGameMenu::getInstance();
    // Tapping the face already worn sends nothing.
    if (picked.getFaceId() != menu.getCurrentHeadFace())
        menu.setHeadFace(picked.getFaceId());
}

void MsgBoxEnterName::onBtnOkClicked() {
    if (isNamingFree())
        return sendName();
    // The paid way runs from this question through payForName and pay to sendName, so closing or
    // declining sends no name.
    confirm(tr("shi fou hua fei #0 jin xing gai ming?", getPrice()), {this, &MsgBoxEnterName::payForName},
            {.closeButton = true});
}

// The price is looked up afresh here, and sendName is handed on as the step that follows payment.
void MsgBoxEnterName::payForName() {
    pay(money_type::Cash, getPrice(), {this, &MsgBoxEnterName::sendName});
}

// Reads the box only now, so the text sent is the one standing there after any confirmation. A
// fault found locally is shown and stops the request; without one, the empty key clears an earlier
// tip.
void MsgBoxEnterName::sendName() {
    const std::string name = m_EditBox->getContentText();
    const std::string_view fault = findNameFault(name);
    showTip(fault);
    if (fault.empty())
        HandlerRole::getInstance()->requestRoleCreateName(name);
}

void MsgBoxEnterName::onCreateName(const HandlerRoleEvent& answer) {
    // The server's number is taken as a NamingResult as it stands: 0 closes the box, while 2, for
    // instance, keeps it open and shows the text for a name already taken.
    const NamingResult result{answer.value};
    if (result == NamingResult::Named)
        closeModal();
    else
        showTip(findResultKey(kRefusals, result, {}));
}

void MsgBoxEnterName::showTip(std::string_view key) {
    // An empty key means no tip and is not looked up as a translation.
    m_LblTips->setText(key.empty() ? "" : tr(key));
}

} // namespace qf
