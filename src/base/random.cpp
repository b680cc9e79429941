#include "base/random.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "base/per_run.h"

namespace mivo {
namespace {

struct Streams {
    Random game;
    Random cosmetic;
};

}  // namespace

Random::Random() : _state(ByteReader(SecureRandomBytes(sizeof(std::uint64_t))).Read<std::uint64_t>()) {}

// SplitMix64: any seed is a good one, and neighbouring seeds give unrelated streams.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // With 64 bits over at most 32, the remainder's bias is below one in four billion.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

Random& GameRandom() {
    return PerRun<Streams>().game;
}

Random& CosmeticRandom() {
    return PerRun<Streams>().cosmetic;
}

void SeedGameRandom(std::uint64_t seed) {
    PerRun<Streams>() = {Random(seed), Random(~seed)};
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no random bytes to give");
    }
    return bytes;
}

}  // namespace mivo
