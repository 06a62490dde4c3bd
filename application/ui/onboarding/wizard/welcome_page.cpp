// Page 0: logo, greeting, acceptance of the user agreement and the interface
// language, which switches at once.
#include "ui/onboarding/wizard/welcome_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "ui/onboarding/terms_dialog.h"
#include "ui/onboarding/wizard/wizard_support.h"

namespace orv
{

namespace
{

// Builds the first page and handles its three controls: the link opens the terms, the checkbox
// switches the next button, and the combo changes the language. A language change runs through the
// configuration store, then the translator loader, then retranslate_ui, which touches widgets of
// all pages. The constructor must have created next_button and read general_settings before
// create_welcome_page runs, as the page connects to the one and fills its combo from the other.
QLabel* centred_label(const char* key, const QString& style, const char* name)
{
    auto* label = new QLabel(wizard_text(key));
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(style);
    return label;
}

} // namespace

QWidget* WelcomeWindow::create_welcome_page()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("welcomePage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 40, 0, 0);
    layout->setSpacing(20);

    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logoLabel"));
    const QPixmap logo_picture(SYS_RESOURCES_PIC_PATH + QStringLiteral("/M-LOGO-ORVTEL") + REGION_TAG +
                               QStringLiteral(".png"));
    // A picture that is missing or can't be read gives a null pixmap, and the label stays empty.
    // Otherwise it is fitted into 200 by 200 with its proportions kept: 400 by 200 becomes 200 by
    // 100.
    if (!logo_picture.isNull())
        logo->setPixmap(logo_picture.scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);

    title_label = centred_label("welcome_title",
                                QStringLiteral("font-size: 36px; font-weight: bold; letter-spacing: 6px;"),
                                "titleLabel");
    slogan_label = centred_label("welcome_slogan", QStringLiteral("font-size: 18px; letter-spacing: 2px;"),
                                 "sloganLabel");
    intro_label = centred_label("welcome_intro", QStringLiteral("font-size: 14px;"), "introLabel");
    intro_label->setWordWrap(true);
    for (QLabel* label : {title_label, slogan_label, intro_label})
        layout->addWidget(label);

    auto* terms_row = new QHBoxLayout;
    terms_checkbox = new QCheckBox(wizard_text("terms_checkbox"));
    terms_checkbox->setObjectName(QStringLiteral("termsCheckbox"));
    // A button of its own beside the checkbox, so that opening the terms does not tick the box.
    terms_link = new QPushButton(wizard_text("terms_link"));
    terms_link->setObjectName(QStringLiteral("termsLink"));
    terms_link->setFlat(true);
    terms_link->setCursor(Qt::PointingHandCursor);
    terms_link->setStyleSheet(
        QStringLiteral("QPushButton { color: rgb(88, 151, 209); text-decoration: underline; "
                       "border: none; background: transparent; min-width: 0px; padding: 0px; }"));
    connect(terms_link, &QPushButton::clicked, this, &WelcomeWindow::show_terms);
    terms_row->addStretch();
    terms_row->addWidget(terms_checkbox);
    terms_row->addWidget(terms_link);
    terms_row->addStretch();
    layout->addLayout(terms_row);
    // Works in both directions: taking the tick away disables the next button again.
    connect(terms_checkbox, &QCheckBox::toggled, next_button, &QPushButton::setEnabled);
    // A new checkbox is already clear, so this emits no toggled signal; the next button starts
    // disabled because the constructor disables it.
    terms_checkbox->setChecked(false);

    welcome_locale_combo = new QComboBox(this);
    welcome_locale_combo->setObjectName(QStringLiteral("welcomeLocaleCombo"));
    fill_languages(welcome_locale_combo, general_settings.value("ui_locales", Json::object()),
                   general_settings.value("ui_locale", Json()));
    welcome_locale_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    welcome_locale_combo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Connected only after the combo is filled. Adding the first item moves the index from -1 to
    // 0, which would otherwise run change_locale and retranslate_ui while the other two pages do
    // not exist yet.
    connect(welcome_locale_combo, &QComboBox::currentIndexChanged, this, &WelcomeWindow::change_locale);
    layout->addWidget(welcome_locale_combo, 0, Qt::AlignRight);
    layout->addStretch();
    return page;
}

// Blocks until the dialog is closed. Its result is not used: acceptance is given by the checkbox
// alone.
void WelcomeWindow::show_terms()
{
    TermsDialog dialog(this);
    dialog.set_terms();
    dialog.exec();
}

// One choice here sets both the interface language and the other language setting; the settings
// page lets the user separate them afterwards. The code is stored before the loader runs, because
// the loader takes its language from the stored setting.
void WelcomeWindow::change_locale(int index)
{
    const std::string code = welcome_locale_combo->itemData(index).toString().toStdString();
    setConfig(keys::UI_LOCALE.key, keys::UI_LOCALE.category, code);
    setConfig(keys::LOCALE.key, keys::LOCALE.category, code);
    save_configuration();
    if (services_.load_translator) {
        // Without a loader, or when it returns null, the choice is stored but the texts keep their
        // present language.
        if (std::unique_ptr<QTranslator> loaded = services_.load_translator()) {
            // Installed for the rest of the run: the application keeps it.
            QTranslator* translator = loaded.release();
            translator->setParent(QCoreApplication::instance());
            // Qt searches the translator installed last first, so the new language wins over those
            // installed before it.
            QApplication::installTranslator(translator);
        }
    }
    retranslate_ui();
}

} // namespace orv
