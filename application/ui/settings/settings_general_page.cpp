// The general page (languages, update interval, update check) and applying
// the settings: only what changed is written; a changed AI language or avatar
// goes to the service, and only its agreement reloads the bundle and the
// command matcher.
#include "ui/settings/settings_window.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "data/agent_object/app_agent.h"
#include "data/registered_objects/registered_objects.h"
#include "data/source_manager/source_manager.h"
#include "data/window_object/main_window_port.h"
#include "data/window_object/messages.h"
#include "tool/utility/locale_parts.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>

#include <optional>

namespace orv
{

namespace
{

QString text_of(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Items in the stored order; the item whose data equals current is selected.
void fill_combo(QComboBox* combo, const Json& entries, const Json& current,
                const std::function<QString(const QString&)>& label)
{
    if (!entries.is_object())
        return;
    for (const auto& [key, value] : entries.items()) {
        // The value's type decides its role: en with the text English shows English and holds en,
        // while weekly with the number 7 shows weekly and holds 7. When label is given, it makes
        // the caption from the key in both cases.
        const QString shown = value.is_string() ? text_of(value) : QString::fromStdString(key);
        combo->addItem(label ? label(QString::fromStdString(key)) : shown,
                       value.is_number() ? QVariant(value.get<int>())
                                         : QVariant(QString::fromStdString(key)));
    }
    // Without a match the first item stays current, as Qt selects it when the empty box gets its
    // first entry. Text is matched with text and whole number with whole number.
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        if ((current.is_string() && data == text_of(current)) ||
            (current.is_number_integer() && data == QVariant(current.get<int>())))
            combo->setCurrentIndex(i);
    }
}

// The combo box's current data as stored; none when the box has no items (a
// configuration without the list), so that nothing is written for it.
std::optional<Json> current_value(const QComboBox* combo)
{
    const QVariant data = combo->currentData();
    if (!data.isValid())
        return std::nullopt;
    // A number has to go back as a number: the stored 7 and the text "7" compare unequal, and an
    // untouched option would look changed.
    if (data.typeId() == QMetaType::Int)
        return Json(data.toInt());
    return Json(data.toString().toStdString());
}

// True only when the configuration was really altered; an empty box and an unchanged choice both
// give false.
bool apply_choice(const char* key, const QComboBox* combo)
{
    const std::optional<Json> value = current_value(combo);
    return value && SettingsWindow::apply_setting(key, "settings/general", *value);
}

Json region_json(const std::optional<QString>& region)
{
    return region ? Json(region->toStdString()) : Json();
}

} // namespace

void SettingsWindow::add_general_page()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("general_page"));
    auto* layout = new QFormLayout(page);
    layout->setSpacing(5);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setHorizontalSpacing(20);

    auto add_row = [&](const char* key, QComboBox*& combo, const char* name) {
        auto* label = new QLabel(text(key));
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        combo = new QComboBox;
        combo->setObjectName(QString::fromLatin1(name));
        layout->addRow(label, combo);
    };
    add_row("ui_language", ui_locale_combo, "ui_locale_combo");
    fill_combo(ui_locale_combo, general_settings.value("ui_locales", Json()),
               general_settings.value("ui_locale", Json()), {});
    add_row("llm_language", locale_combo, "locale_combo");
    fill_combo(locale_combo, general_settings.value("locales", Json()),
               general_settings.value("locale", Json()), {});
    add_row("ui_font", font_combo, "font_combo");
    font_combo->addItems({QStringLiteral("Arial"), QStringLiteral("微软雅黑"),
                          QStringLiteral("Times New Roman"), QStringLiteral("MS Gothic"),
                          QStringLiteral("SimSun")});
    add_row("auto_check_update", update_combo, "update_combo");
    // Captions are translated from the option keys; numeric options keep their number as item
    // data, which is what gets compared and stored.
    fill_combo(update_combo, general_settings.value("check_freq_options", Json()),
               getConfig("check_update_frequency", "settings/general"),
               [](const QString& key) { return text(key.toUtf8().constData()); });

    layout->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    check_update_btn = make_button("check_update_btn", "check_update",
                                   coloured_button_style("#3498db", "#2980b9", "#1f6391"));
    connect(check_update_btn, &QPushButton::clicked, this, &SettingsWindow::on_check_update);
    layout->addRow(check_update_btn);
    stacked_widget->addWidget(page);
}

