#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/quests/model/AssistantRecords.h"
#include "gui/controls/Picture.h"

namespace qf {

class RichLabel;

/// Announces a new random event: what it makes cheaper, by how much, and for how many hours. A touch closes it.
class MsgBoxGetRandomEvent final : public MsgBox<MsgBoxGetRandomEvent> {
public:
    QF_RTTI(MsgBoxGetRandomEvent, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_get_random_event.ui";

    /// Whole hours, rounded up from ten seconds past the hour.
    static int64_t hoursLeft(int64_t seconds);
    /// Whether the player can reach what the kind makes cheaper; the mine and the materia pool may be closed.
    static bool isReachable(ERandomEventType kind);

    bool postAttachedFromXml() override;
    /// Fills the texts from the running event and queues the box; a kind the player cannot reach shows nothing.
    void setupUi();

private:
    void onShow() override;
    void onClose() override;
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;
    std::vector<IWindow*> effects() const;

    RichLabel* m_LblRandomEventTitle = nullptr;
    RichLabel* m_LblRandomEventDesc = nullptr;
    Picture* m_PictureRandomEvent = nullptr;
    Panel* m_DrawnbuffEffect = nullptr;
    Picture* m_PicCardEffect0 = nullptr;
    Picture* m_PicCardEffect1 = nullptr;
};

/// A mark that a layout places where a price follows the random event of its kind (the attribute "flag"): shown
/// with the time left while that event runs.
class PictureRandomEvent final : public Picture {
public:
    QF_RTTI(PictureRandomEvent, Picture);
    QF_COPIED_FROM_LAYOUT_STATE(PictureRandomEvent);

    bool postAttachedFromXml() override;
    void setFlag(ERandomEventType kind);

private:
    void setupUi();

    ERandomEventType m_kind = ERandomEventType::RANDOM_EVENT_NONE;
    RichLabel* m_RichLabel = nullptr;
    Subscriptions m_events{*this};
};

} // namespace qf
