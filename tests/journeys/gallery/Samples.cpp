// One file a module, beside this one, and two lines here.

#include "tests/journeys/gallery/Gallery.h"

namespace qf {

void addLoadingSamples(Gallery& gallery);
void addLoginSamples(Gallery& gallery);

void addAllSamples(Gallery& gallery) {
    addLoadingSamples(gallery);
    addLoginSamples(gallery);
}

} // namespace qf
