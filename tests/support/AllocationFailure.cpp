/*
 * Replaces the global operator new and delete with versions over malloc and free that can be made
 * to fail. Live AllocationFailure objects raise a per-thread counter; while it is above zero,
 * Allocate counts the request and throws. Other threads are unaffected, and objects may nest.
 */
#include "support/AllocationFailure.h"

#include <cstdlib>
#include <new>

namespace {
thread_local int t_failing = 0;
thread_local int t_failed = 0;

void* Allocate(std::size_t size) {
    if (t_failing > 0) {
        ++t_failed;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Goes through Allocate too, so a simulated failure is counted here as well but reported as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace kvtest {
AllocationFailure::AllocationFailure() : m_failedBefore(t_failed) {
    ++t_failing;
}
AllocationFailure::~AllocationFailure() {
    --t_failing;
}
int AllocationFailure::Failed() const {
    // The total never goes back, so the count at construction is subtracted: 5 before and 7 now
    // gives 2.
    return t_failed - m_failedBefore;
}
} // namespace kvtest
