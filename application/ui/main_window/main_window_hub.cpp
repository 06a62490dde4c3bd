// The hub: questions, chat messages, the theme galleries and the first-run
// guide, asked of the main window by the rest of the program.
#include "ui/main_window/main_window.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/window_ops/operation_handler.h"
#include "data/source_manager/source_themes.h"
#include "tool/init/guide_steps.h"
#include "ui/chat/ai_chat_window.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/option_dialog.h"
#include "ui/dialogs/theme_preview_window.h"
#include "ui/guide/guide_controller.h"
#include "ui/main_window/main_window_text.h"

#include <QDir>

#include <stdexcept>
#include <vector>

namespace orv
{

DialogAnswer MainWindow::show_custom_dialog(const DialogRequest& request)
{
    static const std::map<QString, QString> confirm_types{
        {QStringLiteral("single_confirm"), QStringLiteral("single")},
        {QStringLiteral("dual_confirm"), QStringLiteral("dual")},
        {QStringLiteral("triple_confirm"), QStringLiteral("triple")}};
    if (const auto type = confirm_types.find(request.dialog_type); type != confirm_types.end()) {
        // A question such as Save / Don't save / Cancel names its own answers:
        // the usual Confirm / Cancel / Abort would invite the wrong one.
        const std::optional<bool> answer = confirm_dialog->show_dialog(
            request.message, request.title.value_or(QString()), request.position, type->second, request.modal,
            ConfirmTexts{request.confirm_text, request.cancel_text, request.abort_text});
        return {answer, std::nullopt};
    }
    if (request.dialog_type == QLatin1String("option_confirm"))
        return {std::nullopt, OptionDialog::show_option(
                                  request.options, request.title.value_or(OptionDialog::choose_title()))};
    throw std::invalid_argument("Unknown dialog type: " + request.dialog_type.toStdString());
}

void MainWindow::add_chat_message(const ChatMessage& message)
{
    // The conversation is the orchestrator's; the chat window draws what it announces.
    operation_handler->add_chat_message(message);
}

void MainWindow::retry_with_mode(const Json& operation, const QString& mode)
{
    if (floating_aitext_window)
        floating_aitext_window->retry_with_mode(operation, mode);
}

namespace
{

// The bundle's table, or the development set while no bundle has filled it.
const Json& theme_table(const std::optional<Json>& table)
{
    static const Json none = Json::object();
    if (!table || table->empty())
        source_manager::load_development_themes();
    return table ? *table : none;
}

} // namespace

void MainWindow::open_beautify_themes(const Json& params)
{
    open_theme_gallery(theme_window, QStringLiteral("beautify_table"),
                       theme_table(source_manager::BEAUTIFY_SHEET_FORMAT),
                       QDir(SYS_FORMAT_PATH).filePath(QStringLiteral("pic")), params);
}

void MainWindow::open_beautify_themes_chart(const Json& params)
{
    open_theme_gallery(theme_chart_window, QStringLiteral("beautify_chart"),
                       theme_table(source_manager::BEAUTIFY_CHART_FORMAT),
                       QDir(SYS_FORMAT_PATH).filePath(QStringLiteral("pic/chart")), params);
}

void MainWindow::open_theme_gallery(std::unique_ptr<ThemePreviewWindow>& gallery, const QString& action,
                                    const Json& themes, const QString& preview_folder, const Json& params)
{
    if (!gallery) {
        // The screen's aspect ratio, as wide as the strip.
        const int gallery_width = width() - 20;
        const int gallery_height =
            screen_width > 0
                ? static_cast<int>(static_cast<qint64>(screen_height) * gallery_width / screen_width)
                : gallery_width * 9 / 16;
        gallery = std::make_unique<ThemePreviewWindow>(action, themes, preview_folder, gallery_width,
                                                       gallery_height);
        gallery->set_parent_window(this);
        gallery->set_operation_runner([this](const Json& operation, const Json& kwargs) {
            operation_handler->perform_operation(operation, kwargs);
        });
    }
    gallery->move(geometry().right() - gallery->width() - 10, mapToGlobal(QPoint(0, height())).y());
    gallery->show();
    gallery->set_params(params);
}

void MainWindow::start_guide(Json steps)
{
    QStringList known;
    for (const QWidget* widget : findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            known << widget->objectName();
    // A step naming a widget the window does not have is skipped (and logged).
    std::vector<GuideStep> resolved;
    for (const Json& step : usable_guide_steps(steps, known)) {
        GuideStep guide_step;
        guide_step.widget = findChild<QWidget*>(QString::fromStdString(step["widget"].get<std::string>()));
        if (const auto text = step.find("text"); text != step.end() && text->is_string())
            guide_step.text = QString::fromStdString(text->get<std::string>());
        if (const auto arrow = step.find("arrow"); arrow != step.end() && arrow->is_string())
            guide_step.arrow = QString::fromStdString(arrow->get<std::string>());
        resolved.push_back(std::move(guide_step));
    }
    // A guide still on show leaves the screen before the new one starts.
    if (guide) {
        guide->finish();
        guide->deleteLater();
    }
    guide = new GuideController(std::move(resolved), this);
    guide->start();
}

} // namespace orv
