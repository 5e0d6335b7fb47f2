#pragma once

#include "game/maze/model/MazeRecords.h"
#include "gui/core/Panel.h"

namespace qf {

class IButtonHero;
class RichLabel;

/// The player's hero and a rival's, face to face for a moment before their fight.
class PanelMazePvP final : public Panel {
public:
    QF_RTTI(PanelMazePvP, Panel);
    static constexpr char kLayout[] = "ui/huds/maze_pvp.ui";

    bool postAttachedFromXml() override;
    void show(EMazeChangeFlag flag, const ChallengeUserRankInfo& rival);
    void close() { setVisible(false); }

protected:
    bool onKeyPressed(KEY_CODE /*key*/) override { return isVisible(); }

private:
    struct Side {
        IButtonHero* hero = nullptr;
        RichLabel* name = nullptr;

        void show(int32_t heroDefId, int32_t level, std::string_view playerName) const;
    };

    void onTimeUp();

    EMazeChangeFlag m_changeFlag{};
    Side m_own;
    Side m_rival;
};

} // namespace qf
