#include "engine/core/Memory.h"

// Any header of the C library says which library it is.
#include <cstddef>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Keldor::Memory {
namespace {

/// In bytes: the allocator's own starting value, which it would otherwise move.
constexpr int LargeBlock = 128 * 1024;
/// In bytes: free room at the top of the heap that is kept rather than handed back. Fixing the block size fixes this
/// too, at a value so low that a frame's passing arrays had the system hand out and take back pages every frame, which
/// added milliseconds to the slowest frames.
constexpr int TopKept = 32 * 1024 * 1024;

} // namespace

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, TopKept);
#endif
}

} // namespace Keldor::Memory
