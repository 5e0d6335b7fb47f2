/*
 * Fills a grid with one button for each previewed item, copied from sample buttons that the layout
 * supplies. On attaching, the samples are moved out of the grid into members; each fill then
 * empties the grid and appends copies through addCard(), addHero() or addReward(), chosen by the
 * item's kind. Pressing a card or hero opens its detail view, unless it is a special one.
 */
#include "game/activity/view/MsgBoxCardPackPreview.h"

#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/cards/view/ButtonReward.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/UniversalPieceRewards.h"
#include "game/equip/model/EquipMateria.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/GridList.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

using enum ERewardItemType;
using GameDefine::CARD_SIZE;

/// Every item shows as one, whatever the pack gives of it.
constexpr int32_t kShownCount = 1;

/// Takes the sample out of its list, to be copied; null if the layout lacks it.
template <class T>
std::unique_ptr<T> takeSample(T* sample) {
    IWindow* list = sample->getParent();
    if (!list)
        return nullptr;
    // takeChild() returns an owner of the base window type. Releasing it and casting the pointer
    // hands the same window to an owner of its own type, so that it is still freed once.
    return std::unique_ptr<T>(static_cast<T*>(list->takeChild(sample).release()));
}

// The grid owns the copy; the caller gets a plain pointer to fill it. Null means that there is no
// sample, that it has no layout source to copy from or that the copying failed, and the callers
// then skip the item.
template <class T>
T* appendCopy(GridList& grid, const std::unique_ptr<T>& sample) {
    if (!sample || !sample->getLayoutSource())
        return nullptr;
    std::unique_ptr<T> copy = cloneWindow(*sample);
    return copy ? grid.addChild(std::move(copy)) : nullptr;
}

} // namespace

MsgBoxCardPackPreview::MsgBoxCardPackPreview() = default;
MsgBoxCardPackPreview::~MsgBoxCardPackPreview() = default;

bool MsgBoxCardPackPreview::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxCardPackPreview::closeModal);
    m_LblTitle = bind<RichLabel>("m_LblTitle");
    m_GridList = bind<GridList>("m_GridList");
    // The samples have to leave the grid before clearItems() below, which would remove them with
    // the other children. From here on these members keep them alive.
    m_cardSample = takeSample(bind<ButtonCardHeadEx>("m_GridList/m_BtnCardHead"));
    m_cardPieceSample = takeSample(bind<ButtonCardHeadPieceEx>("m_GridList/m_BtnCardPiece"));
    m_heroSample = takeSample(bind<ButtonHeroHeadEx>("m_GridList/m_BtnHeroHead"));
    m_heroPieceSample = takeSample(bind<ButtonHeroHeadPieceEx>("m_GridList/m_BtnHeroPiece"));
    m_rewardSample = takeSample(bind<ButtonReward>("m_GridList/m_ButtonReward"));
    clearItems();
    return true;
}

// Works in two steps: the id finds a row of kUniversalPieceRewards, and that row's hero flag and
// star find the piece in the configuration. For example, a row with isHero set and star 4 asks for
// the hero piece of star 4. Null if the id has no row; otherwise the result is what the
// configuration returns.
const ActivityConfig::UniversalPieceInfo* MsgBoxCardPackPreview::getUniversalPieceInfo(int32_t id) {
    const auto* reward = findRow(kUniversalPieceRewards, &UniversalPieceReward::id, id);
    if (!reward)
        return nullptr;
    const int type = reward->isHero ? ActivityConfig::kHeroPiece : ActivityConfig::kCardPiece;
    return ActivityConfig::getInstance()->getUniversalPieceByTypeAndStar(type, reward->star);
}

void MsgBoxCardPackPreview::setupUi() {
    setupUI(HandlerActivity::getInstance()->getCardPackPreview(), tr("CARD_PACK_PREVIEW"));
}

void MsgBoxCardPackPreview::setupUI(const std::vector<_AwardBagPreviewItem>& items, std::string_view title) {
    // An empty title leaves the label as it is, while the overload for card definitions writes its
    // title in any case.
    if (!title.empty())
        m_LblTitle->setText(title);
    clearItems();
    for (const _AwardBagPreviewItem& item : items) {
        switch (static_cast<ERewardItemType>(item.kind)) {
        case Card: addCard(Card, item.defId, CARD_SIZE::Small); break;
        case CardPiece: addCard(CardPiece, item.defId, CARD_SIZE::Small); break;
        case Hero: addHero(Hero, item.defId); break;
        case HeroPiece: addHero(HeroPiece, item.defId); break;
        // Universal pieces and materia come here too, and addReward() tells them apart.
        default: addReward(item); break;
        }
    }
}

