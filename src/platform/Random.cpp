#include "Random.h"

#include <chrono>

void ClockSeededRandom::Randomize()
{
    // Nanoseconds, so two starts within the same second still differ.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    std::seed_seq seed {static_cast<std::uint32_t>(nanoseconds),
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(nanoseconds) >> 32)};
    m_generator.seed(seed);
}

float ClockSeededRandom::Rnd()
{
    // 24 random bits fill a float's mantissa exactly, so 1.0 never comes out
    // (std::generate_canonical<float> may round up to it).
    return static_cast<float>(m_generator() >> 8) * (1.0f / 16777216.0f);
}
