// PasswordInputField: a one-line password field with an eye icon at its
// trailing end that shows the text in clear or hides it again. The echo mode
// is the field's only state.
#pragma once

#include <QAction>
#include <QIcon>
#include <QLineEdit>

namespace orv
{

class PasswordInputField : public QLineEdit
{
    Q_OBJECT
  public:
    explicit PasswordInputField(QWidget* parent = nullptr);

    // Hidden -> in clear with the closed eye; any other mode -> hidden with the open eye.
    void toggle_password_visibility();

    QIcon show_icon; // shown while the text is hidden
    QIcon hide_icon; // shown while the text is in clear
    QAction* toggle_action;
};

} // namespace orv
