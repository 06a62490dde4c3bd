// Runs `work(i)` for each i in [0, count) on a few threads (the calling one
// among them) and returns when all are done: large parts are packed and
// rewritten slice by slice.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace xl::ooxml
{

template <typename Work> void inParallel(long long count, const Work& work)
{
    std::atomic<long long> next{0};
    const auto run = [&] {
        for (long long i; (i = next++) < count;)
            work(i);
    };
    constexpr unsigned kThreads = 6; // the machine is shared with the engine and others
    const unsigned threads = unsigned(std::clamp<long long>(
        std::min<long long>(count, std::max(1u, std::thread::hardware_concurrency())), 1, kThreads));
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(run);
    run();
    for (auto& worker : workers)
        worker.join();
}

} // namespace xl::ooxml
