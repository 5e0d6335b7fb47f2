/*
 * Holds one presentation row per pack type, filled by initialize and read through getCardPackInfo.
 */
#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>

namespace qf {

/// How the card packs of an event are presented.
class CardPackConfig : public ConfigTable<CardPackConfig> {
public:
    QF_RTTI(CardPackConfig, IBaseConfig);

    struct CardPackInfo_tag {
        int type = 0;
        std::string name;
        std::string background;
        std::string backgroundStyle;
        std::string firstTip;
        std::string secondTip;
    };

    bool initialize() override;

    // Call initialize first; until then the map has no rows to find.
    const CardPackInfo_tag* getCardPackInfo(int type) const { return findRow(m_packs, type); }

private:
    // Keyed by CardPackInfo_tag::type.
    std::map<int, CardPackInfo_tag> m_packs;
};

} // namespace qf
