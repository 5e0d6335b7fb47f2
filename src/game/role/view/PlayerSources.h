#pragma once

namespace qf {

/// Lets a DataSourceLabel show the player's energy and each of the balances, kept up to date as they change. At
/// start-up, before any layout is read.
void supplyPlayerSources();

} // namespace qf
