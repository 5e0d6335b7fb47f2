/*
 * Reads the tips for lost fights from XML tables and finds the row that suits a defeat. The shared
 * tips are read first, because readRows copies them out of m_tips into its rows, and a row found
 * later needs no second look-up. find scans in file order, so it depends on rows sorted by their
 * first two keys.
 */
#include "game/combat/model/FailureTipConfig.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "base/XmlTable.h"
#include "base/XmlUtil.h"

#include <tinyxml.h>

#include <cstdlib>

namespace qf {
namespace {

// The caller owns the document and keeps it alive while it uses the returned row. A file that
// cannot be read or parsed is logged and gives an empty row, which the readers report as false.
XmlRow readRoot(TiXmlDocument& document, const std::string& file, const std::string& nameInParseError) {
    std::string text;
    if (!IFileUtil::getInstance()->readFileIntoString(text, "configs/" + file)) {
        logError("read file %s failed", file.c_str());
        return XmlRow();
    }
    const XmlRow root(XmlUtil::parseQuietly(document, text));
    if (!root)
        logError("parse %s failed", nameInParseError.c_str());
    return root;
}

} // namespace

bool FailureTipConfig::initialize() {
    return readTips() && readRows(m_map, "MapFailureDisplayConfig.xml", "MapFailure", {"MapId", "GateId", "StarId"}) &&
           readRows(m_skyGate, "TianGuanFailureDisplayConfig.xml", "TinaGuanFailure", {"GateId"}) &&
           readRows(m_classic, "ZoneFailureDisplayConfig.xml", "ZoneFailure", {"LvId"}) &&
           readRows(m_rob, "RobFailureDisplayConfig.xml", "RobFailure", {"LvId"});
}

bool FailureTipConfig::readTips() {
    TiXmlDocument document;
    const XmlRow root = readRoot(document, "FailureCommonDisplayConfig.xml", "initFailureCommoneConfig.xml");
    for (const XmlRow& row : root.rows("FailureCommon")) {
        FailureTipEntry entry;
        // Only the id is required. The result of reading the other fields is not checked, and a
        // repeated id replaces the earlier entry.
        if (!row.readFields("Id", entry.Id))
            return false;
        row.readFields("Tip", entry.Tip, "TipModule1", entry.TipModule1, "TipModule2", entry.TipModule2, "VideoModule",
                       entry.VideoModule);
        m_tips[entry.Id] = entry;
    }
    return bool(root);
}

bool FailureTipConfig::readRows(Rows& rows, const std::string& file, const char* rowName,
                                std::initializer_list<const char*> keyNames) const {
    TiXmlDocument document;
    const XmlRow root = readRoot(document, file, file);
    for (const XmlRow& row : root.rows(rowName)) {
        FailureItem item;
        // At most three names fit into keys. Those that a table does not name stay -1, which is
        // also what find() assumes for a second key that is not given.
        for (size_t index = 0; const char* name : keyNames) {
            if (!row.readFields(name, item.keys[index++]))
                return false;
        }
        std::string failureIds;
        if (!row.readFields("FailureId", failureIds))
            return false;
        // Every piece counts, an empty one as id 0, as the other tables that list ids read them.
        for (const std::string& piece : StringUtil::splitString(failureIds, ","))
            item.failureIds.push_back(std::atoi(piece.c_str()));
        for (const int32_t id : item.failureIds) {
            if (const FailureTipEntry* tip = findRow(m_tips, id))
                item.tips.push_back(*tip);
        }
        rows.push_back(std::move(item));
    }
    return bool(root);
}

// With keys 5, 10 and 20, a search for 12 gives the row of 10, 3 gives the first row and 99 the
// last. Among equal keys the first row wins, because the loop stops there.
const FailureItem* FailureTipConfig::find(const Rows& rows, int32_t first, int32_t second) {
    const FailureItem* found = rows.empty() ? nullptr : &rows.front();
    for (const FailureItem& row : rows) {
        const auto order = std::pair(row.keys[0], row.keys[1]) <=> std::pair(first, second);
        if (order <= 0)
            found = &row;
        if (order >= 0)
            break;
    }
    return found;
}

} // namespace qf
