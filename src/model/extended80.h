#pragma once

// The 10-byte extended real of the station data file, little-endian: bytes 0-7 the 64-bit
// significand with its explicit integer bit, bytes 8-9 the sign (top bit) and the 15-bit
// exponent biased by 16383.
//
// Both directions work from the value's sign, exponent and significand, never from the host's
// memory image of a long double, so a file reads and writes the same on any host. Where long
// double is this very format (x86-64) every finite value, both infinities and every NaN the
// host can hold survive encode and decode bit for bit. On a host with a narrower long double,
// decoding rounds to nearest. NaN payloads are kept where the C library gives access to them
// (glibc); elsewhere a NaN is written as the plain quiet NaN of its sign.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace model
{

inline constexpr std::size_t kExtended80Size = 10;

using Extended80Bytes = std::array<std::uint8_t, kExtended80Size>;

Extended80Bytes encodeExtended80(long double value);

// Total over all 10-byte patterns, including those no x87 unit produces; see the .cpp for
// what the non-canonical ones decode to.
long double decodeExtended80(std::span<const std::uint8_t, kExtended80Size> bytes);

} // namespace model
