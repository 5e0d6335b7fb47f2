#include "game/common/view/DataSourceLabel.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/StringUtilEx.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/RoleTips.h"
#include "gui/style/ColorStyle.h"

namespace qf {
namespace {

using Reading = DataSourceLabel::Reading;
using Sources = std::map<std::string, DataSourceLabel::Source, std::less<>>;
using StringUtilEx::formatInt64;
using StringUtilEx::formatStringWithComma;

struct Balance {
    std::string_view source;
    money_type money;
    std::string_view tipKey;
};

constexpr Balance kBalances[] = {
    {DataSourceLabel::FIELD_COIN, money_type::Gold, "DATA_SOURCE_COIN_#0"},
    {DataSourceLabel::FIELD_CASH, money_type::Cash, "DATA_SOURCE_CASH_#0"},
    {DataSourceLabel::FIELD_CRUSADE_SCORE, money_type::CrusadeScore, "DATA_SOURCE_CRUSADE_SCORE_#0"},
    {DataSourceLabel::FIELD_HONOR, money_type::Honor, "DATA_SOURCE_HONOR_#0"},
    {DataSourceLabel::FIELD_SUPERPVP_COIN, money_type::PeakArenaCoin, "DATA_SOURCE_SUPER_PVP_COIN_#0"},
    {DataSourceLabel::FIELD_ORE, money_type::Ore, "DATA_SOURCE_ORE_#0"},
    {DataSourceLabel::FIELD_MAGIC_BOOK_SCORE, money_type::MagicBookScore, "DATA_SOURCE_MAGIC_BOOK_SCORE_#0"},
    {DataSourceLabel::FIELD_SKILL_SCORE, money_type::SkillScore, "DATA_SOURCE_SKILL_SCROE_#0"},
    {DataSourceLabel::FIELD_PEACH_HOUSE_COIN, money_type::PeachHouseCoin, "DATA_SOURCE_PEACH_HOUSE_COIN_#0"},
    {DataSourceLabel::FIELD_LEGION_POINT_COIN, money_type::GuildPoint, "LEGION_MGR_LEGION_POINT_TIP_#0"},
    {DataSourceLabel::FIELD_GAMBLE_SCORE, money_type::GambleScore, "DATA_SOURCE_GAMBLE_SCORE_#0"},
    {DataSourceLabel::FIELD_SEVENDAY_SCORE, money_type::SevenDayScore, "SEVEN_DAY_SCORE_C_TIP_#0"},
    {DataSourceLabel::FIELD_ARTIFACT_UNIVER, money_type::ArtifactScore, "DATA_SOURCE_ARTIFACT_UNIVER_C_TIP_#0"},
    {DataSourceLabel::FIELD_MONOPOLY_MONEY, money_type::MonopolyCoin, "PANEL_MONOPOLY_COIN_C_TIP"},
};

void followPlayer(Subscriptions& changes) {
    changes.listen(*HandlerRole::getInstance(), HandlerRoleEvent::ROLE_INFO_UPDATE, &DataSourceLabel::updateUi);
}

/// Against a needed amount, energy counts as 0.
Reading readEnergy(int /*dataId*/) {
    return {.text = formatText("#0/#1", HandlerRole::getInstance()->getEnergy(), HandlerRole::getMaxEnergy()),
            .tip = getSysEnergyLeftTimeStr()};
}

Sources listPlayerSources() {
    Sources all{{std::string(DataSourceLabel::FIELD_TOWER_ENERGY), {readEnergy, followPlayer}}};
    for (const Balance& balance : kBalances) {
        const auto read = [&balance](int) {
            return Reading::of(HandlerRole::getInstance()->getBalance(balance.money), balance.tipKey);
        };
        all[std::string(balance.source)] = {read, followPlayer};
    }
    return all;
}

Sources& sources() {
    static Sources all = listPlayerSources();
    return all;
}

} // namespace

Reading Reading::of(int64_t value, std::string_view tipKey) {
    return {value, formatInt64(value), tr(tipKey, formatStringWithComma(value))};
}

void DataSourceLabel::supply(std::string_view name, Source source) {
    sources()[std::string(name)] = std::move(source);
}

bool DataSourceLabel::postAttachedFromXml() {
    m_dataSource = getAttributes().getString("data_source");
    m_defaultColor = getTextColorStyle()->getId();
    updateRegisterEvent();
    updateUi();
    return true;
}

void DataSourceLabel::setNeedCount(int count) {
    m_needCount = count;
    updateUi();
}

void DataSourceLabel::setNeedStyle(TYPE_NEED_COUNT style) {
    m_needStyle = style;
    updateUi();
}

void DataSourceLabel::setDefaultCs(std::string_view colorStyle) {
    m_defaultColor = colorStyle;
    updateUi();
}

void DataSourceLabel::setDataId(int id) {
    m_dataId = id;
    updateUi();
}

void DataSourceLabel::setAutoUpdate(bool follows) {
    m_autoUpdate = follows;
    updateRegisterEvent();
    updateUi();
}

void DataSourceLabel::updateUi() {
    const Source* source = findRow(sources(), m_dataSource);
    const Reading reading = source ? source->read(m_dataId) : Reading();
    const bool hasNeed = m_needCount != kNoNeed;
    setTextColorStyle(hasNeed && reading.value < m_needCount ? "cs_RedColor" : m_defaultColor);
    setText(hasNeed ? formatNeed(reading.value) : reading.text);
    setTip(reading.tip);
}

void DataSourceLabel::updateRegisterEvent() {
    m_changes.clear();
    if (const Source* source = findRow(sources(), m_dataSource); source && m_autoUpdate)
        source->follow(m_changes);
}

std::string DataSourceLabel::formatNeed(int64_t owned) const {
    const std::string needed = formatInt64(m_needCount);
    switch (m_needStyle) {
    case TYPE_NEED_COUNT::Times: return formatText("X#0", needed);
    case TYPE_NEED_COUNT::OwnedOverNeeded: return formatText("#0/#1", formatStringWithComma(owned), needed);
    default: return needed;
    }
}

} // namespace qf
