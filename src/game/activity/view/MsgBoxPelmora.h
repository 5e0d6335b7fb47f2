#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class PanelPelmoraItem;
class RichLabel;

/// The cross-promotion: codes won in the publisher's other game, exchanged task by task for rewards here, and the
/// way to that game's store page.
class MsgBoxPelmora final : public MsgBox<MsgBoxPelmora> {
public:
    QF_RTTI(MsgBoxPelmora, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/school_season.ui";

    bool postAttachedFromXml() override;
    void updateUi();

    /// The lobby offers the box from the table's level, while the server list's switch is on.
    static bool isOffered();

private:
    void onShow() override { updateUi(); }
    void onBtnDownloadClicked();

    RichLabel* m_LblTime = nullptr;
    RowList<PanelPelmoraItem> m_tasks;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
