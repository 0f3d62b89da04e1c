#pragma once
// How every readout spells a number: whole numbers without a decimal point ("5"), all others with
// exactly two decimals ("0.50").
#include <string>

namespace regolith::core {

std::string numberToText(double value);

// Rounded readouts round to the nearest whole number, exact halves away from zero.
double roundHalfAway(double value);

}  // namespace regolith::core
