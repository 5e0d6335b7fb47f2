#pragma once

#include <map>
#include <string>

namespace qf {

/// The hints that the loading screen and the battle results show.
class RandomTips {
public:
    static RandomTips* getInstance();

    /// Reads and translates them. Without the file, a tip is its key.
    bool initialize();

    /// The key itself if there is no such tip.
    std::string getStringByKey(std::string_view key) const;
    std::string getRadomTip() const;

private:
    bool parseRandomTips();

    std::map<std::string, std::string, std::less<>> m_tips;
};

} // namespace qf
