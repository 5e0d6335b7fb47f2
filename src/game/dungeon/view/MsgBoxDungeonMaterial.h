#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

namespace qf {

class Picture;
class RichLabel;

/// A material with the count that the player holds; its icon's tip tells where it drops.
class DungeonMaterialItem final : public Panel {
public:
    QF_RTTI(DungeonMaterialItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(DungeonMaterialItem);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

    void setupUi(int materialId, int count);
    int getMaterialId() const { return m_materialId; }

private:
    int m_materialId = 0;
    RichLabel* m_LblDes = nullptr;
    Picture* m_PictureIcon = nullptr;
};

/// The materials of one race.
class PanelDungeonMaterial final : public Panel {
public:
    QF_RTTI(PanelDungeonMaterial, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelDungeonMaterial);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

    void setupUi(int race);
    /// Updates the material's cell, or adds one at the end.
    void addMaterial(int materialId, int count);
    int getRace() const { return m_race; }

private:
    int m_race = 0;
    RichLabel* m_LblTitle = nullptr;
    RowList<DungeonMaterialItem> m_cells;
};

/// Every material of the race dungeon with how many the player holds, a section a race. It follows the counts from
/// the start, shown or not.
class MsgBoxDungeonMaterial final : public MsgBox<MsgBoxDungeonMaterial> {
public:
    QF_RTTI(MsgBoxDungeonMaterial, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/dungeon_material.ui";

    bool postAttachedFromXml() override;
    void updateUi();
    /// Its section, added at the end when there is none yet.
    PanelDungeonMaterial* findPanelDungeonMaterial(int race);

private:
    void onShow() override;
    void onMaterialUpdate();

    bool m_bMaterialsReceived = false;
    RowList<PanelDungeonMaterial> m_sections;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
