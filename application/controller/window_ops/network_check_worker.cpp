/*
 * Runs one reachability probe on a pool thread and turns its result into signals. A reachable
 * service gives a single progress report and ends the run; otherwise a failure report goes out,
 * followed by result_ready with the chat text. The probe's catalogue message, if there is one, is
 * carried into that text.
 */
#include "controller/window_ops/network_check_worker.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "data/window_object/messages.h"
#include "tool/utility/link_markers.h"
#include "tool/utility/url_helpers.h"

namespace orv
{

NetworkCheckWorker::NetworkCheckWorker(OperationHandler* parent_)
    : parent(parent_), worker_signals(new ProgressSignals)
{
}

NetworkCheckWorker::~NetworkCheckWorker()
{
    // The pool destroys the worker on its own thread after run, while the signal object lives in
    // the thread that created it; deleteLater leaves the deletion to that thread's event loop.
    worker_signals->deleteLater();
}

QString network_failure_text(const QString& catalogue_message)
{
    QString text = Messages::get_message(QStringLiteral("status_connection_error"));
    if (!catalogue_message.isEmpty())
        text = catalogue_message + QStringLiteral("\n") + text;
    const QString help = to_file_url(get_localized_file_path(
        path_join(SYS_RESOURCES_PATH, QStringLiteral("doc")), QStringLiteral("network.html")));
    text = set_link_in_message(text, help, 1);
    return set_link_in_message(text, QStringLiteral("vesk://window_ops/check_network_status"), 2);
}

void NetworkCheckWorker::run()
{
    QString catalogue_message;
    try {
        const llm_ops::StatusProbe probe = llm_ops::request_status();
        if (probe.reachable) {
            emit worker_signals->update_progress(Messages::get_message(QStringLiteral("status_connected")),
                                                 100, 200);
            return;
        }
        emit worker_signals->update_progress(
            Messages::get_message(QStringLiteral("status_connection_failed")), 100, 3000);
        // A probe can fail without an error object; the chat text then starts with the
        // explanation.
        if (probe.error)
            catalogue_message = probe.error->detail().message;
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("Network check failed: ") + QString::fromUtf8(error.what()));
        emit worker_signals->update_progress(
            Messages::get_message(QStringLiteral("status_connection_failed")), 100, 3000);
    }
    // Building the text can throw too, and an exception must not leave run into the pool thread.
    try {
        emit worker_signals->result_ready(Json(network_failure_text(catalogue_message).toStdString()),
                                          nullptr);
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("Network check failed: ") + QString::fromUtf8(error.what()));
    }
}

} // namespace orv
