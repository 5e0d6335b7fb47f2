#pragma once

#include "game/gem/model/Gem.h"
#include "gui/controls/Button.h"

namespace qf {

class Picture;
class ToggleButton;

/// A gem, an empty slot or a locked one. A tap on a gem of the bag opens its details.
/// A layout may leave out any control; those in ui/gems/ are ready to use as templates.
class ButtonGem : public Button {
public:
    QF_RTTI(ButtonGem, Button);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonGem);

    bool postAttachedFromXml() override;
    /// A new button from the same layout, without a gem; null if this one came from none.
    std::unique_ptr<ButtonGem> clone() const;

    virtual void setGem(const Gem& gem);
    /// Does nothing if the bag lacks it.
    void setGem(int gemId);
    void setEmpty();
    void setLocked();

    int getGemId() const { return m_gemId; }
    int getGemTypeId() const { return m_gemTypeId; }
    bool isLockedSlot() const { return m_isLockedSlot; }

    bool isToggleChecked() const;
    void setToggleCheck(bool checked);
    bool isToggleEnable() const;
    void setToggleEnable(bool enabled);

    /// Whether the details offer their actions.
    void setShowOperateBtn(bool shown) { m_showsOperateButtons = shown; }
    /// For an owner that answers taps itself.
    void unRegisterBtnEvent() { m_taps.clear(); }
    void setTip(std::string_view text) override;

protected:
    Picture* m_PicGem = nullptr;
    RichLabel* m_LblName = nullptr;

private:
    struct Face {
        std::string_view style;
        std::string name;
        std::string level;
        bool isNew = false;
        bool isLocked = false;
    };

    void showFace(const Face& face);
    void onClicked();

    int m_gemId = 0;
    int m_gemTypeId = 0;
    bool m_isLockedSlot = false;
    bool m_showsOperateButtons = true;
    Subscriptions m_taps{*this};

    Picture* m_PicNew = nullptr;
    Picture* m_PicLock = nullptr;
    RichLabel* m_LblLevel = nullptr;
    ToggleButton* m_SelectAll = nullptr;
};

/// The library's gem, with its stars: gray until the player has had one, and hidden while gems are locked.
class ButtonGemHeadEx : public ButtonGem {
public:
    QF_RTTI(ButtonGemHeadEx, ButtonGem);
    QF_COPIED_FROM_LAYOUT_STATE(ButtonGemHeadEx);

    bool postAttachedFromXml() override;

    using ButtonGem::setGem;
    void setGem(const Gem& gem) override;

private:
    IWindow* m_PanelStar = nullptr;
};

} // namespace qf
