/*
 * Holds the fixed path builders as data: a PathBuilder made from a row looks up its path by
 * number, puts its pin at the anchor and lays markers if the flag is set.
 */
#include "mechanisms/terrain/path_members.h"

namespace regolith::mechanisms {

// Each row's path number equals its index, from 0 to 14.
const std::array<PathMember, 15> kPathMembers{{
    {&kPathCntrlType, 0, {240, 404}, false},
    {&kPathCntrl1Type, 1, {240, 404}, false},
    {&kPathCntrl2Type, 2, {220, 404}, false},
    {&kPathToCaveCntrlType, 3, {220, 404}, false},
    {&kPathSmallHoleCntrlType, 4, {214, 594}, false},
    {&kPathCaveLaveCntrlType, 5, {214, 594}, false},
    {&kPathForUndergroundType, 6, {214, 594}, true},
    {&kPathCaveLabirintCntrType, 7, {360, 625}, false},
    {&kPathForLabirint1Type, 8, {0, 170}, true},
    {&kPathForLabirint2Type, 9, {0, 170}, true},
    {&kPathForLabirint3Type, 10, {0, 170}, true},
    {&kPathForLabirint4Type, 11, {0, 170}, true},
    {&kPathForUnderground1Type, 12, {214, 594}, true},
    {&kPathForUnderground2Type, 13, {214, 594}, true},
    {&kPathForUnderground3Type, 14, {214, 594}, true},
}};

}  // namespace regolith::mechanisms
