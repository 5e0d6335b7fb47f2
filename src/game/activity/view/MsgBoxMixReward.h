#pragma once

#include "game/common/model/Guard.h"
#include "game/common/view/MsgBox.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/WindowPropCache.h"
#include "protocol/messages/Mixing.h"

#include <array>

namespace qf {

class ButtonCard;
class ButtonHero;
class Particle;
class Picture;
class RichLabel;
class Sprite;
struct ActionEvent;

struct MsgBoxMixRewardEvent : Event<MsgBoxMixRewardEvent> {
    QF_EVENT(MSG_BOX_MIX_REWARD_CLOSE);
};

/// Plays the outcome of a mix: the five materials fly in, the effects run, and the result is revealed under a title
/// of success or failure. Every duration and key moment is the layout's actions' and sprites'. The box closes at a
/// touch once the mixing's key action has ended, and by the back key at any time.
class MsgBoxMixReward final : public MsgBox<MsgBoxMixReward> {
public:
    QF_RTTI(MsgBoxMixReward, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/card_mix_reward.ui";

    bool postAttachedFromXml() override;

    /// The formula's materials name the types that were used.
    void setupCard(const MIX::Formula& formula, int32_t cardDefId, bool success);
    void setupHero(const MIX::Formula& formula, int32_t heroDefId, bool success);
    void setMatCard(const MIX::Formula& formula);
    void playAction();
    void resetState();

    bool canClose() const { return m_canClose; }
    bool isSuccess() const { return m_success; }

protected:
    void onShow() override;
    void onClose() override;
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;

private:
    static constexpr size_t kSlots = MIX::Formula::kMaterials;

    struct Slot {
        IWindow* panel = nullptr;
        ButtonCard* card = nullptr;
        ButtonHero* hero = nullptr;
        Picture* effect1 = nullptr;
        Picture* effect2 = nullptr;
    };
    /// The result on one side, success or failure.
    struct Outcome {
        IWindow* panel = nullptr;
        ButtonCard* card = nullptr;
        ButtonHero* hero = nullptr;
    };

    void remember(IWindow* window) { m_propCache.addWindow(window); }
    void onRevealed();
    void onKeyActionStopped() { m_canClose = true; }
    void hideSlots();

    RichLabel* m_LblTitle = nullptr;
    IWindow* m_PanelTilte = nullptr;
    std::array<Slot, kSlots> m_slots{};
    Outcome m_succeeded;
    Outcome m_failed;
    IWindow* m_PanelBgEffect = nullptr;
    std::array<Picture*, 2> m_heroEffects{};
    Particle* m_ParticleHero = nullptr;
    IWindow* m_Panel_success = nullptr;
    std::array<Picture*, 6> m_successPictures{};
    Sprite* m_SpriteMix3 = nullptr;
    Particle* m_ParticleMix3 = nullptr;
    std::array<Picture*, 2> m_failurePictures{};
    /// m_pic_cardmix_7a, 7, 6, 9, 11, 11a and 8; the key action's picture stands apart.
    std::array<Picture*, 7> m_mixingPictures{};
    Picture* m_keyPicture = nullptr;
    Picture* m_pic_cardmix_6f = nullptr;
    Picture* m_pic_cardmix_6s = nullptr;
    Picture* m_pic_cardmix_6 = nullptr;
    IWindow* m_PanelMix2 = nullptr;
    std::array<Sprite*, 4> m_mixSprites{};
    Sprite* m_SpriteMix2 = nullptr;

    ActionId m_actionId = ActionMgr::genId();
    WindowPropCache m_propCache;
    bool m_canClose = false;
    bool m_success = false;
    int32_t m_shownKind = 0;
    Guard m_queueClosed;
};

} // namespace qf
