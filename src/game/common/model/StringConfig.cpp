/*
 * Translates each key that Strings.xml lists and keeps the results for lookup by key.
 */
#include "game/common/model/StringConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/Currency.h"

namespace qf {

bool StringConfig::initialize() {
    const XmlTable table("configs/Strings.xml",
                         {.readFailed = "read Strings.xml failed", .parseFailed = "parse Strings.xml failed"});
    // try_emplace would not overwrite old entries, so a repeated call has to start from an empty
    // map to take up new translations.
    m_texts.clear();
    for (const XmlRow& row : table.rows("string")) {
        if (std::string key; row.readAttributes("key", key))
            m_texts.try_emplace(key, tr(key));
    }
    return bool(table);
}

std::string StringConfig::getStringByKey(std::string_view key) const {
    const std::string* text = findRow(m_texts, key);
    return text ? *text : std::string(key);
}

std::string_view StringConfig::getPieceByMoneyType(EShopMoney money) {
    return Currency::of(money).getPriceIcon();
}

} // namespace qf
