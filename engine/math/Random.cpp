/*
 * Holds one stream's four state words and shapes its raw 32-bit outputs into floats, bounded
 * integers, points, signs and GUID text. After seeding, all randomness comes from NextUInt, so the
 * number of raw draws a call makes decides what later calls return. Float ranges pass through
 * Value and UnitFromBits, integer ranges through Below. Below and the InsideUnit methods may
 * reject and redraw, so their draw count varies.
 */
#include "engine/math/Random.h"

#include <random>

namespace Engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

RandomSource::RandomSource() { Seed(EntropySeed()); }

RandomSource::RandomSource(std::uint64_t seed) { Seed(seed); }

void RandomSource::Seed(std::uint64_t seed) {
    // splitmix64 spreads even small or similar seeds over the whole state and never yields the
    // all-zero state that xoshiro cannot leave.
    for (int i = 0; i < 4; i += 2) {
        // Each call advances the local copy of seed through the reference, so the second pass
        // yields a different word.
        const std::uint64_t word = SplitMix64(seed);
        s_[i] = static_cast<std::uint32_t>(word);
        s_[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
}

std::uint32_t RandomSource::NextUInt() {
    const std::uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
    // Taken before s_[1] is mixed below; the steps build on each other's results, so reordering
    // them changes the sequence.
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float RandomSource::UnitFromBits(std::uint32_t bits) {
    // 2^24 + 1 evenly spaced values from 0 to 1: every one is exact in a float, and both ends occur.
    const std::uint32_t top = bits >> 8;
    if (top == 0xFFFFFFu) return 1.0f;
    return static_cast<float>(static_cast<double>(top) / 16777215.0);
}

float RandomSource::Value() { return UnitFromBits(NextUInt()); }

float RandomSource::Range(float a, float b) {
    const float t = Value();
    // Computing the end could miss b: from -1e8 to 1 the width rounds to 1e8, and the sum would be
    // 0.
    if (t == 1.0f) return b;
    const float r = a + (b - a) * t;
    // Rounding of a + (b − a)·t can step just past an end; the result stays within the range.
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    return r < lo ? lo : (r > hi ? hi : r);
}

std::uint32_t RandomSource::Below(std::uint32_t bound) {
    // Lemire's multiply-and-reject: unbiased with one multiplication in the common case.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, the count of surplus low values to redraw. For bound 6 it is 4.
        // It is always less than bound, so the outer test avoids the division in most draws when
        // bound is small.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

int RandomSource::Range(int a, int b) {
    if (b <= a) return a;
    // The 64-bit difference cannot overflow: from the lowest to the highest int it is 4294967295,
    // which still fits.
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(static_cast<std::int64_t>(a) + Below(width));
}

int RandomSource::RangeIntInclusive(int a, int b) {
    if (b <= a) return a;
    const std::int64_t width = static_cast<std::int64_t>(b) - a + 1;
    // The full int range holds 2^32 values, a width that would become 0 in 32 bits, so one raw
    // output serves as the result.
    if (width > 0xFFFFFFFFll) return static_cast<int>(static_cast<std::int32_t>(NextUInt()));
    return static_cast<int>(static_cast<std::int64_t>(a) + Below(static_cast<std::uint32_t>(width)));
}

Vector2 RandomSource::InsideUnitCircle() {
    // Rejection from the enclosing square keeps the density uniform over the disc.
    for (;;) {
        // Braces fix the evaluation order, so x is drawn before y; parentheses would leave the
        // order to the compiler.
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // The ball fills about 52% of the cube, so a point takes nearly six raw draws on average.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

float RandomSource::Sign() { return (NextUInt() & 0x80000000u) != 0 ? 1.0f : -1.0f; }

std::string RandomSource::NewGuid() {
    std::uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        const std::uint32_t word = NextUInt();
        // Shifts put the lowest byte first whatever the machine's byte order.
        for (int j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // The version and variant bits overwrite random ones: 0xFF becomes 0x4F here and 0xBF in byte
    // 8.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0Fu) | 0x40u);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3Fu) | 0x80u);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0Fu]);
    }
    return text;
}

RandomSource& Random::Gameplay() {
    // Built on the first call and seeded from entropy, so runs differ until Seed is called.
    static RandomSource source;
    return source;
}

RandomSource& Random::Cosmetic() {
    static RandomSource source;
    return source;
}

}  // namespace Engine
