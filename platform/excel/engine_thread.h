// Private to the stand-in's sources: running engine calls on the engine's own
// main thread.
//
// A call over the bridge normally runs on one of the engine's bridge threads.
// Most of the engine's entry points take its global lock there, but some do
// not: importing a sheet from another document (it updates the views without
// the lock) and changing the modules of a Basic library (its listeners, such as
// the Basic editor the engine opens on a compile error, dispose windows without
// the lock). Those race the engine's idle work (layout, painting) on its main
// thread and crash the engine under load. Calls made from inside a callback
// that the engine's main thread invokes run on that thread, holding the lock.
// Shape work runs there as well, so that no released shape wrapper's clean-up
// (releases arrive asynchronously) lands between fetching a shape and using it.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace xl::detail
{

// Runs `body` on the engine's main thread while the caller waits, and rethrows
// what it threw. Throws DisconnectedError when the engine ends meanwhile.
void runOnEngineThread(const AppState& app, const std::function<void()>& body);

template <class F> auto onEngineThread(const AppState& app, F&& body) -> decltype(body())
{
    if constexpr (std::is_void_v<decltype(body())>) {
        runOnEngineThread(app, body);
    } else {
        std::optional<decltype(body())> result;
        runOnEngineThread(app, [&] { result.emplace(body()); });
        return std::move(*result);
    }
}

} // namespace xl::detail
