// Keeps the chat window above the strip it lies in.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace orv
{

// Window managers raise a window when it is clicked, and when one of its
// dialogs or pop-ups is activated they raise it together with them. The chat
// is a window of its own lying over the strip's right part, so each of those
// would leave it hidden under the strip. Watching the application's events,
// this raises the chat again after every click into the strip and every time
// the strip becomes active.
class ChatStacking : public QObject
{
  public:
    ChatStacking(QWidget* strip, QWidget* chat);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> strip;
    QPointer<QWidget> chat;
};

} // namespace orv
