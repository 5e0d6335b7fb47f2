#pragma once

#include "base/events/AwaitOnce.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/view/FightLogFace.h"
#include "gui/core/Panel.h"
#include "protocol/messages/GodRuins.h"

namespace qf {

class Button;
class ButtonCardHead;
class ButtonHeroHead;
class Picture;
class PictureCard;
class RichLabel;

/// One fight of the real-time arena: the opponent, the outcome, the opponent's grade, and its replay.
class PanelPvpLogItem final : public Panel {
public:
    QF_RTTI(PanelPvpLogItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const PVPFightVideo& video);

private:
    void onBtnPlayBackClicked();

    FightLogFace m_face;
    RichLabel* m_LblSegment = nullptr;
    Picture* m_PicSegment = nullptr;
    int64_t m_fightId = 0;
    int64_t m_videoId = 0;
};

/// One fight on the ladder: the opponent, the outcome, the change of rank, and its replay under its date.
class PanelPvpClassicLogItem final : public Panel {
public:
    QF_RTTI(PanelPvpClassicLogItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerPvp::PVP_LOG_INFO_tag& log);

private:
    FightLogFace m_face;
    Picture* m_PicStatus = nullptr;
    RichLabel* m_LblStatus = nullptr;
    Button* m_BtnPlayBack = nullptr;
    int64_t m_logId = 0;
    int64_t m_time = 0;
};

/// One God Ruins fight, the player's attack or the defence of their ruins: the outcome, the piece that changed hands,
/// and the list of its slot fights to replay.
class PanelPvpGodsLogItem final : public Panel {
public:
    QF_RTTI(PanelPvpGodsLogItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const GodRuinFightMeta& fight);

private:
    void onBtnPlayBackClicked();

    Picture* m_PicBg = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblTime = nullptr;
    RichLabel* m_LblStatus = nullptr;
    RichLabel* m_LbHeadDes = nullptr;
    Picture* m_PicStatusIcon = nullptr;
    RichLabel* m_LblCardPiece = nullptr;
    ButtonCardHead* m_BtnCardPiece = nullptr;
    ButtonHeroHead* m_BtnHeroPiece = nullptr;
    bool m_isCardPieceShownByLayout = true;
    std::string m_layoutBg; ///< The background the layout gives, for the records that set none.
    GodRuinFightMeta m_fight;
};

/// One robbery, by the player or of them: the outcome, the honour and piece that changed hands, the replay, and
/// revenge on a robber after the questions of protection, free revenges and price.
class PanelPvpRobLogItem final : public Panel {
public:
    QF_RTTI(PanelPvpRobLogItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const HandlerPvp::PVP_LOG_INFO_tag& log);
    void updateCardPiece(std::string_view format, int32_t cardId, int32_t heroId, bool show);

private:
    void onBtnRevengeClicked();
    void showRevengeMsgBox();
    void showCostMsgBox();
    void requestRevenge();
    void onRevengeResult(const HandlerPvpEvent& event);

    Picture* m_PicBg = nullptr;
    PictureCard* m_PicHead = nullptr;
    RichLabel* m_LblLevel = nullptr;
    RichLabel* m_LblName = nullptr;
    RichLabel* m_LblPower = nullptr;
    RichLabel* m_LblStatus = nullptr;
    Picture* m_PicStatusIcon = nullptr;
    RichLabel* m_LblHonor = nullptr;
    RichLabel* m_LblCardPiece = nullptr;
    ButtonCardHead* m_BtnCardPiece = nullptr;
    ButtonHeroHead* m_BtnHeroPiece = nullptr;
    Button* m_BtnRevenge = nullptr;
    RichLabel* m_LblRevenge = nullptr;
    Button* m_BtnPlayBack = nullptr;
    int64_t m_logId = 0;
    int64_t m_time = 0;
    /// The robbery that the revenge's questions are about: the row may show another by the time they are answered.
    int64_t m_revengeLogId = 0;
    AwaitOnce<PanelPvpRobLogItem> m_revenge{*this};
};

} // namespace qf
