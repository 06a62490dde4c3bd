// The earlier copy's add-bookmark dialog: the program's dialog, built once per
// process in a holder of its own. Like the program's, it belongs to no window:
// the parent of the first request only places it while that window lives; a
// refused save keeps it open and runs no callback. GUI thread only.
#pragma once

#include "ui/dialogs/add_bookmark_window.h"

namespace orv::legacy
{

class AddBookmarkWindow final : public orv::AddBookmarkWindow
{
    Q_OBJECT

  public:
    // The copy's one dialog; the first request's parent is kept, later ones ignored.
    static AddBookmarkWindow* instance(QWidget* parent = nullptr);
    // Whether the copy's dialog has been built yet.
    static bool has_instance();

  private:
    explicit AddBookmarkWindow(QWidget* parent) : orv::AddBookmarkWindow(parent) {}

    static QPointer<AddBookmarkWindow> instance_;
};

} // namespace orv::legacy
