#pragma once
// Handles to what a World holds: bodies, fixtures and joints. Each kind is a type of its own, so
// a joint can never be passed where a fixture or a body is meant; that is a compile error, not a
// quiet no-op. A default handle names nothing. Numbers are never reused within a world, so a
// handle whose thing is gone is harmless: queries on it read zero and changes do nothing.
#include <compare>
#include <cstdint>

namespace regolith::physics {

template <class Kind>
class Handle {
  public:
    constexpr Handle() = default;
    // From a raw number, where a number must become a handle again (a stale or made-up one is
    // safe to use; see above).
    constexpr explicit Handle(std::int32_t index) : index_(index) {}

    constexpr bool valid() const { return index_ >= 0; }
    // The handle's number: the same for every handle of one thing, -1 for none.
    constexpr std::int32_t index() const { return index_; }

    friend constexpr bool operator==(Handle, Handle) = default;
    friend constexpr auto operator<=>(Handle, Handle) = default;

  private:
    std::int32_t index_ = -1;
};

using BodyId = Handle<struct BodyKindTag>;
using FixtureId = Handle<struct FixtureKindTag>;
using JointId = Handle<struct JointKindTag>;

}  // namespace regolith::physics
