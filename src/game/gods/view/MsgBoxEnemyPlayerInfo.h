#pragma once

#include "game/cards/model/CardData.h"
#include "game/common/view/MsgBox.h"
#include "game/hero/model/HeroData.h"

#include <array>

namespace qf {

class Button;
class ButtonCardHead;
class ButtonHero;
class Picture;
class PictureLoading;
class RichLabel;
struct PanelCommonDeckEditorEvent;
struct PlayerCombatDataEx4;

/// The line-up that guards one of the opponent's slots, with the defenders that have already fallen; its fight
/// button opens the deck editor for the attack, whose confirmation starts the slot's fight.
class MsgBoxEnemyPlayerInfo final : public MsgBox<MsgBoxEnemyPlayerInfo> {
public:
    QF_RTTI(MsgBoxEnemyPlayerInfo, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/gold_peizhi.ui";
    static constexpr size_t kButtons = 10;

    enum class VIEW_MODE : int32_t { None = 0, GodRuins = 6 };
    enum LIST_MODE : int32_t { Cards = 2, Artifacts = 3 };

    bool postAttachedFromXml() override;

    void setupId(int64_t opponentId, VIEW_MODE mode, int32_t slot);
    /// The slot's line-up has come; a box that waits for none lets it pass.
    void onPlayerInfoUpdate(const PlayerCombatDataEx4& lineUp);
    bool isWaiting() const { return m_isWaiting; }

    void updateUi(const PlayerCombatDataEx4& lineUp);
    void updateUi();
    void clearUi();

    const HeroData& getHero() const { return m_hero; }
    const std::vector<CardData>& getCards() const { return m_cards; }
    const std::vector<CardData>& getArtifacts() const { return m_artifacts; }
    int getTotalPower() const;
    int getTotalAddition() const;

private:
    void onShow() override;
    void onClose() override;
    void onBtnViewClicked();
    void onBtnFightClicked();
    void onMsgBoxEditClose(const PanelCommonDeckEditorEvent& event);

    ButtonHero* m_BtnHero = nullptr;
    Button* m_BtnView = nullptr;
    RichLabel* m_LblPlayerName = nullptr;
    RichLabel* m_LblPower = nullptr;
    PictureLoading* m_PicLoading = nullptr;
    std::array<ButtonCardHead*, kButtons> m_heads{};
    std::array<RichLabel*, kButtons> m_killedTexts{};
    std::array<Picture*, kButtons> m_killedMarks{};

    int64_t m_opponentId = 0;
    VIEW_MODE m_mode = VIEW_MODE::None;
    int32_t m_slot = 0;
    bool m_isWaiting = false;
    LIST_MODE m_listMode = Cards;
    HeroData m_hero;
    std::vector<CardData> m_cards;
    std::vector<CardData> m_artifacts;
};

} // namespace qf
