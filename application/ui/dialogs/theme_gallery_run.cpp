// The gallery's run: busy cursor and blocked preview, the shrink into the main
// window's corner, the theme operation through the orchestrator, and after a
// short pause the growth back. Every road out of the operation, a failure
// included, brings the gallery and the cursor back.
#include "ui/dialogs/theme_preview_window.h"

#include "app_config/logger.h"

#include <QApplication>
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QTimer>

#include <stdexcept>

namespace orv
{

namespace
{

constexpr int shrink_ms = 1000;
constexpr int pause_ms = 600;
constexpr int restore_ms = 1200;

QPropertyAnimation* geometry_animation(QWidget* window, const QRect& from, const QRect& to, int duration,
                                       QEasingCurve::Type easing)
{
    auto* animation = new QPropertyAnimation(window, "geometry", window);
    animation->setDuration(duration);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(easing);
    return animation;
}

} // namespace

void ThemePreviewWindow::on_theme_selected(const QString& theme_name)
{
    // A press while a run is under way would stack a second cursor and
    // record a half-shrunk geometry as the place to come back to.
    if (run_active_)
        return;
    run_active_ = true;
    block_preview_ = true;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    cursor_pushed_ = true;
    start_shrink_animation(theme_name);
}

QRect ThemePreviewWindow::parent_corner() const
{
    const QPoint corner = parent_window_ ? parent_window_->geometry().topLeft() : geometry().topLeft();
    return {corner, QSize(0, 0)};
}

void ThemePreviewWindow::start_shrink_animation(const QString& theme_name)
{
    hide_preview();
    const QRect start = geometry();
    original_geometry_ = start;
    // Free to shrink below its fixed size until the growth has ended.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    delete shrink_animation_;
    shrink_animation_ = geometry_animation(this, start, parent_corner(), shrink_ms, QEasingCurve::OutCubic);
    connect(shrink_animation_, &QAbstractAnimation::finished, this,
            [this, theme_name] { run_theme(theme_name); });
    shrink_animation_->start();
}

void ThemePreviewWindow::run_theme(const QString& theme_name)
{
    hide();
    const Json operation{
        {"name", action_.toStdString()}, {"theme", theme_name.toStdString()}, {"params", params_}};
    try {
        runner_(operation, Json::object());
    } catch (const std::exception& error) {
        // The orchestrator reports outcomes itself; what escapes it is logged.
        setupLogger().error(
            QStringLiteral("Theme %1 failed: %2").arg(theme_name, QString::fromUtf8(error.what())));
    }
    QTimer::singleShot(pause_ms, this, &ThemePreviewWindow::restore_animation);
}

void ThemePreviewWindow::restore_animation()
{
    if (!original_geometry_) {
        finish_restore();
        return;
    }
    show();
    const QRect start(parent_window_ ? parent_window_->pos() : original_geometry_->topLeft(), QSize(0, 0));
    delete restore_anim_;
    restore_anim_ =
        geometry_animation(this, start, *original_geometry_, restore_ms, QEasingCurve::InOutCubic);
    connect(restore_anim_, &QAbstractAnimation::finished, this, &ThemePreviewWindow::finish_restore);
    restore_anim_->start();
}

void ThemePreviewWindow::finish_restore()
{
    setFixedSize(window_width_, window_height_);
    if (original_geometry_)
        setGeometry(*original_geometry_);
    if (cursor_pushed_) {
        QApplication::restoreOverrideCursor();
        cursor_pushed_ = false;
    }
    block_preview_ = false;
    run_active_ = false;
}

} // namespace orv
