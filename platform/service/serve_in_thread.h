// A server's accept loop on a thread of its own, started so that it can be
// stopped at once: the server's stop() does nothing until the loop runs, so a
// stop right after the start would leave the thread waiting in accept() for good.
#pragma once

#include <httplib.h>

#include <chrono>
#include <thread>

namespace orv
{

inline std::thread serve_in_thread(httplib::Server& server)
{
    std::thread serving([&server] { server.listen_after_bind(); });
    // The loop marks itself running first; the bound covers a loop that ends at once.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server.is_running() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return serving;
}

} // namespace orv
