// The random-number seam: srand/rand-style numbers from one replaceable source. The default
// is the classic linear congruential generator (numbers 0 to 32767), the same on every system.
#pragma once

#include <deque>

namespace kv {
constexpr int kRandMax = 0x7FFF;

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(unsigned seed) = 0;
    // 0 to kRandMax
    virtual int Next() = 0;
};

class LcgRandom : public RandomSource {
public:
    void Seed(unsigned seed) override { m_state = seed; }
    int Next() override;

private:
    unsigned m_state = 1;
};

// Answers the given numbers in order, then zeros; records the seeds. Installs itself for its
// lifetime.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom();
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Queue(int value) { m_values.push_back(value); }
    void Seed(unsigned seed) override { m_seeds.push_back(seed); }
    int Next() override;
    const std::deque<unsigned>& Seeds() const { return m_seeds; }

private:
    std::deque<int> m_values;
    std::deque<unsigned> m_seeds;
    RandomSource* m_previous;
};

// Installs a source (nullptr: the default generator); returns the one it replaces.
RandomSource* SetRandomSource(RandomSource* source);
RandomSource& GetRandomSource();

void SRand(unsigned seed);
int Rand();
} // namespace kv
