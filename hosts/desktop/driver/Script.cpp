/*
 * Plays a text script on a Driver, one verb to a line, and stops at the first line that fails. A
 * verb's own result is not looked at: failures are logged, and a log sink installed for the length
 * of the script notices the error and passes the line on to the sink before it. So an error logged
 * by the game itself fails the line just as well.
 */
#include "hosts/desktop/driver/Script.h"

#include "base/ILogUtil.h"
#include "base/Log.h"
#include "hosts/desktop/driver/LaunchErrors.h"
#include "hosts/desktop/driver/Monkey.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace qf {
namespace {

// A day, 86400 seconds; the monkey's constant of the same name is separate and far shorter.
constexpr float kLongestWaitSeconds = 24 * 60 * 60;
constexpr float kScriptAwaitSeconds = 60;

/// A number of seconds between none and a day, and nothing else.
bool parseSeconds(const std::string& text, float& seconds) {
    std::istringstream words(text);
    // Tests for the end of the text rather than for success, since skipping blanks after the last
    // digit may itself fail: "90" and "90 " pass, "90s" does not.
    return words >> seconds && (words >> std::ws).eof() && seconds >= 0 && seconds <= kLongestWaitSeconds;
}

/// Notices errors on their way to wherever the log went before.
class ErrorWatch final : private ILogSink {
public:
    ErrorWatch() { m_next = ILogUtil::getInstance()->setSink(this); }
    // Puts the earlier sink back, so watches that overlap must end in the reverse order of their
    // making.
    ~ErrorWatch() override { ILogUtil::getInstance()->setSink(m_next); }

    bool sawError() const { return m_sawError; }
    /// While the monkey plays, the errors that it tolerates.
    void tolerateMonkeyErrors(bool tolerate) { m_isMonkeyPlaying = tolerate; }

private:
    void write(LogLevel level, const char* line) override {
        if (level == LogLevel::Error && !isTolerated(line))
            m_sawError = true;
        // Null when no sink was set before, and also for a line logged between the two halves of
        // the constructor's assignment.
        if (ILogSink* next = m_next)
            next->write(level, line);
        else
            ILogUtil::writeToSystemLog(level, line);
    }

    bool isTolerated(std::string_view line) const {
        return isLaunchError(line) ||
               (m_isMonkeyPlaying && std::ranges::any_of(Monkey::toleratedErrors(), [line](std::string_view text) {
                    return line.find(text) != line.npos;
                }));
    }

    std::atomic<ILogSink*> m_next = nullptr;
    std::atomic<bool> m_isMonkeyPlaying = false;
    std::atomic<bool> m_sawError = false;
};

/// The rest of the line, in which \n, \b and \\ stand for what they do in C++.
std::string readRest(std::istream& words) {
    std::string text;
    words >> std::ws;
    for (char letter = 0; words.get(letter) && letter != '\r';) {
        // Takes escapes in pairs from the left, so \\n gives a backslash and an n. An unknown
        // escape gives its letter, and a lone backslash at the end stays.
        if (letter == '\\' && words.get(letter))
            letter = letter == 'n' ? '\n' : letter == 'b' ? '\b' : letter;
        text += letter;
    }
    return text;
}

/// Reads exactly these arguments.
bool readAll(std::istream& words, auto&... arguments) {
    // With no arguments the fold is just the stream, so "back" passes and "back now" does not.
    return (words >> ... >> arguments) && readRest(words).empty();
}

/// False for a line that is not understood. A verb that fails logs that itself.
bool perform(Driver& driver, ErrorWatch& watch, const std::string& verb, std::istream& words) {
    // Read up to the next blank, so neither a window path nor a file name can hold a space.
    std::string path;
    float x = 0;
    float y = 0;
    uint32_t seed = 0;
    int steps = 0;
    if (verb == "tap" && readAll(words, path))
        driver.tap(path);
    else if (verb == "drag" && readAll(words, path, x, y))
        driver.drag(path, x, y);
    else if (verb == "type")
        driver.type(readRest(words));
    else if (verb == "back" && readAll(words))
        driver.back();
    else if (verb == "wait" && readAll(words, x) && x >= 0 && x <= kLongestWaitSeconds)
        driver.wait(x);
    else if (verb == "await" && words >> path) {
        // A campaign battle and the box after it take longer than the driver's own patience.
        const std::string limit = readRest(words);
        float seconds = kScriptAwaitSeconds;
        if (!limit.empty() && !parseSeconds(limit, seconds))
            return false;
        driver.await(path, seconds);
    } else if (verb == "expect" && words >> path)
        driver.expect(path, readRest(words));
    else if (verb == "tree" && readAll(words))
        std::fputs(driver.tree().c_str(), stdout);
    else if (verb == "shot" && readAll(words, path))
        driver.shot(path);
    else if (verb == "monkey" && readAll(words, seed, steps) && steps >= 0) {
        // Lasts for this verb only: what is reported as missing after it is judged strictly again.
        watch.tolerateMonkeyErrors(true);
        driver.monkey(seed, steps);
        watch.tolerateMonkeyErrors(false);
    } else
        return false;
    return true;
}

} // namespace

bool playScript(Driver& driver, const std::string& script, const std::string& name) {
    ErrorWatch watch;
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank and comment lines too, so that the logged number matches the file.
        ++number;
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb.starts_with('#'))
            continue;
        const bool understood = perform(driver, watch, verb, words);
        // Has to come before the check below, or something missing would be blamed on a later
        // line, or on none after the last.
        driver.reportMissing();
        if (!understood || watch.sawError()) {
            logError("%s:%d: %s: %s", name.c_str(), number, understood ? "failed" : "not understood", line.c_str());
            return false;
        }
    }
    return true;
}

bool playScriptFile(Driver& driver, const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        logError("cannot read the script %s", path.c_str());
        return false;
    }
    std::ostringstream script;
    // An empty file gives an empty script, which succeeds.
    script << file.rdbuf();
    return playScript(driver, script.str(), path);
}

} // namespace qf
