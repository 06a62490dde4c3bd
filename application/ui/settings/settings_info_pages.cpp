// The engine information page, the about page with the web-site and terms
// links, and the developer page with its two actions.
#include "ui/settings/settings_window.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "data/agent_object/app_agent.h"
#include "data/registered_objects/registered_objects.h"
#include "data/source_manager/source_manager.h"
#include "data/window_object/main_window_port.h"
#include "ui/agent/verification/agent_debug_window.h"
#include "ui/onboarding/terms_dialog.h"
#include "ui/onboarding/web_links.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace orv
{

namespace
{

const QString LINK_STYLE = QStringLiteral("QLabel { font-size: 14px; color: #3498db; }"
                                          "QLabel a { color: #3498db; text-decoration: none; }"
                                          "QLabel a:hover { text-decoration: underline; }");

// Both parts are escaped, so & or < in them cannot break the tag. The two-argument arg() fills
// both markers in one pass: an address holding %2F keeps it, where chained calls would put the
// text in place of its %2.
QString link_markup(const QString& href, const QString& text)
{
    return QStringLiteral("<a href=\"%1\" style=\"color: #3498db; text-decoration: none;\">%2</a>")
        .arg(href.toHtmlEscaped(), text.toHtmlEscaped());
}

// A label whose one link runs an action of ours; the target is never opened.
QLabel* action_link(const QString& name, const QString& text, QWidget* parent)
{
    // The address only has to be there for the text to count as a link; linkActivated hands it to
    // the slots, which ignore it.
    auto* label = new QLabel(link_markup(QStringLiteral("action://click"), text), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::RichText);
    // With external links switched on, QLabel would open the target itself and not emit
    // linkActivated.
    label->setOpenExternalLinks(false);
    // Replaces the default flags, so the link flag has to be named along with text selection or
    // clicks would do nothing.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
    return label;
}

QLabel* logo_label(QWidget* parent)
{
    auto* logo = new QLabel(parent);
    logo->setObjectName(QStringLiteral("logo_label"));
    // REGION_TAG is part of the file name, so the picture depends on the region; if none can be
    // loaded the label stays empty.
    const QPixmap picture(SYS_RESOURCES_PIC_PATH + QStringLiteral("/M-LOGO-ORVTEL") + REGION_TAG +
                          QStringLiteral(".png"));
    if (!picture.isNull())
        logo->setPixmap(picture.scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return logo;
}

QString config_text(const char* key, const char* category)
{
    const Json value = getConfig(key, category);
    // dump() would put quotes round a string, so strings are taken directly. The text 16.0 gives
    // 16.0, the number 16 gives 16 through dump(), and null gives an empty text on which callers
    // can fall back.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return value.is_null() ? QString() : QString::fromStdString(value.dump());
}

} // namespace

QString engine_information_markup(const QString& os_info, const QString& engine_version)
{
    // Both values come from outside the program: shown as text, never as markup.
    return QStringLiteral("<div style=\"font-size:14px; color:#444;\">"
                          "<p><b>%1:</b> %2</p>"
                          "<p><b>%3:</b> %4</p></div>")
        .arg(SettingsWindow::text("system_version").toHtmlEscaped(), os_info.toHtmlEscaped(),
             SettingsWindow::text("engine_version").toHtmlEscaped(), engine_version.toHtmlEscaped());
}

void SettingsWindow::add_table_page()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("excel_page"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(15);
    auto* title = new QLabel(text("system_excel_info"));
    title->setObjectName(QStringLiteral("excel_title_label"));
    title->setAlignment(Qt::AlignLeft);
    title->setStyleSheet(
        QStringLiteral("font-size: %1px; font-weight: bold; color: #2c3e50; padding: 5px 0px; "
                       "border-bottom: 2px solid #e6f0fa;")
            .arg(font_px_size * 1.4));
    layout->addWidget(title, 1);
    table_label = new QLabel;
    table_label->setObjectName(QStringLiteral("table_label"));
    table_label->setTextFormat(Qt::RichText);
    table_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    table_label->setStyleSheet(QStringLiteral("font-size: 14px; color: #444;"));
    table_label->setWordWrap(true);
    // The version may be stored as a text or a number; config_text() turns either into a text, and
    // only an empty one is replaced by the unknown caption.
    QString version = config_text("version", "excel/info");
    if (version.isEmpty())
        version = text("excel_version_unknown");
    table_label->setText(engine_information_markup(OS_INFO, version));
    layout->addWidget(table_label, 2);
    stacked_widget->addWidget(page);
}

// Stacks the logo and two links for the about and developer pages. The links arrive as children of
// the page; adding them to this layout makes the column their parent.
QWidget* SettingsWindow::logo_column(QWidget* page, QLabel* first_link, QLabel* second_link)
{
    auto* column = new QWidget(page);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->setAlignment(Qt::AlignCenter | Qt::AlignTop);
    layout->addWidget(logo_label(column));
    layout->addWidget(first_link);
    layout->addSpacing(10);
    layout->addWidget(second_link);
    return column;
}

// Builds the program name and version for the about and developer pages. The column's layout has
// to stay a QVBoxLayout, as add_about_page() casts it back to that type to append the statement
// box.
QWidget* SettingsWindow::name_column(QWidget* page)
{
    auto* column = new QWidget(page);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(5, 0, 0, 0);
    layout->setSpacing(10);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* name = new QLabel(APP_LOCALE_NAME, column);
    name->setObjectName(QStringLiteral("app_name_label"));
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(
        QStringLiteral("font-size: %1px; font-weight: bold; color: #2980b9; background-color: #ffffff; "
                       "border-radius: 5px;")
            .arg(font_px_size * 1.8));
    auto* version = new QLabel(QStringLiteral("Version ") + QApplication::applicationVersion(), column);
    version->setObjectName(QStringLiteral("version_label"));
    version->setTextFormat(Qt::PlainText);
    version->setStyleSheet(QStringLiteral("font-size: %1px; color: #666666;").arg(font_px_size * 1.1));
    layout->addWidget(name, 0, Qt::AlignLeft);
    layout->addWidget(version, 0, Qt::AlignLeft);
    return column;
}

void SettingsWindow::add_about_page()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("about_page"));
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(10);

    // The web-site link opens through our check: only an http or https address leaves the program.
    auto* website =
        new QLabel(link_markup(WEB_URL.value_or(QString()), text("visit_official_website")), page);
    website->setObjectName(QStringLiteral("website_label"));
    website->setStyleSheet(LINK_STYLE);
    website->setAlignment(Qt::AlignCenter);
    // Needed for linkActivated to be emitted, so that the address goes through open_web_link().
    website->setOpenExternalLinks(false);
    website->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
    connect(website, &QLabel::linkActivated, this, [](const QString& link) {
        if (!open_web_link(QUrl(link)))
            setupLogger().error(QStringLiteral("Not opened, not a web address: ") + link);
    });
    // The caption is looked up in the WelcomeWindow translation context, so it follows the wording
    // kept there.
    auto* terms = action_link(QStringLiteral("terms_label"),
                              QApplication::translate("WelcomeWindow", "terms_link"), page);
    terms->setStyleSheet(LINK_STYLE);
    connect(terms, &QLabel::linkActivated, this, [this] { show_terms(); });

    auto* right = name_column(page);
    // The window is only a first parent: addWidget() below moves the box into the right-hand
    // column.
    auto* statement = new QTextBrowser(this);
    statement->setObjectName(QStringLiteral("statement_box"));
    statement->setPlainText(text("copyright_statement"));
    statement->setContentsMargins(0, 0, 0, 0);
    statement->setOpenLinks(false);
    statement->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    statement->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    statement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statement->setStyleSheet(
        QStringLiteral(
            "QTextBrowser { font-size: %1px; color: #666666; background-color: #ffffff; padding: 10px; "
            "border: 1px solid #d0dce7; border-radius: 5px; }"
            "QScrollBar:vertical { width: 8px; background: #f0f0f0; border: none; margin: 0px; }"
            "QScrollBar::handle:vertical { background: #c0c0c0; min-height: 20px; border-radius: 4px; }"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }")
            .arg(font_px_size));
    // The cast is unchecked and relies on name_column(). The stretch of 1 gives the box the height
    // that name and version leave over, since they have none.
    static_cast<QVBoxLayout*>(right->layout())->addWidget(statement, 1);

    layout->addWidget(logo_column(page, website, terms));
    layout->addWidget(right, 1);
    stacked_widget->addWidget(page);
}

