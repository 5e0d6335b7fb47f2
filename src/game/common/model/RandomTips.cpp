#include "game/common/model/RandomTips.h"

#include "base/IFileUtil.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "base/math/UiMath.h"

namespace qf {
namespace {

constexpr int kTipCount = 27;

} // namespace

RandomTips* RandomTips::getInstance() {
    static RandomTips instance;
    return &instance;
}

bool RandomTips::initialize() {
    m_tips.clear();
    const XmlTable table("configs/RandomTips.xml", XmlTable::Presence::Optional);
    if (!table) {
        logDebug("read RandomTips.xml failed");
        return false;
    }
    for (const XmlRow& row : table.rows("string")) {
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
