/*
 * Loads the speakers from the XML table into a map by id; a missing file or a wrong root name
 * makes loading fail.
 */
#include "game/tutorial/model/PortraitConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

namespace qf {

bool PortraitConfig::initialize() {
    const XmlTable table("configs/Portrait.xml");
    if (!table || table.name() != "PortraitList")
        return false;

    for (const XmlRow& row : table.rows("Portrait")) {
        PORTRAIT_INFO_tag portrait{.right = row.attribute("right").toInt() != 0};
        row.readAttributes("id", portrait.id, "type", portrait.type, "name", portrait.name);
        if (portrait.type == Type::Ignored)
            continue;
        // The same attribute is read as a name or as a number, depending on the type.
        if (portrait.type == Type::Piece)
            portrait.pieceName = row.attribute("piece_id").toString();
        else if (portrait.type == Type::Card || portrait.type == Type::Hero)
            portrait.pieceId = row.attribute("piece_id").toInt();
        if (!portrait.name.empty())
            portrait.name = tr(portrait.name);
        // The first row with an id wins; a later duplicate is dropped.
        m_portraits.try_emplace(portrait.id, portrait);
    }
    return true;
}

} // namespace qf
