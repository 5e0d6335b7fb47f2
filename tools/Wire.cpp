// quillfen-wire: shows what the client makes of message bodies.

#include "base/StreamReader.h"
#include "base/StreamWriter.h"
#include "protocol/Registry.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

namespace qf {
namespace {

constexpr int kHex = 16;

std::optional<std::vector<uint8_t>> parseHex(std::string_view digits) {
    if (digits.size() % 2 != 0)
        return std::nullopt;
    // No digits make an empty body, which is a valid result and differs from nullopt.
    std::vector<uint8_t> bytes(digits.size() / 2);
    for (size_t index = 0; index < bytes.size(); ++index) {
        const char* pair = &digits[2 * index];
        // A pair counts only if both characters were used up: "4g" stops after the 4 and is
        // refused, and so is "0x", because from_chars takes no prefix.
        if (std::from_chars(pair, pair + 2, bytes[index], kHex).ptr != pair + 2)
            return std::nullopt;
    }
    return bytes;
}

/// The body decoded and encoded again, in hex.
std::string recode(IMsg& message, std::span<const uint8_t> body) {
    StreamReader reader(body);
    StreamWriter writer;
    if (!message.fromStream(reader) || !message.toStream(writer))
        return "rejected";
    std::ostringstream hex;
    // As unsigned the byte prints as a number, not a character. setw lasts for one output only, so
    // it is set each time: 10 becomes "0a".
    for (const unsigned byte : writer.getBytes())
        hex << std::hex << std::setw(2) << std::setfill('0') << byte;
    return hex.str();
}

/// Answers one line "ID HEXBODY"; false if it is no such line.
bool answer(const std::string& line) {
    std::istringstream words(line);
    MsgId id = 0;
    if (!(words >> id))
        return false;
    std::string digits;
    // Spaces inside the body do not matter: "7 0a 0b" reads like "7 0a0b".
    for (std::string word; words >> word;)
        digits += word;
    const auto body = parseHex(digits);
    if (!body)
        return false;

    // An id without a message class still gets its answer line and true; false is kept for lines
    // that cannot be parsed. endl flushes, so a caller can go line by line.
    if (const auto message = createProtocolMessage(id))
        std::cout << id << ' ' << message->getRtti()->getClsName() << ' ' << recode(*message, *body) << std::endl;
    else
        std::cout << id << ' ' << MsgUnknown::RTTI.getClsName() << " rejected" << std::endl;
    return true;
}

} // namespace
} // namespace qf

int main(int argc, char** argv) {
    CLI::App program("Reads lines \"ID HEXBODY\" and prints each body decoded and encoded again.");
    bool list = false;
    program.add_flag("--list", list, "Print the id and class of every message instead");
    // The macro returns from main by itself on --help or bad arguments.
    CLI11_PARSE(program, argc, argv);

    if (list) {
        for (const qf::MessageType& type : qf::protocolMessages())
            std::cout << type.id << ' ' << type.rtti->getClsName() << '\n';
        return EXIT_SUCCESS;
    }

    int status = EXIT_SUCCESS;
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && !qf::answer(line)) {
            std::cerr << "Expected \"ID HEXBODY\": " << line << '\n';
            // One bad line fails the exit status, but the lines after it are still answered.
            status = EXIT_FAILURE;
        }
    }
    return status;
}
