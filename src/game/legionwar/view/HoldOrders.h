#pragma once

#include <cstdint>

namespace qf {

class IEventDispatcher;

/// What the guild's officers may do with one of its strongholds, each asked first and checked again on yes. The
/// answer reaches only `asker`, which must outlive the question or close it.
namespace HoldOrders {

/// Asked even when the guild's points fall short: that is told after yes.
void addProtect(IEventDispatcher& asker, int32_t holdId);
void addDefGroupMax(IEventDispatcher& asker, int32_t holdId);
void abandon(IEventDispatcher& asker, int32_t holdId);

} // namespace HoldOrders

} // namespace qf
