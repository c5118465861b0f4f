/*
 * Linked into a copy of the demonstration to run it with an exhausted heap:
 * every nothrow allocation, the tree module's only kind, fails.
 */
#include <cstddef>
#include <new>

void *operator new(std::size_t, const std::nothrow_t &) noexcept {
    return nullptr;
}
