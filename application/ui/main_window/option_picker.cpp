/*
 * Shows a row of picture buttons in a modal dialog and blocks until one is pressed or the dialog
 * is closed. A press stores its key in a local variable and accepts the dialog, which ends exec()
 * and lets the function return the key.
 */
#include "ui/main_window/option_picker.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

namespace orv
{

std::optional<QString> pick_option(const Json& options, const QString& title)
{
    QDialog picker;
    picker.setObjectName(QStringLiteral("optionPicker"));
    picker.setWindowTitle(title);
    picker.setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    auto* row = new QHBoxLayout(&picker);
    std::optional<QString> chosen;
    if (options.is_array()) {
        for (const Json& option : options) {
            // Entries that are not objects get no button. A missing field reads as an empty
            // string, so the button still appears.
            if (!option.is_object())
                continue;
            const QString key = QString::fromStdString(option.value("key", std::string()));
            auto* card = new QToolButton(&picker);
            card->setObjectName(QStringLiteral("option_") + key);
            card->setText(QString::fromStdString(option.value("desc", std::string())));
            card->setIcon(QIcon(QString::fromStdString(option.value("pic", std::string()))));
            card->setIconSize(QSize(96, 96));
            card->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            // The references to picker and chosen stay valid because exec() below finishes before
            // either goes out of scope; key is copied because it ends with each loop pass.
            QObject::connect(card, &QToolButton::clicked, &picker, [&picker, &chosen, key] {
                chosen = key;
                picker.accept();
            });
            row->addWidget(card);
        }
    }
    picker.exec();
    return chosen;
}

} // namespace orv
