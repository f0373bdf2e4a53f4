#pragma once

namespace Keldor::Memory {

/// Gives each large block (a picture, a mesh's buffers, a level's arrays) pages of its own, which go back to the system
/// as soon as it is freed. Left to itself the allocator raises that threshold whenever such a block is freed, up to
/// 32 MiB, and then carves the next ones out of the heap, where each freed one leaves a hole that the system never
/// gets back. Up to 32 MiB of free room at the top of the heap is kept for the frames' passing arrays. For the whole
/// process; calling it again changes nothing.
void KeepLargeBlocksApart();

} // namespace Keldor::Memory
