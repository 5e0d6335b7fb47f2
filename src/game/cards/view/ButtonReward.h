#pragma once

#include "base/events/Hook.h"
#include "game/common/model/GameDefine.h"
#include "game/common/model/RewardFaces.h"
#include "gui/core/Panel.h"

namespace qf {

class CardData;
class HeroData;
class IButtonCard;
class IButtonHero;
class Picture;
class RichLabel;
struct RewardItem;

/// One reward of any kind in a small square, with its count and a tip. With `notify`, a press raises
/// ButtonEvent::BUTTON_CLICKED. Every control is optional; ui/common/button_reward.ui has them all.
class ButtonReward : public Panel {
public:
    QF_RTTI(ButtonReward, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonReward);

    using RewardData = qf::RewardData;

    struct Hooks {
        /// A card draw of the fund was pressed: show the cards that it can give.
        Hook<void(int32_t drawId)> previewCardDraw{"ButtonReward.previewCardDraw"};
    };
    static Hooks& hooks();

    bool postAttachedFromXml() override;

    /// setData({.type = ERewardItemType::Gold, .count = 500});
    void setData(const RewardData& reward);
    /// Something that is no kind of reward. `text` stands in place of the count.
    void setData(std::string_view icon, std::string_view text, std::string_view tip);
    /// This very card or artifact. `reward` gives the count and the two switches.
    void setData(const CardData& card, RewardData reward);
    void setData(const HeroData& hero, RewardData reward);
    void setReward(const RewardItem& item);
    const RewardData& getData() const { return m_reward; }
    /// Null if the layout has no button for cards.
    const CardData* getCardData() const;
    const HeroData* getHeroData() const;

    void setSelected(bool selected);
    /// Puts a name plate below the icon, until the next `setData`.
    void setName(std::string_view name, bool show = true);

private:
    template <class T>
    T* findOrSpare(std::string_view path);
    void hideAll();
    void setCommonPart(const RewardData& reward);
    IButtonCard* getCardButton() const;
    bool showCard(const CardData& card);
    void onCardClicked();
    IButtonHero* getHeroButton() const;
    bool showHero(const HeroData& hero, GameDefine::CARD_SIZE size);
    void onHeroClicked();
    /// False if the reward has no definition, or the layout no button for it.
    bool showPortrait();
    void showFace(const RewardFace& face);
    void showOverlay(Picture*& overlay, const std::string& piece, float scale);
    void createNamePlate();
    void onCommonClicked();
    /// False if the press is the button's own to handle.
    bool passOnClick();

    RewardData m_reward{.notify = true};

    Button* m_BtnComon = nullptr;
    Picture* m_PicIcon = nullptr;
    RichLabel* m_RichLabel = nullptr;
    Picture* m_PicBorder = nullptr;
    IButtonCard* m_BtnCardHead = nullptr;
    IButtonCard* m_BtnCardPiece = nullptr;
    IButtonHero* m_BtnHeroHead = nullptr;
    IButtonHero* m_BtnHeroPiece = nullptr;
    /// The buttons for cards, heroes and their pieces that the layout has.
    std::vector<IWindow*> m_portraits;

    // These are made when first needed, if the layout lacks them.
    Picture* m_PicQuality = nullptr;
    Picture* m_PicFlags = nullptr;
    Picture* m_PicNameBg = nullptr;
    RichLabel* m_LbName = nullptr;
};

} // namespace qf
