#pragma once

#include "game/common/model/ConfigTable.h"
#include "protocol/records/Kinds.h"

#include <map>
#include <string>

namespace qf {

/// The texts whose keys are put together at run time, translated once at start-up.
class StringConfig : public ConfigTable<StringConfig> {
public:
    QF_RTTI(StringConfig, IBaseConfig);

    bool initialize() override;
    /// Loaded once, the table stays until the process ends.
    void terminate() override {}

    /// The key itself when Strings.xml does not list it.
    std::string getStringByKey(std::string_view key) const;
    /// The icon beside a price, or "null".
    static std::string_view getPieceByMoneyType(EShopMoney money);

private:
    std::map<std::string, std::string, std::less<>> m_texts;
};

} // namespace qf
