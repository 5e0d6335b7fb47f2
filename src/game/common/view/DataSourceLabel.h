#pragma once

#include "gui/controls/RichLabel.h"

#include <functional>

namespace qf {

/// Shows how much the player owns of whatever its layout names in the attribute "data_source", and keeps up with it.
/// Given a needed amount it shows that instead, in red while the player has too little.
class DataSourceLabel final : public RichLabel {
public:
    QF_RTTI(DataSourceLabel, RichLabel);

    static constexpr std::string_view FIELD_COIN = "coin";
    static constexpr std::string_view FIELD_CASH = "cash";
    static constexpr std::string_view FIELD_CRUSADE_SCORE = "crusade_score";
    static constexpr std::string_view FIELD_HONOR = "honor";
    static constexpr std::string_view FIELD_SUPERPVP_COIN = "super_pvp_coin";
    static constexpr std::string_view FIELD_TOWER_ENERGY = "energy";
    static constexpr std::string_view FIELD_ORE = "ore";
    static constexpr std::string_view FIELD_MAGIC_BOOK_SCORE = "magic_book_score";
    static constexpr std::string_view FIELD_SKILL_SCORE = "skill";
    static constexpr std::string_view FIELD_PEACH_HOUSE_COIN = "peach_house_coin";
    static constexpr std::string_view FIELD_LEGION_POINT_COIN = "legion_point";
    static constexpr std::string_view FIELD_GAMBLE_SCORE = "gamble_score";
    static constexpr std::string_view FIELD_SEVENDAY_SCORE = "seven_day_score";
    static constexpr std::string_view FIELD_ARTIFACT_UNIVER = "artifact_univer";
    static constexpr std::string_view FIELD_MONOPOLY_MONEY = "monopoly_money";
    static constexpr std::string_view FIELD_DUNGEON_MATER = "dungeon_mater";
    static constexpr std::string_view FIELD_TOWER_SCORE = "tower_score";
    static constexpr std::string_view FIELD_PVP_RP = "pvp_rp";

    static constexpr int kNoNeed = -1;
    enum class TYPE_NEED_COUNT { Times, OwnedOverNeeded, Plain };

    struct Reading {
        /// The short form, with the exact figure in the tip.
        static Reading of(int64_t value, std::string_view tipKey);

        int64_t value = 0;
        std::string text;
        std::string tip;
    };

    struct Source {
        std::function<Reading(int dataId)> read;
        /// Has `&DataSourceLabel::updateUi` listen for the changes.
        std::function<void(Subscriptions&)> follow;
    };

    /// For a value that a game mode holds. Call it from the handler's `initialize`, before any layout is read.
    static void supply(std::string_view name, Source source);

    bool postAttachedFromXml() override;

    void setNeedCount(int count);
    void setNeedStyle(TYPE_NEED_COUNT style);
    /// The colour while the player has enough.
    void setDefaultCs(std::string_view colorStyle);
    void setDataId(int id);
    void setAutoUpdate(bool follows);
    bool isAutoUpdate() const { return m_autoUpdate; }
    void updateUi();

private:
    void updateRegisterEvent();
    std::string formatNeed(int64_t owned) const;

    std::string m_dataSource;
    std::string m_defaultColor;
    bool m_autoUpdate = true;
    int64_t m_needCount = kNoNeed;
    int m_dataId = 0;
    TYPE_NEED_COUNT m_needStyle = TYPE_NEED_COUNT::Times;
    Subscriptions m_changes{*this};
};

} // namespace qf
