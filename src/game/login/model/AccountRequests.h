#pragma once

#include <cstdint>
#include <string>

/// The addresses of the account service's requests, for this device and the current account. The values are signed
/// raw and sent escaped. Those that log in or bind hold credentials: never log or show one, except through `redactUrl`.
namespace qf::AccountRequests {

std::string guestLogin();
std::string googleLogin(std::string_view platformToken);
std::string gameCenterLogin(std::string_view playerId);
std::string userInfo(int64_t ulvoId);
/// The seconds of the current time, as the requests carry them.
std::string timeStamp();
/// Signed with `time`, so that the requests of one bind can share it.
std::string bindByKey(std::string_view value, std::string_view bindType, std::string_view time);
std::string googleBind(std::string_view platformToken);

} // namespace qf::AccountRequests
