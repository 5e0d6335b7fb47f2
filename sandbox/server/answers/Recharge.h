#pragma once

#include <functional>
#include <string_view>

namespace qf {

class Sandbox;
class Session;

/// The payment service tells the game server that the product was paid: the player gets its currency, the
/// recharge total goes up, and the client hears of it. False for a product that the store does not list.
bool deliverRecharge(Sandbox& sandbox, std::string_view productId);

/// Has a module hear of each delivered product after the player was credited, such as the offers that a product
/// buys, in the order of the calls.
void whenRecharged(Sandbox& sandbox, std::function<void(Session&, std::string_view productId)> deliver);

} // namespace qf
