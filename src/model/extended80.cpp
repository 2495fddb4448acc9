#include "model/extended80.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <math.h>

namespace model
{

namespace
{

    constexpr int kExponentBias = 16383;
    constexpr int kMaxBiasedExponent = 0x7FFF;
    constexpr int kSignificandBits = 64;
    constexpr std::uint16_t kSignBit = 0x8000;
    constexpr std::uint64_t kIntegerBit = std::uint64_t { 1 } << 63;
    constexpr std::uint64_t kQuietBit = std::uint64_t { 1 } << 62;
    constexpr std::uint64_t kPayloadMask = kQuietBit - 1;

    // A finite pattern with biased exponent e means significand * 2^(max(e, 1) - kScaleOffset):
    // the integer bit stands for 2^(e - 16383), and exponent 0 shares the scale of exponent 1.
    constexpr int kScaleOffset = kExponentBias + kSignificandBits - 1;

    Extended80Bytes pack(bool negative, int biasedExponent, std::uint64_t significand)
    {
        Extended80Bytes bytes {};
        for (std::size_t i = 0; i < 8; ++i)
            bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
        const auto top = static_cast<std::uint16_t>(biasedExponent | (negative ? kSignBit : 0));
        bytes[8] = static_cast<std::uint8_t>(top & 0xFF);
        bytes[9] = static_cast<std::uint8_t>(top >> 8);
        return bytes;
    }

    // The payload of a NaN is only reachable through the C library's payload functions; without
    // them the host's NaN is written as the plain quiet NaN.
    std::uint64_t nanSignificand(long double value)
    {
#if defined(__GLIBC__)
        const long double payload = getpayloadl(&value);
        const std::uint64_t bits
            = payload > 0.0L ? static_cast<std::uint64_t>(payload) & kPayloadMask : 0;
        // A signalling NaN needs a nonzero payload, or it would read back as an infinity.
        if (issignaling(value) != 0 && bits != 0)
            return kIntegerBit | bits;
        return kIntegerBit | kQuietBit | bits;
#else
        static_cast<void>(value);
        return kIntegerBit | kQuietBit;
#endif
    }

    long double makeNan(std::uint64_t significand)
    {
#if defined(__GLIBC__)
        const auto payload = static_cast<long double>(significand & kPayloadMask);
        long double value = 0.0L;
        const bool quiet = (significand & kQuietBit) != 0;
        const int failed = quiet ? setpayloadl(&value, payload) : setpayloadsigl(&value, payload);
        // The library refuses payloads wider than its own NaNs hold; fall back to the plain NaN.
        if (failed == 0)
            return value;
#else
        static_cast<void>(significand);
#endif
        return std::numeric_limits<long double>::quiet_NaN();
    }

} // namespace

Extended80Bytes encodeExtended80(long double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return pack(negative, kMaxBiasedExponent, nanSignificand(value));
    if (std::isinf(value))
        return pack(negative, kMaxBiasedExponent, kIntegerBit);
    if (value == 0.0L)
        return pack(negative, 0, 0);

    int binaryExponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &binaryExponent); // [0.5, 1)
    int biased = binaryExponent - 1 + kExponentBias;
    // Scaled so that the result is the significand: [2^63, 2^64) for a normal value, below
    // 2^63 for a subnormal one (stored with exponent 0 at the scale of exponent 1).
    const int shift = biased >= 1 ? kSignificandBits : biased + kSignificandBits - 1;
    biased = std::max(biased, 0);
    // Exact on x86-64; it rounds only where the host holds more bits than the format (wide long
    // doubles) or the value is below the format's smallest subnormal step.
    long double scaled = std::nearbyint(std::ldexp(fraction, shift));
    constexpr long double kTwoTo63 = 0x1p63L;
    constexpr long double kTwoTo64 = 0x1p64L;
    if (scaled >= kTwoTo64) {
        scaled = kTwoTo63;
        ++biased;
    } else if (biased == 0 && scaled >= kTwoTo63) {
        // A subnormal that rounded up to the smallest normal.
        biased = 1;
    }
    if (biased >= kMaxBiasedExponent)
        return pack(negative, kMaxBiasedExponent, kIntegerBit);
    return pack(negative, biased, static_cast<std::uint64_t>(scaled));
}

// Patterns no x87 unit produces are decoded as follows:
// - pseudo-denormals (exponent 0, integer bit set) and unnormals (exponent 1..0x7FFE, integer
//   bit clear, pseudo-zeros included) by what their bits mean arithmetically,
//   significand * 2^(max(e, 1) - 16446), with the sign applied; that is a value the host holds
//   exactly on x86-64 and writes back in canonical form;
// - pseudo-infinities and pseudo-NaNs (exponent 0x7FFF, integer bit clear) as a quiet NaN of
//   the same sign, since they have no arithmetic meaning.
long double decodeExtended80(std::span<const std::uint8_t, kExtended80Size> bytes)
{
    std::uint64_t significand = 0;
    for (std::size_t i = 8; i-- > 0;)
        significand = (significand << 8) | bytes[i];
    const unsigned top = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
    const bool negative = (top & kSignBit) != 0;
    const int biased = static_cast<int>(top & kMaxBiasedExponent);

    long double magnitude = 0.0L;
    if (biased == kMaxBiasedExponent) {
        if ((significand & kIntegerBit) == 0)
            magnitude = std::numeric_limits<long double>::quiet_NaN();
        else if ((significand & ~kIntegerBit) == 0)
            magnitude = std::numeric_limits<long double>::infinity();
        else
            magnitude = makeNan(significand);
    } else {
        magnitude
            = std::ldexp(static_cast<long double>(significand), std::max(biased, 1) - kScaleOffset);
    }
    return std::copysign(magnitude, negative ? -1.0L : 1.0L);
}

} // namespace model
