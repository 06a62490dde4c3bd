/*
 * Builds the dialog on demand behind a QPointer and turns a plain QPoint into the optional
 * position the base class takes.
 */
#include "ui/legacy/dialogs/confirm_dialog.h"

namespace orv::legacy
{

QPointer<ConfirmDialog> ConfirmDialog::instance_;

ConfirmDialog* ConfirmDialog::instance(const QString& message)
{
    if (!instance_)
        instance_ = new ConfirmDialog(message);
    return instance_;
}

bool ConfirmDialog::has_instance()
{
    return !instance_.isNull();
}

std::optional<bool> ConfirmDialog::show_dialog(const QString& text, const QString& title,
                                               const QPoint& position, const QString& type, bool modal)
{
    // isNull() holds for (0, 0), so that exact point also means no position.
    return orv::ConfirmDialog::show_dialog(
        text, title, position.isNull() ? std::nullopt : std::optional(position), type, modal);
}

} // namespace orv::legacy
