#pragma once

#include <string_view>

namespace qf {

class Sandbox;

/// The payment service tells the game server that the product was paid: the player gets its currency, the
/// recharge total goes up, and the client hears of it. False for a product that the store does not list.
bool deliverRecharge(Sandbox& sandbox, std::string_view productId);

} // namespace qf
