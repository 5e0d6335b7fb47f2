/*
 * Fills the two kinds of chat rows, a line of text and a guild's offer, and answers the clicks on
 * them. postAttachedFromXml() binds the controls and has to run before addContent(), which fills
 * the row and keeps what a later click needs. A clicked link is handled by its type: cards, heroes
 * and gems open from the numbers in the link, a player's name leads back to the stored entry in
 * HandlerChat, and functions and strongholds go through ModuleMgr. Link targets are text, so their
 * numbers pass through numberOf() first.
 */
#include "game/social/view/ChatMsgItems.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/GuildBanners.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/LinkElement.h"
#include "game/gem/model/Gem.h"
#include "game/gem/view/MsgBoxGemInfo.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/view/MsgBoxChat.h"
#include "game/social/view/MsgBoxChatMenu.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"

#include <charconv>

namespace qf {
namespace {

constexpr float kBottomMargin = 3;
constexpr int kPrivate = static_cast<int>(E_CHAT_CHANNEL::Private);
/// The argument with which a stronghold link opens its function: "1_<stronghold>_<value>".
constexpr int kStrongholdView = 1;

// The whole text must be a number that fits an int. "12" gives 12; an empty text, "12a", " 12" and
// a number too large give nothing, so callers can tell a bad id from a real 0.
std::optional<int> numberOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The name goes into the color attribute of the sender's link in lineText().
std::string_view headColor(ChatInfo::CONTENT_TYPE type) {
    switch (type) {
    case ChatInfo::Player: return "cs_BlueTxt";
    case ChatInfo::System: return "cs_yellowTxt";
    default: return "cs_White";
    }
}

void openCard(const LinkElement::Target& target) {
    // The id holds the card and up to two skills, parted by commas: "1203,45" is card 1203 with
    // evolve skill 45 and no extra skill given. An unreadable card number stops here, while an
    // unreadable skill only counts as no skill.
    const std::vector<std::string> parts = StringUtil::splitString(target.id, ",");
    const std::optional<int> defId = parts.empty() ? std::nullopt : numberOf(parts[0]);
    if (!defId)
        return;
    CardData::ExtraSkills skills;
    if (parts.size() > 1)
        skills.evolveSkill = numberOf(parts[1]).value_or(CardData::kNoSkill);
    if (parts.size() > 2)
        skills.extraSkill = numberOf(parts[2]).value_or(CardData::kNoSkill);
    // A missing or unreadable value counts as 0.
    const auto usage = static_cast<GameDefine::DECK_USAGE>(numberOf(target.extra).value_or(0));
    // A card that this client does not know still opens its view, as a card left blank.
    CardData card;
    card.initWithCardDefId(*defId, true, &skills, usage);
    MsgBoxCardView::open(card, {.mode = CardViewMode::Share});
}

void openHero(const LinkElement::Target& target) {
    // A hero that this client does not know still opens its view, as a hero left blank.
    if (const std::optional<int> defId = numberOf(target.id)) {
        HeroData hero;
        // The link carries only the hero's id, so the hero is set up with the level of the player
        // who clicks.
        hero.initWithHeroDefId(*defId, HandlerRole::getInstance()->getLevel());
        MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_SHARE});
    }
}

void openGem(const LinkElement::Target& target) {
    // A gem that this client does not know still opens its details, which say that nothing is known of it.
    if (const std::optional<int> defId = numberOf(target.id)) {
        Gem gem;
        gem.initWithGemDefId(*defId);
        MsgBoxGemInfo::open(gem, false);
    }
}

void openFunction(E_FUNCTION_ID function, std::string_view argument) {
    // The chat closes only if the function did open; otherwise the player stays where they were.
    if (ModuleMgr::getInstance()->openFunctionById(function, argument))
        MsgBoxChat::getInstance()->closeByAction();
}

} // namespace

bool CommonMsgItem::postAttachedFromXml() {
    m_RichLabelText = bind<RichLabel>("m_RichLabelText");
    m_RichLabelText->registerEvent(RichLabelEvent::ELEMENT_CLICKED, this, &CommonMsgItem::onLinkClicked);
    // Remembers the size from the layout before any text changes it. addContent() takes the width
    // and depth from here, so filling the row again does not build on an earlier fill.
    m_laidOutSize = getSize();
    return true;
}

// A private line reads differently for its sender, who sees the target's name, and for its
// receiver, who sees the sender's. A private entry with sender 0 has no player behind it and takes
// the general form below.
std::string CommonMsgItem::lineText(const CommonChatInfo& entry, int64_t ownId) {
    if (entry.channel == kPrivate && entry.senderId != 0) {
        if (entry.senderId == ownId)
            return trMarkup("CHAT_PRIVATE_TO_PLAYER_#0", entry.targetName) + entry.text;
        return trMarkup("CHAT_PRIVATE_TO_ME_#0_#1_#2_#3", entry.id, kPlayerLinkType, entry.senderName,
                        entry.senderName) +
               entry.text;
    }
    // The link carries the entry's id, not the sender's: a player line with id 12 starts with a
    // link of id '12' in cs_BlueTxt. onLinkClicked() needs that id to find the entry again.
    return formatMarkup("<link color='#0' id='#1' type='#2'>[#3]: </link>#4", headColor(entry.contentType), entry.id,
                        kPlayerLinkType, entry.senderName, Markup{entry.text});
}

