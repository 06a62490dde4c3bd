// The self-updater: asks the service for a newer version, lets the user choose
// now or later (unless the update is forced), downloads the package from a safe
// address, checks its digest and its release signature, unpacks it, backs the
// installation up and hands over to a detached script that replaces the files
// once the program has ended and starts it again.
//
// The update window is not known here: it follows the signals (prompt_opened,
// progress_state_shown, status_changed, progress_changed, prompt_close_requested)
// and answers through update_now(), update_later() and prompt_closed(); closing
// the prompt in any way other than its buttons counts as "later". GUI thread.
#pragma once

#include "app_config/json.h"

#include <QObject>
#include <QString>

#include <functional>

class QEventLoop;

namespace orv
{

struct UpdateOffer {
    QString current_version;
    QString version;
    QString update_notes;
    bool force_update = false;
};

class SelfUpdater final : public QObject
{
    Q_OBJECT

  public:
    struct Options {
        QString program_folder;          // default: get_resource_path()
        QString executable;              // file name restarted in it; default: this program's
        int close_delay_ms = 3000;       // the prompt closes this long after a failure
        int handover_wait_seconds = 120; // the script gives up waiting after this
        // Starts the hand-over script detached; false when it cannot start.
        std::function<bool(const QString& script)> start_handover;
        // Ends the process at once (default: exit code without any clean-up).
        std::function<void(int code)> end_process;
    };

    explicit SelfUpdater(QObject* parent = nullptr);
    SelfUpdater(Options options, QObject* parent = nullptr);

    // The exit sequence run before the hand-over (the main window's save
    // question); false keeps the program running and the update for later.
    void set_exit_sequence(std::function<bool()> exit_sequence);

    // False on every path that returns; after a started hand-over the process
    // ends. An automatic check (manual false) keeps to the configured frequency
    // and is skipped in a development run.
    bool check_and_update_app(bool manual = false);

  public slots:
    void update_now();
    void update_later();
    // The prompt went away without a choice: "later".
    void prompt_closed();

  signals:
    void splash_status(const QString& key);
    void prompt_opened(const orv::UpdateOffer& offer);
    // Buttons disabled and the progress bar shown (also for a forced update).
    void progress_state_shown();
    void status_changed(const QString& key);
    void progress_changed(int percent);
    // Bytes of the package received so far, about every 100 ms while it downloads.
    void download_progress(qint64 bytes);
    void prompt_close_requested();

  private:
    bool run(bool manual);
    // Opens the prompt and waits for the user's choice; true for "now".
    bool ask(const UpdateOffer& offer);
    void choose(bool now);
    // The download runs on a thread of its own; the prompt keeps painting meanwhile.
    Json download(const QString& url, const QString& package);
    bool stop(const QString& status_key); // shows the status, closes the prompt later, false
    void remove_folders() const;

    Options options_;
    std::function<bool()> exit_sequence_;
    QEventLoop* choice_loop_ = nullptr; // the wait for the user's choice, while it runs
    bool choosing_ = false;
    bool running_ = false; // a check is under way (its waits run the event loop)
    bool update_now_ = false;
    QString staging_;
    QString backup_;
};

} // namespace orv

Q_DECLARE_METATYPE(orv::UpdateOffer)
