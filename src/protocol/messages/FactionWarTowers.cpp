/*
 * Turns floats into text and back for the tower messages, and lists those messages for the caller.
 * Both conversions use the classic locale, so they agree on the notation.
 */
#include "protocol/messages/FactionWarTowers.h"

#include "protocol/codec/Codec.h"

#include <locale>
#include <sstream>

namespace qf {

std::string FloatText::format(float value) {
    // A stream's own notation: six significant digits, an exponent only where fixed notation would be long.
    std::ostringstream stream;
    // A new stream takes the global locale, which could write a decimal comma or group the digits.
    stream.imbue(std::locale::classic());
    // 0.25 gives "0.25", while 1234567 gives "1.23457e+06" and so loses its last digit.
    stream << value;
    return stream.str();
}

float FloatText::parse(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // Empty text leaves this zero in place; "2.5%" gives 2.5.
    float value = 0;
    stream >> value;
    return value;
}

MessageTypes factionWarTowersMessages() {
    return kMessageTypes<MsgBattleTowerGetMyInfoReq, MsgBattleTowerMyInfo, MsgBattleTowerContributeReq,
                         MsgBattleTowerContributeRes, MsgBattleTowerBuyMaterialReq, MsgBattleTowerBuyMaterialRes,
                         MsgBattleTowerGetBattleTowerBuildReq, MsgBattleTowerBattleFieldBuild, MsgBattleTowerGetCfg,
                         MsgBattleTowerCfg, MsgBattleGetLineBuff, MsgBattleLineBuff>;
}

} // namespace qf