void MsgBoxCardPackPreview::setupUi(const std::vector<int32_t>& cardDefIds, std::string_view title) {
    m_LblTitle->setText(title);
    clearItems();
    // These cards use the Combat size, where the mixed list above uses Small.
    for (const int32_t defId : cardDefIds)
        addCard(Card, defId, CARD_SIZE::Combat);
}

void MsgBoxCardPackPreview::clearItems() {
    m_GridList->removeAllChildren();
    // Without this a new list could open at the place to which the last one was scrolled.
    m_GridList->setScrollPosition(0, 0, 0);
}

void MsgBoxCardPackPreview::addCard(ERewardItemType kind, int32_t defId, CARD_SIZE size) {
    // The cast gives both branches one common type, so the rest of the method treats a card and a
    // piece alike through IButtonCard.
    IButtonCard* head = kind == CardPiece ? static_cast<IButtonCard*>(appendCopy(*m_GridList, m_cardPieceSample))
                                          : appendCopy(*m_GridList, m_cardSample);
    if (!head)
        return;
    CardData card;
    if (card.initWithCardDefId(defId, true)) {
        head->setCardData(card, size);
        // A special card gets its name as a tip, because pressing it opens no view; other cards
        // have their tip cleared.
        head->setTip(card.isSpecialCard() ? card.m_sDisplayName : std::string());
    }
    // The handler reads the card from the head at the time of the press, so no card data is
    // captured.
    head->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, head] { onBtnCardHeadItemClicked(*head); });
}

void MsgBoxCardPackPreview::addHero(ERewardItemType kind, int32_t defId) {
    IButtonHero* head = kind == HeroPiece ? static_cast<IButtonHero*>(appendCopy(*m_GridList, m_heroPieceSample))
                                          : appendCopy(*m_GridList, m_heroSample);
    if (!head)
        return;
    HeroData hero;
    // The hero is set up with the player's present level, not with one from the pack. As with
    // cards, a definition that fails leaves the copied head without data.
    if (hero.initWithHeroDefId(defId, HandlerRole::getInstance()->getLevel(), true)) {
        head->setHeroData(hero, CARD_SIZE::Small);
        head->setTip(hero.isSpecialHero() ? hero.m_sName : std::string());
    }
    head->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, head] { onBtnHeroHeadItemClicked(*head); });
}

void MsgBoxCardPackPreview::addReward(const _AwardBagPreviewItem& item) {
    const auto kind = static_cast<ERewardItemType>(item.kind);
    // Looked up before any button is copied, so that a universal piece without a configuration
    // adds no blank cell to the grid.
    const ActivityConfig::UniversalPieceInfo* piece =
        kind == UniversalPiece ? getUniversalPieceInfo(item.defId) : nullptr;
    if (kind == UniversalPiece && !piece)
        return;
    ButtonReward* button = appendCopy(*m_GridList, m_rewardSample);
    if (!button)
        return;
    // No count is shown, and a universal piece or a materia opens no detail view when it is pressed.
    RewardData reward{.type = kind,
                      .count = kShownCount,
                      .id = item.defId,
                      .notify = piece != nullptr || kind == Materia,
                      .showCount = false};
    std::string caption;
    if (piece) {
        // The name from the configuration serves twice, as the reward's text and as the button's
        // name. The other kinds leave reward.text unset and only name the button.
        reward.text = piece->name;
        caption = piece->name;
    } else if (kind == Materia) {
        EquipMateria materia;
        // If the materia's definition is not found, the caption stays empty and the button is
        // still shown.
        if (materia.initWithEquipMateriaDefId(item.defId))
            caption = materia.name;
    } else {
        caption = DefineConfig::getRewardNameByKey(kind, item.defId);
    }
    button->setData(reward);
    button->setName(caption);
}

void MsgBoxCardPackPreview::onBtnCardHeadItemClicked(IButtonCard& head) {
    const CardData& card = head.getCardData();
    // The counterpart of the tip set in addCard(): a special card is explained by its tip and has
    // no view to open.
    if (!card.isSpecialCard())
        MsgBoxCardView::open(card, {.mode = CardViewMode::Navigate});
}

void MsgBoxCardPackPreview::onBtnHeroHeadItemClicked(IButtonHero& head) {
    const HeroData& hero = head.getHeroData();
    if (!hero.isSpecialHero())
        MsgBoxHeroView::open(hero, {.mode = MsgBoxHeroView::MODE_VIEW});
}

} // namespace qf
