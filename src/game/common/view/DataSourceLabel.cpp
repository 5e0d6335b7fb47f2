/*
 * Shows a value that it finds by name in a static registry of sources, each of which can read the
 * value and subscribe to its changes. The layout gives the name, postAttachedFromXml subscribes
 * and draws, and from then on the setters and the subscriptions lead to updateUi, which works out
 * text, colour and tip anew.
 */
#include "game/common/view/DataSourceLabel.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/StringUtilEx.h"
#include "gui/style/ColorStyle.h"

namespace qf {
namespace {

using Reading = DataSourceLabel::Reading;
using Sources = std::map<std::string, DataSourceLabel::Source, std::less<>>;
using StringUtilEx::formatInt64;
using StringUtilEx::formatStringWithComma;

Sources& sources() {
    static Sources all;
    return all;
}

} // namespace

Reading Reading::of(int64_t value, std::string_view tipKey) {
    return {value, formatInt64(value), tr(tipKey, formatStringWithComma(value))};
}

void DataSourceLabel::supply(std::string_view name, Source source) {
    // A second source under the same name replaces the first.
    sources()[std::string(name)] = std::move(source);
}

bool DataSourceLabel::postAttachedFromXml() {
    m_dataSource = getAttributes().getString("data_source");
    // Saved before updateUi runs, since that may turn the label red.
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
    // Catches up with changes missed while the label was not following.
    updateUi();
}

void DataSourceLabel::updateUi() {
    const Source* source = findRow(sources(), m_dataSource);
    // An unknown source reads as 0 with no text or tip, so any need above 0 shows in red.
    const Reading reading = source ? source->read(m_dataId) : Reading();
    const bool hasNeed = m_needCount != kNoNeed;
    // Owning 30 with a need of 50 gives red, and owning exactly 50 gives the default colour.
    setTextColorStyle(hasNeed && reading.value < m_needCount ? "cs_RedColor" : m_defaultColor);
    setText(hasNeed ? formatNeed(reading.value) : reading.text);
    setTip(reading.tip);
}

void DataSourceLabel::updateRegisterEvent() {
    // Dropping the old subscriptions first keeps a repeated call from listening twice, and is all
    // that happens when following is off.
    m_changes.clear();
    if (const Source* source = findRow(sources(), m_dataSource); source && m_autoUpdate)
        source->follow(m_changes);
}

std::string DataSourceLabel::formatNeed(int64_t owned) const {
    const std::string needed = formatInt64(m_needCount);
    switch (m_needStyle) {
    // A need of 50 with 30 owned reads "X50" here, "30/50" in the next style and "50" in the
    // default one.
    case TYPE_NEED_COUNT::Times: return formatText("X#0", needed);
    case TYPE_NEED_COUNT::OwnedOverNeeded: return formatText("#0/#1", formatStringWithComma(owned), needed);
    default: return needed;
    }
}

} // namespace qf
