#pragma once

#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class HeroData;
class List;
class RichLabel;

/// One level of awakening, and whether the hero has reached it.
class HeroAwakePreViewItem final : public Panel {
public:
    QF_RTTI(HeroAwakePreViewItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HeroData& hero, int awakenId);

private:
    void fitToText();

    IWindow* m_BtnHead = nullptr;
    RichLabel* m_LblLevel = nullptr;
    IWindow* m_Picture = nullptr;
    IWindow* m_PicDone = nullptr;
    IWindow* m_LblTip = nullptr;
    RichLabel* m_LblDesc = nullptr;
};

/// Lists what each level of a hero's awakening gives, the highest first.
class MsgBoxHeroAwakePreView final : public MsgBox<MsgBoxHeroAwakePreView> {
public:
    QF_RTTI(MsgBoxHeroAwakePreView, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/awaken_ui.ui";

    bool postAttachedFromXml() override;
    void setupUi(const HeroData& hero);

private:
    List* m_List = nullptr;
    RowList<HeroAwakePreViewItem> m_levels;
};

} // namespace qf
