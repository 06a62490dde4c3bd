/*
 * Runs one styling job off the GUI thread and reports its outcome as a signal. The constructor
 * takes in what the job needs, and run() fetches the styler, calls it, checks the shape of the
 * answer and packs that answer or the caught error into JSON. The styler is shared by the workers,
 * so it is reached through a mutex.
 */
#include "controller/window_ops/background_styling_worker.h"

#include "app_config/logger.h"
#include "tool/excel_utility/sheet_beautify_bg.h"
#include "tool/excel_utility/sheet_themes.h"

#include <QMutex>
#include <QMutexLocker>

#include <stdexcept>

namespace orv
{

namespace
{

QMutex styler_lock; // guards styler(): set on the GUI thread, read by workers

// Built on first use, not during static initialisation. The reference leads to the shared object,
// so callers hold styler_lock while they use it.
BeautifySheetWorker::Styler& styler()
{
    static BeautifySheetWorker::Styler current = BeautifySheetWorker::default_styler();
    return current;
}

// Returns a copy, so the lock is released before the styling starts: a long job blocks neither
// other workers nor set_styler, and finishes with the styler it began with.
BeautifySheetWorker::Styler current_styler()
{
    QMutexLocker lock(&styler_lock);
    return styler();
}

Json text_or_null(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

} // namespace

BeautifySheetWorker::BeautifySheetWorker(OperationHandler* parent_, std::optional<QString> theme_name_,
                                         QString file_path_, QString copy_id_)
    : parent(parent_), theme_name(std::move(theme_name_)), file_path(std::move(file_path_)),
      copy_id(std::move(copy_id_)), themes(excel_utility::sheet_themes_copy()),
      worker_signals(new ProgressSignals)
{
}

BeautifySheetWorker::~BeautifySheetWorker()
{
    // The pool deletes a finished worker on its own thread, while the signal object belongs to the
    // thread that made it; deleteLater hands the deletion over to that thread.
    worker_signals->deleteLater();
}

void BeautifySheetWorker::set_styler(Styler styler_)
{
    QMutexLocker lock(&styler_lock);
    styler() = styler_ ? std::move(styler_) : default_styler();
}

BeautifySheetWorker::Styler BeautifySheetWorker::default_styler()
{
    return [](const QString& file, const std::optional<QString>& theme,
              const std::shared_ptr<const Json>& table) -> std::optional<Json> {
        const auto styled = excel_utility::beautify_sheet_bg(file, theme, table);
        if (!styled)
            return std::nullopt;
        return Json::array({styled->display_name.toStdString(), styled->theme_key.toStdString(),
                            styled->temp_file.toStdString(), styled->sheet_title.toStdString()});
    };
}

void BeautifySheetWorker::run()
{
    try {
        const std::optional<Json> styled = current_styler()(file_path, theme_name, themes);
        // The answer is read by position below, so a wrong shape must end in the catch block as a
        // failure signal.
        if (!styled || !styled->is_array() || styled->size() != 4)
            throw std::runtime_error("the styling routine gave no result for " + file_path.toStdString());
        emit worker_signals->result_ready(Json{{"status", "success"},
                                               {"theme_locale_name", (*styled)[0]},
                                               {"theme_name", text_or_null(theme_name)},
                                               {"file_path", file_path.toStdString()},
                                               {"sheet_name", (*styled)[3]},
                                               {"copy_id", copy_id.toStdString()}},
                                          Json{{"theme_name", text_or_null(theme_name)}});
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        setupLogger().error(QStringLiteral("后台美化工作表时出错: ") + text);
        emit worker_signals->result_ready(
            Json{{"status", "failure"}, {"message", text.toStdString()}, {"copy_id", copy_id.toStdString()}},
            nullptr);
    }
}

} // namespace orv
