/*
 * Joins the scripts of one battle into a single text and rewrites the whole file whenever another
 * arrives. The first script picks the file; later ones keep it and add their steps to m_text.
 */
#include "game/combat/model/ScriptArchive.h"

#include "base/AsynchrFileWriter.h"
#include "base/Log.h"
#include "base/StringBuilder.h"
#include "game/combat/model/CombatData.h"
#include "platform/settings/Cache.h"
#include "platform/system/ISystemUtil.h"

namespace qf {
namespace {

constexpr unsigned kNumFiles = 3;

/// Empty on a device without a folder for it.
std::string takeNextPath() {
    std::string folder = ISystemUtil::getInstance()->getExternalFileDir();
    if (folder.empty())
        return {};
    if (!folder.ends_with('/'))
        folder += '/';

    // Unsigned, so that even a negative stored number lands in 0 to 2; after 2 comes 0 again.
    const unsigned number = static_cast<unsigned>(Cache::getInt(CombatData::NEXT_COMBAT_SEQUEUE_INDEX)) % kNumFiles;
    Cache::setInt(CombatData::NEXT_COMBAT_SEQUEUE_INDEX, static_cast<int>((number + 1) % kNumFiles));
    Cache::flush();
    return folder + formatText("combat_sequeue#0.json", number);
}

} // namespace

void ScriptArchive::add(std::string_view script) {
    if (m_text.empty()) {
        m_path = takeNextPath();
        m_text = script;
    } else if (const size_t steps = script.find('{'); steps != script.npos) {
        // Reopens the list to join the two: `[{a}]` is cut to `[{a}`, then `,` and `{b}]` follow,
        // so the new script brings the closing bracket. Without a `]`, rfind gives npos and min
        // keeps the full length.
        m_text.resize(std::min(m_text.rfind(']'), m_text.size()));
        m_text.append(",").append(script.substr(steps));
    }
    if (m_path.empty())
        return;
    AsynchrFileWriter::getInstance()->asynchrWriteFile(m_path, m_text, [path = m_path](bool isWritten) {
        if (!isWritten)
            logInfo("could not save %s", path.c_str());
    });
}

} // namespace qf
