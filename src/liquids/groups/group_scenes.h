#pragma once
// The particle group scenes: three square blobs of elastic, springy, viscous particles dropped into
// a tank. obj_group_cntrl draws them as three coloured liquids with the water renderer;
// obj_group_no_surface draws the particles themselves and lays a pair of eyes over each blob that
// stretches as the blob does.
#include <array>
#include <memory>

#include "engine/runtime/entity.h"
#include "liquids/groups/blob_measures.h"
#include "liquids/render/water_renderer.h"

namespace regolith::liquids {

inline const runtime::TypeRef kGroupCntrlType{"obj_group_cntrl"};
inline const runtime::TypeRef kGroupNoSurfaceType{"obj_group_no_surface"};

inline constexpr int kBlobCount = 3;

class GroupController : public runtime::Entity {
  public:
    void onCreate() override;
    void onDraw() override;

    unsigned flags = 0;
    int base_part_count = 0;
    int cnt = 0, cnt_density = 0;  // nothing counts in this scene

  private:
    std::unique_ptr<WaterRenderer> water_;
};

class GroupNoSurface : public runtime::Entity {
  public:
    // The eyes' top-left corner, from the blob's centre.
    static constexpr Vec2 kEyesOffset{-50.0f, -40.0f};

    void onCreate() override;
    void onDraw() override;

    // What the eyes of group k (0-based) are stretched to this frame.
    const BlobMeasures& measures(int k) const { return measures_.at(static_cast<std::size_t>(k)); }

    unsigned flags = 0;
    int mLastGroup = -1, mLastGroup1 = -1, mLastGroup2 = -1;

  private:
    std::array<int, kBlobCount> groups() const { return {mLastGroup, mLastGroup1, mLastGroup2}; }
    void drawEyes(int k, int group);
    void drawReadouts();

    std::array<BlobMeasures, kBlobCount> measures_{};
};

}  // namespace regolith::liquids
