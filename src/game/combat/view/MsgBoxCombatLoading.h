#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/actions/ActionEvent.h"

#include <array>

namespace qf {

class FlashSprite;
class Picture;
class PictureCard;
class RichLabel;

struct MsgBoxCombatLoadingEvent : Event<MsgBoxCombatLoadingEvent> {
    QF_EVENT(LOADING_SHOW);
    QF_EVENT(LOADING_CLOSE);
};

/// Two gates that close over the screen while a battle or a map loads, with a hero, a tip and a row of lights.
class MsgBoxCombatLoading final : public MsgBox<MsgBoxCombatLoading> {
public:
    QF_RTTI(MsgBoxCombatLoading, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/loading2.ui";
    static constexpr int32_t kNumSteps = 10;

    bool postAttachedFromXml() override;

    void loadingBegin();
    /// Lights the steps up to that one, counted from 0.
    void loadingProgress(int32_t step);
    /// Opens the gates, each time from the start, and then closes the box if it is showing.
    void loadingEnd();

    /// Lets a key cancel the battle on a device too. For debugging.
    void setSkippable(bool isSkippable) { m_isSkippable = isSkippable; }

private:
    static constexpr size_t kNumStars = 5;

    /// The skeleton's movements, in its order.
    enum class Movement { Enter, Idle, Exit };

    /// A window that rides on a bone, and where the layout put it.
    struct Rider {
        IWindow* window = nullptr;
        Vector3 home;

        void shift(float x) const { window->setPosition(home + Vector3{x, 0, 0}); }
    };

    bool onKeyPressed(KEY_CODE key) override;
    void onClose() override;

    void reset();
    bool setupIntro(int32_t level, int32_t progress);
    void setLoadingInfo(std::string_view tip, std::string_view name, int32_t numStars);
    void showStars(int32_t count);
    void play(Movement movement);
    void onMovementEnd();

    FlashSprite* m_FlashSprite = nullptr;
    RichLabel* m_LblDesc = nullptr;
    RichLabel* m_LblCardName = nullptr;
    PictureCard* m_PicCard = nullptr;
    IWindow* m_PanelStar = nullptr;
    std::array<Picture*, kNumStars> m_stars{};
    std::array<Picture*, kNumSteps> m_lights{};
    Rider m_portrait;
    Rider m_firstGate;
    Rider m_secondGate;

    Movement m_movement = Movement::Enter;
    /// Kept from one use to the next.
    int32_t m_step = 0;
    ActionId m_lightActionId = kNoAction;
    bool m_isSkippable = false;
};

} // namespace qf
