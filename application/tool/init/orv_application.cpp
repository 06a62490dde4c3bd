/*
 * Wraps Qt's event delivery in a catch-all, so that an exception leaving an event handler can
 * reach the failure hook together with a text naming the event and its receiver.
 */
#include "tool/init/orv_application.h"

#include "tool/init/failure_hook.h"

#include <QEvent>
#include <QMetaEnum>

namespace orv
{

namespace
{

// A press on a button named ok reads: in the handler of event MouseButtonPress for QPushButton
// "ok".
QString describe(QObject* receiver, QEvent* event)
{
    const QString object = receiver ? QString::fromLatin1(receiver->metaObject()->className()) +
                                          (receiver->objectName().isEmpty()
                                               ? QString()
                                               : QStringLiteral(" \"%1\"").arg(receiver->objectName()))
                                    : QStringLiteral("no receiver");
    // valueToKey() gives null for a type without a name in the enum, such as 1001, and the number
    // is printed instead.
    const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event ? event->type() : QEvent::None);
    return QStringLiteral("in the handler of event %1 for %2")
        .arg(type ? QString::fromLatin1(type) : QString::number(event ? int(event->type()) : 0), object);
}

} // namespace

OrvApplication::OrvApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool OrvApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!exception_hook_installed())
            throw;
        // current_exception() is null outside a catch block, so the call has to stay in here.
        exception_hook(std::current_exception(), describe(receiver, event));
    }
}

} // namespace orv
