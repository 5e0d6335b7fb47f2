/*
 * Shows a dialog's text in one of two bubbles, fitted to the text's height. Binding must come
 * first, because it records the layout's geometry, from which each later text is fitted.
 */
#include "game/tutorial/view/PanelBubble.h"

#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"

namespace qf {

bool PanelBubble::postAttachedFromXml() {
    m_PicDown = bind<Picture>("m_PicDown");
    m_PicRight = bind<Picture>("m_PicRight");
    m_PicUp = bind<Picture>("m_PicUp");
    m_PicLeft = bind<Picture>("m_PicLeft");
    m_left.bind(*this, "m_PicLeft");
    m_down.bind(*this, "m_PicDown");
    return true;
}

void PanelBubble::TextBubble::bind(PanelBubble& panel, std::string_view id) {
    picture = panel.bind<Picture>(id);
    label = picture->bind<RichLabel>("m_LblContent");
    position = picture->getPosition();
    size = picture->getSize();
    labelSize = label->getSize();
}

void PanelBubble::TextBubble::fit(std::string_view text) {
    // Back to the layout first, or a second long text would add its growth to that of the first.
    picture->setPosition(position);
    picture->setSize(size);
    label->setSize(labelSize);
    label->setText(text);
    // With a label 40 high and a text of 64, growth is 24: a picture at y 300 and 80 high goes to
    // y 276 and 104 high, so its lower edge stays at 380.
    const float growth = label->getTextSize().y - labelSize.y;
    if (growth <= 0)
        return;
    picture->setPosition(position - Vector3{0, growth, 0});
    picture->setSize(size + Vector3{0, growth, 0});
    label->setSize(labelSize + Vector3{0, growth, 0});
}

RichLabel* PanelBubble::setText(std::string_view text, DIALOG_TYPE type) {
    TextBubble* bubble = type == DIALOG_TYPE::BubbleDown   ? &m_down
                         : type == DIALOG_TYPE::BubbleLeft ? &m_left
                                                           : nullptr;
    if (!bubble)
        return nullptr;
    bubble->fit(text);
    m_PicDown->setVisible(type == DIALOG_TYPE::BubbleDown);
    m_PicRight->setVisible(type == DIALOG_TYPE::BubbleRight);
    m_PicUp->setVisible(type == DIALOG_TYPE::BubbleUp);
    m_PicLeft->setVisible(type == DIALOG_TYPE::BubbleLeft);
    return bubble->label;
}

} // namespace qf
