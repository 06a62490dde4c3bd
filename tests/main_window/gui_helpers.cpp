/*
 * Answers a blocking question box from inside its own event loop: a repeating timer looks for the
 * visible box, reads what is asked for, clicks the named button and ends itself.
 */
#include "main_window/gui_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace orv::test
{

void answer_next_question(const QString& button_name, QString* asked, QStringList* buttons)
{
    // Must be started before the call that asks, since that call returns after the answer.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button_name, asked, buttons] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() != QLatin1String("confirmDialog") || !widget->isVisible())
                continue;
            if (asked)
                *asked = widget->findChild<QLabel*>(QStringLiteral("messageLabel"))->text();
            if (buttons)
                for (const char* name : {"confirmButton", "cancelButton", "abortButton"})
                    if (auto* shown = widget->findChild<QPushButton*>(QString::fromLatin1(name));
                        shown->isVisible())
                        *buttons << shown->text();
            widget->findChild<QPushButton*>(button_name)->click();
            // Deleted later because this code runs inside the timer's own signal.
            poll->deleteLater();
            return;
        }
    });
    poll->start(20);
}

} // namespace orv::test
