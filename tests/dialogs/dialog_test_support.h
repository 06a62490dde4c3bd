// Helpers of the dialog tests: the pointer entering and leaving a widget,
// sent straight to it (offscreen windows get no real pointer).
#pragma once

#include "support/gui_test_base.h"

#include <QApplication>
#include <QEnterEvent>
#include <QWidget>

namespace orv::test
{

inline void enter(QWidget* widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(widget, &event);
}

inline void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

} // namespace orv::test
