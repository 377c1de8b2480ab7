#pragma once

// Memory of this thread's heap made ready ahead of a large fill, its pages first touched on a
// pooled thread instead of by the fill itself.

#include <cstddef>
#include <memory>

// The first write to a page of fresh heap memory costs a page fault, a few microseconds each: a
// catalogue of 100,000 SKUs kept in the cache touches some 35,000 pages while it is read, most of
// the time its first read in a process takes beyond a later one. begin() takes blocks of heap
// memory on the calling thread, small enough that the allocator takes them from the heap itself
// rather than mapping each on its own, and a pooled thread writes to each of their pages; each
// block whose pages are written is given back to the allocator by the next release(), so that
// what the calling thread allocates afterwards comes out of pages already there. finish() hands the
// pages of the free memory the fill did not take back to the system (malloc_trim); no allocator
// setting is changed. Until then the blocks count in the process's footprint beside what the fill
// keeps. All calls come from the one thread that took the blocks.
class HeapReadyAhead {
public:
    HeapReadyAhead() = default;
    HeapReadyAhead(const HeapReadyAhead &) = delete;
    HeapReadyAhead &operator=(const HeapReadyAhead &) = delete;
    ~HeapReadyAhead() { finish(); }

    // Starts making about `bytes` ready (a preparation still running is finished first).
    void begin(std::size_t bytes);
    // Gives the allocator the blocks whose pages are ready; cheap when there is nothing to give.
    void release();
    // Stops the pooled work (waiting for the block it is on), gives back every block and hands the
    // free pages back to the system.
    void finish();
    // Blocks still held.
    std::size_t heldBlocks() const;

    // A block's size: below the size from which the allocator maps a request of its own.
    static constexpr std::size_t blockBytes = std::size_t(120) << 10;

private:
    struct Work;
    std::shared_ptr<Work> _work;
};
