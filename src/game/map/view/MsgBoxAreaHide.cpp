#include "game/map/view/MsgBoxAreaHide.h"

#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/DefineConfig.h"
#include "game/map/model/MapRecords.h"
#include "gui/controls/Button.h"

namespace qf {

bool MsgBoxAreaHide::postAttachedFromXml() {
    m_Panel1 = bind<ButtonReward>("m_Panel1");
    m_LblName = bind<RichLabel>("m_LblName");
    bindButton("m_BtnClose", &MsgBoxAreaHide::closeModal);
    return true;
}

void MsgBoxAreaHide::setupUi(int32_t mapId, int32_t areaId) {
    m_Panel1->setVisible(false);
    m_LblName->setText("");
    const auto* pass = MapPassRecommendConfig::getInstance()->findMapPassRecommendInfo(mapId, areaId, kLevelsPerArea);
    const auto* gift = pass ? DefineConfig::getInstance()->getGiftInfoById(pass->GiftId) : nullptr;
    if (!gift)
        return;
    // With several cards the last one shows. A card that the table does not know shows as the reward cell draws it,
    // with no name.
    for (const DefineConfig::GiftItem& item : gift->items) {
        if (item.kind != ERewardItemType::Card)
            continue;
        m_Panel1->setVisible(true);
        m_Panel1->setData({.type = item.kind, .id = item.id, .showCount = false});
        CardData card;
        card.initWithCardDefId(item.id);
        m_LblName->setText(card.m_sDisplayName);
    }
}

} // namespace qf
