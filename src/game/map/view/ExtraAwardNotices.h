#pragma once

namespace qf {

struct ExtraAwards;

/// Queues a notice for each thing that was won; a rare card or hero, and any of their pieces, get a box of their own.
void announceExtraAwards(const ExtraAwards& awards);

} // namespace qf
