/*
 * Routes SRand and Rand to the installed source, or to one built-in generator when there is none;
 * ScriptedRandom objects chain through m_previous, so they must be destroyed in reverse order of
 * creation.
 */
#include "platform/base/system/Random.h"

namespace kv {
namespace {
RandomSource* g_source = nullptr;
} // namespace

int LcgRandom::Next() {
    // Unsigned arithmetic wraps modulo 2^32; from the initial state 1 the first number is 41.
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 0x7FFF);
}

ScriptedRandom::ScriptedRandom() : m_previous(SetRandomSource(this)) {}

ScriptedRandom::~ScriptedRandom() {
    SetRandomSource(m_previous);
}

int ScriptedRandom::Next() {
    if (m_values.empty()) {
        return 0;
    }
    const int v = m_values.front();
    m_values.pop_front();
    return v;
}

RandomSource* SetRandomSource(RandomSource* source) {
    RandomSource* old = g_source;
    g_source = source;
    return old;
}

RandomSource& GetRandomSource() {
    static LcgRandom standard;
    return g_source ? *g_source : standard;
}

void SRand(unsigned seed) {
    GetRandomSource().Seed(seed);
}

int Rand() {
    return GetRandomSource().Next();
}
} // namespace kv
