#include "platform/audio/Mixer.h"
#include "tests/fuzz/InputFiles.h"

using namespace qf;

/// A sound as a download may bring it, loaded as an effect and played, then as music and played.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* const files = new InputFiles;
    static auto* const mixer = (Mixer::useSilentDevice(), new Mixer);
    files->set({{".mp3", {reinterpret_cast<const char*>(data), size}}});

    if (const auto sample = mixer->loadSample("sound/effect/input.mp3"))
        mixer->stop(mixer->play(*sample, false), *sample);
    mixer->playStream("sound/lobby/input.mp3", false);
    mixer->stopStream();
    return 0;
}
