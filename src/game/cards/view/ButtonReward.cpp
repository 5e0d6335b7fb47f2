#include "game/cards/view/ButtonReward.h"

#include "base/StringBuilder.h"
#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/IButtonHero.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/HandlerCommon.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "protocol/records/Common.h"

namespace qf {
namespace {

constexpr std::string_view kFrameStyle = "bs_formal_icon_a033_02";
constexpr float kBareIconScale = 1.4f;
constexpr float kBadgeScale = 1.2f;

constexpr std::string_view kPlateStyle = "ngs_formal_panel_a012";
constexpr Vector3 kPlateSize{140, 68, 0};
constexpr Vector3 kPlatePosition{-15, 112, 0};
constexpr Vector3 kNamePosition{5, 2, 0};
constexpr float kNameShareOfPlate = 0.92f;
constexpr int kNameFontSize = 28;

bool isOneOf(ERewardItemType kind, auto... kinds) {
    return ((kind == kinds) || ...);
}

void hide(IWindow* window) {
    if (window)
        window->setVisible(false);
}

} // namespace

template <class T>
T* ButtonReward::findOrSpare(std::string_view path) {
    if (T* found = find<T>(path))
        return found;
    T* spare = addChild(makeSpare<T>());
    detachChild(spare);
    return spare;
}

bool ButtonReward::postAttachedFromXml() {
    m_BtnComon = findOrSpare<Button>("m_BtnComon");
    m_BtnComon->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &ButtonReward::onCommonClicked);
    m_PicIcon = findOrSpare<Picture>("m_BtnComon/m_PicIcon");
    m_RichLabel = findOrSpare<RichLabel>("m_RichLabel");
    m_PicBorder = findOrSpare<Picture>("m_PicBorder");
    m_PicQuality = find<Picture>("m_BtnComon/m_PicQuality");
    m_PicFlags = find<Picture>("m_BtnComon/m_PicFlags");
    m_PicNameBg = find<Picture>("m_PicNameBg");
    m_LbName = find<RichLabel>("m_PicNameBg/m_LbName");

    m_BtnCardHead = find<IButtonCard>("m_BtnCardHead");
    m_BtnCardPiece = find<IButtonCard>("m_BtnCardPiece");
    for (IButtonCard* button : {m_BtnCardHead, m_BtnCardPiece}) {
        if (button)
            button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &ButtonReward::onCardClicked);
    }

    m_BtnHeroHead = find<IButtonHero>("m_BtnHeroHead");
    m_BtnHeroPiece = find<IButtonHero>("m_BtnHeroPiece");
    for (IButtonHero* button : {m_BtnHeroHead, m_BtnHeroPiece}) {
        if (button)
            button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &ButtonReward::onHeroClicked);
    }

    m_portraits.clear();
    for (const char* id : {"m_BtnCardHead", "m_BtnHeroHead", "m_BtnCardPiece", "m_BtnHeroPiece"}) {
        if (IWindow* portrait = find(id))
            m_portraits.push_back(portrait);
    }
    if (const IWindow* heroHead = find("m_BtnHeroHead"))
        m_BtnComon->setSize(heroHead->getSize());
    if (const IWindow* cardHead = find("m_BtnCardHead"))
        m_BtnComon->setPosition(cardHead->getPosition());

    // Until a reward is shown the faces stay as laid out; only the overlays, the plate and the border start hidden.
    if (m_PicQuality && m_PicFlags) {
        hide(m_PicQuality);
        hide(m_PicFlags);
    }
    hide(m_PicNameBg);
    setSelected(false);
    return true;
}

void ButtonReward::hideAll() {
    for (IWindow* portrait : m_portraits)
        hide(portrait);
    hide(m_BtnComon);
    hide(m_PicQuality);
    hide(m_PicFlags);
    hide(m_PicNameBg);
}

void ButtonReward::setCommonPart(const RewardData& reward) {
    m_reward = reward;
    hideAll();
    m_RichLabel->setText(formatText("X#0", reward.count));
    m_RichLabel->setVisible(reward.showCount);
}

void ButtonReward::setData(const RewardData& reward) {
    setCommonPart(reward);
    if (showPortrait())
        return;
    if (const auto face = RewardFaces::getInstance()->describe(reward))
        showFace(*face);
}

void ButtonReward::setData(std::string_view icon, std::string_view text, std::string_view tip) {
    m_reward = {.notify = m_reward.notify};
    hideAll();
    showFace({.name = std::string(tip), .icon = std::string(icon)});
    m_RichLabel->setText(text);
}

void ButtonReward::setReward(const RewardItem& item) {
    setData({.type = item.kind, .count = item.count, .id = item.id});
}

void ButtonReward::setData(const CardData& card, RewardData reward) {
    reward.type = card.isArtifact() ? ERewardItemType::Artifact : ERewardItemType::Card;
    reward.id = card.m_iDefID;
    setCommonPart(reward);
    if (reward.id != 0)
        showCard(card);
}

const CardData* ButtonReward::getCardData() const {
    const IButtonCard* button = getCardButton();
    return button ? &button->getCardData() : nullptr;
}

IButtonCard* ButtonReward::getCardButton() const {
    using enum ERewardItemType;
    return isOneOf(m_reward.type, Card, CardVariant, Artifact) ? m_BtnCardHead : m_BtnCardPiece;
}

