// Step time of the particle fluid in the two heaviest kinds of scene: a big block of water falling
// into a box and settling (and the same block up to sixteen times as wide, to see the cost per
// particle hold in a field larger than the caches), and a viscous, colour-mixing liquid pouring down a slope.
// Each run plays the whole scene and reports the median and 90th percentile of the fluid's own step
// time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/fluid/particle_system.h"

namespace {

using regolith::fluid::FieldSettings;
using regolith::fluid::ParticleDef;
using regolith::fluid::ParticleSystem;
using regolith::physics::toMetres;

constexpr float kFrame = 1.0f / 60.0f;

void addBox(b2Body& body, float centreX, float centreY, float halfWidth, float halfHeight,
            float angleDeg = 0.0f) {
    b2PolygonShape box;
    box.SetAsBox(toMetres(halfWidth), toMetres(halfHeight), {toMetres(centreX), toMetres(centreY)},
                 regolith::physics::toRadians(angleDeg));
    body.CreateFixture(&box, 0.0f);
}

struct Scene {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0.0f, 10.0f));
    std::unique_ptr<ParticleSystem> fluid = std::make_unique<ParticleSystem>(*world, 60.0f);
    b2Body* ground = nullptr;

    Scene(float radius, float gravityScale, float density) {
        FieldSettings field;
        field.radius = radius;
        field.maxCount = 100000;
        field.gravityScale = gravityScale;
        field.density = density;
        fluid->setField(field);
        b2BodyDef def;
        ground = world->CreateBody(&def);
    }

    // Plays the scene and times each fluid step after the Box2D one, as the game runs them. pour(frame)
    // may make particles before each frame, outside the timing.
    template <class Pour>
    void play(benchmark::State& state, int frames, Pour&& pour) {
        std::vector<double> ms;
        ms.reserve(frames);
        for (int frame = 0; frame < frames; ++frame) {
            pour(frame);
            world->Step(kFrame, 8, 3);
            const auto start = std::chrono::steady_clock::now();
            fluid->step(kFrame);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
        state.counters["particles"] = fluid->count();
    }

    // How far apart the liquid's surface stands across the pool: the spread of the highest particle
    // of each 32 px strip between the walls.
    float topSpread(float left, float right) const {
        constexpr float kStrip = 32.0f;
        std::vector<float> tops(static_cast<std::size_t>((right - left) / kStrip), 1e9f);
        for (int id = 0; id < fluid->count(); ++id) {
            const auto p = fluid->particle(id);
            const int strip = static_cast<int>((p.x - left) / kStrip);
            if (strip >= 0 && strip < static_cast<int>(tops.size())) tops[strip] = std::min(tops[strip], p.y);
        }
        const auto [low, high] = std::minmax_element(tops.begin(), tops.end());
        return *high - *low;
    }

    // How the liquid ended: its surface's spread and how fast it still moves, so a faster step can be
    // seen not to have bought its speed with a rougher or livelier pool.
    void reportSettling(benchmark::State& state, float left, float right) const {
        float speeds = 0.0f;
        for (int id = 0; id < fluid->count(); ++id) {
            const auto p = fluid->particle(id);
            speeds += std::hypot(p.vx, p.vy);
        }
        state.counters["top_spread_px"] = topSpread(left, right);
        state.counters["mean_speed_px_s"] =
            fluid->count() > 0 ? speeds / static_cast<float>(fluid->count()) : 0.0f;
    }
};

