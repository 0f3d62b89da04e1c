/*
 * Binds glass outlines to a holder type, pairing outline i with the i-th shared fixture variable.
 */
#include "liquids/vessel_outlines.h"

#include <array>

#include "core/globals.h"
#include "core/outline.h"

namespace regolith::liquids {

void bindVesselOutlines(runtime::Room& room, const runtime::TypeRef& holderType,
                        std::span<const OutlinePoints> outlines) {
    core::Globals& globals = core::globals(room.game());
    const std::array<core::FixtureVar*, 5> binds{&globals.fixture_bind, &globals.fixture_bind1,
                                                 &globals.fixture_bind2, &globals.fixture_bind3,
                                                 &globals.fixture_bind4};
    // Stops at the shorter list: a sixth outline gets no fixture, and with three outlines
    // fixture_bind3 and fixture_bind4 keep their old values.
    for (std::size_t i = 0; i < outlines.size() && i < binds.size(); ++i)
        *binds[i] = core::bindOutlineToType(room, holderType, {outlines[i], false}, core::kGlassMaterial);
}

}  // namespace regolith::liquids
