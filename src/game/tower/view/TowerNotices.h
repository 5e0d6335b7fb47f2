#pragma once

namespace qf {

struct ExtraAwards;
struct MsgTowerFightResult;

/// What a tower fight gave besides its gold, experience and score, which the result box shows.
void announceTowerFightResult(const MsgTowerFightResult& result);
/// The extra rewards of the grace rate, under a title of their own.
void announceTowerGraceAward(const ExtraAwards& awards);

} // namespace qf
