/*
 * Shows one prize in a cell and plays the effects over it. setAwardItem hides all the faces, then
 * fills the one that fits the prize kind, parks it outside the cell and slides it to its rest
 * position. The highlight effects share one action id, so a new one replaces the one under way;
 * the light and the check mark each keep a callback that runs when their sprite stops.
 * postAttachedFromXml must run first, because it binds the faces and records their rest positions.
 */
#include "game/activity/view/GambleButton.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/PanelGambleGold.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/RewardFaces.h"
#include "game/common/model/SoundMgr.h"
#include "game/gem/model/Gem.h"
#include "game/gem/view/ButtonGem.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"
#include "gui/actions/Actions.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/WindowClip.h"
#include "gui/style/PieceInfo.h"

namespace qf {
namespace {

using enum EGamebleReward;
using Usage = GameDefine::DECK_USAGE;

const Vector4 kPlainTint{1, 1, 1, 1};
const Vector4 kDoneTint{0.38F, 0.38F, 0.38F, 1.0F};

/// The backgrounds of the board's modes, by background kind 1 to 4.
constexpr std::string_view kBackgrounds[] = {"formal_icon_a022", "formal_icon_a021", "formal_icon_a008",
                                             "formal_icon_a009"};
constexpr std::string_view kJackpotIcon = "formal_icon_a418";
constexpr std::string_view kBonusIcon = "formal_icon_a417";
constexpr std::string_view kLockAction = "animation_sou";
constexpr std::string_view kBingoSound = "sound/effect/gamble.mp3";

constexpr float kShakeUp = 1.2F;
constexpr float kShakeDown = 0.6F;
constexpr float kShakeUpSeconds = 0.2F;
constexpr float kShakeDownSeconds = 0.3F;
constexpr float kShakeRest = 0.8F;
constexpr float kBingoFadeSeconds = 0.5F;
constexpr float kShineSeconds = 0.3F;

// These kinds slide in on each fill and rest at m_moneyRest; the others rest at m_itemRest and
// slide only when asked to.
bool isMoney(EGamebleReward kind) {
    return kind == Experience || kind == Gold || kind == Cash || kind == GambleScore || kind == ArtifactScore ||
           kind == Bonus;
}

// setAwardItem casts a raw number to the enum, so values outside this range can occur; the cell
// then shows no face at all.
bool isKnown(EGamebleReward kind) {
    return static_cast<int32_t>(kind) >= 0 && kind <= ArtifactScore;
}

} // namespace

std::string_view GambleButton::getGambleAwardPieceId(EGamebleReward kind) {
    switch (kind) {
    case Experience: return "lobby_icon_a123";
    case Cash: return "lobby_icon_a84";
    case GambleScore: return "turntable_points";
    case ArtifactScore: return "formal_icon_a568";
    // Gold ends up here, as does any other kind without an amount icon of its own.
    default: return "lobby_icon_a27";
    }
}

bool GambleButton::postAttachedFromXml() {
    Button::postAttachedFromXml();
    m_PanelGold = bind<PanelGambleGold>("m_PanelGold");
    m_BtnCardHead = bind<ButtonCardHead>("m_BtnCardHead");
    m_BtnHeroHead = bind<ButtonHeroHead>("m_BtnHeroHead");
    m_BtnCardPiece = bind<ButtonCardHeadPiece>("m_BtnCardPiece");
    m_BtnHeroPiece = bind<ButtonHeroHeadPiece>("m_BtnHeroPiece");
    m_BtnComon = bind<Button>("m_BtnComon");
    m_PicIcon = bind<Picture>("m_BtnComon/m_PicIcon");
    m_BtnGem = bind<ButtonGem>("m_BtnGem");
    m_PanelMask = bind<Panel>("m_PanelMask");
    m_PicLock = bind<Picture>("m_PicLock");
    m_PicBingo = bind<Picture>("m_PicBingo");
    m_SpriteLight = find<Sprite>("m_SpriteLight");
    m_SpriteLightKeep = find<Sprite>("m_SpriteLightKeep");
    m_PanelBonus = bind<PanelGambleGold>("m_PanelBonus");
    m_Picture1 = bind<Picture>("m_Picture1");
    m_PicDone = find<Picture>("m_PicDone");
    m_SpriteDone = bind<Sprite>("m_SpriteDone");
    // setAwardItem replaces this picture's piece, so the layout's own is remembered for cells
    // without a special background.
    if (const PieceInfo* piece = m_Picture1->getPieceInfo())
        m_defaultBackground = piece->getId();

    m_PanelGold->setVisible(false);
    // Rest positions are read from the layout now, before the first fill moves the faces to
    // kParkedFace. The card head's position serves all the faces that are not money.
    m_moneyRest = m_PanelGold->getPosition();
    m_BtnCardHead->setVisible(false);
    m_BtnCardHead->setTouchable(false);
    m_itemRest = m_BtnCardHead->getPosition();
    for (IWindow* hidden : {static_cast<IWindow*>(m_PanelMask), static_cast<IWindow*>(m_PicLock),
                            static_cast<IWindow*>(m_PicBingo), static_cast<IWindow*>(m_PanelBonus)})
        hidden->setVisible(false);
    // Every face lets the touch through to the cell, whose tap shows the prize in its detail box.
    for (IWindow* face : {static_cast<IWindow*>(m_BtnHeroPiece), static_cast<IWindow*>(m_BtnHeroHead),
                          static_cast<IWindow*>(m_BtnCardPiece), static_cast<IWindow*>(m_BtnGem),
                          static_cast<IWindow*>(m_BtnComon), static_cast<IWindow*>(m_PanelGold)})
        face->setTouchable(false);
    if (m_PicDone)
        m_PicDone->setVisible(false);
    m_SpriteDone->setTouchable(false);
    // Registered once here, so playCheck can start the sprite again and again without adding
    // handlers.
    m_SpriteDone->registerEvent(SpriteEvent::STOP, this, &GambleButton::onSpriteStop);
    m_SpriteDone->setVisible(false);
    return true;
}

// Several kinds share a face, so the kind alone decides what fillFace puts on it. A value without
// a case gives null, which is why callers test isKnown() first.
IWindow* GambleButton::faceOf(EGamebleReward kind) const {
    switch (kind) {
    case Experience:
    case Gold:
    case Cash:
    case GambleScore:
    case ArtifactScore: return m_PanelGold;
    case Card:
    case Artifact: return m_BtnCardHead;
    case CardPiece:
    case ArtifactPiece: return m_BtnCardPiece;
    case HeroPiece: return m_BtnHeroPiece;
    case DungeonMaterial:
    case GemChip:
    case Jackpot: return m_BtnComon;
    case EGamebleReward::Gem: return m_BtnGem;
    case Hero: return m_BtnHeroHead;
    case Bonus: return m_PanelBonus;
    }
    return nullptr;
}

void GambleButton::setAwardItem(const GamebleRewardItem& item, bool slide, int32_t background, bool done) {
    m_PanelBonus->setVisible(false);
    if (m_PicDone)
        m_PicDone->setVisible(done);
    // Kinds 1 to 4 map to indexes 0 to 3, so 2 takes kBackgrounds[1]; 0, 5 or a negative number
    // falls back to the remembered piece.
    const bool hasBackground = background >= 1 && background <= static_cast<int32_t>(std::size(kBackgrounds));
    m_Picture1->setPieceInfo(hasBackground ? kBackgrounds[background - 1] : std::string_view(m_defaultBackground));
    // Judged by the previous prize, so it must be read before m_kind and m_value are overwritten
    // below. When both are zero or less, playMoveAction places the face at once instead of sliding
    // it.
    m_firstFill = static_cast<int32_t>(m_kind) <= 0 && m_value <= 0;
    const Vector4& tint = done ? kDoneTint : kPlainTint;

    // An artifact score makes this panel touchable and gives it a tip, so both are taken back
    // before the next prize is filled in.
    m_PanelGold->setTouchable(false);
    m_PanelGold->setTip({});
    for (IWindow* face : {static_cast<IWindow*>(m_PanelGold), static_cast<IWindow*>(m_BtnCardHead),
                          static_cast<IWindow*>(m_BtnHeroHead), static_cast<IWindow*>(m_BtnCardPiece),
                          static_cast<IWindow*>(m_BtnHeroPiece), static_cast<IWindow*>(m_BtnComon),
                          static_cast<IWindow*>(m_BtnGem), static_cast<IWindow*>(m_PanelBonus)})
        face->setVisible(false);

    m_kind = EGamebleReward{item.kind};
    m_value = item.value;
    if (isKnown(m_kind)) {
        IWindow* face = faceOf(m_kind);
        fillFace(m_kind, m_value);
        face->setVisible(true);
        // An item face filled with slide false stays parked here, out of sight, until something
        // moves it; showSuperCard does that for the card head.
        face->setPosition(kParkedFace);
        face->setColorScale(tint);
        if (isMoney(m_kind))
            playMoveAction(face, m_moneyRest);
        else if (slide)
            playMoveAction(face, m_itemRest);
    }
    m_PicBingo->setVisible(false);
}

void GambleButton::fillFace(EGamebleReward kind, int32_t value) {
    switch (kind) {
    case Card:
    case Artifact:
    case CardPiece:
    case ArtifactPiece: {
        CardData card;
        // The usage separates cards from artifacts, while the choice of button below depends only
        // on whether the prize is whole or a piece.
        card.initWithCardDefId(value, true, nullptr, kind == Card || kind == CardPiece ? Usage::Card : Usage::Artifact);
        IButtonCard* face = kind == Card || kind == Artifact ? static_cast<IButtonCard*>(m_BtnCardHead)
                                                             : static_cast<IButtonCard*>(m_BtnCardPiece);
        face->setCardData(card, kind == Card || kind == Artifact ? GameDefine::CARD_SIZE::Combat
                                                                 : GameDefine::CARD_SIZE::Small);
        break;
    }
    case Hero:
    case HeroPiece: {
        HeroData hero;
        hero.initWithHeroDefId(value, HandlerRole::getInstance()->getLevel());
        IButtonHero* face = kind == Hero ? static_cast<IButtonHero*>(m_BtnHeroHead) : m_BtnHeroPiece;
        face->setHeroData(hero, GameDefine::CARD_SIZE::Combat);
        break;
    }
    case EGamebleReward::Gem: {
        qf::Gem gem;
        gem.initWithGemDefId(value);
        m_BtnGem->setGem(gem);
        break;
    }
    case DungeonMaterial: {
        const auto material = RewardFaces::getInstance()->findSupplied(ERewardItemType::DungeonMaterial, value);
        m_PicIcon->setPieceInfo(material ? std::string_view(material->icon) : std::string_view{});
        break;
    }
    case GemChip: m_PicIcon->setPieceInfo(DefineConfig::getRewardIconByKey(ERewardItemType::GemChip)); break;
    // Materials, gem chips and the jackpot share this picture, so each has to set its own icon.
    case Jackpot: m_PicIcon->setPieceInfo(kJackpotIcon); break;
    // A value of 3 reads "X3".
    case Bonus: m_PanelBonus->setText(formatText("X#0", value), kBonusIcon); break;
    case ArtifactScore:
        m_PanelGold->setGambleGoldInfo(value, getGambleAwardPieceId(kind));
        m_PanelGold->setTouchable(true);
        m_PanelGold->setTip(tr("PANEL_GAMBLE_ITEM_C_ARTIFACT_SCORE_TIP"));
        break;
    default: m_PanelGold->setGambleGoldInfo(value, getGambleAwardPieceId(kind)); break;
    }
}

void GambleButton::playMoveAction(IWindow* face, const Vector3& target) {
    // On a first fill the face goes straight to its rest position; later ones travel there from
    // kParkedFace in kSlideSeconds.
    if (m_firstFill) {
        face->setPosition(target);
        return;
    }
    act::run(act::moveTo(face, face->getPosition(), target, kSlideSeconds));
}

Vector3 GambleButton::getHeadPos() const {
    return m_BtnCardHead->getPosition();
}

void GambleButton::shakeCard() {
    // The card grows to 1.2 in 0.2 seconds and shrinks to 0.6 in 0.3. The last step then sets it
    // to 0.8 in one go before raising SHAKE_STOP, so a listener finds the final scale in place.
    auto shake =
        act::sequence(act::scaleTo(m_BtnCardHead, 1.0F, kShakeUp, kShakeUpSeconds),
                      act::scaleTo(m_BtnCardHead, kShakeUp, kShakeDown, kShakeDownSeconds), act::call(this, [this] {
                          m_BtnCardHead->setScale(kShakeRest);
                          dispatchEvent(GambleButtonEvent::SHAKE_STOP);
                      }));
    act::run(std::move(shake));
}

void GambleButton::showPicBingo() {
    ActionMgr::getInstance()->removeActionById(m_bingoActionId);
    m_PanelMask->setVisible(false);
    // A fade or blink can leave the picture transparent, so full alpha is restored before it is
    // shown.
    m_PicBingo->setAlpha(1.0F);
    m_PicBingo->setVisible(true);
    SoundMgr::getInstance()->playEffect(kBingoSound);
}

void GambleButton::hidePicBingo(bool fade) {
    ActionMgr::getInstance()->removeActionById(m_bingoActionId);
    if (fade) {
        act::run(act::sequence(act::alphaTo(m_PicBingo, 1.0F, 0.0F, kBingoFadeSeconds), act::show(m_PicBingo, false)),
                 m_bingoActionId);
        // The mask covers the cell only when the highlight fades out; showPicBingo and
        // shinePicBingo take it off again.
        m_PanelMask->setVisible(true);
        return;
    }
    ActionMgr::getInstance()->runWindowAction(m_PicBingo);
    m_PicBingo->setVisible(false);
}

// Tells visibility, not alpha: after shinePicBingo has run out the picture is transparent, yet
// this stays true until hidePicBingo.
bool GambleButton::isBingoShown() const {
    return m_PicBingo->isVisible();
}

void GambleButton::shinePicBingo(int repeat) {
    ActionMgr::getInstance()->removeActionById(m_bingoActionId);
    m_PicBingo->setVisible(true);
    m_PanelMask->setVisible(false);
    // One blink rises and falls in 0.3 seconds each, so it takes 0.6 and ends transparent.
    // SHINE_STOP follows the last one, and is not raised if another highlight call removes the
    // action first.
    auto blink = act::sequence(act::alphaTo(m_PicBingo, 0.0F, 1.0F, kShineSeconds),
                               act::alphaTo(m_PicBingo, 1.0F, 0.0F, kShineSeconds));
    act::run(act::sequence(act::loop(std::move(blink), repeat),
                           act::call(this, [this] { dispatchEvent(GambleButtonEvent::SHINE_STOP); })),
             m_bingoActionId);
}

void GambleButton::setLock(bool locked) {
    // A repeated call with the same state must not start the lock's animation a second time.
    if (locked == m_locked)
        return;
    m_locked = locked;
    setEnabled(!locked);
    m_PicLock->setVisible(locked);
    if (locked)
        ActionMgr::getInstance()->runWindowAction(m_PicLock, kLockAction, m_lockActionId);
    else
        ActionMgr::getInstance()->removeActionById(m_lockActionId);
}

void GambleButton::showSuperCard() {
    m_BtnCardHead->setVisible(true);
    // The card may still be parked, so it is put at its rest position and fades in there instead
    // of sliding. Alpha is set to 0 at once, so that it does not flash up before the action's
    // first step.
    m_BtnCardHead->setPosition(m_itemRest);
    m_BtnCardHead->setAlpha(0);
    act::run(act::alphaTo(m_BtnCardHead, 0.0F, 1.0F, kSlideSeconds));
}

void GambleButton::setLightVisible(bool visible) {
    if (!m_SpriteLightKeep)
        return;
    // A full lucky meter overrides the request, and the steady light is then stopped and hidden.
    const bool show = visible && !HandlerActivity::getInstance()->getGamble().isLuckyFull();
    m_SpriteLightKeep->setVisible(show);
    if (show)
        m_SpriteLightKeep->start(Sprite::kLoopsOfFile);
    else
        m_SpriteLightKeep->stop();
}

void GambleButton::playLight(const Callback<>& onStop) {
    if (!m_SpriteLight)
        return;
    // The steady light gives way to the single flash and is not brought back by onLightStop; that
    // takes another call of setLightVisible.
    setLightVisible(false);
    if (HandlerActivity::getInstance()->getGamble().isLuckyFull()) {
        // Here the callback runs before playLight returns, so a caller has to finish its own
        // preparations before the call.
        onStop();
        return;
    }
    m_onLightStop = onStop;
    // The registration outlives each run, so it is added only when it is not there yet; otherwise
    // one stop would call back several times.
    if (!m_SpriteLight->findRegisterEvent(SpriteEvent::STOP, this, &GambleButton::onLightStop))
        m_SpriteLight->registerEvent(SpriteEvent::STOP, this, &GambleButton::onLightStop);
    m_SpriteLight->setVisible(true);
    m_SpriteLight->start(1);
}

void GambleButton::onLightStop() {
    // Hidden before the callback runs, so that a callback which starts the light again does not
    // have it hidden afterwards.
    m_SpriteLight->setVisible(false);
    m_onLightStop();
}

void GambleButton::playCheck(const Callback<>& onStop) {
    if (!m_SpriteDone)
        return;
    // The still mark makes way for its animation, and onSpriteStop shows it again.
    if (m_PicDone)
        m_PicDone->setVisible(false);
    m_SpriteDone->setVisible(true);
    // Stored before the start, so that the stop of this run finds its own callback.
    m_onCheckStop = onStop;
    m_SpriteDone->start(1);
}

void GambleButton::onSpriteStop() {
    if (m_PicDone)
        m_PicDone->setVisible(true);
    m_SpriteDone->setVisible(false);
    // Gives the same tint as setAwardItem with done set, so a cell looks alike whether it was
    // taken just now or was filled as taken.
    if (IWindow* face = isKnown(m_kind) ? faceOf(m_kind) : nullptr)
        face->setColorScale(kDoneTint);
    m_onCheckStop();
}

void GambleButton::preRender(const RenderData& data) {
    Button::preRender(data);
    // Clips what is drawn until postRender to the cell, which keeps parked and sliding faces from
    // showing outside it.
    pushClip(*this);
}

void GambleButton::postRender(const RenderData& data) {
    // Undoes preRender in reverse order: the clip must be gone before the button's own postRender,
    // and each push needs its pop.
    popClip();
    Button::postRender(data);
}

} // namespace qf
