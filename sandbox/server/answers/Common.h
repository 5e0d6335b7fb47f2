#pragma once

#include "protocol/messages/Mall.h"
#include "protocol/messages/System.h"
#include "protocol/records/Kinds.h"

namespace qf {

/// The common configuration that the client asks for at the start, for answers that must agree with it.
MsgQueryGlobalConfigResult globalConfig();

struct SandboxPlayer;
/// What the player's next purchase of that kind costs today, in diamonds, as NormalBuyCost.xml gives it.
int32_t nextPurchasePrice(const SandboxPlayer& player, E_NORMAL_BUY_TYPE type);

class Sandbox;
/// Refuses the next purchase of any kind, changing nothing; the refusal names the request's kind, count and parameter.
void refusePurchaseOnce(Sandbox& sandbox, MsgNormalBuyRes::Result result);

} // namespace qf
