#pragma once

#include "gui/actions/CompositeActions.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowPropCache.h"

namespace qf {

class ButtonGem;
class Sprite;
struct Gem;

/// One gem slot of a card or hero: filled, empty or locked. A gem fades in when the player puts it there, breathes
/// while it waits to be sent, and plays the setting effect once the server has it.
class PanelGemSlot final : public Panel {
public:
    QF_RTTI(PanelGemSlot, Panel);

    ~PanelGemSlot() override;

    bool postAttachedFromXml() override;

    int getGemInsId() const;
    bool isEmpty() const { return getGemInsId() == 0 && !isLocked(); }
    bool isLocked() const;

    void setGem(const Gem& gem, bool animate);
    void setEmpty();
    /// Shows the level that opens it.
    void setLocked(int level);

    void playFadeIn();
    void playIdle();
    void playEquip();
    void stopAllAction();
    void cleanup();

private:
    void start(ActionCombine& action);
    void onEquipKey(const ActionEvent& event);
    void onSpriteStop();

    ButtonGem* m_BtnGem = nullptr;
    Sprite* m_Sprite = nullptr;
    ActionCombine m_breatheUp{this};
    ActionCombine m_breatheDown{this};
    ActionCombine m_fadeIn{this};
    ActionCombine m_equip{this};
    WindowPropCache m_atRest;
    bool m_equipsAtOnce = false;
};

} // namespace qf
