/*
 * Plays particle effects in fixed steps and looks for a single white dot at the place where the
 * settings should have carried it. The fixture makes one effect per call of show, run alternates
 * drawing and updating, and the STOP event is counted in stops. Both halves of a step matter,
 * since an effect that is not drawn does not start by itself. Other tests cover how bursts end,
 * how they are cut short, and how a frame that is kept unchanged is drawn again.
 */
#include "gui/animation/Particle.h"

#include "gui/render/VertexCache.h"
#include "platform/nodes/ParticleSystem.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestImages.h"

namespace qf {
namespace {

class ParticleTest : public GuiTest {
protected:
    // With the screen at the origin, window coordinates can be used as pixel coordinates in isAt.
    ParticleTest() : GuiTest({1600, 960}) { screen().setPosition({}); }

    /// One white particle, emitted to the right from (300, 200).
    Particle* show(const std::string& settings) {
        auto* particle = load<Particle>(R"(<Particle x="250" y="150" numberOfParticles="1" EmitterLife="0.01">
            <emitterAngle Angle="0"/><textureInfo imagePath="dot.png"/>)" +
                                        settings + "</Particle>");
        particle->registerEvent(ParticleEvent::STOP, particle, [this] { ++stops; });
        return particle;
    }

    void run(float seconds) {
        constexpr float kStep = 0.05f;
        // Stopping at half a step absorbs float rounding: 0.1 gives exactly two steps, whether the
        // remainder ends a little above or below zero.
        for (; seconds > kStep / 2; seconds -= kStep) {
            ui().systemRender();
            ui().systemUpdate(kStep);
        }
    }

    bool isAt(float x, float y) { return isNearColor(pixelAt(x, y), 0xFFFFFF, 3); }

    /// Frames in which nothing changed are handed on as they stand, without the check that draws them anew.
    struct AsPlayersSeeIt {
        // The reference must be declared before wasChecking, which is initialised through it. The
        // old setting is put back on destruction because the cache is shared by all tests.
        VertexCache& cache = *VertexCacheMgr::getInstance();
        const bool wasChecking = cache.isCheckingKept();
        AsPlayersSeeIt() { cache.setCheckingKept(false); }
        ~AsPlayersSeeIt() { cache.setCheckingKept(wasChecking); }
    };

