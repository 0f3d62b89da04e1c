#pragma once
// What the scenes that show sharp changes of motion keep per particle between draw frames: the
// absolute x and y speed of the last draw frame, this frame's change of each, and whether the
// particle has been counted as dropped. Tables are indexed like the scene's particle list.
#include <vector>

namespace regolith::liquids {

class ParticleWatch {
  public:
    static constexpr float kDroppedBelow = 585.0f;  // a particle whose y passes this has dropped

    // One more particle to watch, with nothing seen yet: its first change is measured from rest.
    void add();
    void resize(int count);
    int size() const { return static_cast<int>(color_id.size()); }

    // A particle below the line is counted once, the first time it is seen there, even if it
    // rises and sinks again.
    void countDropped(int k, float y);
    // delta_id_x and delta_id_y: how much |vx| and |vy| changed since the last draw frame.
    void compareSpeeds(int k, float vx, float vy);
    // Whether either change is greater than `threshold`.
    bool changedSharply(int k, float threshold) const;
    // Keeps this frame's |vx| and |vy| for the next comparison.
    void storeSpeeds(int k, float vx, float vy);

    int cnt = 0;  // particles counted as dropped
    std::vector<int> color_id;
    std::vector<float> speed_up_id_x, speed_up_id_y;
    std::vector<float> delta_id_x, delta_id_y;
};

}  // namespace regolith::liquids
