#pragma once

namespace qf {

/// Sets the heap up for the game: large blocks on their own, one heap for every thread, and the room where the
/// launch's many small objects go backed by huge pages. Called once, before the game allocates anything large.
void prepareHeap();

/// Gives the memory of freed blocks back to the system. Decoded pictures are large and live only until their upload:
/// called once a round of loads is done, so that the launch does not hold their memory after it has let them go.
void returnFreedMemory();

} // namespace qf
