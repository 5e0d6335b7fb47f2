/*
 * Declares a modal that pairs a name field with a list of faces, and keeps a plain confirm button
 * apart from one of type MoneyButton.
 */
#pragma once

#include "game/common/view/MsgBox.h"
#include "game/role/view/PanelHeadItem.h"
#include "gui/layout/RowList.h"

namespace qf {

// Forward declarations are enough here because the header uses these types only by pointer or
// reference; PanelHeadItem needs its full header for the RowList member.
class EditBox;
class MoneyButton;
class RichLabel;
struct HandlerRoleEvent;

/// Where the player takes a name, the first time for free, and picks a face.
class MsgBoxEnterName final : public MsgBox<MsgBoxEnterName> {
public:
    QF_RTTI(MsgBoxEnterName, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_modify_profile.ui";

    bool postAttachedFromXml() override;

protected:
    void onShow() override;

private:
    void listFaces();
    void onFaceSelected(const PanelHeadItem& picked);
    void onBtnOkClicked();
    void payForName();
    void sendName();
    void onCreateName(const HandlerRoleEvent& answer);
    void showTip(std::string_view key);

    // These four pointers start out null, so code that uses them must run after they are bound.
    EditBox* m_EditBox = nullptr;
    MoneyButton* m_BtnOk = nullptr;
    IWindow* m_BtnFirstOk = nullptr;
    RichLabel* m_LblTips = nullptr;
    RowList<PanelHeadItem> m_faces;
};

} // namespace qf
