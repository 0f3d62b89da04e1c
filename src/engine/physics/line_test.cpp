#include "engine/physics/line_test.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace regolith::physics {

namespace {

// How a placed mask maps room points back to its own pixel grid.
struct MaskFrame {
    double x, y;      // placement position
    double cos, sin;  // drawing turn
    double scaleX, scaleY;
    double originX, originY;

    // Quarter turns come out exact, so a sprite turned by one has its edges exactly where drawn.
    static std::optional<MaskFrame> of(const MaskPlacement& p) {
        if (p.mask == nullptr || p.scaleX == 0.0f || p.scaleY == 0.0f) return std::nullopt;
        double degrees = std::fmod(static_cast<double>(p.angleDeg), 360.0);
        if (degrees < 0.0) degrees += 360.0;
        double c = 1.0, s = 0.0;
        if (degrees == 90.0)
            c = 0.0, s = 1.0;
        else if (degrees == 180.0)
            c = -1.0, s = 0.0;
        else if (degrees == 270.0)
            c = 0.0, s = -1.0;
        else if (degrees != 0.0)
            c = std::cos(degrees * kPi / 180.0), s = std::sin(degrees * kPi / 180.0);
        return MaskFrame{p.x, p.y, c, s, p.scaleX, p.scaleY, p.mask->originX, p.mask->originY};
    }

    // Drawing turns a sprite vector v to (c·vx + s·vy, −s·vx + c·vy) on screen (counter-clockwise with
    // y down); this undoes the turn, then the scale, and moves to the top-left.
    Vec2d toMask(Vec2 room) const {
        const double dx = room.x - x, dy = room.y - y;
        return {(cos * dx - sin * dy) / scaleX + originX, (sin * dx + cos * dy) / scaleY + originY};
    }
};

bool solidAt(const CollisionMask& mask, long long px, long long py) {
    if (px < 0 || py < 0 || px >= mask.width || py >= mask.height) return false;
    return mask.solid[static_cast<std::size_t>(py * mask.width + px)] != 0;
}

// Liang-Barsky: narrows [t0, t1] to where p·t <= q holds; false when nothing is left.
bool clipSide(double p, double q, double& t0, double& t1) {
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
        if (t > t1) return false;
        if (t > t0) t0 = t;
    } else {
        if (t < t0) return false;
        if (t < t1) t1 = t;
    }
    return true;
}

struct Axis {
    long long cell;
    int step;
    double tNext;   // where the walk crosses into the next cell along this axis
    double tDelta;  // how far apart those crossings are

    Axis(double start, double origin, double delta) : cell(static_cast<long long>(std::floor(start))) {
        constexpr double kNever = std::numeric_limits<double>::infinity();
        step = delta > 0.0 ? 1 : delta < 0.0 ? -1 : 0;
        tDelta = step != 0 ? 1.0 / std::abs(delta) : kNever;
        const double boundary = static_cast<double>(step > 0 ? cell + 1 : cell);
        tNext = step != 0 ? (boundary - origin) / delta : kNever;
    }
};

// Walks the cells that a → b crosses (in mask pixels). A boundary belongs to the cell after it
// on the right or below, as with pixels, so corners and end points are decided exactly.
bool walkHitsSolid(const CollisionMask& mask, Vec2d a, Vec2d b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
    double t0 = 0.0, t1 = 1.0;
    if (!clipSide(-dx, a.x, t0, t1) || !clipSide(dx, mask.width - a.x, t0, t1) ||
        !clipSide(-dy, a.y, t0, t1) || !clipSide(dy, mask.height - a.y, t0, t1))
        return false;

    Axis ax(a.x + t0 * dx, a.x, dx), ay(a.y + t0 * dy, a.y, dy);
    if (solidAt(mask, ax.cell, ay.cell)) return true;
    for (;;) {
        const double t = std::min(ax.tNext, ay.tNext);
        if (t > t1) return false;
        const bool crossX = ax.tNext == t, crossY = ay.tNext == t;
        // The crossing point itself, which lies in a third cell when it is a corner passed
        // diagonally against one axis.
        const long long onX = ax.cell + (crossX && ax.step > 0), onY = ay.cell + (crossY && ay.step > 0);
        if ((onX != ax.cell || onY != ay.cell) && solidAt(mask, onX, onY)) return true;
        if (t == t1) return false;
        if (crossX) ax.cell += ax.step, ax.tNext += ax.tDelta;
        if (crossY) ay.cell += ay.step, ay.tNext += ay.tDelta;
        if ((ax.cell != onX || ay.cell != onY) && solidAt(mask, ax.cell, ay.cell)) return true;
    }
}

}  // namespace

bool pointInMask(Vec2 p, const MaskPlacement& placement) {
    const auto frame = MaskFrame::of(placement);
    if (!frame) return false;
    const Vec2d local = frame->toMask(p);
    const auto& mask = *placement.mask;
    if (!(local.x >= 0.0 && local.x < mask.width && local.y >= 0.0 && local.y < mask.height)) return false;
    return solidAt(mask, static_cast<long long>(std::floor(local.x)),
                   static_cast<long long>(std::floor(local.y)));
}

bool segmentHitsMask(Vec2 a, Vec2 b, const MaskPlacement& placement) {
    const auto frame = MaskFrame::of(placement);
    if (!frame) return false;
    return walkHitsSolid(*placement.mask, frame->toMask(a), frame->toMask(b));
}

CollisionMask maskFromAlpha(const std::uint8_t* alpha, int width, int height, float originX, float originY,
                            std::uint8_t threshold) {
    CollisionMask mask{width, height, {}, originX, originY};
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    mask.solid.resize(count);
    for (std::size_t i = 0; i < count; ++i) mask.solid[i] = alpha[i] >= threshold ? 1 : 0;
    return mask;
}

}  // namespace regolith::physics
