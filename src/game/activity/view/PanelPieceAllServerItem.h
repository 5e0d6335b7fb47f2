#pragma once

#include "gui/core/Panel.h"
#include "protocol/messages/Festival.h"

namespace qf {

class Button;
class ButtonCardHeadPiece;
class ButtonHeroHeadPiece;
class ButtonReward;
class Picture;
class RichLabel;

/// One of the festival's quests for the whole server: the server's and the player's piece totals against their
/// targets, the reward, and its claim once both are reached.
class PanelPieceAllServerItem final : public Panel {
public:
    QF_RTTI(PanelPieceAllServerItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const FestivalMultiCfg::MultiQuest& quest);

private:
    void onBtnClaimClicked();
    void onBtnHeroPieceClicked();
    void onBtnCardPieceClicked();

    ButtonReward* m_BtnReward = nullptr;
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
    Picture* m_PicDone_1 = nullptr;
    Picture* m_PicDone_2 = nullptr;
    Picture* m_PicDone = nullptr;
    RichLabel* m_LbIndividual = nullptr;
    RichLabel* m_LbAllServer = nullptr;
    Button* m_BtnClaim = nullptr;

    FestivalMultiCfg::MultiQuest m_quest;
};

} // namespace qf
