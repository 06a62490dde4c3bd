#include "ui/settings/update_check.h"

#include "tool/init/self_updater.h"
#include "ui/onboarding/splash_window.h"
#include "ui/onboarding/update_window.h"

#include <QPointer>

namespace orv
{

void check_and_update_app(SplashWindow* splash, bool manual, std::function<bool()> exit_sequence)
{
    SelfUpdater updater;
    if (exit_sequence)
        updater.set_exit_sequence(std::move(exit_sequence));
    QPointer<UpdateWindow> prompt;
    if (splash)
        QObject::connect(&updater, &SelfUpdater::splash_status, splash, &SplashWindow::update_loading);
    QObject::connect(&updater, &SelfUpdater::prompt_opened, &updater, [&](const UpdateOffer& offer) {
        prompt =
            new UpdateWindow(offer.current_version, offer.version, offer.update_notes, offer.force_update);
        prompt->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(prompt, &UpdateWindow::update_now_clicked, &updater, &SelfUpdater::update_now);
        QObject::connect(prompt, &UpdateWindow::update_later_clicked, &updater, &SelfUpdater::update_later);
        QObject::connect(prompt, &QObject::destroyed, &updater, &SelfUpdater::prompt_closed);
        prompt->show();
    });
    QObject::connect(&updater, &SelfUpdater::status_changed, &updater, [&](const QString& key) {
        if (prompt)
            prompt->update_loading(key);
    });
    QObject::connect(&updater, &SelfUpdater::progress_changed, &updater, [&](int percent) {
        if (prompt)
            prompt->update_progress(percent);
    });
    QObject::connect(&updater, &SelfUpdater::prompt_close_requested, &updater, [&] {
        if (prompt)
            prompt->close();
    });
    updater.check_and_update_app(manual);
    if (prompt)
        prompt->close();
}

} // namespace orv