// A block of radius-8 particles made as a grid 16 px across and 8 down from (100, 50), as the
// largest water scene makes it, falling into a box whose inner walls stand at x = 60 and innerRight,
// from wallTop down to the floor, whose top is at floorTop.
void playBlock(benchmark::State& state, int columns, int rows, float innerRight, float floorTop,
               float wallTop) {
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene(8.0f, 0.5f, 0.1f);
        const float wallHalf = 0.5f * (floorTop + 40.0f - wallTop);
        addBox(*scene.ground, 0.5f * (60.0f + innerRight), floorTop + 20.0f, 0.5f * (innerRight - 60.0f),
               20.0f);
        addBox(*scene.ground, 40.0f, wallTop + wallHalf, 20.0f, wallHalf);
        addBox(*scene.ground, innerRight + 20.0f, wallTop + wallHalf, 20.0f, wallHalf);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                ParticleDef def;
                def.x = 100.0f + 16.0f * static_cast<float>(column);
                def.y = 50.0f + 8.0f * static_cast<float>(row);
                scene.fluid->createParticle(def);
            }
        }
        state.ResumeTiming();
        // The pool still sloshes at frame 600, so its spread then is one sample of a swinging number;
        // the mean over the last hundred frames tells a rougher pool from a change of rounding.
        constexpr int kFrames = 600, kLateFrom = 500, kLateEvery = 10;
        float lateSpreads = 0.0f;
        int lateSamples = 0;
        scene.play(state, kFrames, [&](int frame) {
            if (frame < kLateFrom || frame % kLateEvery != 0) return;
            lateSpreads += scene.topSpread(60.0f, innerRight);
            ++lateSamples;
        });
        scene.reportSettling(state, 60.0f, innerRight);
        lateSpreads += scene.topSpread(60.0f, innerRight);
        ++lateSamples;
        state.counters["late_top_spread_px"] = lateSpreads / static_cast<float>(lateSamples);
    }
}

// 4000 particles, a 50 × 80 grid, in a box 860 px wide.
void BM_BlockSettlingInBox(benchmark::State& state) {
    playBlock(state, 50, 80, 920.0f, 740.0f, 20.0f);
}
BENCHMARK(BM_BlockSettlingInBox)->Unit(benchmark::kMillisecond)->Iterations(1);

// 64000 particles, the same block sixteen times as wide (800 × 80) in a box sixteen times as wide:
// every particle meets what it meets in the 4000-particle block, so the step's cost per particle
// should stay as it is, and only how the field outgrows the caches can change it.
void BM_WideBlockSettlingInBox(benchmark::State& state) {
    playBlock(state, 800, 80, 12920.0f, 740.0f, 20.0f);
}
BENCHMARK(BM_WideBlockSettlingInBox)->Unit(benchmark::kMillisecond)->Iterations(1);

// The block 2, 4 and 8 times as wide, its box wider by as much as the block, as the 64000-particle
// one's is: between the two blocks above, these show at which size the cost per particle leaves the
// 4000-particle block's, and so which cache the field outgrows there.
void BM_BlockOfWidthSettlingInBox(benchmark::State& state) {
    const int widths = static_cast<int>(state.range(0));
    playBlock(state, 50 * widths, 80, 120.0f + 800.0f * static_cast<float>(widths), 740.0f, 20.0f);
}
BENCHMARK(BM_BlockOfWidthSettlingInBox)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);

// 2000 viscous, colour-mixing particles poured onto a slope, running down it into a basin: rows of
// 25 at the rest spacing, one row every 4 frames at 180 px/s, so the stream is made no denser than
// it stands, for 320 frames, then 280 frames of the liquid running down and settling.
void BM_ViscousPourOverSlope(benchmark::State& state) {
    using regolith::fluid::kColorMixing;
    using regolith::fluid::kViscous;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene(8.0f, 0.5f, 0.1f);
        addBox(*scene.ground, 420.0f, 420.0f, 330.0f, 12.0f, 20.0f);
        addBox(*scene.ground, 512.0f, 760.0f, 500.0f, 20.0f);
        addBox(*scene.ground, 10.0f, 400.0f, 20.0f, 380.0f);
        addBox(*scene.ground, 1014.0f, 400.0f, 20.0f, 380.0f);
        constexpr int kRows = 80, kColumns = 25, kFramesPerRow = 4;
        state.ResumeTiming();
        scene.play(state, 600, [&](int frame) {
            if (frame % kFramesPerRow != 0 || frame / kFramesPerRow >= kRows) return;
            for (int column = 0; column < kColumns; ++column) {
                ParticleDef def;
                def.x = 150.0f + 12.0f * static_cast<float>(column);
                def.y = 100.0f;
                def.vy = 180.0f;
                def.flags = kViscous | kColorMixing;
                def.color = column < kColumns / 2 ? regolith::fluid::Rgb{255, 60, 60}
                                                  : regolith::fluid::Rgb{60, 60, 255};
                scene.fluid->createParticle(def);
            }
        });
    }
}
BENCHMARK(BM_ViscousPourOverSlope)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
