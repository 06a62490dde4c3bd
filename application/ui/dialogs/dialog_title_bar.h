// The title bar of the small question boxes: title, close cross and the
// separator under them, added to the top of the dialog's main layout.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QVBoxLayout;

namespace orv
{

// The close cross rejects the dialog; returns the title label (plain text).
QLabel* add_dialog_title_bar(QDialog* dialog, QVBoxLayout* layout, const QString& title);

} // namespace orv
