#pragma once

#include <string>

namespace qf {

/// Keeps one battle's scripts on the device, for a report of a fault. Three files take turns.
class ScriptArchive {
public:
    /// The file holds all of the battle's steps so far as one script, which `startTestComat` can play.
    void add(std::string_view script);

private:
    std::string m_path;
    std::string m_text;
};

} // namespace qf
