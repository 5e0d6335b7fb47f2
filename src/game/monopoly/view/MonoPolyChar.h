#pragma once

#include "gui/core/Panel.h"

#include <memory>
#include <string>
#include <vector>

namespace qf {

class IAction;
class Picture;
class RichLabel;
class Sprite;
struct RichmanUserInfo;

/// A player's token on the board map: a picture in the player's colour placed on its cell, a marker for the active
/// player, a speech bubble and a sprite for effects played over it.
class MonoPolyChar final : public Panel {
public:
    QF_RTTI(MonoPolyChar, Panel);

    /// Where the picture rests on a plain cell with the token alone on it.
    static constexpr float kRestX = -41;
    static constexpr float kRestY = -76;
    static constexpr float kOriginSeconds = 0.2f;

    ~MonoPolyChar() override;

    bool postAttachedFromXml() override;
    void fetchXmlData(const std::string& xml) override;
    void resetWindowState(uint32_t state) override;
    /// Turns the picture, not the token, so that the bubble and the marker stay upright.
    void setRotation(float x, float y, float z) override;
    using Panel::setRotation;

    /// A new token built from the layout of the first token read; null when that can't be attached.
    std::unique_ptr<MonoPolyChar> clone() const;

    /// Shows the player; the token is visible only while the player has gold.
    void setupUi(const RichmanUserInfo& player);
    /// The bubble over the token; empty hides it; after `seconds` above 0 it hides itself.
    void setCharTip(const std::string& text, float seconds);
    /// Whether the token's bubble is up.
    bool isTipShown() const;
    /// The active player's marker.
    void enableSelect(bool on);
    /// Places the picture on the cell, by the players standing there (`ids`, in player-list order) and this one's
    /// place among them. `layout` above 0 is used as it is; 0 takes it from the cell's type.
    void updateCharCount(const std::vector<int32_t>& ids, int32_t layout);
    /// Plays an effect over the token; "EVENT_STOP" goes to the map when it ends, or at once when it can't play.
    void playAnimation(const std::string& spriteFile);
    /// The walk back of the picture to its resting place; the caller owns it.
    std::unique_ptr<IAction> MoveOrigin();
    Vector3 getCharPos() const;

    int32_t getCellIndex() const { return m_nCellIndex; }
    void setCellIndex(int32_t cell) { m_nCellIndex = cell; }
    int64_t getPlayerId() const { return m_playerId; }
    /// The handler's record of the player, looked up each time: the handler replaces its list on every board answer.
    const RichmanUserInfo* getUserInfo() const;

    // What tests look at.
    Picture* getPicChar() const { return m_PicChar; }
    Picture* getPicTip() const { return m_PicTip; }
    IWindow* getPanelTip() const { return m_PanelTip; }
    Sprite* getSpriteChar() const { return m_SpriteChar; }
    /// Forgets the layout that tokens are copied from.
    static void forgetXmlData();

private:
    void onCountDown();
    void onSpriteStop();

    Picture* m_PicChar = nullptr;
    Picture* m_PicBlock = nullptr;
    Sprite* m_SpriteChar = nullptr;
    IWindow* m_PanelTip = nullptr;
    RichLabel* m_LblName = nullptr;
    Picture* m_PicTip = nullptr;
    Picture* m_PicArrow = nullptr;
    int32_t m_nCellIndex = 0;
    int64_t m_playerId = 0;
};

} // namespace qf