void SettingsWindow::on_check_update()
{
    if (host.check_update)
        host.check_update();
}

// Changes the configuration in memory only, so the caller must follow with saveConfig(). The
// result tells whether anything differed, which apply_settings() uses to skip needless saves,
// requests and restarts.
bool SettingsWindow::apply_setting(const std::string& key, const std::string& category, const Json& value)
{
    if (getConfig(key, category) == value)
        return false;
    setConfig(key, category, value);
    return true;
}

// Each choice is applied first and its result kept, then the results decide what follows: a
// request to the service for the AI language or avatar, a save, and a restart for the interface
// language. The request comes before the restart question so that its outcome is stored by then.
void SettingsWindow::apply_settings()
{
    const bool update_ui_locale = apply_choice("ui_locale", ui_locale_combo);
    const bool update_locale = apply_choice("locale", locale_combo);
    const bool update_general = apply_choice("check_update_frequency", update_combo);

    bool update_account = false;
    if (chosen_avatar) {
        // The avatar is stored relative to the avatar folder: with the folder /a/avatars, the file
        // /a/avatars/cats/1.png is stored as cats/1.png.
        const QString relative = QDir(SYS_RESOURCES_USR_AVATAR_PATH).relativeFilePath(chosen_avatar->path);
        USER_AVATAR = chosen_avatar;
        update_account = apply_setting("avatar", "app/profile", relative.toStdString());
    }

    if (update_locale || update_account) {
        // An avatar change can get here with an empty language box; the locale in effect is used
        // then.
        const QString locale = locale_combo->currentData().isValid() ? locale_combo->currentData().toString()
                                                                     : LOCALE.value_or(QString());
        const LocaleParts parts = analyze_locale(locale);
        apply_setting("lang", "app/profile", parts.lang.toStdString());
        apply_setting("region", "app/profile", region_json(parts.region));
        saveConfig();
        // Stays null when the request throws, which profile_sent() treats as a refusal.
        Json answer;
        try {
            answer = llm_ops::update_profile();
        } catch (const std::exception& e) {
            setupLogger().error(QStringLiteral("Request Update Failed:") + QString::fromUtf8(e.what()));
        }
        profile_sent(locale, answer);
    }

    // An AI language change alone needs no save here: the branch above has saved it, and
    // profile_sent() saves again if it is taken back.
    if (update_ui_locale || update_account || update_general)
        saveConfig();
    // Asked after the save, so that the new language is already stored when the program restarts;
    // declining leaves it stored.
    if (update_ui_locale && host.port && host.port->confirm(text("restart_app")).value_or(false) &&
        host.restart_app)
        host.restart_app();
}

void SettingsWindow::profile_sent(const QString& locale, const Json& answer)
{
    if (answer.is_object() && answer.value("status", Json()) == "success") {
        const LocaleParts parts = analyze_locale(locale);
        // This function changes the globals only on success, so on a refusal they still hold the
        // previous locale, which the failure branch needs.
        LOCALE = locale;
        LANG = parts.lang;
        REGION = parts.region;
        if (host.port)
            host.port->update_status_progress(Messages::get_message(QStringLiteral("status_finish")), 100,
                                              2000);
        source_manager::init(locale, true);
        // Built after init() because AGENT_COMMANDS is read here; an absent set becomes an empty
        // object.
        registered_objects::appAgent =
            std::make_shared<AppAgent>(source_manager::AGENT_COMMANDS.value_or(Json::object()), locale);
        return;
    }
    // The AI language in effect before is stored again; the avatar stays as chosen.
    apply_setting("locale", "settings/general", LOCALE ? Json(LOCALE->toStdString()) : Json());
    // apply_settings() wrote these values before the request, so locale, lang and region go back
    // together. If en_US was in effect and ja_JP is refused, the stored locale becomes en_US
    // again, with lang and region taken from the globals rather than parsed anew.
    apply_setting("lang", "app/profile", LANG ? Json(LANG->toStdString()) : Json());
    apply_setting("region", "app/profile", region_json(REGION));
    // The refused values were saved before the request, so restoring the old ones in memory is not
    // enough.
    saveConfig();
    if (host.port) {
        host.port->update_status_progress(Messages::get_message(QStringLiteral("status_error")), 100, 3000);
        host.port->confirm(text("error_on_update"), QStringLiteral("single_confirm"));
    }
}

} // namespace orv
