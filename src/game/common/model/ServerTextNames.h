#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace qf {

/// The names of the things that a server's notice can refer to by number (StringUtilEx::parseStringParamFromServer).
/// The module that owns a kind of thing supplies them.
class ServerTextNames {
public:
    enum class Kind {
        Card,
        Artifact,
        Hero,
        Gem,
        FundProduct,
        BattleZone,
        MoneyBox,
        Materia,
        Equipment,
        TournamentBuff,
        Stronghold,
    };

    /// Answers a translated name in plain text, or nothing for a number that it does not know.
    using Supplier = std::function<std::optional<std::string>(int id)>;
    /// Whether the number names a thing of that kind at all, even one without a name.
    using Finder = std::function<bool(int id)>;

    static ServerTextNames* getInstance();

    /// Replaces an earlier supplier of that kind. Without a finder, only a thing with a name is known.
    void supply(Kind kind, Supplier supplier, Finder finder = nullptr) {
        m_suppliers[kind] = {std::move(supplier), std::move(finder)};
    }
    std::optional<std::string> getName(Kind kind, int id) const;
    bool isKnown(Kind kind, int id) const;

private:
    struct Source {
        Supplier supplier;
        Finder finder;
    };
    std::map<Kind, Source> m_suppliers;
};

} // namespace qf
