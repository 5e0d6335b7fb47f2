/*
 * Dresses one line of an order's content in one of two shapes: centred, wrapped text, or an icon
 * with a count and perhaps a multiple. Both setupUi overloads write to the same description label,
 * so each sets font, position, colour, alignment and wrapping for itself. Each also sets the
 * line's height, in steps of kLineHeight.
 */
#include "game/activity/view/PanelTraderRewardItem.h"

#include "base/StringBuilder.h"
#include "game/common/model/DefineConfig.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

#include <cmath>

namespace qf {
namespace {

struct TextLook {
    int fontSize;
    float lineHeight;
    std::string_view font;
    Vector3 position;
    std::string_view color;
};

constexpr TextLook kTextLook{22, 22, "default", {0, 3, 0}, "cs_yellowTxt02"};
constexpr Vector3 kTextSize{163, 30, 0};
constexpr TextLook kCountLook{30, 30, "god_of_war2", {51, 0, 0}, "cs_GreenTxt"};

struct IconLook {
    float scale;
    Vector3 position;
};

constexpr IconLook kExperienceIcon{1.3f, {8, 0, 0}};
constexpr IconLook kFavorIcon{0.9f, {8, 4, 0}};
constexpr IconLook kIcon{1, {8, 0, 0}};

// Applies every field of the look, so a field added to TextLook must be applied here too.
void dress(RichLabel& label, const TextLook& look) {
    label.setFontSize(look.fontSize);
    label.setLineHeight(look.lineHeight);
    label.setFontId(look.font);
    label.setPosition(look.position);
    label.setTextColorStyle(look.color);
}

} // namespace

bool PanelTraderRewardItem::postAttachedFromXml() {
    m_Picture = bind<Picture>("m_Picture");
    m_LbDesc = bind<RichLabel>("m_LbDesc");
    m_LblMultiple = bind<RichLabel>("m_LblMultiple");
    return true;
}

void PanelTraderRewardItem::setupUi(std::string_view text) {
    m_Picture->setVisible(false);
    m_LblMultiple->setVisible(false);
    dress(*m_LbDesc, kTextLook);
    // Auto sizing goes off first, so that the fixed width holds and the text wraps within it. The
    // height is measured below only after width, wrapping and text are in place.
    m_LbDesc->setWindowState(WINDOW_STATE_AUTO_SIZE, false);
    m_LbDesc->setSize(kTextSize);
    m_LbDesc->setTextAlignH(Label::TEXT_ALIGN_H::Center);
    m_LbDesc->setTextStyle(TextStyle::Wrap, true);
    m_LbDesc->setText(text);
    // The line grows in whole steps to hold the text.
    const float steps = std::floor((m_LbDesc->getTextSize().y + kLineHeight - 1) / kLineHeight);
    setSize(getSize().x, steps * kLineHeight, getSize().z);
}

void PanelTraderRewardItem::setupUi(ERewardItemType type, int32_t id, int32_t count, int32_t multiple) {
    using enum ERewardItemType;
    const IconLook& icon = type == Experience ? kExperienceIcon : type == FavorScore ? kFavorIcon : kIcon;
    m_Picture->setVisible(true);
    m_Picture->setPieceInfo(DefineConfig::getRewardIconByKey(type, id));
    m_Picture->setScale(icon.scale, icon.scale, 1);
    m_Picture->setPosition(icon.position);
    m_LblMultiple->setText(formatText("x#0", multiple));
    // A multiple of 1 is written to the label but not shown.
    m_LblMultiple->setVisible(multiple > 1);
    dress(*m_LbDesc, kCountLook);
    m_LbDesc->setTextAlignH(Label::TEXT_ALIGN_H::Left);
    m_LbDesc->setTextStyle(TextStyle::Wrap, false);
    m_LbDesc->setInt(count);
    // An icon line does not wrap, so it is one step high whatever its count.
    setSize(getSize().x, kLineHeight, getSize().z);
}

} // namespace qf
