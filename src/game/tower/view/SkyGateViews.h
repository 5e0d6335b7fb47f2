#pragma once

namespace qf {

/// Connects the sky gate to the views below it: the score on price buttons.
void connectSkyGateViews();
/// The fights' videos on the battle's result box, once the boxes are built.
void connectSkyGateResults();

} // namespace qf
