#pragma once

// Mathematical and physical constants of the calculation, in extended precision.

namespace engine
{

inline constexpr long double Pi = 3.141592653589793238462643383279502884L;
inline constexpr long double FourPi = 12.566370614359172954L;
inline constexpr long double DegToRad = 0.017453292519943295769L;
inline constexpr long double RadToDeg = 57.295779513082320877L;
// The free-space impedance, ohms.
inline constexpr long double FreeSpaceImpedance = 377.0L;

} // namespace engine
