/*
 * Reads tip keys from an XML file, translates them once and hands out one at random. initialize
 * fills the map that the lookups read; since a missing key comes back as itself, lookups also work
 * before loading or after it failed.
 */
#include "game/common/model/RandomTips.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "base/XmlUtil.h"
#include "base/math/UiMath.h"

#include <tinyxml.h>

namespace qf {
namespace {

// Fixed here and not taken from the loaded map, so it has to be kept in step with the keys in the
// file.
constexpr int kTipCount = 27;
constexpr const char* kTipsFile = "configs/RandomTips.xml";

} // namespace

RandomTips* RandomTips::getInstance() {
    static RandomTips instance;
    return &instance;
}

bool RandomTips::initialize() {
    // try_emplace keeps an entry that exists, so without the clear a second initialize would keep
    // the old translations.
    m_tips.clear();
    return parseRandomTips();
}

bool RandomTips::parseRandomTips() {
    // The tips are a nicety: a missing or broken file costs the loading screen its hints, nothing more.
    std::string contents;
    if (!IFileUtil::getInstance()->readFileIntoString(contents, kTipsFile)) {
        logDebug("read RandomTips.xml failed");
        return false;
    }
    TiXmlDocument document;
    const XmlRow root(XmlUtil::parseQuietly(document, contents));
    if (!root) {
        logDebug("parse RandomTips.xml failed");
        return false;
    }
    for (const XmlRow& row : root.rows("string")) {
        const std::string key = row.attribute("key").toString();
        m_tips.try_emplace(key, tr(key));
    }
    return true;
}

std::string RandomTips::getStringByKey(std::string_view key) const {
    const auto found = m_tips.find(key);
    return found != m_tips.end() ? found->second : std::string(key);
}

std::string RandomTips::getRadomTip() const {
    return getStringByKey(formatText("RANDOM_TIPS_#0", UiMath::random(0, kTipCount)));
}

} // namespace qf
