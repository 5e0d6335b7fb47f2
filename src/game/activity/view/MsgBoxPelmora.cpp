#include "game/activity/view/MsgBoxPelmora.h"

#include "game/activity/model/ActivityConfig.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/PanelPelmoraItem.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "net/local/ServiceMessages.h"
#include "platform/edition/Config.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

/// The deployment file's value that holds the advertised game's store page, by platform.
constexpr std::string_view kStorePageValue = "promotedGamePage";
constexpr std::string_view kAndroidTag = "android";
constexpr std::string_view kIosTag = "ios";

} // namespace

bool MsgBoxPelmora::postAttachedFromXml() {
    m_tasks.bind(*this, "m_GridList/m_PanelPelmoraItemTemplate");
    m_LblTime = bind<RichLabel>("m_LblTime");
    bindButton("m_BtnReturn", &MsgBoxPelmora::closeModal);
    bindButton("m_BtnJoinZT", &MsgBoxPelmora::onBtnDownloadClicked);
    // Nothing sets the offer's end, so the label keeps its layout's text.
    m_handlerEvents.listen(*HandlerActivity::getInstance(), HandlerActivityEvent::PELMORA_UPDATE,
                           &MsgBoxPelmora::updateUi);
    return true;
}

bool MsgBoxPelmora::isOffered() {
    return HandlerActivity::getInstance()->isPelmoraEnable() &&
           HandlerRole::getInstance()->getLevel() >= ActivityConfig::getInstance()->getCrossPromotionLevel();
}

void MsgBoxPelmora::updateUi() {
    // Rebuilt whole, so that no line keeps a code typed for the task it showed before.
    m_tasks.clear();
    m_tasks.show(HandlerActivity::getInstance()->getCrossPromotion().tasks, &PanelPelmoraItem::setupUi);
}

void MsgBoxPelmora::onBtnDownloadClicked() {
    const Config& config = *Config::getInstance();
    const bool android = config.isCurrDevicePlatform(DEVICE_PLATFORM::Android);
    MsgLocShowView page;
    page.url = config.getDeployment().value(kStorePageValue, android ? kAndroidTag : kIosTag);
    page.firstFlag = false;
    page.secondFlag = true;
    if (!page.url.empty())
        ISystemUtil::getInstance()->sendLocalMessage(page);
}

} // namespace qf
