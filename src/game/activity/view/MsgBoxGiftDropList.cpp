/*
 * Fills a guide of three lines with two seals each from the gift table. The box gives a line
 * nothing but its number; the line works out which seals are its own and hides the panels that the
 * table cannot fill. Names, points, icons and sources are read afresh at each fill, and a line
 * keeps only its controls.
 */
#include "game/activity/view/MsgBoxGiftDropList.h"

#include "base/Translate.h"
#include "game/activity/model/GiftCouponConfig.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelGiftDropItem::postAttachedFromXml() {
    for (int index = 0; index < kSealsPerLine; ++index) {
        // The layout counts from 0 here, for seals and sources alike: the last source of the
        // second seal is m_Panel_Gift_1/m_BtnGetFunc_5.
        const std::string path = formatText("m_Panel_Gift_#0", index);
        Seal& seal = m_seals[index];
        seal.panel = bind<Panel>(path);
        seal.button = bind<Button>(path + "/m_BtnGift");
        seal.icon = bind<Picture>(path + "/m_BtnGift/m_PicIcon");
        seal.name = bind<RichLabel>(path + "/m_Name");
        seal.needPoint = bind<RichLabel>(path + "/m_NeedPoint");
        for (int source = 0; source < kSourceCount; ++source) {
            const std::string sourcePath = formatText(path + "/m_BtnGetFunc_#0", source);
            seal.sources[source] = bind<Button>(sourcePath);
            seal.sourceIcons[source] = bind<Picture>(sourcePath + "/m_PicIcon");
        }
    }
    return true;
}

void PanelGiftDropItem::setupUi(int line) {
    // Only entries of the Certificate type are listed, so the gift boxes of the same table take no
    // place in the count below.
    const auto seals = GiftCouponConfig::getInstance()->getGiftInfoByType(GiftCouponConfig::ENUM_GIFTTYPE::Certificate);
    for (int index = 0; index < kSealsPerLine; ++index) {
        const Seal& seal = m_seals[index];
        const size_t number = static_cast<size_t>(line) * kSealsPerLine + index;
        seal.panel->setVisible(number < seals.size());
        if (number >= seals.size())
            continue;
        const GiftCouponConfig::GiftInfo_tag& item = seals[number];
        seal.needPoint->setText(trMarkup("GIFT_GET_NEED_POINT_#0", item.score));
        seal.name->setText(item.name);
        seal.button->setTip(item.name);
        seal.icon->setPieceInfo(item.icon);
        for (size_t source = 0; source < seal.sources.size(); ++source) {
            // A seal with two sources shows buttons 0 and 1 and hides the other four. Sources
            // beyond the sixth have no button, as the loop runs over the buttons and not over the
            // sources.
            const bool known = source < item.sources.size();
            seal.sources[source]->setVisible(known);
            if (!known)
                continue;
            seal.sourceIcons[source]->setPieceInfo(item.sources[source].icon);
            seal.sources[source]->setTip(item.sources[source].text);
        }
    }
}

bool MsgBoxGiftDropList::postAttachedFromXml() {
    bindButton("m_BtnReturn", &MsgBoxGiftDropList::closeModal);
    m_lines.bind(*this, "m_GiftDropList/m_PanelGiftDropItem");
    return true;
}

void MsgBoxGiftDropList::setupUi() {
    resetUi();
}

void MsgBoxGiftDropList::resetUi() {
    // The lines are fitted before the loop indexes them. Three lines of two give room for the
    // table's first six seals.
    m_lines.fit(kLineCount);
    for (int line = 0; line < kLineCount; ++line)
        m_lines[line].setupUi(line);
}

} // namespace qf
