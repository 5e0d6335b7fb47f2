#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/FunctionId.h"
#include "game/common/model/Guard.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "gui/actions/ActionMgr.h"

#include <array>
#include <optional>

namespace qf {

class Button;
class Label;
class Picture;
class PictureMarking;
class Sprite;

/// The ways of making cards, heroes and their gear stronger, each behind its function lock, with a guide arrow on an
/// entry that has just opened.
class PanelUpgradeMenu final : public ScreenPanel {
public:
    QF_RTTI(PanelUpgradeMenu, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/upgrade_menu.ui";

    /// The materia being smelted, which the equipment module keeps.
    struct Smelt {
        int materiaDefId = 0;
        int64_t finishTime = 0; ///< Server time.
    };
    struct Hooks {
        // The smelting queue, which app/ connects to the materia handler.
        Hook<void()> requestSmelts{"PanelUpgradeMenu.requestSmelts"};
        Hook<std::optional<Smelt>()> getRunningSmelt{"PanelUpgradeMenu.getRunningSmelt"};
        Hook<int()> getFinishedCount{"PanelUpgradeMenu.getFinishedCount"};
        Hook<void()> markSmeltsChanged{"PanelUpgradeMenu.markSmeltsChanged"};
    };
    static Hooks& hooks();

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;
    void onPostEnterScreen() override;
    void onPostExitScreen() override;

    void updateUi();

private:
    enum Entry : size_t { CardItem, HeroItem, EvolveItem, GemItem, EquipItem, MateriaItem, ArtifactItem, kEntries };

    struct Item {
        Button* button = nullptr;
        Label* caption = nullptr;
        Handle<Picture> arrow;
        ActionId arrowAction = ActionMgr::genId();
    };

    /// The caption says why it is locked, or else the hint.
    void setCaption(Entry entry, E_FUNCTION_ID function, std::string_view hintKey);
    void setNote(Entry entry, const std::string& text);
    /// The arrow plays while the function is new to the player.
    void pointAt(Entry entry, E_FUNCTION_ID function, bool isNew);
    void pointAtIfNew(Entry entry, E_FUNCTION_ID function);
    void open(Entry entry, E_FUNCTION_ID function);
    void updateGemState();
    void updateEvolveState();
    void updateEquipMaterState();
    void reloadDataCD();

    std::array<Item, kEntries> m_items{};
    IWindow* m_evolveItem = nullptr;
    PictureMarking* m_equipBadge = nullptr;
    PictureMarking* m_materiaBadge = nullptr;
    Sprite* m_Sprite = nullptr;
    Guard m_everySecond;
    /// The smelt that has ended has been asked about, until its news comes.
    bool m_askedAboutEnd = false;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

/// The growth hub.
class ScreenUpgradeMenu final : public PanelScreen<PanelUpgradeMenu, ScreenId::UpgradeMenu> {
public:
    QF_RTTI(ScreenUpgradeMenu, VykScreen);
};

} // namespace qf
