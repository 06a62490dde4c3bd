// The title bar of the small question boxes: title, close cross and the
// separator under them, added to the top of the dialog's main layout.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace orv
{

// The bar: the title label when one is given, then the close cross, which
// rejects the dialog.
QWidget* dialog_title_bar(QDialog* dialog, QLabel* title_label = nullptr);

// The bar with a title (plain text) and the separator under it, added to the
// layout; returns the title label.
QLabel* add_dialog_title_bar(QDialog* dialog, QVBoxLayout* layout, const QString& title);

} // namespace orv
