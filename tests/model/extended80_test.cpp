#include "model/extended80.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{

using model::decodeExtended80;
using model::encodeExtended80;
using model::Extended80Bytes;

using Limits = std::numeric_limits<long double>;

// Where long double is the x87 format in little-endian memory, the host's own object bytes are
// an independent oracle for the codec (which never looks at them).
constexpr bool kHostIsX87 = Limits::digits == 64 && Limits::max_exponent == 16384
    && std::endian::native == std::endian::little;

Extended80Bytes hostBytes(long double value)
{
    Extended80Bytes bytes {};
    std::memcpy(bytes.data(), &value, bytes.size());
    return bytes;
}

long double fromHostBytes(const Extended80Bytes &bytes)
{
    long double value = 0.0L;
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

// "00 00 00 00 00 00 00 80 FF 3F": byte 0 first, as the bytes lie in the file.
Extended80Bytes fromHex(const char *text)
{
    Extended80Bytes bytes {};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned value = 0;
        EXPECT_EQ(std::sscanf(text + 3 * i, "%2x", &value), 1) << text;
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    return bytes;
}

std::string toHex(const Extended80Bytes &bytes)
{
    std::string text;
    for (std::uint8_t byte : bytes) {
        char cell[4];
        std::snprintf(cell, sizeof cell, "%02X", byte);
        if (!text.empty())
            text += ' ';
        text += cell;
    }
    return text;
}

// Bit-for-bit on an x87 host; elsewhere the same value with the same sign (NaNs alike).
bool sameBits(long double a, long double b)
{
    if constexpr (kHostIsX87)
        return hostBytes(a) == hostBytes(b);
    if (std::signbit(a) != std::signbit(b))
        return false;
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

Extended80Bytes pattern(bool negative, unsigned biasedExponent, std::uint64_t significand)
{
    Extended80Bytes bytes {};
    for (std::size_t i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    const unsigned top = biasedExponent | (negative ? 0x8000U : 0U);
    bytes[8] = static_cast<std::uint8_t>(top & 0xFFU);
    bytes[9] = static_cast<std::uint8_t>(top >> 8);
    return bytes;
}

// Expected bytes worked out by hand from the format (sign, 15-bit exponent biased by 16383,
// 64-bit significand with explicit integer bit); 0.55 and 1e-4950 from exact rational
// arithmetic, rounded to nearest: 0.55 * 2^64 = ...388.8 -> 0x8CCCCCCCCCCCCCCD, and
// 1e-4950 / 2^-16445 = 2.74 -> significand 3 with exponent 0.
TEST(Extended80, KnownEncodings)
{
    struct Case {
        const char *name;
        long double value;
        const char *bytes;
    };
    const Case cases[] = {
        { "one", 1.0L, "00 00 00 00 00 00 00 80 FF 3F" },
        { "minus one", -1.0L, "00 00 00 00 00 00 00 80 FF BF" },
        { "432 MHz", 432.0L, "00 00 00 00 00 00 00 D8 07 40" },
        { "tower bar at -150", -150.0L, "00 00 00 00 00 00 00 96 06 C0" },
        { "dish efficiency 0.55", 0.55L, "CD CC CC CC CC CC CC 8C FE 3F" },
        { "positive zero", 0.0L, "00 00 00 00 00 00 00 00 00 00" },
        { "negative zero", -0.0L, "00 00 00 00 00 00 00 00 00 80" },
        { "subnormal 1e-4950", 1e-4950L, "03 00 00 00 00 00 00 00 00 00" },
        { "smallest subnormal", Limits::denorm_min(), "01 00 00 00 00 00 00 00 00 00" },
        { "largest subnormal", Limits::min() - Limits::denorm_min(),
            "FF FF FF FF FF FF FF 7F 00 00" },
        { "smallest normal", Limits::min(), "00 00 00 00 00 00 00 80 01 00" },
        { "largest finite", Limits::max(), "FF FF FF FF FF FF FF FF FE 7F" },
        { "negative largest finite", -Limits::max(), "FF FF FF FF FF FF FF FF FE FF" },
        { "infinity", Limits::infinity(), "00 00 00 00 00 00 00 80 FF 7F" },
        { "minus infinity", -Limits::infinity(), "00 00 00 00 00 00 00 80 FF FF" },
        { "default quiet NaN", Limits::quiet_NaN(), "00 00 00 00 00 00 00 C0 FF 7F" },
        { "negative default NaN", -Limits::quiet_NaN(), "00 00 00 00 00 00 00 C0 FF FF" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toHex(encodeExtended80(c.value)), c.bytes);
        const long double decoded = decodeExtended80(fromHex(c.bytes));
        EXPECT_TRUE(sameBits(decoded, c.value)) << static_cast<double>(decoded);
    }
}

TEST(Extended80, RoundTripKeepsEveryValue)
{
    std::vector<long double> values = {
        0.0L,
        -0.0L,
        1.0L / 3.0L,
        -2.15L,
        1e4932L,
        1e-4940L,
        Limits::min() * 0.5L,
        Limits::denorm_min() * 3.0L,
        std::nextafter(Limits::min(), 0.0L),
        std::nextafter(1.0L, 2.0L),
        std::nextafter(Limits::max(), 0.0L),
        Limits::infinity(),
        -Limits::infinity(),
    };
    // Full 64-bit significands over the whole exponent range, subnormals included.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponent(-16445 - 63, 16383 - 63);
    for (int i = 0; i < 20000; ++i) {
        const long double significand = static_cast<long double>(random() | 1U);
        const long double value = std::ldexp(significand, exponent(random));
        values.push_back((i % 2) != 0 ? -value : value);
    }
    for (long double value : values) {
        const long double back = decodeExtended80(encodeExtended80(value));
        ASSERT_TRUE(sameBits(back, value)) << toHex(encodeExtended80(value));
    }
}

// Random canonical patterns of every finite class: the encoding must be the host's own memory
// image, and decoding must rebuild that image exactly.
TEST(Extended80, MatchesHostMemoryForRandomFinitePatterns)
{
    if constexpr (!kHostIsX87)
        GTEST_SKIP() << "long double is not the x87 format on this host";
    std::mt19937_64 random(7);
    const unsigned edgeExponents[] = { 0, 1, 2, 0x3FFE, 0x3FFF, 0x7FFD, 0x7FFE };
    for (int i = 0; i < 50000; ++i) {
        unsigned exponent = static_cast<unsigned>(random() % 0x7FFF);
        if (i % 4 == 0)
            exponent = edgeExponents[random() % std::size(edgeExponents)];
        std::uint64_t significand = random();
        const std::uint64_t integerBit = std::uint64_t { 1 } << 63;
        significand = exponent == 0 ? significand & ~integerBit : significand | integerBit;
        const Extended80Bytes bytes = pattern((random() & 1U) != 0, exponent, significand);

        const long double value = fromHostBytes(bytes);
        ASSERT_EQ(toHex(encodeExtended80(value)), toHex(bytes));
        ASSERT_EQ(toHex(hostBytes(decodeExtended80(bytes))), toHex(bytes));
    }
}

TEST(Extended80, NanPayloadAndSignSurviveRoundTrip)
{
#if !defined(__GLIBC__)
    GTEST_SKIP() << "NaN payloads are only reachable through glibc";
#endif
    if constexpr (!kHostIsX87)
        GTEST_SKIP() << "long double is not the x87 format on this host";
    struct Case {
        const char *name;
        const char *bytes;
    };
    const Case cases[] = {
        { "quiet, payload 1", "01 00 00 00 00 00 00 C0 FF 7F" },
        { "quiet, wide payload, negative", "EF CD AB 89 67 45 23 C1 FF FF" },
        { "quiet, largest payload", "FF FF FF FF FF FF FF FF FF 7F" },
        { "signalling, payload 5", "05 00 00 00 00 00 00 80 FF 7F" },
        { "signalling, largest payload, negative", "FF FF FF FF FF FF FF BF FF FF" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const long double decoded = decodeExtended80(fromHex(c.bytes));
        EXPECT_TRUE(std::isnan(decoded));
        EXPECT_EQ(toHex(hostBytes(decoded)), c.bytes);
        EXPECT_EQ(toHex(encodeExtended80(decoded)), c.bytes);
    }
}

// Patterns no x87 unit produces: finite ones by their arithmetic meaning, those with the top
// exponent and no integer bit as NaN; writing back gives the canonical form.
TEST(Extended80, NonCanonicalPatternsDecodeByMeaning)
{
    struct Case {
        const char *name;
        const char *bytes;
        long double value; // NaN: any NaN of the sign of value
        const char *canonical;
    };
    const long double nan = Limits::quiet_NaN();
    const Case cases[] = {
        { "pseudo-denormal is the smallest normal", "00 00 00 00 00 00 00 80 00 00",
            std::ldexp(1.0L, -16382), "00 00 00 00 00 00 00 80 01 00" },
        { "unnormal one half", "00 00 00 00 00 00 00 40 FF 3F", 0.5L,
            "00 00 00 00 00 00 00 80 FE 3F" },
        { "unnormal at the top exponent", "00 00 00 00 00 00 00 40 FE 7F", std::ldexp(1.0L, 16382),
            "00 00 00 00 00 00 00 80 FD 7F" },
        { "unnormal at exponent 1 is subnormal", "03 00 00 00 00 00 00 00 01 00",
            3.0L * Limits::denorm_min(), "03 00 00 00 00 00 00 00 00 00" },
        { "negative pseudo-zero", "00 00 00 00 00 00 00 00 FF BF", -0.0L,
            "00 00 00 00 00 00 00 00 00 80" },
        { "pseudo-infinity", "00 00 00 00 00 00 00 00 FF 7F", nan,
            "00 00 00 00 00 00 00 C0 FF 7F" },
        { "negative pseudo-NaN", "01 00 00 00 00 00 00 40 FF FF", -nan,
            "00 00 00 00 00 00 00 C0 FF FF" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const long double decoded = decodeExtended80(fromHex(c.bytes));
        EXPECT_TRUE(sameBits(decoded, c.value)) << static_cast<double>(decoded);
        EXPECT_EQ(toHex(encodeExtended80(decoded)), c.canonical);
    }
}

// Any 10 bytes a file may hold decode without undefined behaviour (the sanitizer build checks
// that) to a value whose encoding is a fixed point.
TEST(Extended80, AnyBytesDecodeToAStableValue)
{
    std::mt19937_64 random(99);
    for (int i = 0; i < 50000; ++i) {
        Extended80Bytes bytes {};
        for (std::uint8_t &byte : bytes)
            byte = static_cast<std::uint8_t>(random());
        const Extended80Bytes canonical = encodeExtended80(decodeExtended80(bytes));
        ASSERT_EQ(toHex(encodeExtended80(decodeExtended80(canonical))), toHex(canonical))
            << "from " << toHex(bytes);
    }
}

} // namespace
