/*
 * Helpers for stored text, combo boxes and page layout that keep no state of their own.
 * Configuration values are type-checked before use, so a missing or mistyped entry ends in a
 * fallback or an unchanged selection instead of an exception. The two page builders fit together:
 * one makes the picture side and hands its labels back through reference parameters, the other
 * puts such a side next to a form in a splitter, which becomes their parent.
 */
#include "ui/onboarding/wizard/wizard_support.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "app_config/environment.h"

#include "app_config/config_store.h"
#include "app_config/logger.h"
#include "ui/onboarding/wizard/welcome_window.h"

namespace orv
{

QString config_text(const ConfigKey& key, const QString& fallback)
{
    // Null as the default sends a missing key down the same path as a value of another type.
    const Json value = getConfig(key.key, key.category, nullptr);
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : fallback;
}

void save_configuration()
{
    try {
        saveConfig();
    } catch (const std::exception& e) {
        setupLogger().error(QStringLiteral("Saving the configuration failed: ") +
                            QString::fromUtf8(e.what()));
    }
}

void fill_languages(QComboBox* combo, const Json& labels, const Json& current)
{
    if (labels.is_object()) {
        // A label that is not a string gives way to the code: an entry fr with the value 5 shows
        // as fr.
        for (const auto& [code, label] : labels.items())
            combo->addItem(QString::fromStdString(label.is_string() ? label.get<std::string>() : code),
                           QString::fromStdString(code));
    }
    select_by_data(combo, current);
}

void select_by_data(QComboBox* combo, const Json& code)
{
    if (!code.is_string())
        return;
    // findData() gives -1 for an unknown code, which must not reach setCurrentIndex(): that would
    // clear the selection.
    const int index = combo->findData(QString::fromStdString(code.get<std::string>()));
    if (index >= 0)
        combo->setCurrentIndex(index);
}

Json json_text(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

QWidget* build_picture_side(QLabel*& greeting, QLabel*& welcome_picture)
{
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 10, 0);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(0);

    auto* picture = new QLabel;
    const QPixmap small(SYS_RESOURCES_PIC_PATH + QStringLiteral("/img.png"));
    // A picture that cannot be loaded leaves the label empty, but its stretch share of the column
    // stays.
    if (!small.isNull())
        picture->setPixmap(small.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture, 2);

    greeting = new QLabel(wizard_text("auth.welcome_message"));
    greeting->setAlignment(Qt::AlignCenter);
    greeting->setStyleSheet(QStringLiteral("font-size: 36px; font-weight: bold; color: #68a7dc;"));
    layout->addWidget(greeting, 1);

    welcome_picture = new QLabel;
    const QPixmap welcome(
        get_localized_file_path(SYS_RESOURCES_PATH + QStringLiteral("/doc"), QStringLiteral("welcome.jpg")));
    if (!welcome.isNull())
        welcome_picture->setPixmap(welcome.scaledToWidth(425, Qt::SmoothTransformation));
    welcome_picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    welcome_picture->setAlignment(Qt::AlignCenter);
    welcome_picture->setScaledContents(false);
    layout->addWidget(welcome_picture, 4);
    return side;
}

QWidget* split_page(QWidget* left, QWidget* right, const QString& name)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setHandleWidth(1);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    // These are the first widths; the stretch factors above steer how a later resize is shared, in
    // favour of the form side.
    splitter->setSizes({435, 365});
    layout->addWidget(splitter);
    return page;
}

} // namespace orv
