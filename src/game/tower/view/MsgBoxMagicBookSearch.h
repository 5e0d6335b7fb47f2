#pragma once

#include "game/common/view/MsgBox.h"

namespace qf {

class ButtonAction;

/// The treasure search: the magic book's score spent on a random reward, with a preview of what it can give.
class MsgBoxMagicBookSearch final : public MsgBox<MsgBoxMagicBookSearch> {
public:
    QF_RTTI(MsgBoxMagicBookSearch, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/magic_fables_treasure.ui";

    bool postAttachedFromXml() override;
    void setupUi() { updateUi(); }
    /// A search is offered while the score covers its price.
    void updateUi();

private:
    void onShow() override;

    ButtonAction* m_BtnSearch = nullptr;
};

} // namespace qf
