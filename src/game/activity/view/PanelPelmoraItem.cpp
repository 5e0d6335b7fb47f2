/*
 * Shows one exchange task and sends the code typed for it. setupUi fills the row from the task and
 * remembers its id, which the exchange button later sends along with the code. The card and hero
 * buttons hold the data set there, and a click opens the matching viewer with it.
 */
#include "game/activity/view/PanelPelmoraItem.h"

#include "base/StringBuilder.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {
namespace {

// The state in which a task still accepts a code; any other value hides the field and the exchange
// button.
constexpr int32_t kTaskOpen = 0;

} // namespace

bool PanelPelmoraItem::postAttachedFromXml() {
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_LblTag = bind<RichLabel>("m_LblTag");
    m_LblName = bind<RichLabel>("m_LblName");
    m_BtnCard = bindButton<ButtonCard>("m_BtnCard", &PanelPelmoraItem::onBtnCardClicked);
    m_BtnHero = bindButton<ButtonHero>("m_BtnHero", &PanelPelmoraItem::onBtnHeroClicked);
    m_activity_card01 = bind<Picture>("m_activity_card01");
    m_EditBox = bind<EditBox>("m_EditBox");
    m_BtnExchange = bindButton("m_BtnExchange", &PanelPelmoraItem::onBtnExchangeClicked);
    // The picture and the field stay hidden until setupUi has a task to judge by.
    m_activity_card01->setVisible(false);
    m_EditBox->setVisible(false);
    m_BtnExchange->setEnabled(true);
    return true;
}

// Sets every control's visibility on each call, so a row can be given another task without keeping
// parts of the last one. The task's texts are escaped because the labels read markup.
void PanelPelmoraItem::setupUi(const ActivityConfig::ZT_Reward& task) {
    using enum ERewardItemType;
    m_iTaskId = task.taskId;
    const bool open = task.state == kTaskOpen;
    m_EditBox->setVisible(open);
    m_BtnExchange->setVisible(open);
    m_activity_card01->setVisible(task.itemType == Hero);
    m_LblDesc->setText(escapeMarkup(task.description));
    m_LblName->setText("");
    m_LblTag->setText(escapeMarkup(task.exchangeTag));
    // Both buttons are hidden and the name is cleared first, so a reward that is neither card nor
    // hero shows just the description and the tag.
    m_BtnCard->setVisible(false);
    m_BtnHero->setVisible(false);
    if (task.itemType == Card) {
        CardData card;
        card.initWithCardDefId(task.itemDefId);
        m_BtnCard->setCardData(card, GameDefine::CARD_SIZE::Combat);
        m_BtnCard->setVisible(true);
        m_LblName->setText(escapeMarkup(DefineConfig::getRewardNameByKey(Card, task.itemDefId)));
    } else if (task.itemType == Hero) {
        HeroData hero;
        // The hero is built at the player's own level, which the task does not give.
        hero.initWithHeroDefId(task.itemDefId, HandlerRole::getInstance()->getLevel());
        m_BtnHero->setHeroData(hero, GameDefine::CARD_SIZE::Combat);
        m_BtnHero->setVisible(true);
        m_LblName->setText(escapeMarkup(DefineConfig::getRewardNameByKey(Hero, task.itemDefId)));
    }
}

void PanelPelmoraItem::onBtnExchangeClicked() {
    // The code goes as typed, spaces and all: the server judges it.
    const std::string serial = m_EditBox->getContentText();
    // An empty field is answered here with a notice, and no request goes out.
    if (serial.empty()) {
        notice("PELMORA_REWARD_EXCHANGE_C_EMPTY_SERIAL");
        return;
    }
    HandlerActivity::getInstance()->requestPelmoraExchange(m_iTaskId, serial);
}

void PanelPelmoraItem::onBtnCardClicked() {
    MsgBoxCardView::open(m_BtnCard->getCardData(), {.mode = CardViewMode::Navigate});
}

void PanelPelmoraItem::onBtnHeroClicked() {
    MsgBoxHeroView::open(m_BtnHero->getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW});
}

} // namespace qf
