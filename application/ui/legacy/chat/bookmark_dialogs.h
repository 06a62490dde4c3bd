// BookmarkDialogs: the saved-prompt windows that the earlier chat window
// opens, given by whoever builds the window: the pop-up list of saved prompts
// and the dialog that saves a bubble's text. GUI thread only.
#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace orv::legacy
{

class BookmarkDialogs
{
  public:
    // A new pop-up list for chat_window, its child; picked runs with the text
    // of every prompt chosen in it.
    virtual QWidget* make_bookmark_window(QWidget* chat_window,
                                          std::function<void(const QString&)> picked) = 0;
    // Shows the pop-up with its top-left corner at pos, kept on the screen.
    virtual void show_at_position(QWidget* bookmark_window, QPoint pos) = 0;
    // Opens the add-bookmark dialog for text over chat_window and returns at
    // once; on_save runs after a save only.
    virtual void add_bookmark(QWidget* chat_window, const QString& text, std::function<void()> on_save) = 0;

  protected:
    ~BookmarkDialogs() = default;
};

} // namespace orv::legacy
