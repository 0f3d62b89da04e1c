#pragma once
// Smoothing kernels over the interaction radius h, written in q = r / h. Their scale cancels in the
// density constraint, which divides by the rest density computed with the same kernel, so they are
// left unnormalised. The shapes are those of Müller, Charypar and Gross, "Particle-based fluid
// simulation for interactive applications" (SCA 2003), as position-based fluids use them.
namespace regolith::fluid {

// Density weight, the poly6 kernel: W(q) = (1 - q²)³. Smooth at the centre, so that close pairs do
// not dominate the sum.
inline float densityKernel(float q) {
    const float t = 1.0f - q * q;
    return t * t * t;
}

// Its derivative: dW/dq = -6 q (1 - q²)².
inline float densityKernelSlope(float q) {
    const float t = 1.0f - q * q;
    return -6.0f * q * t * t;
}

// Slope of the pressure kernel, the spiky kernel (1 - q)³: |dW/dq| = 3 (1 - q)². Sharp at the centre,
// so that close pairs push hardest and particles do not clump.
inline float pressureSlope(float q) {
    const float t = 1.0f - q;
    return 3.0f * t * t;
}

}  // namespace regolith::fluid
