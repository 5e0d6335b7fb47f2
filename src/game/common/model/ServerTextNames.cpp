#include "game/common/model/ServerTextNames.h"

#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "game/common/model/StringUtilEx.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using Kind = ServerTextNames::Kind;
using Text = std::optional<std::string>;

template <Kind kind>
Text nameOf(int64_t id) {
    return ServerTextNames::getInstance()->getName(kind, static_cast<int>(id));
}

template <Kind kind>
bool isKnown(int64_t id) {
    return ServerTextNames::getInstance()->isKnown(kind, static_cast<int>(id));
}

template <Kind kind>
Text nameOrBlank(int64_t id) {
    return nameOf<kind>(id).value_or("");
}

/// The text of the key that a number counts off, starting at `first`; blank for any other number.
Text choose(int64_t number, int first, std::initializer_list<const char*> keys) {
    return number >= first && number < first + std::ssize(keys) ? tr(keys.begin()[number - first]) : "";
}

Text mapName(int64_t number) {
    constexpr int64_t kMapsBefore = 6;
    return tr(formatText("z_map_#0", static_cast<int>(number) + kMapsBefore));
}

Text fullHour(int64_t time) {
    const int zone = HandlerHeartbeat::getInstance()->getServerTimeOfZoneInSecs();
    return formatText("#0:#1", TimeUtil::twoDigits(TimeUtil::getTimeOfZone(time, zone).hour), "00");
}

Text duration(int64_t seconds) {
    const TimeUtil::TimeInfo time = TimeUtil::getTimeInfo(seconds);
    return tr("STRING_UTIL_EX_HOUR_MIN_#0_#1", TimeUtil::twoDigits(time.hours), TimeUtil::twoDigits(time.minutes));
}

Text guildDuty(int64_t duty) {
    return choose(duty, 1, {"LEGION_MGR_DUTY_MEMBER", "LEGION_MGR_DUTY_CHIEF_VICE", "LEGION_MGR_DUTY_CHIEF"});
}

Text chestName(int64_t level) {
    return choose(level, 2, {"LV1 BaoXiang", "LV2 BaoXiang", "LV3 BaoXiang", "LV4 BaoXiang"});
}

Text decimal(int64_t number) {
    return std::to_string(number);
}

struct Reference {
    std::string_view prefix;
    Text (*resolve)(int64_t number); ///< Without an answer, the parameter is shown as it came.
    std::string_view link;
    /// A thing that exists without a name is linked all the same, with the parameter for its name.
    bool (*exists)(int64_t number) = nullptr;
};

// The first prefix that fits decides, so each stands before the shorter ones that it starts with.
constexpr Reference kReferences[] = {
    {"#C", nameOf<Kind::Card>, "<link id='#0' type='1' color='cs_GreenTxt'>[#1]</link>", isKnown<Kind::Card>},
    {"#LC", mapName},
    {"#TS", fullHour},
    {"#H", nameOf<Kind::Hero>, "<link id='#0' type='2' color='cs_yellowTxt'>[#1]</link>"},
    {"#T", duration},
    {"#GP", guildDuty},
    {"#G", nameOf<Kind::Gem>, "<link id='#0' type='3' color='cs_yellowTxt'>[#1]</link>"},
    {"#FD", nameOf<Kind::FundProduct>},
    {"#BZ", nameOrBlank<Kind::BattleZone>},
    {"#MBOX", nameOf<Kind::MoneyBox>},
    {"#MB", chestName},
    {"#M", nameOrBlank<Kind::Materia>},
    {"#EQP", nameOrBlank<Kind::Equipment>},
    {"#WQXBT", nameOrBlank<Kind::TournamentBuff>},
    {"#WQXBV", decimal},
    {"#WH", nameOf<Kind::Stronghold>},
    {"#AF", nameOf<Kind::Artifact>, "<link id='#0' type='1' color='cs_GreenTxt' extra='1'>[#1]</link>",
     isKnown<Kind::Artifact>},
};

} // namespace

ServerTextNames* ServerTextNames::getInstance() {
    static ServerTextNames instance;
    return &instance;
}

std::optional<std::string> ServerTextNames::getName(Kind kind, int id) const {
    const Source* source = findRow(m_suppliers, kind);
    return source && source->supplier ? source->supplier(id) : std::nullopt;
}

bool ServerTextNames::isKnown(Kind kind, int id) const {
    const Source* source = findRow(m_suppliers, kind);
    return source && (source->finder ? source->finder(id) : getName(kind, id).has_value());
}

std::string StringUtilEx::parseStringParamFromServer(std::string_view parameter, ServerParamFormat format) {
    std::string text(parameter);
    const auto reference = std::ranges::find_if(
        kReferences, [&](const Reference& candidate) { return parameter.starts_with(candidate.prefix); });
    if (reference != std::end(kReferences)) {
        const int64_t number = StringUtil::str2int64(parameter.substr(reference->prefix.size()));
        const Text name = reference->resolve(number);
        const bool linked = format.link && !reference->link.empty();
        if (name && linked)
            return formatMarkup(reference->link, number, *name);
        // A name comes from the game's own tables and stands as it is written there.
        if (name)
            return *name;
        if (linked && reference->exists && reference->exists(number))
            return formatMarkup(reference->link, number, parameter);
    }
    // The parameter itself comes from outside, often as a player wrote it: in rich text it stays text.
    return format.escape || format.link ? formatHtmlText(text) : text;
}

} // namespace qf
