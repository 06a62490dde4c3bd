// BeautifySheetWorker: styles one saved one-sheet copy with a sheet theme on
// the global thread pool, through the file-side styling on an engine of its
// own, and emits exactly one result_ready: {status "success",
// theme_locale_name, theme_name, file_path, sheet_name, copy_id} with
// {theme_name}, or {status "failure", message, copy_id} with null. The theme
// table is the worker's own copy, taken on the GUI thread when it is made,
// so a bundle reload meanwhile changes nothing it reads. It touches no
// widget, no live workbook and no orchestrator state.
#pragma once

#include "app_config/json.h"
#include "controller/window_ops/progress_signals.h"

#include <QRunnable>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace orv
{

class OperationHandler;

class BeautifySheetWorker : public QRunnable
{
  public:
    // Styles file with the theme (none: the styler picks one) from themes and
    // answers [display name, theme key, file, sheet title]; nothing after a
    // handled failure; throws for the others.
    using Styler = std::function<std::optional<Json>(const QString& file, const std::optional<QString>& theme,
                                                     const std::shared_ptr<const Json>& themes)>;

    // GUI thread: the theme table is copied here.
    BeautifySheetWorker(OperationHandler* parent, std::optional<QString> theme_name, QString file_path,
                        QString copy_id);
    ~BeautifySheetWorker() override;

    void run() override;

    // The file-side styling every worker uses; tests put their own in place.
    static void set_styler(Styler styler);
    static Styler default_styler();

    OperationHandler* parent; // kept for the owner's sake; the worker does not use it
    std::optional<QString> theme_name;
    QString file_path;
    QString copy_id;
    std::shared_ptr<const Json> themes;
    ProgressSignals* worker_signals; // made on the GUI thread, deleted there
};

} // namespace orv
