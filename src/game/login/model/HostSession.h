#pragma once

#include <string_view>

/// What the host is told about the signed-in account, for its own services.
namespace qf::HostSession {

/// Does nothing for an empty token.
void sendAccessToken(std::string_view token);
/// The current account's id and token. The host confirms with MsgLocUpdateWytSessionRet.
void UpdateWytSession();
/// The current account's id, and the key with which the host checks purchases.
void sendRoleInfo();

} // namespace qf::HostSession
