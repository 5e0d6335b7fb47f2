/*
 * Fills one row of the chip exchange with a gem's level, picture, name and price, and turns taps
 * into an info box or an exchange request. The offer copied in setupUi is what both click handlers
 * work from, so a row has to be set up before its taps mean anything. An exchange passes the chip
 * check, the bag check and a confirmation before the request goes out.
 */
#include "game/shop/view/PanelGemExchangeItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/common/model/Currency.h"
#include "game/common/model/Prompts.h"
#include "game/gem/model/GemConfig.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

int64_t chips() {
    return Currency::of(money_type::GemChip).getBalance();
}

} // namespace

bool PanelGemExchangeItem::postAttachedFromXml() {
    m_BtnExchange = bindButton("m_BtnExchange", &PanelGemExchangeItem::onExchangeClicked);
    m_BtnExchange->bind<Picture>("m_Picture");
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    m_LblItemNum = bind<RichLabel>("m_LblItemNum");
    m_PicGem = bind<Picture>("m_PicGem");
    m_PicGem->registerEvent(WindowEvent::WINDOW_CLICKED, this, &PanelGemExchangeItem::onIconClicked);
    return true;
}

bool PanelGemExchangeItem::setupUi(const HandlerGem::SC_GEMCHIP_EXCHANGE& offer) {
    m_offer = offer;
    Gem gem;
    if (!gem.initWithGemDefId(offer.gemDefId))
        return false;
    m_LblItemNum->setText(tr("GEMCHIP_EXCHANGE_C_LVL", gem.def->Lvl));
    m_PicGem->setBgStyle(gem.type->m_sClientRes);
    m_RichLabel->setText(escapeMarkup(gem.type->m_sDisplayName));
    // A balance equal to the cost is enough, as in onExchangeClicked: at a cost of 30, 30 chips
    // give white and 29 give red.
    m_BtnExchange->setTextColorStyle(chips() >= offer.chipCost ? "cs_White" : "cs_RedColor");
    m_BtnExchange->setText(formatText("X#0", offer.chipCost));
    return true;
}

void PanelGemExchangeItem::onIconClicked() {
    if (Gem gem; gem.initWithGemDefId(m_offer.gemDefId))
        MsgBoxGemInfo::open(gem, true);
}

void PanelGemExchangeItem::onExchangeClicked() {
    if (chips() < m_offer.chipCost) {
        notice("GEMCHIP_EXCHANGE_FAILE_NOTENOUGHCHIP");
        return;
    }
    // A bag exactly at its limit counts as full: with a limit of 100, 99 gems pass and 100 stop
    // here.
    if (std::ssize(HandlerGem::getInstance()->getGemBag()) >= GemConfig::getInstance()->gemBagLimit) {
        notice("GEMCHIP_EXCHANGE_FAILE_GEMBAGFULL");
        return;
    }
    Gem gem;
    if (!gem.initWithGemDefId(m_offer.gemDefId))
        return;
    // The id is copied so that the confirmed request names the offer that was shown, even if the
    // row is given another one meanwhile.
    const int exchangeId = m_offer.exchangeId;
    confirm(trMarkup("GEMCHIP_EXCHAMGE_C_EXCHANGE_CONFIRM_#0_#1", m_offer.chipCost, gem.type->m_sDisplayName),
            {this, [exchangeId] { HandlerGem::getInstance()->requestGemChipExchange(exchangeId); }});
}

} // namespace qf
