#pragma once

#include "base/XmlTable.h"
#include "protocol/records/Common.h"

#include <functional>

namespace qf {

class Sandbox;

/// The sample tables, for answers that must agree with them. The client's readers go through its own file system,
/// which a sandbox in another process lacks.
class ContentTables {
public:
    explicit ContentTables(const std::string& contentFolder) : m_folder(contentFolder + "/configs/") {}
    explicit ContentTables(const Sandbox& sandbox);

    template <class Table>
    Table readProto(const char* name) const {
        Table table;
        table.ParsePartialFromString(read(name));
        return table;
    }
    void forEachRow(const char* name, const std::function<void(const XmlRow&)>& visit) const;

    /// The least that each of a gift's items gives.
    std::vector<RewardItem> readGift(int32_t giftId) const;
    /// The items of a preview table's entry ("ColorFlag" of that key), as the client shows them.
    std::vector<RewardItem> readPreview(const char* name, int32_t key) const;

private:
    std::string read(const char* name) const;

    std::string m_folder;
};

} // namespace qf
