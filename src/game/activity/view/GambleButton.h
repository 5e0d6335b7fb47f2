#pragma once

#include "base/events/Callback.h"
#include "base/math/Vector3.h"
#include "game/activity/model/GambleRecords.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Button.h"
#include "gui/core/Panel.h"

namespace qf {

class ButtonCardHead;
class ButtonCardHeadPiece;
class ButtonGem;
class ButtonHeroHead;
class ButtonHeroHeadPiece;
class PanelGambleGold;
class Picture;
class Sprite;

struct GambleButtonEvent : Event<GambleButtonEvent> {
    QF_EVENT(SHINE_STOP);
    QF_EVENT(SHAKE_STOP);
};

/// One cell of the gamble board: the prize that lies on it, with the cell's effects (the slide of a new prize, the
/// shake of a won card, the highlight, the lock, the lights and the check mark of a taken platinum cell).
class GambleButton final : public Button {
public:
    QF_RTTI(GambleButton, Button);

    /// Where a face waits outside the cell's clip until it slides in.
    static constexpr Vector3 kParkedFace{0, -96, 0};
    static constexpr float kSlideSeconds = 0.3F;

    /// The icon of the amount of a prize kind.
    static std::string_view getGambleAwardPieceId(EGamebleReward kind);

    bool postAttachedFromXml() override;

    /// `background` is the kind of face behind it (0 plain, 1 to 4 the board's others); `done` greys a taken cell.
    void setAwardItem(const GamebleRewardItem& item, bool slide, int32_t background, bool done);
    EGamebleReward getRewardType() const { return m_kind; }
    int32_t getRewardIDOrNum() const { return m_value; }
    int32_t getRewardDefId() const { return m_value; }
    Vector3 getHeadPos() const;

    void shakeCard();
    void showPicBingo();
    void hidePicBingo(bool fade);
    void shinePicBingo(int repeat);
    void setLock(bool locked);
    void showSuperCard();
    void setLightVisible(bool visible);
    /// `onStop` hears the end of the light, or at once when a full lucky meter keeps it dark.
    void playLight(const Callback<>& onStop);
    /// `onStop` hears the end of the check mark's animation.
    void playCheck(const Callback<>& onStop);

    bool isLocked() const { return m_locked; }
    bool isBingoShown() const;

protected:
    void preRender(const RenderData& data) override;
    void postRender(const RenderData& data) override;

private:
    IWindow* faceOf(EGamebleReward kind) const;
    void fillFace(EGamebleReward kind, int32_t value);
    void playMoveAction(IWindow* face, const Vector3& target);
    void onSpriteStop();
    void onLightStop();

    PanelGambleGold* m_PanelGold = nullptr;
    ButtonCardHead* m_BtnCardHead = nullptr;
    ButtonHeroHead* m_BtnHeroHead = nullptr;
    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
    Button* m_BtnComon = nullptr;
    Picture* m_PicIcon = nullptr;
    ButtonGem* m_BtnGem = nullptr;
    Panel* m_PanelMask = nullptr;
    Picture* m_PicLock = nullptr;
    Picture* m_PicBingo = nullptr;
    Sprite* m_SpriteLight = nullptr;
    Sprite* m_SpriteLightKeep = nullptr;
    PanelGambleGold* m_PanelBonus = nullptr;
    Picture* m_Picture1 = nullptr;
    Picture* m_PicDone = nullptr;
    Sprite* m_SpriteDone = nullptr;

    EGamebleReward m_kind = EGamebleReward::Experience;
    int32_t m_value = 0;
    Vector3 m_itemRest;
    Vector3 m_moneyRest;
    bool m_firstFill = false;
    bool m_locked = false;
    ActionId m_lockActionId = ActionMgr::genId();
    /// The highlight's fade or blink: a new one takes over from the one under way, whose end would hide it.
    ActionId m_bingoActionId = ActionMgr::genId();
    std::string m_defaultBackground;
    Callback<> m_onLightStop;
    Callback<> m_onCheckStop;
};

} // namespace qf
