/*
 * Binds the rules box's controls, gives three of its buttons fixed tips at binding time, and
 * writes the best power into the label and its tip whenever new data is set.
 */
#include "game/dungeon/view/MsgBoxCrusadeIntrodution.h"

#include "base/Translate.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

constexpr std::string_view kPowerTip = "zhan dou li:#0\n gao zhan dou li de yi fang zai zhan dou zhong xian chu shou";

} // namespace

bool MsgBoxCrusadeIntrodution::postAttachedFromXml() {
    bindButton("m_Panel/m_BtnClose", &MsgBoxCrusadeIntrodution::closeModal);
    m_LblPower = bind<RichLabel>("m_Panel/m_Panel/m_PanelPower/m_LblPower");
    bind("m_Panel/m_Panel/m_Panel1/m_BtnHeroHead")->setTip(tr("CRUSADE_INTRO_TIP_HERO"));
    bind("m_Panel/m_Panel/m_Panel1/m_BtnRewardHonor")->setTip(tr("CRUSADE_INTRO_TIP_HONOR"));
    bind("m_Panel/m_Panel/m_Panel1/m_BtnRewardCrusade")->setTip(tr("CRUSADE_INTRO_TIP_CRUSADESCORE"));
    return true;
}

void MsgBoxCrusadeIntrodution::setupUi(const Data& data) {
    const std::string power = StringUtilEx::formatStringWithComma(data.bestPower);
    m_LblPower->setText(power);
    // The tip's #0 takes the same formatted text as the label, so the two cannot show different
    // numbers.
    m_LblPower->setTip(trMarkup(kPowerTip, power));
}

} // namespace qf
