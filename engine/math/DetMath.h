#pragma once

// Transcendental functions that give the same bits on every build: own polynomials evaluated in a
// fixed order, never the C library's (whose results differ between libraries, and between
// compile-time folding and run time). They aim at determinism first; accuracy is a few ulps.
// Only exact IEEE operations (sqrt, floor, +, -, *, /) are used inside.
namespace Engine::DetMath {

// Arc cosine in radians; NaN outside -1..1 and for NaN.
double Acos(double x);

// Sine, cosine and two-argument arc tangent in single precision (computed in double and narrowed
// once). Non-finite input gives NaN, as the C functions do.
float Sin(float radians);
float Cos(float radians);
float Atan2(float y, float x);

// Sine and cosine of a whole number of degrees (any integer, taken modulo 360) from a table, so
// that seat and rack rotations are exact at the quarter turns and symmetric everywhere.
float SinDeg(int degrees);
float CosDeg(int degrees);

}  // namespace Engine::DetMath
