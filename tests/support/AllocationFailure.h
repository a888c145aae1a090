// Every allocation through operator new on this thread fails with std::bad_alloc while an
// AllocationFailure lives: the state of a program out of memory. Link AllocationFailure.cpp into
// the test program itself (it replaces the global operator new and delete).
#pragma once

namespace kvtest {
class AllocationFailure {
public:
    AllocationFailure();
    ~AllocationFailure();
    AllocationFailure(const AllocationFailure&) = delete;
    AllocationFailure& operator=(const AllocationFailure&) = delete;
    // How many allocations failed while this one lived.
    int Failed() const;

private:
    int m_failedBefore;
};
} // namespace kvtest
