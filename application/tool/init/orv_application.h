// The program's application object: a QApplication whose event delivery hands
// failures that escape an event handler to the unhandled-failure hook once it
// is installed (otherwise they propagate as the platform handles them).
#pragma once

#include <QApplication>

namespace orv
{

class OrvApplication final : public QApplication
{
    Q_OBJECT

  public:
    OrvApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace orv
