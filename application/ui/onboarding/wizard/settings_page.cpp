// Page 2: the avatar, the user name and the two languages. The page stores
// nothing itself; the wizard's last step reads it.
#include "ui/onboarding/wizard/welcome_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include "app_config/environment.h"
#include "ui/dialogs/avatar_window.h"
#include "ui/onboarding/wizard/wizard_support.h"

namespace orv
{

namespace
{

// The default avatar: the one named "panda", else any of the folder.
AvatarPtr default_avatar()
{
    // Reads the avatar folder anew on each call; a null from choose_one means no such avatar and
    // falls through to the list.
    AppAvatars avatars;
    avatars.load(SYS_RESOURCES_USR_AVATAR_PATH);
    if (AvatarPtr panda = avatars.choose_one(QStringLiteral("panda")))
        return panda;
    const auto all = avatars.get_all_avatars();
    // An empty folder gives null, so the caller has to check the result before using its path.
    return all.empty() ? nullptr : all.front();
}

} // namespace

// Runs once, from the constructor, before anyone has registered or logged in. What it shows is
// therefore provisional: enter_settings_page fills in the user name and sets the avatar and both
// languages again when the page is reached.
QWidget* WelcomeWindow::create_settings_page()
{
    // build_picture_side has to set both pointers, since they are used right after it. The label
    // is a member because retranslate_ui needs it later; the image has no text, so a local is
    // enough.
    QLabel* settings_welcome_image = nullptr;
    QWidget* left = build_picture_side(settings_welcome_label, settings_welcome_image);
    settings_welcome_label->setObjectName(QStringLiteral("settingsWelcomeLabel"));
    settings_welcome_image->setObjectName(QStringLiteral("settingsWelcomeImage"));

    auto* right = new QWidget;
    auto* form = new QFormLayout(right);
    form->setContentsMargins(20, 30, 20, 30);
    form->setSpacing(20);

    setting_title = new QLabel(wizard_text("setting.title"));
    setting_title->setObjectName(QStringLiteral("settingTitle"));
    setting_title->setAlignment(Qt::AlignCenter);
    setting_title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: bold;"));
    form->addRow(setting_title);

    avatar_textlabel = new QLabel(wizard_text("user.avatar"));
    avatar_textlabel->setObjectName(QStringLiteral("avatarTextLabel"));
    avatar_label = new QToolButton;
    avatar_label->setObjectName(QStringLiteral("avatarButton"));
    avatar_label->setCursor(Qt::PointingHandCursor);
    avatar_label->setIconSize(QSize(80, 80));
    avatar_label->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // USER_AVATAR is shared with code beyond this page: a value already there is kept, and a
    // default put in here remains after the page is built.
    if (!USER_AVATAR)
        USER_AVATAR = default_avatar();
    // Still null when the folder holds no avatar; the button then simply has no icon.
    if (USER_AVATAR)
        avatar_label->setIcon(QIcon(USER_AVATAR->path));
    connect(avatar_label, &QToolButton::clicked, this, &WelcomeWindow::select_avatar);
    form->addRow(avatar_textlabel, avatar_label);

    settings_username_label = new QLabel;
    settings_username_label->setObjectName(QStringLiteral("settingsUsernameLabel"));
    // A user name is shown letter for letter. With the label's automatic format, a name like
    // <b>Ann</b> would be taken for markup and lose its tags.
    settings_username_label->setTextFormat(Qt::PlainText);
    settings_username_label->setAlignment(Qt::AlignCenter);
    settings_username_label->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    form->addRow(settings_username_label);

    settings_ui_label = new QLabel(wizard_text("ui_language"));
    settings_ui_label->setObjectName(QStringLiteral("settingsUiLabel"));
    ui_locale_combo = new QComboBox;
    ui_locale_combo->setObjectName(QStringLiteral("uiLocaleCombo"));
    // Relies on the constructor having read general_settings before building the pages. A missing
    // "ui_locales" gives an empty object, and a missing "ui_locale" a null choice.
    fill_languages(ui_locale_combo, general_settings.value("ui_locales", Json::object()),
                   general_settings.value("ui_locale", Json()));
    form->addRow(settings_ui_label, ui_locale_combo);

    settings_locale_label = new QLabel(wizard_text("llm_language"));
    settings_locale_label->setObjectName(QStringLiteral("settingsLocaleLabel"));
    locale_combo = new QComboBox;
    locale_combo->setObjectName(QStringLiteral("localeCombo"));
    // The second language has its own list and its own stored choice, so the two can differ.
    // Neither combo is connected to a slot here: a change takes effect only when finish reads it.
    fill_languages(locale_combo, general_settings.value("locales", Json::object()),
                   general_settings.value("locale", Json()));
    form->addRow(settings_locale_label, locale_combo);

    return split_page(left, right, QStringLiteral("settingsPage"));
}

// Keeps the choice on the button itself, in the dynamic property "avatar", where picked_avatar
// finds it for finish. Neither USER_AVATAR nor the stored setting changes until then, so leaving
// the wizard drops the choice.
void WelcomeWindow::select_avatar()
{
    // A fresh load, so pictures added since (a WeChat avatar) are offered too.
    AppAvatars avatars;
    avatars.load(SYS_RESOURCES_USR_AVATAR_PATH);
    // Screen coordinates of the button's lower right corner, where the picker is to appear.
    const QPoint pos = avatar_label->mapToGlobal(avatar_label->rect().bottomRight());
    const auto all = avatars.get_all_avatars();
    const AvatarPtr chosen = services_.pick_avatar
                                 ? services_.pick_avatar(all, pos)
                                 : AvatarWindow::show_avatar_selector(all, 80, nullptr, pos);
    // Closing the picker without a choice keeps the icon and any earlier pick.
    if (!chosen)
        return;
    avatar_label->setIcon(QIcon(chosen->path));
    avatar_label->setProperty("avatar", QVariant::fromValue(chosen));
}

} // namespace orv
