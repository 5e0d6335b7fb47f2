/*
 * Shows a privacy policy and an agreement in three parts, and finishes once all boxes are ticked
 * and OK is pressed. Binding clears the boxes and ties them to updateUi, which keeps the OK button
 * in step with them. updateLicense runs on entering the screen, reads the texts and sizes the two
 * scroll areas to fit. Pressing OK also clears the setting that asks for this screen.
 */
#include "game/loading/view/ScreenLaunchLicense.h"

#include "base/IFileUtil.h"
#include "base/Translate.h"
#include "gui/controls/Button.h"
#include "gui/controls/ScrollContainer.h"
#include "gui/controls/ToggleButton.h"
#include "platform/edition/Config.h"

#include <algorithm>

namespace qf {
namespace {

struct LicenseText {
    const char* path;
    /// The blank space with which the file ends.
    float trim = 0;
};

struct LicenseTexts {
    LicenseText privacy;
    LicenseText terms[3];
};

constexpr LicenseTexts kUsualTexts{
    {"configs/privacy_policy.txt"},
    {{"configs/agreement0.txt", 125}, {"configs/agreement1.txt", 70}, {"configs/agreement2.txt", 160}},
};
constexpr LicenseTexts kNaverTexts{
    {"configs/privacy_policy_naver.txt"},
    {{"configs/agreement_naver_0.txt", 95},
     {"configs/agreement_naver_1.txt", 195},
     {"configs/agreement_naver_2.txt", 160}},
};

/// Fills the label and sizes it to its text. False, with the label untouched, if the file cannot be read.
bool show(RichLabel& label, const LicenseText& source) {
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, source.path))
        return false;
    label.setText(text);
    const Vector3 size = label.getTextSize();
    // Takes the blank end off the height: a text 1000 high with a trim of 125 becomes 875. A trim
    // larger than the text gives 0, not a negative height.
    label.setSize(size.x, std::max(size.y - source.trim, 0.0f), size.z);
    return true;
}

} // namespace

bool PanelLaunchLicense::postAttachedFromXml() {
    m_privacyList = bind<ScrollContainer>("m_Panel/m_List");
    m_LicenseTitle0 = bind<RichLabel>("m_LicenseTitle0");
    m_LicenseRule0 = bind<RichLabel>("m_LicenseRule0");
    m_termsList = bind<ScrollContainer>("m_Panel1/m_List");
    m_LicenseTitle1 = bind<RichLabel>("m_LicenseTitle1");
    bindEach(m_termsParts, "m_LicenseRule#0");
    m_BtnOk = bindButton("m_BtnOk", &PanelLaunchLicense::onBtnOkClicked);
    bindEach(m_checkBoxes, "m_BtnCheckBox#0", 0);
    for (ToggleButton* checkBox : m_checkBoxes) {
        checkBox->setChecked(false);
        checkBox->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &PanelLaunchLicense::updateUi);
    }
    // The handler above runs only on an event, so the first state of the OK button has to be set
    // here.
    updateUi();
    return true;
}

bool PanelLaunchLicense::isAllTicked() const {
    return std::ranges::all_of(m_checkBoxes, &ToggleButton::isChecked);
}

void PanelLaunchLicense::updateUi() {
    m_BtnOk->setEnabled(isAllTicked());
}

void PanelLaunchLicense::updateLicense() {
    // One channel has texts of its own, with their own trims; every other channel gets the usual
    // ones.
    const LicenseTexts& texts = Config::getInstance()->getChannel() == CHANNELS::Naver ? kNaverTexts : kUsualTexts;

    m_LicenseTitle0->setText(tr("LAUNCH_LICENSE_PRIVACY_POLICY_TITLE"));
    // The content reaches down to the label's lower edge: a label at 40 with a height of 500 gives
    // 540. If the file cannot be read, the area keeps its size.
    if (show(*m_LicenseRule0, texts.privacy))
        m_privacyList->setContentSize(m_LicenseRule0->getWidth(),
                                      m_LicenseRule0->getPosition().y + m_LicenseRule0->getHeight(), 0);

    m_LicenseTitle1->setText(tr("LAUNCH_LICENSE_AGREEMENT_TITLE"));
    float height = m_LicenseTitle1->getHeight();
    for (size_t index = 0; index < kTermsParts; ++index) {
        RichLabel& part = *m_termsParts[index];
        // A part that cannot be read adds no height, so the next one moves up into its place.
        if (!show(part, texts.terms[index]))
            continue;
        // The first part stays where the layout puts it, and later ones go below the height so
        // far. With a title of 40 and a first part of 300, the second starts at 340.
        if (index > 0)
            part.setPosition(0, height, 0);
        height += part.getHeight();
    }
    m_termsList->setContentSize(m_termsList->getWidth(), height, 0);
}

void PanelLaunchLicense::onBtnOkClicked() {
    // Checked again at the press, so that the setting is never cleared here with a box unticked.
    if (!isAllTicked())
        return;
    m_BtnOk->setEnabled(false);
    Config::getInstance()->setNeedLaunchLicense(false);
    finish();
}

} // namespace qf
