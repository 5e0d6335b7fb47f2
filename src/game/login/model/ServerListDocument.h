#pragma once

#include <json/value.h>

#include <optional>

namespace qf {

/// What the configuration service publishes: the servers, the feature switches, maintenance and updates.
class ServerListDocument {
public:
    enum class Update { None, Offered, Forced };

    /// Nothing for a text that is no JSON. Any JSON is a document: what it lacks reads as missing, so a document
    /// without its "Update" object keeps every account but the white-listed ones out for maintenance.
    static std::optional<ServerListDocument> parse(std::string_view text);

    /// Whether maintenance keeps this account out.
    bool isClosedTo(int64_t accountId) const;
    std::string getMaintenanceText() const;

    Update getUpdateFor(std::string_view clientVersion) const;
    std::string getUpdateText() const;
    std::string getUpdateUrl() const;

    /// Fills ServerListMgr and FeatureSwitches.
    void apply() const;
    void applyTimeZone() const;

private:
    Json::Value m_update;
    Json::Value m_servers;
};

} // namespace qf
