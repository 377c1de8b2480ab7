#include "pub/service/heap_ready_ahead.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

#include <malloc.h>
#include <unistd.h>

struct HeapReadyAhead::Work : QRunnable {
    std::vector<void *> blocks;        // fixed before the pooled thread runs
    std::atomic<std::size_t> ready{0}; // blocks, from the first, whose pages are written
    std::atomic<bool> stop{false};
    std::size_t given = 0;             // blocks, from the first, given back (the owning thread's count)
    QSemaphore ended;                  // released once run() is over

    void run() override
    {
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        for (std::size_t i = 0; i < blocks.size() && !stop.load(std::memory_order_relaxed); ++i) {
            // A byte per page makes the kernel map the page; the block is ours until it is given
            // back, so what is written does not matter.
            auto *bytes = static_cast<volatile char *>(blocks[i]);
            for (std::size_t at = 0; at < blockBytes; at += page)
                bytes[at] = 0;
            ready.store(i + 1, std::memory_order_release);
        }
        ended.release();
    }
};

void HeapReadyAhead::begin(std::size_t bytes)
{
    finish();
    const std::size_t count = bytes / blockBytes;
    if (count < 2)
        return;
    auto work = std::make_shared<Work>();
    work->setAutoDelete(false);
    work->blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        void *block = std::malloc(blockBytes);
        if (!block)
            break;
        work->blocks.push_back(block);
    }
    _work = std::move(work);
    // The pool holds a plain pointer: finish() keeps the work alive until run() has ended or the
    // work was taken off the pool's queue.
    QThreadPool::globalInstance()->start(_work.get());
}

void HeapReadyAhead::release()
{
    if (!_work || _work->blocks.empty())
        return;
    // The last block stays until finish(): the blocks lie at the top of the heap, and with the last
    // one given back the free ones before it would join the heap's free top, which the allocator
    // hands back to the system at once, pages and all.
    const std::size_t ready = std::min(_work->ready.load(std::memory_order_acquire), _work->blocks.size() - 1);
    for (; _work->given < ready; ++_work->given)
        std::free(_work->blocks[_work->given]);
}

void HeapReadyAhead::finish()
{
    if (!_work)
        return;
    _work->stop.store(true, std::memory_order_relaxed);
    // Not started yet: taken off the queue, it never runs; otherwise it stops within a block.
    if (!QThreadPool::globalInstance()->tryTake(_work.get()))
        _work->ended.acquire();
    for (; _work->given < _work->blocks.size(); ++_work->given)
        std::free(_work->blocks[_work->given]);
    _work.reset();
    // What the fill did not take of the blocks given back goes back to the system instead of
    // staying in the footprint (about a millisecond for a catalogue of 100,000 SKUs). Only the
    // pages of free memory are handed back; no allocator setting changes.
    malloc_trim(0);
}

std::size_t HeapReadyAhead::heldBlocks() const { return _work ? _work->blocks.size() - _work->given : 0; }
