#pragma once
// The fixed-grid scenes: a controller fills a rectangle of particles once, when it is made, lets it
// fall and settle, and draws it every frame with the water renderer and its counts on top.
#include <memory>
#include <optional>

#include "engine/runtime/entity.h"
#include "liquids/particle_grid.h"
#include "liquids/render/water_renderer.h"

namespace regolith::liquids {

inline const runtime::TypeRef kSurfaceX2Type{"obj_water_cntrl_surface_x2"};
inline const runtime::TypeRef kFixtureCntrlType{"obj_fixture_cntrl"};
inline const runtime::TypeRef kOilType{"obj_oil_cntrl"};
inline const runtime::TypeRef kSurfaceX2PoolType{"obj_water_cntrl_surface_x2_pool"};
inline const runtime::TypeRef kSurfaceMaxType{"obj_water_cntrl_surf_max"};

// What one scene's block is.
struct GridSetup {
    int columns = 0, rows = 0;
    // Where particle (0, 0) stands; none: in the first liquid box, 160 pixels above the Archimedes
    // grid.
    std::optional<physics::Vec2> origin;
    unsigned flags = 0;  // the particles' type flags, also the renderer's mask
    int maxCount = 100000;
};

extern const GridSetup kSurfaceX2Grid;
extern const GridSetup kFixtureGrid;
extern const GridSetup kOilGrid;
extern const GridSetup kSurfaceX2PoolGrid;
extern const GridSetup kSurfaceMaxGrid;

class FixedGridScene : public runtime::Entity {
  public:
    FixedGridScene(const GridSetup& setup, const WaterScene& water)
        : pid(setup.columns, setup.rows), setup_(setup), water_(water) {}

    void onCreate() override;
    void onDraw() override;

    const GridSetup& setup() const { return setup_; }

    float x2 = 0.0f, y2 = 0.0f;  // where the block was filled from
    ParticleGrid pid;
    unsigned flags = 0;
    int base_part_count = 0;
    int cnt = 0, cnt_density = 0;  // nothing counts in these scenes

  protected:
    // Runs first on create, before the targets, the field and the fill.
    virtual void prepare() {}
    virtual void drawReadouts();
    void drawWater();

  private:
    const GridSetup& setup_;
    const WaterScene& water_;
    std::unique_ptr<WaterRenderer> renderer_;
};

// obj_fixture_cntrl: viscous liquid poured over the triangle of every triangle holder; the
// triangle's outline id goes into fixture_bind, where the star finds it.
class FixtureController : public FixedGridScene {
  public:
    FixtureController();

  protected:
    void prepare() override;
};

}  // namespace regolith::liquids
