#pragma once
// Smoothing kernels over the interaction radius h, written in q = r / h. Their scale cancels in the
// density constraint, which divides by the rest density computed with the same kernel.
namespace regolith::fluid {

// Density weight: smooth at the centre, so that close pairs do not dominate the sum.
inline float densityKernel(float q) {
    const float t = 1.0f - q * q;
    return t * t * t;
}

// Its derivative in q.
inline float densityKernelSlope(float q) {
    const float t = 1.0f - q * q;
    return -6.0f * q * t * t;
}

// Slope of the pressure kernel, per unit of q: sharp at the centre, so that close pairs push hardest
// and particles do not clump.
inline float pressureSlope(float q) {
    const float t = 1.0f - q;
    return 3.0f * t * t;
}

}  // namespace regolith::fluid