// exec() blocks until the dialog is closed, so the dialog can live on the stack; the terms are set
// before it starts.
void SettingsWindow::show_terms()
{
    TermsDialog dialog(this);
    dialog.set_terms();
    dialog.exec();
}

// Reuses the two columns of the about page, with links that reload the bundle and open the debug
// window instead of the web-site and terms links.
void SettingsWindow::add_debug_page()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("debug_page"));
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(10);
    auto* source = action_link(QStringLiteral("source_label"), QStringLiteral("Source"), page);
    source->setStyleSheet(LINK_STYLE);
    connect(source, &QLabel::linkActivated, this, [this] { refresh_source(); });
    auto* debug = action_link(QStringLiteral("debug_label"), QStringLiteral("Debug"), page);
    connect(debug, &QLabel::linkActivated, this, [this] { try_debug(); });
    layout->addWidget(logo_column(page, source, debug));
    layout->addWidget(name_column(page), 1);
    stacked_widget->addWidget(page);
}

// Works from the stored AI language, not from the LOCALE global. The agent is rebuilt whether or
// not the reload succeeded; only the confirmation depends on that result.
void SettingsWindow::refresh_source()
{
    const QString locale = config_text("locale", "settings/general");
    const bool loaded = source_manager::init(locale, true);
    // Has to follow init(), as in profile_sent(), so that the matcher is made from the commands
    // the reload left.
    registered_objects::appAgent =
        std::make_shared<AppAgent>(source_manager::AGENT_COMMANDS.value_or(Json::object()), locale);
    if (loaded && host.port)
        host.port->confirm(QStringLiteral("更新成功"), QStringLiteral("single_confirm"));
}

void SettingsWindow::try_debug()
{
    if (AgentDebugWindow* window = AgentDebugWindow::get_instance()) {
        // The runner goes in before the window is shown, so no click there can come earlier.
        window->set_operation_runner(host.run_operation);
        window->show();
        // show() does nothing for a window that is already visible, so raising and activating
        // bring it to the front.
        window->raise();
        window->activateWindow();
    }
    // The trial runs act on a blank workbook; a cancelled save question keeps the open one.
    if (host.close_excel && host.close_excel() && host.new_excel)
        host.new_excel();
    // Reached on each path: the settings window closes even when the workbook was kept or no debug
    // window exists.
    close();
}

} // namespace orv
