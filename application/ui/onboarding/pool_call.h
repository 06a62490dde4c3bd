// Runs a blocking call (a service request) on the global thread pool and hands
// its result to a function on the GUI thread through a queued call. When the
// receiver has been destroyed by then, the result is dropped: a window that
// closed never hears of its late answers.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <utility>

namespace orv
{

template <typename Work, typename Done> void run_on_pool(QObject* receiver, Work work, Done done)
{
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([guard, work = std::move(work), done = std::move(done)]() mutable {
        auto result = work();
        // The application object outlives every window; the guard is read on its (GUI) thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done = std::move(done), result = std::move(result)]() mutable {
                if (guard)
                    done(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

} // namespace orv
