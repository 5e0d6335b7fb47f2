/*
 * Shows one player's record as a row: head, name, gold and a border chosen by player id, with
 * separate switches for the richest mark, the turn button and touches on the head. The children
 * are bound once the layout is attached, so the setters may run only after that. New rows come
 * from `clone`, which builds them from a layout text shared by all rows.
 */
#include "game/monopoly/view/PanelMonoPolyUserItem.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/GameDefine.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/WindowEvent.h"
#include "gui/layout/UiParser.h"
#include "protocol/messages/BoardGame.h"

namespace qf {

namespace {

std::string& keptXml() {
    static std::string xml;
    return xml;
}

/// The first rival's id; its frame is the first.
constexpr int64_t kFirstRival = 2;

} // namespace

PanelMonoPolyUserItem::~PanelMonoPolyUserItem() = default;

bool PanelMonoPolyUserItem::postAttachedFromXml() {
    m_PicHead = bind<PictureCard>("m_PicHeadBg/m_PicHead");
    m_LblName = bind<RichLabel>("m_PicHeadBg/m_LblName");
    m_LblCash = bind<RichLabel>("m_LblCash");
    m_PicRichest = bind<Picture>("m_PicRichest");
    m_BtnTurn = bind<Button>("m_BtnTurn");
    m_PicBorders = bindEach<Picture, kFrames>("m_PicBorder#0");
    m_PicHead->setTouchable(true);
    m_PicHead->registerEvent(WindowEvent::WINDOW_CLICKED, this, &PanelMonoPolyUserItem::onBtnHeadClicked);
    ActionMgr::getInstance()->runWindowAction(m_BtnTurn);
    return true;
}

void PanelMonoPolyUserItem::fetchXmlData(const std::string& xml) {
    // The first text is kept and later ones are ignored until `forgetXmlData` empties it.
    if (keptXml().empty())
        keptXml() = xml;
}

void PanelMonoPolyUserItem::forgetXmlData() {
    keptXml().clear();
}

void PanelMonoPolyUserItem::resetWindowState(uint32_t state) {
    Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML);
}

std::unique_ptr<PanelMonoPolyUserItem> PanelMonoPolyUserItem::clone() const {
    auto row = std::make_unique<PanelMonoPolyUserItem>();
    // If the kept text fails to attach, this row is dropped and the window itself is copied
    // instead; without a layout source the result is null.
    if (!keptXml().empty() && UiParser::getInstance()->attachFromXml(keptXml(), row.get()))
        return row;
    return hasLayoutSource() ? cloneWindow(*this) : nullptr;
}

void PanelMonoPolyUserItem::setupUi(const RichmanUserInfo* player) {
    if (!player)
        return;
    // A player with 0 gold or less counts as broke: the head is disabled and a text replaces the
    // number.
    const bool inGame = player->gold > 0;
    m_PicHead->setHeroInfo(player->headHeroId, GameDefine::CARD_SIZE::Small);
    m_PicHead->setEnabled(inGame);
    m_LblName->setText(StringUtilEx::formatSystemFont(player->name.str()));
    m_LblCash->setText(inGame ? std::to_string(player->gold) : tr("MSGBOX_MONOPOLY_TAX_C_ITEM_BROKEN"));
    // Player 2 gets frame 0 and player 3 frame 1; player 1 matches none, so all borders are
    // hidden.
    for (size_t frame = 0; frame < kFrames; ++frame)
        m_PicBorders[frame]->setVisible(player->playerId == kFirstRival + static_cast<int64_t>(frame));
}

void PanelMonoPolyUserItem::setRichest(bool richest) {
    m_PicRichest->setVisible(richest);
}

void PanelMonoPolyUserItem::setTurn(bool turn) {
    m_BtnTurn->setVisible(turn);
}

void PanelMonoPolyUserItem::enable(bool on) {
    m_PicHead->setTouchable(on);
}

void PanelMonoPolyUserItem::onBtnHeadClicked() {
    dispatchEvent(ButtonEvent::BUTTON_CLICKED);
}

} // namespace qf
