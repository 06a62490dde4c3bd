/*
 * Adapts the shared chat window to its earlier form by passing other options to the base class and
 * sending both bookmark actions, opening the list and saving a message, through a BookmarkDialogs
 * object.
 */
#include "ui/legacy/chat/ai_chat_window.h"

#include "ui/legacy/chat/bookmark_dialogs.h"
#include "ui/legacy/chat/earlier_bookmark_dialogs.h"
#include "ui/legacy/chat/legacy_options.h"

#include <QPointer>
#include <QToolButton>

namespace orv::legacy
{

// The dialogs member is a reference, so a BookmarkDialogs passed in is not copied and must outlive
// the window; null selects earlier_bookmark_dialogs().
AIChatWindow::AIChatWindow(QWidget* parent, ChatHost& host, double window_width, double window_height,
                           BookmarkDialogs* dialogs)
    : orv::AIChatWindow(parent, host, window_width, window_height, chat_window_options()),
      dialogs(dialogs ? *dialogs : earlier_bookmark_dialogs())
{
    setObjectName(QStringLiteral("legacyChatWindow"));
}

void AIChatWindow::show_bookmark_window()
{
    if (!bookmark_window) {
        bookmark_window =
            dialogs.make_bookmark_window(this, [this](const QString& text) { on_bookmark_selected(text); });
        bookmark_window->setObjectName(QStringLiteral("bookmarkWindow"));
    }
    // The button's bottom-left corner is converted to global coordinates at each call, so the list
    // follows a moved window.
    dialogs.show_at_position(bookmark_window,
                             bookmark_button->mapToGlobal(bookmark_button->rect().bottomLeft()));
}

void AIChatWindow::bookmark_message(MessageWidget* message_widget, const QString& text)
{
    // The dialog may call back after the bubble is gone (chat cleared, answer retried).
    dialogs.add_bookmark(this, text, [bubble = QPointer<MessageWidget>(message_widget)] {
        if (bubble)
            bubble->mark_bookmark_saved();
    });
}

} // namespace orv::legacy
