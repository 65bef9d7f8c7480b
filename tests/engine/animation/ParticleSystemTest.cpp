/*
 * Checks the particles of a fountain against values worked out by hand, and how long the system
 * counts as playing. Particles are looked up by index through At, which gives nothing for an index
 * that has no live particle at that moment. The tests lean on the default lifetime of one second.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Testing {

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        particles = SceneObject::Create("fountain")->AddComponent<ParticleSystem>();
    }

    std::optional<ParticleSystem::Particle> At(int index) const { return particles->ParticleAt(index, Euler(Vec3(0))); }

    Ref<ParticleSystem> particles;
};

TEST_F(ParticleSystemTest, AParticleFliesFallsGrowsAndFades) {
    particles->transform().position({3, 0, 0});
    particles->angle = Vec2(0);
    particles->speed = Vec2(4);
    particles->gravity = 8;
    particles->sizes = {1, 3};
    particles->colors = {kWhite, kClear};
    RunFrames(30);

    // At t = 0.5 the height is 4 * 0.5 - 8 * 0.5² / 2 = 1, above the object's x of 3. Half of the
    // life is over, so the size is midway between 1 and 3 and the alpha midway between 1 and 0.
    const auto particle = At(0).value_or(ParticleSystem::Particle{});
    EXPECT_LT(glm::distance(Vec3(particle.localToWorld[3]), Vec3(3, 1, 0)), 0.01);
    // The length of a matrix column is the scale along that axis.
    EXPECT_NEAR(glm::length(particle.localToWorld[0]), 2, 0.01);
    EXPECT_NEAR(particle.color.a, 0.5, 0.01);
}

TEST_F(ParticleSystemTest, PlaysUntilTheLastParticleIsGoneAndAgainWhenEnabled) {
    particles->duration = 1;
    RunSeconds(0.5);
    // Particle 9 is born after 0.5 s but before emission ends at 1 s. At 1.5 s it is therefore
    // still alive while particle 0 is gone, and by 2.1 s the last one has died.
    EXPECT_TRUE(At(0) && !At(9));
    RunSeconds(1);
    EXPECT_TRUE(!At(0) && At(9) && particles->isPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(particles->isPlaying());

    particles->loop = true;
    // Setting loop does not revive a system that has run out; switching it off and on starts it
    // again.
    particles->enabled(false);
    particles->enabled(true);
    RunSeconds(5);
    EXPECT_TRUE(At(0) && At(9) && particles->isPlaying());
}

} // namespace

} // namespace Testing
