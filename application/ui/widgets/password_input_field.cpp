/*
 * Sets up a line edit that starts hidden and puts a clickable action at its trailing end. Each
 * trigger reads the current echo mode, switches it and changes the icon to match.
 */
#include "ui/widgets/password_input_field.h"

#include "app_config/environment.h"

namespace orv
{

PasswordInputField::PasswordInputField(QWidget* parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setPlaceholderText(QStringLiteral("请输入密码"));

    // A missing picture gives an empty icon, reported nowhere.
    show_icon = QIcon(SYS_RESOURCES_PIC_PATH + QStringLiteral("/eye_open.svg"));
    hide_icon = QIcon(SYS_RESOURCES_PIC_PATH + QStringLiteral("/eye_close.svg"));

    // The open eye matches the Password mode set above; the two must start in step, because
    // afterwards the icon changes only inside toggle_password_visibility().
    toggle_action = new QAction(show_icon, QString(), this);
    toggle_action->setObjectName(QStringLiteral("passwordToggleAction"));
    toggle_action->setToolTip(QStringLiteral("显示/隐藏密码"));
    connect(toggle_action, &QAction::triggered, this, &PasswordInputField::toggle_password_visibility);
    addAction(toggle_action, QLineEdit::TrailingPosition);
}

void PasswordInputField::toggle_password_visibility()
{
    if (echoMode() == QLineEdit::Password) {
        setEchoMode(QLineEdit::Normal);
        toggle_action->setIcon(hide_icon);
    } else {
        setEchoMode(QLineEdit::Password);
        toggle_action->setIcon(show_icon);
    }
}

} // namespace orv