void CommonMsgItem::addContent(const CommonChatInfo& entry) {
    m_id = entry.id;
    m_RichLabelText->setText(lineText(entry, HandlerRole::getInstance()->getPlayerId()));
    // Measured after the text is set, since the height depends on it. With a text 40 high in a
    // label at y 5, the label becomes 40 high and the row 40 + 5 + 3 = 48.
    const float textHeight = m_RichLabelText->getTextSize().y;
    m_RichLabelText->setSize(m_RichLabelText->getWidth(), textHeight, m_RichLabelText->getSize().z);
    setSize(m_laidOutSize.x, textHeight + m_RichLabelText->getPosition().y + kBottomMargin, m_laidOutSize.z);
}

void CommonMsgItem::onLinkClicked(const RichLabelEvent& event) {
    const std::shared_ptr<LinkElement> link = event.getElement<LinkElement>();
    // Null when the clicked element is not a link.
    if (!link)
        return;
    const LinkElement::Target& target = link->getTarget();
    using enum LinkElement::E_TYPE;
    switch (target.type) {
    case Card: return openCard(target);
    case Hero: return openHero(target);
    case Gem: return openGem(target);
    case Player: {
        // Looked up at the click, because the entry may have been removed since the row was
        // filled. The cast gives null for a missing entry and for one of another kind, and then no
        // menu opens. An unreadable id is looked up as 0.
        const auto* entry = dynamic_cast<const CommonChatInfo*>(
            HandlerChat::getInstance()->getChatInfoById(numberOf(target.id).value_or(0)));
        if (entry && entry->senderId != 0) {
            Vector3 point = UiSystem::getInstance()->getTouchPoint();
            MsgBoxChatMenu::getInstance()->show(*entry, point);
        }
        return;
    }
    case Function:
        if (const std::optional<int> function = numberOf(target.id))
            openFunction(static_cast<E_FUNCTION_ID>(*function), target.extra);
        return;
    case Stronghold:
        // For stronghold 5 with the value 20 the guild function gets "1_5_20". Both parts are
        // passed on as text, unchecked here. The formatted string lives until the call returns,
        // which is long enough for the view that openFunction() takes.
        return openFunction(E_FUNCTION_ID::Guild, formatText("#0_#1_#2", kStrongholdView, target.id, target.extra));
    default: return;
    }
}

bool LegionMsgItem::postAttachedFromXml() {
    m_PicFlag = bind<Picture>("m_BtnFlag/m_PicFlag");
    m_LblLegion = bind<RichLabel>("m_LblLegion");
    m_LblPower = bind<RichLabel>("m_LblPower");
    m_LblMemberNum = bind<RichLabel>("m_LblMemberNum");
    m_LblLimitedLevel = bind<RichLabel>("m_LblLimitedLevel");
    m_LblMsg = bind<RichLabel>("m_LblMsg");
    bindButton("m_BtnJoin", &LegionMsgItem::onBtnLegionApplication);
    return true;
}

void LegionMsgItem::addContent(const legionChatInfo& offer) {
    m_id = offer.id;
    // The guild and its level limit are copied because the button needs them later and the offer
    // itself is not kept.
    m_guildId = offer.guildId;
    m_minLevel = offer.minLevel;
    m_LblLegion->setText(StringUtilEx::formatSystemFont(offer.guildName));
    m_LblMsg->setText(StringUtilEx::formatSystemFont(offer.text));
    m_LblPower->setText(std::to_string(offer.power));
    m_LblMemberNum->setText(trMarkup("CHAT_LEGION_MEMBER_NUM_#0_#1", offer.memberCount, offer.memberLimit));
    m_LblLimitedLevel->setText(trMarkup("CHAT_LEGION_LIMIT_LV_#0", offer.minLevel));
    m_PicFlag->setPieceInfo(guildBannerPiece(offer.flagId));
}

// Membership is tested first, so a guild member gets that notice whatever their level. The limit
// itself is enough: for an offer from level 20, level 20 applies and level 19 gets the notice. The
// level is read at the click, so one gained since the offer arrived counts.
void LegionMsgItem::onBtnLegionApplication() {
    if (HandlerRole::getInstance()->getGuildId() > 0)
        notice("LEGION_SEARCH_IN_LEGION");
    else if (HandlerRole::getInstance()->getLevel() >= m_minLevel)
        HandlerChat::getInstance()->hooks.applyToGuild(m_guildId);
    else
        notice("LEGION_SEARCH_LIMITED_LEVEL");
}

} // namespace qf
