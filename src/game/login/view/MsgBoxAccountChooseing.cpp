#include "game/login/view/MsgBoxAccountChooseing.h"

#include "base/Translate.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/controls/Button.h"
#include "platform/system/ISystemUtil.h"

namespace qf {

bool PanelAccountItem::postAttachedFromXml() {
    m_LblAccount = bind<RichLabel>("m_LblAccount");
    bindButton("m_BtnAccount", [this] { dispatchEvent(PanelAccountItemEvent::ITEM_CLICKED, m_choice); });
    return true;
}

void PanelAccountItem::setupUi(LOGIN_PLATFORM platform, std::string_view account) {
    m_choice.platform = platform;
    m_choice.account = account;
    m_LblAccount->setText(StringUtilEx::formatSystemFont(account));
}

void MsgBoxAccountChooseing::ask(Request request) {
    getInstance()->setupUi(std::move(request));
    getInstance()->showModal();
}

bool MsgBoxAccountChooseing::postAttachedFromXml() {
    m_RichLabel = bind<RichLabel>("m_RichLabel");
    bindButton("m_BtnClose", &MsgBoxAccountChooseing::closeModal);
    m_lines.bind(*this, "m_ListAccounts/m_PanelAccountItem", [this](PanelAccountItem& line) {
        line.registerEvent(PanelAccountItemEvent::ITEM_CLICKED, this, &MsgBoxAccountChooseing::onItemClicked);
    });
    return true;
}

void MsgBoxAccountChooseing::setupUi(Request request) {
    m_request = std::move(request);
    m_RichLabel->setText(tr(m_request.bindingMode ? "Binding Account" : "Switch Account"));
    m_lines.clear();
    if (m_request.showGuest)
        m_lines.append().setupUi(LOGIN_PLATFORM_GUEST, tr("Guest"));
    for (const std::string& name : ISystemUtil::getInstance()->getAccounts()) {
        if (!name.empty() && name != m_request.currentAccountName)
            m_lines.append().setupUi(LOGIN_PLATFORM_GOOGLE, name);
    }
}

void MsgBoxAccountChooseing::onItemClicked(const PanelAccountItemEvent& choice) {
    const Request request = std::exchange(m_request, {});
    if (!request.onPicked)
        return;
    closeModal();
    request.onPicked(choice);
}

} // namespace qf
