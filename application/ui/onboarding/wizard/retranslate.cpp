// Sets every translated text of the wizard again after a language switch;
// states, typed text and chosen items stay as they are.
#include "ui/onboarding/wizard/welcome_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "ui/onboarding/wechat_login_panel.h"

namespace orv
{

// Looks up the wizard's texts again through wizard_text and puts them into the widgets that
// already exist, so no page is rebuilt. change_locale calls it last, once the new translator is
// installed; run earlier, it would fetch the old language again. All three pages must have been
// built by then, because apart from the WeChat parts the pointers are used without a null check.
void WelcomeWindow::retranslate_ui()
{
    setWindowTitle(wizard_text("welcome_title"));
    exit_button->setText(wizard_text("exit"));
    // The same rule as in update_buttons, and the two must agree: with three pages, current_page 2
    // equals 3 - 1 and gives "start_using", while 0 and 1 give "next".
    next_button->setText(wizard_text(current_page == stacked_widget->count() - 1 ? "start_using" : "next"));

    title_label->setText(wizard_text("welcome_title"));
    slogan_label->setText(wizard_text("welcome_slogan"));
    intro_label->setText(wizard_text("welcome_intro"));
    terms_link->setText(wizard_text("terms_link"));
    terms_checkbox->setText(wizard_text("terms_checkbox"));

    // The array is filled on each call from the current member pointers. A label added to a page
    // needs a row here too, or it keeps the former language after a switch.
    const std::pair<QLabel*, const char*> labels[] = {
        {welcome_label, "auth.welcome_message"}, {register_title_label, "register_title"},
        {auth_username_label, "auth.username"},  {auth_email_label, "auth.email"},
        {auth_password_label, "auth.password"},  {auth_c_password_label, "auth.confirm_password"},
        {captcha_label, "auth.captcha"},         {success_title, "register_success"},
        {register_user_info, "user_info"},       {login_title, "auth.login_title"},
        {login_auth_email_label, "auth.email"},  {login_auth_password_label, "auth.password"},
        {login_captcha_label, "auth.captcha"},   {login_success_title, "login_success"},
        {login_user_info, "user_info"},          {settings_welcome_label, "auth.welcome_message"},
        {setting_title, "setting.title"},        {avatar_textlabel, "user.avatar"},
        {settings_ui_label, "ui_language"},      {settings_locale_label, "llm_language"},
    };
    for (const auto& [label, key] : labels)
        label->setText(wizard_text(key));
    // The WeChat parts exist only where WeChat log-in is offered.
    for (QLabel* split : {reg_split_label, login_split_label})
        if (split)
            split->setText(wizard_text("auth.split_login"));
    for (WechatLoginPanel* panel : {reg_wechat_panel, login_wechat_panel})
        if (panel)
            panel->retranslate();
    set_password_placeholders();
    register_button->setText(wizard_text("auth.register_button"));
    login_button->setText(wizard_text("auth.login_button"));
    forgot_password_link->setText(wizard_text("auth.forgot_password"));

    // A tab removed after a success is no longer found.
    if (const int index = reglog_tab_widget->indexOf(register_tab); index >= 0)
        reglog_tab_widget->setTabText(index, wizard_text("auth.register"));
    // The index is looked up rather than fixed, because taking out one tab shifts those behind it.
    if (const int index = reglog_tab_widget->indexOf(login_tab); index >= 0)
        reglog_tab_widget->setTabText(index, wizard_text("auth.login"));
}

} // namespace orv
