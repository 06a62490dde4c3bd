/*
 * Describes a failure that nothing else caught, shows a message, logs and reports it, and ends the
 * process. Failures arriving through std::terminate enter by on_terminate(), others by a direct
 * call of exception_hook(). The steps run once per process, each inside guarded(), so that one
 * failing step does not stop the next.
 */
#include "tool/init/failure_hook.h"

#include "app_config/environment.h"
#include "controller/service/llm_ops.h"
#include "data/window_object/messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace orv
{

namespace
{

std::atomic<bool> installed{false};
// A failure on another thread waits this long for the GUI thread to show the box.
constexpr int box_wait_ms = 10 * 60 * 1000;

QString demangled(const char* name)
{
    int status = 0;
    // __cxa_demangle() allocates with malloc, hence std::free as the deleter. If it fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                 std::free);
    return QString::fromLatin1(status == 0 && plain ? plain.get() : name);
}

// Kind and message of `failure`, with the failures it was nested in.
void describe_chain(const std::exception_ptr& failure, QStringList& parts)
{
    // Rethrowing is the way to reach the object behind an exception_ptr. The recursion comes
    // before the failure's own entry, so for B nested around A the parts are A, the separator
    // line, then B.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        try {
            std::rethrow_if_nested(e);
        } catch (...) {
            describe_chain(std::current_exception(), parts);
            parts << QStringLiteral("\nDuring handling of the above failure, another failure occurred:\n");
        }
        parts << demangled(typeid(e).name()) + QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (...) {
        // An exception not derived from std::exception has no message to read, but the C++ runtime
        // still knows its type.
        const std::type_info* type = abi::__cxa_current_exception_type();
        parts << (type ? demangled(type->name()) : QStringLiteral("unknown failure")) +
                     QStringLiteral(": (no message)");
    }
}

void show_box()
{
    QMessageBox::critical(nullptr, QStringLiteral("App Failure"),
                          Messages::get_message(QStringLiteral("system_error")));
}

// The box belongs to the GUI thread; another thread asks it and waits (bounded).
void show_box_on_gui_thread()
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread()) {
        show_box();
        return;
    }
    // Shared ownership keeps the semaphore alive if the wait below runs out and the GUI thread
    // shows the box only later.
    auto shown = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        app,
        [shown] {
            show_box();
            shown->release();
        },
        Qt::QueuedConnection);
    // The limit of 600,000 ms lets the log and the report go ahead even if the GUI thread is
    // stuck.
    shown->tryAcquire(1, box_wait_ms);
}

void append_to_log(const QString& text)
{
    QFile log(LOG_FILE);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(log.errorString().toStdString());
    log.write((text + QLatin1Char('\n')).toUtf8());
}

// Failures of a step go to stderr, since the log and the message box may be the very things that
// failed.
template <typename Step> void guarded(const char* name, Step step)
{
    try {
        step();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failure hook: %s failed: %s\n", name, e.what());
    } catch (...) {
        std::fprintf(stderr, "failure hook: %s failed\n", name);
    }
}

[[noreturn]] void on_terminate()
{
    const std::exception_ptr failure = std::current_exception();
    // std::terminate can also be reached without an exception, for example when a joinable
    // std::thread is destroyed; there is nothing to describe then, so the process aborts.
    if (!failure) {
        std::fprintf(stderr, "terminate called without an active failure\n");
        std::abort();
    }
    exception_hook(
        failure,
        QStringLiteral("outside any event handler (thread %1)").arg(quintptr(QThread::currentThreadId())));
}

} // namespace

QString failure_text(const std::exception_ptr& failure, const QString& where)
{
    QStringList parts{QStringLiteral("Unhandled failure ") + where + QLatin1Char(':')};
    describe_chain(failure, parts);
    return parts.join(QLatin1Char('\n'));
}

void exception_hook(const std::exception_ptr& failure, const QString& where)
{
    // Only the first failure is handled; a second thread's waits for the exit.
    static std::once_flag once;
    // A second thread blocks in call_once while the first one works, and the process ends before
    // it is released.
    std::call_once(once, [&] {
        // This short text is what gets logged and reported if building the full description fails.
        QString text = QStringLiteral("Unhandled failure ") + where;
        guarded("describing the failure", [&] { text = failure_text(failure, where); });
        guarded("showing the message", [] { show_box_on_gui_thread(); });
        // The log first, so the report's log excerpt holds this failure.
        guarded("writing the log", [&] { append_to_log(text); });
        guarded("reporting", [&] { llm_ops::report_failure(text); });
        // std::_Exit() runs no destructors or exit handlers and need not flush open streams, so
        // they are flushed first.
        std::fflush(nullptr);
        std::_Exit(1);
    });
    std::_Exit(1);
}

void install_exception_hook()
{
    installed = true;
    // Exceptions escaping a thread or a noexcept function end in std::terminate, and so in
    // on_terminate().
    std::set_terminate(on_terminate);
}

bool exception_hook_installed()
{
    return installed;
}

} // namespace orv