bool ButtonReward::showPortrait() {
    using enum ERewardItemType;
    using Usage = CardData::DECK_USAGE;
    // A hero reward stands on the hero head even when its hero is unknown, and a piece of an unknown hero on the
    // piece button: the button then shows no hero, and a press on it opens nothing. Only a piece without any hero is
    // shown as any hero piece. So does a card or artifact reward of an unknown card stand on the card head, while a
    // reward without a card, and a piece of an unknown card, are shown as any card or piece.
    const bool onHeroHead = isOneOf(m_reward.type, Hero, HeroVariant);
    if (m_reward.id == 0 && !onHeroHead)
        return false;
    const bool isArtifact = isOneOf(m_reward.type, Artifact, ArtifactPiece);
    if (isArtifact || isOneOf(m_reward.type, Card, CardVariant, CardPiece)) {
        const Usage usage = isArtifact ? Usage::Artifact : Usage::Card;
        CardData card;
        if (card.initWithCardDefId(m_reward.id, true, nullptr, usage))
            return showCard(card);
        const bool onCardHead = isOneOf(m_reward.type, Card, CardVariant, Artifact);
        return onCardHead && showCard(CardData());
    }
    if (!onHeroHead && m_reward.type != HeroPiece)
        return false;
    HeroData hero;
    if (!hero.initWithHeroDefId(m_reward.id, HandlerCommon::getInstance()->hooks.getPlayerLevel()))
        hero = HeroData();
    return showHero(hero, GameDefine::CARD_SIZE::Combat);
}

bool ButtonReward::showCard(const CardData& card) {
    IButtonCard* button = getCardButton();
    if (!button)
        return false;
    button->setCardData(card, GameDefine::CARD_SIZE::Small);
    button->setTip(card.isSpecialCard() ? card.m_sDisplayName : m_reward.text);
    button->setVisible(true);
    return true;
}

void ButtonReward::onCardClicked() {
    if (passOnClick() || getCardData()->isSpecialCard())
        return;
    MsgBoxCardView::open(*getCardData());
}

void ButtonReward::setData(const HeroData& hero, RewardData reward) {
    reward.type = ERewardItemType::Hero;
    reward.id = hero.m_nDefId;
    setCommonPart(reward);
    if (reward.id != 0)
        showHero(hero, GameDefine::CARD_SIZE::Small);
}

const HeroData* ButtonReward::getHeroData() const {
    const IButtonHero* button = getHeroButton();
    return button ? &button->getHeroData() : nullptr;
}

IButtonHero* ButtonReward::getHeroButton() const {
    using enum ERewardItemType;
    return isOneOf(m_reward.type, Hero, HeroVariant) ? m_BtnHeroHead : m_BtnHeroPiece;
}

bool ButtonReward::showHero(const HeroData& hero, GameDefine::CARD_SIZE size) {
    IButtonHero* button = getHeroButton();
    if (!button)
        return false;
    button->setHeroData(hero, size);
    button->setTip(hero.isSpecialHero() ? hero.m_sName : m_reward.text);
    button->setVisible(true);
    return true;
}

void ButtonReward::onHeroClicked() {
    if (passOnClick() || getHeroData()->isSpecialHero())
        return;
    MsgBoxHeroView::open(*getHeroData(), {.mode = MsgBoxHeroView::MODE_VIEW});
}

void ButtonReward::showFace(const RewardFace& face) {
    m_BtnComon->setVisible(true);
    m_BtnComon->setBgStyle(face.isBare ? "" : kFrameStyle);
    m_BtnComon->setTip(face.name);
    m_PicIcon->setPieceInfo(face.icon);
    m_PicIcon->setBgStyle(face.iconStyle);
    m_PicIcon->setScale(face.isBare ? kBareIconScale : 1);
    showOverlay(m_PicQuality, face.qualityFrame, 1);
    showOverlay(m_PicFlags, face.badge, kBadgeScale);
}

void ButtonReward::showOverlay(Picture*& overlay, const std::string& piece, float scale) {
    if (piece.empty())
        return;
    if (!overlay) {
        overlay = m_BtnComon->createChild<Picture>();
        overlay->resetWindowState(m_PicIcon->getWindowState());
        overlay->setScaleMode(m_PicIcon->getScaleMode());
        overlay->setSize(m_PicIcon->getSize());
        overlay->setPosition(m_PicIcon->getPosition());
        overlay->setScale(m_PicIcon->getScale() * scale);
    }
    overlay->setPieceInfo(piece);
    overlay->setVisible(true);
}

void ButtonReward::setSelected(bool selected) {
    m_PicBorder->setVisible(selected);
}

void ButtonReward::setName(std::string_view name, bool show) {
    if (!show)
        return;
    if (!m_PicNameBg || !m_LbName)
        createNamePlate();
    m_PicNameBg->setVisible(true);
    m_LbName->setText(name);
}

void ButtonReward::createNamePlate() {
    m_PicNameBg = m_BtnComon->createChild<Picture>();
    m_PicNameBg->setBgStyle(kPlateStyle);
    m_PicNameBg->setSize(kPlateSize);
    m_PicNameBg->setPosition(kPlatePosition);
    m_PicNameBg->setScale(m_PicIcon->getScale());

    m_LbName = m_PicNameBg->createChild<RichLabel>();
    m_LbName->setSize(kPlateSize * kNameShareOfPlate);
    m_LbName->setPosition(kNamePosition);
    m_LbName->setFontSize(kNameFontSize);
    m_LbName->setTextStyle(TextStyle::Wrap, true);
}

ButtonReward::Hooks& ButtonReward::hooks() {
    static Hooks hooks;
    return hooks;
}

void ButtonReward::onCommonClicked() {
    // A card draw that names its grade can be previewed.
    if (m_reward.type == ERewardItemType::GiftBox && m_reward.extra != RewardData::kNoExtra)
        hooks().previewCardDraw(m_reward.id);
    passOnClick();
}

bool ButtonReward::passOnClick() {
    if (m_reward.notify)
        dispatchEvent(ButtonEvent::BUTTON_CLICKED);
    return m_reward.notify;
}

} // namespace qf
