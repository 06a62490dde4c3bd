#include "platform/excel/engine_thread.h"

#include <com/sun/star/awt/AsyncCallback.hpp>
#include <com/sun/star/awt/XCallback.hpp>
#include <cppuhelper/implbase1.hxx>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace xl::detail
{

namespace
{

using namespace std::chrono_literals;

// How long the engine's main thread may stay busy before the call is given up
// (it is given up only while the body has not started).
constexpr auto kStartLimit = 300s;

// Set on the thread that runs a body: a body's own nested calls run directly
// (waiting for a second callback there would wait for the thread it blocks).
thread_local bool insideBody = false;

struct CallState {
    std::function<void()> body;
    std::mutex mutex;
    std::condition_variable finishedSignal;
    bool started = false;
    bool finished = false;
    bool abandoned = false;
    std::exception_ptr failure;
};

// Invoked by the engine's main thread; the body's own engine calls travel with
// this thread's identity and so run on that thread too.
class MainThreadCall : public cppu::WeakImplHelper1<css::awt::XCallback>
{
  public:
    explicit MainThreadCall(std::shared_ptr<CallState> state) : state_(std::move(state)) {}

    void SAL_CALL notify(const Any&) override
    {
        {
            std::lock_guard lock(state_->mutex);
            if (state_->abandoned)
                return;
            state_->started = true;
        }
        std::exception_ptr failure;
        insideBody = true;
        try {
            state_->body();
        } catch (...) {
            failure = std::current_exception();
        }
        insideBody = false;
        std::lock_guard lock(state_->mutex);
        state_->failure = failure;
        state_->finished = true;
        state_->finishedSignal.notify_all();
    }

  private:
    std::shared_ptr<CallState> state_;
};

} // namespace

void runOnEngineThread(const AppState& app, const std::function<void()>& body)
{
    if (insideBody) {
        body();
        return;
    }
    ensureAlive(app);
    auto state = std::make_shared<CallState>();
    state->body = body;
    guarded(&app, [&] {
        css::awt::AsyncCallback::create(app.context)
            ->addCallback(Reference<css::awt::XCallback>(new MainThreadCall(state)), Any());
    });
    const auto start = std::chrono::steady_clock::now();
    std::unique_lock lock(state->mutex);
    while (!state->finished) {
        if (state->finishedSignal.wait_for(lock, 100ms, [&] { return state->finished; }))
            break;
        // A body that has started is waited for: it holds the caller's locals,
        // and its calls fail at once when the engine has ended.
        if (state->started)
            continue;
        if (!app.alive()) {
            state->abandoned = true;
            throw DisconnectedError(
                QStringLiteral("The spreadsheet engine has gone away: %1").arg(app.endReport()), app.endOutput());
        }
        if (std::chrono::steady_clock::now() - start > kStartLimit) {
            state->abandoned = true;
            throw ExcelError(QStringLiteral("The spreadsheet engine stayed busy for %1 seconds")
                                 .arg(std::chrono::duration_cast<std::chrono::seconds>(kStartLimit).count()));
        }
    }
    if (state->failure)
        std::rethrow_exception(state->failure);
}

} // namespace xl::detail
