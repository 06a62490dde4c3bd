// orv::legacy::AIChatWindow: the earlier form of the chat window, carried but
// never loaded. It is the chat window built with the earlier options (see
// legacy_options.h): two mode buttons in the row instead of the switch, so it
// has no mode_switch and no retry_with_mode; its saved-prompt windows come
// from the BookmarkDialogs it is given. Everything else is the chat window's
// own behaviour. GUI thread only.
#pragma once

#include "ui/chat/ai_chat_window.h"

namespace orv::legacy
{

class BookmarkDialogs;

class AIChatWindow : public orv::AIChatWindow
{
    Q_OBJECT

  public:
    // parent: the main window, the owner; host: what the window asks of it;
    // dialogs: the saved-prompt windows, the earlier copy's when none.
    AIChatWindow(QWidget* parent, ChatHost& host, double window_width, double window_height,
                 BookmarkDialogs* dialogs = nullptr);

    // Made on the first call and reused; shown under the bookmark button.
    void show_bookmark_window() override;
    QWidget* bookmark_window = nullptr;

  protected:
    void bookmark_message(MessageWidget* message_widget, const QString& text) override;

  private:
    using orv::AIChatWindow::mode_switch;
    using orv::AIChatWindow::retry_with_mode;

    BookmarkDialogs& dialogs;
};

} // namespace orv::legacy
