/*
 * Fills the tutorial dialog with one line of conversation: portraits and names at the sides, the
 * words in the label that suits the line's type, and a moving button beside a one-sided dialog.
 * The controls are looked up once in bind, which must run before the other methods because they
 * use the pointers unchecked. Each show begins by clearing what the previous line left, then sets
 * up the sides, the words and the marks in turn. The typing effect belongs to the caller and is
 * only stopped and started here.
 */
#include "game/tutorial/view/TutorialSpeakers.h"

#include "game/cards/view/PictureCard.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "game/tutorial/view/TutorialTyping.h"
#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/Panel.h"

#include <numbers>

namespace qf {
namespace {

using Portrait = PortraitConfig::PORTRAIT_INFO_tag;
using DIALOG_TYPE = TutorialConversationData::DIALOG_TYPE;

/// Portraits that stand for the player: they show the player's name, and a guide of the player's gender.
bool isPlayersPortrait(int id) {
    constexpr int kPlayerPortraits[] = {1, 2};
    return std::ranges::find(kPlayerPortraits, id) != std::end(kPlayerPortraits);
}

constexpr std::string_view kGuideFemale = "guide_avatar_01";
constexpr std::string_view kGuideMale = "guide_avatar_02";

} // namespace

// The marks hold their actions, so the action manager has to let go of them before the marks are
// destroyed.
TutorialSpeakers::~TutorialSpeakers() {
    for (const Mark* mark : {&m_left, &m_right})
        ActionMgr::getInstance()->removeAction(mark->action.get());
}

void TutorialSpeakers::bind(Panel& content, RichLabel& tips) {
    m_PanelNormalContent = &content;
    m_LblNameLeft = content.bind<RichLabel>("m_LblNameLeft");
    m_LblNameRight = content.bind<RichLabel>("m_LblNameRight");
    m_LblContentLeft = content.bind<RichLabel>("m_LblContentLeft");
    m_LblContentCenter = content.bind<RichLabel>("m_LblContentCenter");
    m_LblContentRight = content.bind<RichLabel>("m_LblContentRight");
    m_left.button = content.bind<Button>("m_BtnLeft");
    m_right.button = content.bind<Button>("m_BtnRight");
    m_PicLeft = content.bind<PictureCard>("m_PicLeft");
    m_PicRight = content.bind<PictureCard>("m_PicRight");
    m_PicBgLeft = content.bind<Picture>("m_PicBgLeft");
    m_PicBgRight = content.bind<Picture>("m_PicBgRight");
    m_PicMaskLeft = content.bind<Picture>("m_PicMaskLeft");
    m_PicMaskRight = content.bind<Picture>("m_PicMaskRight");
    m_RLTips = &tips;
    for (Mark* mark : {&m_left, &m_right}) {
        // Taken before any action has moved the button: this is the place Mark::stop returns it
        // to.
        mark->position = mark->button->getPosition();
        mark->action = ActionParser::getInstance()->loadFromWindow(mark->button);
    }
}

// The three content labels are emptied but not hidden, as show sets their visibility for each
// line. Running typing and mark actions are not stopped here.
void TutorialSpeakers::clear() {
    for (RichLabel* name : {m_LblNameLeft, m_LblNameRight}) {
        name->setText({});
        name->setVisible(false);
    }
    for (PictureCard* portrait : {m_PicLeft, m_PicRight}) {
        portrait->reset();
        portrait->setVisible(false);
    }
    for (RichLabel* content : {m_LblContentLeft, m_LblContentCenter, m_LblContentRight})
        content->setText({});
    // The list type is spelled out because the pointers are of different classes, from which no
    // common element type could be deduced.
    for (IWindow* window : std::initializer_list<IWindow*>{m_PicBgLeft, m_PicBgRight, m_PicMaskLeft, m_PicMaskRight,
                                                           m_left.button, m_right.button, m_RLTips})
        window->setVisible(false);
    m_RLTips->setText({});
}

// Without a conversation the controls are left cleared. Otherwise the line's type and its dialog
// type together decide which sides appear.
void TutorialSpeakers::show(const Conversation* conversation, TutorialTyping& typing) {
    clear();
    if (!conversation)
        return;

    const CONVERSATION_TYPE type = conversation->type;
    const DIALOG_TYPE dialog = conversation->dialogType;
    const PortraitConfig& portraits = *PortraitConfig::getInstance();
    // A bubble brings in its side whatever the type says: a Right line with BubbleDown shows both
    // sides, the left one for the bubble and the right one for the type.
    if (type == CONVERSATION_TYPE::Left || type == CONVERSATION_TYPE::Both || dialog == DIALOG_TYPE::BubbleDown) {
        setPortrait(m_PicLeft, m_LblNameLeft, portraits.findPortraitInfo(conversation->left), true);
        // Shown even when no portrait was found; the picture and name then stay as clear left
        // them.
        for (IWindow* window : std::initializer_list<IWindow*>{m_PicLeft, m_PicMaskLeft, m_LblNameLeft})
            window->setVisible(true);
    }
    if (type == CONVERSATION_TYPE::Right || type == CONVERSATION_TYPE::Both || dialog == DIALOG_TYPE::BubbleLeft) {
        setPortrait(m_PicRight, m_LblNameRight, portraits.findPortraitInfo(conversation->right), false);
        for (IWindow* window : std::initializer_list<IWindow*>{m_PicRight, m_PicMaskRight, m_LblNameRight})
            window->setVisible(true);
    }
    m_PanelNormalContent->setVisible(true);
    // Has to run while the previous typing can still be stopped, before the labels are shown or
    // hidden. A bubble's words go into a content label too, but the loop below hides all three.
    showWords(type, conversation->text, typing);

    const bool isDialog = dialog == DIALOG_TYPE::Normal;
    for (RichLabel* content : {m_LblContentLeft, m_LblContentCenter, m_LblContentRight})
        content->setVisible(isDialog);
    if (!isDialog)
        return;
    // Both and Tip lines get neither a side background nor a moving button.
    if (type == CONVERSATION_TYPE::Left) {
        m_PicBgLeft->setVisible(true);
        m_left.restart();
    } else if (type == CONVERSATION_TYPE::Right) {
        m_PicBgRight->setVisible(true);
        m_right.restart();
    }
}

// Lasts until the next show, which makes the mask visible again for each side it draws.
void TutorialSpeakers::hideShades() {
    m_PicMaskLeft->setVisible(false);
    m_PicMaskRight->setVisible(false);
}

// Halts the movement and puts the buttons back in place, but leaves them visible if they were.
void TutorialSpeakers::stopMarks() {
    m_left.stop();
    m_right.stop();
}

// Both has no label of its own and falls to the centre one, as does any type not named here.
void TutorialSpeakers::showWords(CONVERSATION_TYPE type, std::string_view text, TutorialTyping& typing) {
    RichLabel* label = type == CONVERSATION_TYPE::Left    ? m_LblContentLeft
                       : type == CONVERSATION_TYPE::Right ? m_LblContentRight
                       : type == CONVERSATION_TYPE::Tip   ? m_RLTips
                                                          : m_LblContentCenter;
    if (label == m_RLTips)
        m_RLTips->setVisible(true);
    // Stopped before the text changes, so that the typing of the previous line does not run on
    // over the new words.
    typing.stop();
    label->setText(text);
    // A tip appears whole at once; the other labels are typed out.
    if (label != m_RLTips)
        typing.typeOut(*label);
}

// A null portrait changes nothing, so the caller must have cleared the picture and name
// beforehand, as show does.
void TutorialSpeakers::setPortrait(PictureCard* picture, RichLabel* name, const Portrait* portrait, bool left) {
    if (!portrait)
        return;
    switch (portrait->type) {
    case PortraitConfig::Type::Card:
    case PortraitConfig::Type::Hero:
        picture->setShaderMode(PictureAdvanced::SHADER_MODE::ClipRect);
        picture->setScaleMode(Picture::SCALE_MODE::FitHeight);
        if (portrait->type == PortraitConfig::Type::Card)
            picture->setCardInfo(portrait->pieceId, GameDefine::CARD_SIZE::Half, false);
        else
            picture->setHeroInfo(portrait->pieceId, GameDefine::CARD_SIZE::Half, false);
        break;
    case PortraitConfig::Type::Piece:
        picture->setShaderMode(PictureAdvanced::SHADER_MODE::Plain);
        picture->setScaleMode(Picture::SCALE_MODE::Natural);
        // The portrait's own piece name is ignored for the player, whose gender picks the picture.
        if (isPlayersPortrait(portrait->id))
            picture->setPieceInfo(HandlerRole::getInstance()->getGender() == GENDER::Female ? kGuideFemale
                                                                                            : kGuideMale);
        else
            picture->setPieceInfo(portrait->pieceName);
        break;
    // An unlisted type sets no picture, but the rotation and the name below are still applied.
    default: break;
    }
    // A portrait that faces the other way is mirrored.
    picture->setRotation(0, left == portrait->right ? 0 : std::numbers::pi_v<float>, 0);
    // For ids 1 and 2 the configured name gives way to the player's own.
    name->setText(StringUtilEx::formatSystemFont(isPlayersPortrait(portrait->id) ? HandlerRole::getInstance()->getName()
                                                                                 : portrait->name));
}

// Stopping first rewinds the action and returns the button to its place, so a repeated line does
// not start from wherever the last run had got to.
void TutorialSpeakers::Mark::restart() {
    button->setVisible(true);
    stop();
    if (action)
        ActionMgr::getInstance()->playFromStart(*action);
}

// The action is taken from the manager before it is reset, and the position is set last so that it
// holds whatever the action did to the button. A button without an action is only put back in
// place.
void TutorialSpeakers::Mark::stop() {
    if (action) {
        ActionMgr::getInstance()->removeAction(action.get());
        action->systemReset();
    }
    button->setPosition(position);
}

} // namespace qf
