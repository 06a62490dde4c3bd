/*
 * Implements the BookmarkDialogs interface with this namespace's own dialogs, handed out as one
 * function-local static object. The chat window passed in serves as parent, as source of the size
 * and as context of the connection.
 */
#include "ui/legacy/chat/earlier_bookmark_dialogs.h"

#include "ui/chat/ai_chat_window.h"
#include "ui/legacy/dialogs/add_bookmark_window.h"
#include "ui/legacy/dialogs/shared_dialogs.h"

namespace orv::legacy
{

namespace
{

class EarlierBookmarkDialogs final : public BookmarkDialogs
{
  public:
    QWidget* make_bookmark_window(QWidget* chat_window, std::function<void(const QString&)> picked) override
    {
        // Half the chat window's width and its height unit.
        QSize chat_size;
        // For any other kind of widget chat_size stays an invalid QSize.
        if (const auto* chat = qobject_cast<const orv::AIChatWindow*>(chat_window))
            chat_size = QSize(int(chat->window_width), int(chat->window_height));
        auto* window = new BookmarkWindow(chat_window, chat_size);
        // With chat_window as context, the callback is dropped once that window is destroyed.
        QObject::connect(window, &BookmarkWindow::bookmark_selected, chat_window, std::move(picked));
        return window;
    }

    void show_at_position(QWidget* bookmark_window, QPoint pos) override
    {
        // The cast is unchecked: pass only a window that make_bookmark_window() returned.
        static_cast<BookmarkWindow*>(bookmark_window)->show_at_position(pos);
    }

    void add_bookmark(QWidget* chat_window, const QString& text, std::function<void()> on_save) override
    {
        AddBookmarkWindow::instance(chat_window)->show_dialog(text, std::move(on_save));
    }
};

} // namespace

BookmarkDialogs& earlier_bookmark_dialogs()
{
    static EarlierBookmarkDialogs dialogs;
    return dialogs;
}

} // namespace orv::legacy
