/*
 * Turns configs/Help.xml into one page of rules for each help mode and hands the pages out by
 * reference. The loading walks kSections, builds a page from each named section and drops the
 * rules that are switched off for the current language. That language is read only while loading,
 * so a later change of language leaves the stored pages as they are until initialize runs again.
 */
#include "game/common/model/ConfigHelp.h"

#include "base/StringUtil.h"
#include "base/XmlTable.h"
#include "platform/edition/Config.h"

#include <algorithm>

namespace qf {
namespace {

using enum ConfigHelp::HELP_MODE;

constexpr std::pair<ConfigHelp::HELP_MODE, const char*> kSections[] = {
    {Guild, "legion"},
    {GuildWar, "legion_war"},
    {Tower, "tower"},
    {Gem, "gem"},
    {PveBuff, "pvebuff"},
    {MagicBook, "magicbook"},
    {Mine, "ore"},
    {Fund, "financial"},
    {Mix, "mix"},
    {GodRuinsRules, "pvpgodsrule"},
    {GodRuinsWelcome, "pvpgodswelcome"},
    {WarChooseForce, "joint_war_choose_force"},
    {WarBaseCamp, "joint_war_base_camp"},
    {WarZone, "war_zone"},
    {Capsule, "act_capsule"},
    {SkillUpgrade, "skill_upgrade"},
    {Tournament, "champion"},
    {Materia, "equpiMater"},
    {Equipment, "equip"},
    {GiftBox, "gift_box"},
    {GiftBoxRank, "gift_box_rank"},
    {GuildWarehouse, "legion_newwar_warehouse"},
    {DigBomb, "dig_bomb"},
    {DigBombRoom, "dig_bomb_room"},
    {MoneyBox, "money_box"},
    {Trader, "trader"},
    {SkyGate, "skygate"},
    {Gamble, "gamble"},
    {SevenDay, "sevenday"},
    {Pvp, "pvp"},
    {PvpCrazy, "pvp_crazy"},
    {Monopoly, "monopoly"},
    {MonopolyTemple, "monopoly_temple"},
};

// Both sides are lowercased and compared whole, so a tag "EN" disables the rule for "en" but not
// for "en_us".
bool isDisabledIn(const XmlRow& rule, std::string_view language) {
    return std::ranges::any_of(rule.attribute("disable").toStrings(), [&](const std::string& tag) {
        return StringUtil::tolower(tag) == StringUtil::tolower(language);
    });
}

ConfigHelp::_ST_HELP_RULES readPage(const XmlRow& section, std::string_view language) {
    ConfigHelp::_ST_HELP_RULES page{.key = section.attribute("key").toString()};
    ConfigHelp::_ST_HELP_RULE rule; // A rule without a type or a style has that of the one before.
    for (const XmlRow& row : section.rows("rule")) {
        // Type and style are read before the rule can be dropped, so a disabled rule still passes
        // them on: after a disabled rule of type 1, one without a type is of type 1 too.
        row.readAttributes("type", rule.type, "style", rule.style);
        if (row.readAttributes("key", rule.key) && !isDisabledIn(row, language))
            page.rules.push_back(rule);
    }
    return page;
}

} // namespace

bool ConfigHelp::initialize() {
    const XmlTable table("configs/Help.xml",
                         {.readFailed = "read help.xml failed", .parseFailed = "parse help.xml failed"});
    const std::string language = Config::getLanguageTag(Config::getInstance()->getLanguage());
    for (const auto& [mode, name] : kSections)
        m_pages[mode] = readPage(table.section(name), language);
    return bool(table);
}

const ConfigHelp::_ST_HELP_RULES& ConfigHelp::getRulesByMode(HELP_MODE mode) const {
    // Static, since the caller gets a reference that must outlive this call.
    static const _ST_HELP_RULES emptyPage;
    const _ST_HELP_RULES* page = findRow(m_pages, mode);
    return page ? *page : emptyPage;
}

} // namespace qf
