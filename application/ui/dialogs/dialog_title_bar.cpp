/*
 * Builds the strip at the top of a frameless dialog, whose system title bar is missing, so the
 * cross here gives the user a way to close it. add_dialog_title_bar makes the styled label, has
 * dialog_title_bar put it in a bar with the cross, then adds the bar and a thin separator to the
 * caller's layout in that order. It has to run before the caller adds its own content, or the bar
 * ends up below it.
 */
#include "ui/dialogs/dialog_title_bar.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv
{

QWidget* dialog_title_bar(QDialog* dialog, QLabel* title_label)
{
    auto* title_bar = new QWidget(dialog);
    title_bar->setObjectName(QStringLiteral("titleBar"));
    title_bar->setAttribute(Qt::WA_StyledBackground);
    title_bar->setStyleSheet(
        QStringLiteral("#titleBar { background: rgb(245, 249, 253); "
                       "border-top-left-radius: 10px; border-top-right-radius: 10px; }"));
    auto* title_layout = new QHBoxLayout(title_bar);
    title_layout->setContentsMargins(5, 2, 5, 2);
    auto* close_button = new QPushButton(QStringLiteral("×"), title_bar);
    close_button->setObjectName(QStringLiteral("closeButton"));
    close_button->setFixedSize(24, 24);
    close_button->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; color: rgb(60, 120, 180); border: none; "
        "font-size: 18px; font-weight: bold; } QPushButton:hover { color: rgb(180, 60, 60); }"));
    // Closing goes through reject, so a dialog run with exec returns Rejected here.
    QObject::connect(close_button, &QPushButton::clicked, dialog, &QDialog::reject);
    // The label may arrive without a parent; from here the bar owns it.
    if (title_label) {
        title_label->setParent(title_bar);
        title_layout->addWidget(title_label);
    }
    // The stretch keeps the cross at the right edge, with or without a title.
    title_layout->addStretch();
    title_layout->addWidget(close_button);
    return title_bar;
}

QLabel* add_dialog_title_bar(QDialog* dialog, QVBoxLayout* layout, const QString& title)
{
    auto* title_label = new QLabel(title);
    title_label->setObjectName(QStringLiteral("titleLabel"));
    title_label->setTextFormat(Qt::PlainText);
    title_label->setStyleSheet(
        QStringLiteral("color: rgb(60, 120, 180); font-size: 16px; font-weight: bold;"));
    layout->addWidget(dialog_title_bar(dialog, title_label));

    auto* separator = new QFrame(dialog);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setStyleSheet(QStringLiteral("background: rgb(212, 215, 217);"));
    layout->addWidget(separator);
    return title_label;
}

} // namespace orv
