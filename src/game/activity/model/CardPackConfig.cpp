/*
 * Loads the card packs' presentation from XML into m_packs, translating names and tips as it reads
 * them.
 */
#include "game/activity/model/CardPackConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

namespace qf {
namespace {

// The two tips differ in the attribute that holds their second number, so the caller names it.
std::string readTip(const XmlRow& tip, const char* secondNumber) {
    return tr(tip.attribute("key").toString(), tip.attribute("num").toInt(), tip.attribute(secondNumber).toInt());
}

} // namespace

bool CardPackConfig::initialize() {
    const XmlTable table("configs/CardPack.xml");
    for (const XmlRow& row : table.firstSection().rows("Pack")) {
        CardPackInfo_tag pack;
        row.readAttributes("type", pack.type, "Bg", pack.background, "BgStyle", pack.backgroundStyle);
        pack.name = tr(row.attribute("name").toString());
        pack.firstTip = readTip(row.section("tip1"), "num1");
        pack.secondTip = readTip(row.section("tip2"), "star");
        // try_emplace keeps the first row of a type; a later duplicate is ignored.
        m_packs.try_emplace(pack.type, pack);
    }
    return bool(table);
}

} // namespace qf
