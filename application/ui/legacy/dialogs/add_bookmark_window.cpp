/*
 * Builds the dialog on first request and tracks it by QPointer, so a destroyed dialog is built
 * anew.
 */
#include "ui/legacy/dialogs/add_bookmark_window.h"

namespace orv::legacy
{

QPointer<AddBookmarkWindow> AddBookmarkWindow::instance_;

AddBookmarkWindow* AddBookmarkWindow::instance(QWidget* parent)
{
    if (!instance_)
        instance_ = new AddBookmarkWindow(parent);
    return instance_;
}

bool AddBookmarkWindow::has_instance()
{
    return !instance_.isNull();
}

} // namespace orv::legacy
