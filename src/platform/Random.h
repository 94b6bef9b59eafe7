#pragma once

#include <cstdint>
#include <random>

// Source of single-precision numbers spread evenly over [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Seeds the generator from the clock; called once per run.
    virtual void Randomize() = 0;
    virtual float Rnd() = 0;
};

class ClockSeededRandom : public RandomSource
{
public:
    void Randomize() override;
    float Rnd() override;

private:
    std::mt19937 m_generator;
};
