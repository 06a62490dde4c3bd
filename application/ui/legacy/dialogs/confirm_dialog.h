// The earlier copy's question box: the program's confirmation dialog, built
// once per process in a holder of its own, so it never stands in for the
// program's one dialog nor the other way round. Asked with a null point it
// is centred, as with no point at all. GUI thread only.
#pragma once

#include "ui/dialogs/confirm_dialog.h"

namespace orv::legacy
{

class ConfirmDialog final : public orv::ConfirmDialog
{
    Q_OBJECT

  public:
    // The copy's one dialog; `message` is its first text when this call builds it.
    static ConfirmDialog* instance(const QString& message = {});
    // Whether the copy's dialog has been built yet.
    static bool has_instance();

    // Confirm: true, Cancel: false, Abort or any other close: none. A null
    // position centres the dialog on its screen.
    std::optional<bool> show_dialog(const QString& text, const QString& title = {},
                                    const QPoint& position = {}, const QString& type = QStringLiteral("dual"),
                                    bool modal = false);

  private:
    explicit ConfirmDialog(const QString& message) : orv::ConfirmDialog(message) {}

    static QPointer<ConfirmDialog> instance_;
};

} // namespace orv::legacy