    MemoryFiles files{{"dot.png", pngOf({4, 4}, {255, 255, 255, 255})}};
    int stops = 0;
};

TEST_F(ParticleTest, MovesAsItsSettingsSay) {
    // Each case starts at (300, 200) and y grows downwards, so a GravityY of -100 adds about half
    // of 100 to y in one second. In EmitterMode 1 the radius shrinks from 200 to 0 over the
    // two-second life: after one second it is 100, and a quarter turn puts the dot straight above,
    // at (300, 100). With the pause, the dot waits at 400 from about 0.5 to 1.5 seconds and then
    // goes back, 50 pixels in the next quarter second.
    const struct {
        const char* settings;
        float seconds, x, y;
    } cases[] = {
        {R"(<moveArg speed="100" GravityY="-100"/>)", 1, 400, 252},
        {R"(<moveArg speed="100" radialAccel="100"/>)", 1, 448, 200},
        {R"(<posGen X="-40" Y="30"/>)", 1, 260, 170},
        {R"(<moveArg EmitterMode="1" speed="500" startRadius="200" endRadius="0" rotatePerSecond="90"/>)", 1, 300, 100},
        {R"(<moveArg speed="200"><beExMode PauseTime="0.52" PauseDuring="1"/></moveArg>)", 1.4f, 400, 200},
        {R"(<moveArg speed="200"><beExMode PauseTime="0.52" PauseDuring="1"/></moveArg>)", 1.75f, 350, 200},
    };
    for (const auto& [settings, seconds, x, y] : cases) {
        show(settings)->start();
        run(seconds);
        EXPECT_TRUE(isAt(x, y)) << settings;
        // A dot left over from one case could satisfy the next.
        screen().removeAllChildren();
    }
}

TEST_F(ParticleTest, AutoPlayWaitsToBeDrawnAndOnlyANaturalEndIsReported) {
    Particle* particle = show("<autoPlay/>");
    particle->setVisible(false);
    run(3);
    EXPECT_FALSE(particle->isPlaying());
    particle->setVisible(true);
    // The hidden three seconds do not count: the two-second life begins when the window is shown,
    // so 1.9 is just short of the end and 2.2 just past it.
    run(1.9f);
    EXPECT_EQ(stops, 0);
    run(0.3f);
    EXPECT_EQ(stops, 1);

    particle->setParticleInfo(1, ParticleSettings::kEndless);
    particle->start();
    // Three seconds outlast one particle, so a dot at this point means that the endless emitter
    // has replaced it.
    run(3);
    EXPECT_TRUE(isAt(300, 200));
    particle->stop();
    run(0.1f);
    EXPECT_FALSE(isAt(300, 200));
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleTest, ABurstOfTheDefaultsPlaysOnceAndEndsAfterTheEmitterLife) {
    // Steps that land exactly on the end of the emitter's life, as well as steps that pass it.
    for (const float step : {0.25f, 0.5f, 0.05f}) {
        auto* particle = load<Particle>(R"(<Particle x="250" y="150"><textureInfo imagePath="dot.png"/></Particle>)");
        particle->registerEvent(ParticleEvent::STOP, particle, [this] { ++stops; });
        particle->start();
        float stoppedAt = 0;
        // The limit of five seconds keeps a burst that never reports its end from looping for
        // ever; the count of stops then fails.
        for (float time = step; time < 5 && stops == 0; time += step) {
            ui().systemRender();
            ui().systemUpdate(step);
            stoppedAt = time;
        }
        EXPECT_EQ(stops, 1) << step;
        // The half step allows for rounding in the summed time. With steps of 0.25 the limit is
        // 2.375, so an end at 2.25 passes and one at 2.5 does not.
        EXPECT_LE(stoppedAt, 2 + step + step / 2) << step;
        screen().removeAllChildren();
        stops = 0;
    }
}

TEST_F(ParticleTest, ACountTooLargeToHoldLeavesABareSystem) {
    Particle* particle = show("");
    particle->setParticleInfo(ParticleSystem::kMaxParticles + 1, 1);
    particle->start();
    run(0.1f);
    EXPECT_TRUE(particle->isPlaying()) << "the bare system stays attached";
    EXPECT_FALSE(isAt(300, 200));

    particle->stop();
    particle->setParticleInfo(ParticleSystem::kMaxParticles, 1);
    particle->start();
    run(0.1f);
    EXPECT_TRUE(isAt(300, 200));
}

TEST_F(ParticleTest, CuttingShortStopsTheBurstsUnderAWindowAndLeavesEndlessEffects) {
    Particle* burst = show("");
    Particle* gone = show("");
    Particle* endless = show("");
    endless->setParticleInfo(1, ParticleSettings::kEndless);
    for (Particle* particle : {burst, gone, endless})
        particle->start();
    // A burst whose window goes while it plays is no longer one to cut short.
    screen().removeChild(gone);
    cutShortParticleEffects(screen());
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(endless->isPlaying());
    // Started again, it is found again.
    burst->start();
    cutShortParticleEffects(screen());
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(endless->isPlaying());
    // Neither cutting short nor removing the window is a natural end, so no STOP is reported.
    EXPECT_EQ(stops, 0);
}

TEST_F(ParticleTest, EveryParticleLivesExactlyItsLife) {
    // The variance must have no effect. If lives were spread by 0.9 around 1, the last of fifty
    // particles would almost surely outlive the 1.2 seconds in which the STOP has to come.
    Particle* particle = show(R"(<moveArg fLife="1" fLifeVar="0.9"/>)");
    particle->setParticleInfo(50, 0.01f);
    particle->start();
    run(0.9f);
    EXPECT_EQ(stops, 0);
    run(0.3f);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleTest, ABurstStartsOnTheFocusAndStaysBehindWhenTheWindowMoves) {
    Particle* particle = show("");
    particle->translateFocus(60, 40);
    ui().systemRender();
    particle->start();
    ui().systemUpdate(0.05f);
    // The window moves by (-250, -150) after the burst has begun. A particle that followed it
    // would be at (50, 50).
    particle->setPosition({0, 0, 0});
    run(0.2f);
    EXPECT_TRUE(isAt(300, 200));
}

TEST_F(ParticleTest, ClearedNodesLeaveTheFrame) {
    AsPlayersSeeIt asPlayers;
    Particle* particle = show("");
    particle->setParticleInfo(1, ParticleSettings::kEndless);
    particle->start();
    run(3);
    EXPECT_TRUE(isAt(300, 200));
    // With the check off, the previous frame would be handed on with its dot unless removing the
    // nodes has the window drawn again.
    particle->removeAllNodes();
    run(0.1f);
    EXPECT_FALSE(isAt(300, 200));
}

TEST_F(ParticleTest, AWindowShownUnchangedCountsItsIdleTimeAndDropsItBeforeItsFirstBurst) {
    AsPlayersSeeIt asPlayers;
    Particle* particle = show(R"(<moveArg speed="100"/>)");
    // Now and then something else on the screen changes, and the window is drawn again with the rest.
    for (int second = 0; second < 16; ++second) {
        screen().markForRedraw();
        run(1);
    }
    // The sixteen idle seconds are eight times a particle's life, so counting them towards this
    // burst would end it before it is seen. The dot is looked for five pixels on, which is one
    // step of 0.05 at speed 100.
    particle->start();
    run(0.1f);
    EXPECT_TRUE(isAt(305, 200));
}

} // namespace
} // namespace qf
