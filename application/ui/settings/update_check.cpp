#include "ui/settings/update_check.h"

#include "ui/onboarding/splash_window.h"
#include "ui/onboarding/update_window.h"

#include <QPointer>

#include <memory>

namespace orv
{

void check_and_update_app(SplashWindow* splash, bool manual, std::function<bool()> exit_sequence,
                          SelfUpdater::Options options)
{
    auto updater = std::make_unique<SelfUpdater>(std::move(options));
    SelfUpdater* const self = updater.get();
    if (exit_sequence)
        self->set_exit_sequence(std::move(exit_sequence));
    QPointer<UpdateWindow> prompt;
    if (splash)
        QObject::connect(self, &SelfUpdater::splash_status, splash, &SplashWindow::update_loading);
    QObject::connect(self, &SelfUpdater::prompt_opened, self, [self, &prompt](const UpdateOffer& offer) {
        auto* window =
            new UpdateWindow(offer.current_version, offer.version, offer.update_notes, offer.force_update);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &UpdateWindow::update_now_clicked, self, &SelfUpdater::update_now);
        QObject::connect(window, &UpdateWindow::update_later_clicked, self, &SelfUpdater::update_later);
        QObject::connect(window, &QObject::destroyed, self, &SelfUpdater::prompt_closed);
        // Connected to the window itself: these outlive this call while the window shows how it ended.
        QObject::connect(self, &SelfUpdater::status_changed, window, &UpdateWindow::update_loading);
        QObject::connect(self, &SelfUpdater::progress_changed, window, &UpdateWindow::update_progress);
        QObject::connect(self, &SelfUpdater::prompt_close_requested, window, &QWidget::close);
        window->show();
        prompt = window;
    });
    self->check_and_update_app(manual);
    // A stopped update leaves its prompt up with the failure until the updater's
    // delayed close: the updater lives as long as its prompt.
    if (prompt && prompt->isVisible()) {
        QObject::connect(prompt, &QObject::destroyed, self, &QObject::deleteLater);
        updater.release();
    }
}

} // namespace orv
