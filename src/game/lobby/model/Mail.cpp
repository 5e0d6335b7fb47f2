#include "game/lobby/model/Mail.h"

#include "base/Translate.h"
#include "game/common/model/StringConfig.h"
#include "game/common/model/StringUtilEx.h"

#include <cctype>

namespace qf {
namespace {

/// A key that the table lacks shows as it is, so it is the server's text and may hold no markup.
std::string textOf(const std::string& key) {
    const std::string text = StringConfig::getInstance()->getStringByKey(key);
    return text == key ? StringUtilEx::formatHtmlText(key) : text;
}

/// In one pass, so that no parameter can bring placeholders of its own. One without a parameter is left out.
std::string fill(std::string_view pattern, const std::vector<std::string>& params) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const bool isPlaceholder = pattern[at] == '#' && at + 1 < pattern.size() &&
                                   std::isdigit(static_cast<unsigned char>(pattern[at + 1])) &&
                                   (at == 0 || pattern[at - 1] != '&');
        if (!isPlaceholder)
            text += pattern[at];
        else if (const size_t index = pattern[++at] - '0'; index < params.size())
            text += StringUtilEx::parseStringParamFromServer(params[index], {.escape = true});
    }
    return text;
}

/// A reward's key may be the catalog's alone.
std::string rewardTextOf(const std::string& key) {
    const std::string translated = tr(key);
    return translated == key ? textOf(key) : StringConfig::getInstance()->getStringByKey(translated);
}

} // namespace

std::string Mail::getTitle() const {
    return isInvitation ? tr("MAIL_GUILD_INVITATION") : fill(textOf(titleKey), params);
}

std::string Mail::getText() const {
    return fill(textOf(textKey), params);
}

InvitingGuild Mail::getGuild() const {
    std::vector<std::string> rest = params;
    const auto takeLast = [&rest] {
        if (rest.empty())
            return std::string();
        std::string last = std::move(rest.back());
        rest.pop_back();
        return last;
    };
    InvitingGuild guild;
    for (std::string* field :
         {&guild.levelLimit, &guild.memberLimit, &guild.memberCount, &guild.name, &guild.motto, &guild.bannerId})
        *field = takeLast();
    if (!rest.empty())
        guild.id = StringUtil::str2int64(rest.back());
    return guild;
}

std::string RewardMail::getTitle() const {
    return fill(rewardTextOf(titleKey), params);
}

std::string RewardMail::getText() const {
    return fill(rewardTextOf(textKey), params);
}

} // namespace qf
