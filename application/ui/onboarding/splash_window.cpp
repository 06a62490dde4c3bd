/*
 * Builds the start-up panel once and then serves two inputs: status calls, which end in
 * show_status, and the Show and Hide events of other windows, which reach eventFilter through the
 * application object. A dialog or update prompt that appears is entered in covering_ and the
 * splash hides; when that list runs empty the splash returns. hidden_for_windows_ records that the
 * splash hid itself for such a window, so one that was not visible beforehand is not brought up by
 * a closing dialog.
 */
#include "ui/onboarding/splash_window.h"

#include "data/window_object/messages.h"
#include "ui/onboarding/onboarding_pictures.h"
#include "ui/onboarding/screen_geometry.h"
#include "ui/onboarding/update_window.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace orv
{

namespace
{

QString splash_text(const QString& key)
{
    return Messages::get_text(QStringLiteral("SplashWindow"), key);
}

QLabel* centred_label(const QString& name, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("splash_window"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(400, 200);
    // The panel is the central widget: a translucent main window paints no background of its own.
    setStyleSheet(QStringLiteral("QWidget#splash_panel { background-color: rgba(245, 249, 253, 240); "
                                 "border: 2px solid #ccc; border-radius: 10px; }"
                                 "QLabel { color: #333333; }"));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("splash_panel"));
    central->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(5, 5, 5, 5);

    auto* logo = centred_label(QStringLiteral("logo_label"), {}, central);
    logo->setPixmap(square_logo(QSize(100, 100)));
    auto* name =
        centred_label(QStringLiteral("name_label"),
                      QStringLiteral("font-size: 24px; font-weight: bold; color: #333333;"), central);
    // Name and version are read once here, so both must be set on the application before the
    // splash is built.
    name->setText(QApplication::applicationName());
    loading_label = centred_label(QStringLiteral("loading_label"),
                                  QStringLiteral("font-size: 14px; color: #666666;"), central);
    loading_label->setText(splash_text(QStringLiteral("loading")));
    auto* version = centred_label(QStringLiteral("version_label"),
                                  QStringLiteral("font-size: 12px; color: #666666;"), central);
    version->setText(QStringLiteral("Version ") + QApplication::applicationVersion());

    for (QLabel* label : {logo, name, loading_label, version})
        layout->addWidget(label, 0, Qt::AlignCenter);
    setCentralWidget(central);
    center_on_screen();
    // A filter on the application object sees the events of other windows without their knowing
    // about the splash. Qt drops the filter when the splash is destroyed.
    qApp->installEventFilter(this);
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && competes_with_splash(window)) {
            if (event->type() == QEvent::Show)
                step_aside_for(window);
            else
                come_back_after(window);
        }
    }
    // The event is passed on in either case; the splash watches other windows and must not swallow
    // their events.
    return QMainWindow::eventFilter(watched, event);
}

bool SplashWindow::competes_with_splash(const QWidget* window) const
{
    // The splash's own hide() and show() come through the same filter, so it has to exclude
    // itself. Dialogs embedded in another widget are no windows and cover nothing.
    if (window == this || !window->isWindow() || window->windowType() == Qt::ToolTip ||
        window->windowType() == Qt::Popup)
        return false;
    // The main window and its chat stay on top too, but the splash belongs over them.
    return qobject_cast<const QDialog*>(window) || qobject_cast<const UpdateWindow*>(window);
}

void SplashWindow::step_aside_for(QWidget* window)
{
    for (const QPointer<QWidget>& known : covering_)
        if (known == window)
            return;
    covering_.emplace_back(window);
    // A window deleted while shown may send its Hide when its derived part is already gone, and
    // then fails the type test; destroyed covers that case.
    connect(window, &QObject::destroyed, this, [this, window] { come_back_after(window); });
    if (isVisible()) {
        hidden_for_windows_ = true;
        hide();
    }
}

void SplashWindow::come_back_after(QWidget* window)
{
    // Entries whose window has been deleted read as null and are dropped as well. With a dialog
    // and a message box above it, closing the box leaves one entry and the splash stays hidden;
    // closing the dialog empties the list.
    std::erase_if(covering_, [window](const QPointer<QWidget>& known) { return !known || known == window; });
    if (covering_.empty() && hidden_for_windows_) {
        hidden_for_windows_ = false;
        show();
    }
}

void SplashWindow::center_on_screen()
{
    move(centered_position(primary_screen_size(), size()));
}

void SplashWindow::update_loading(const QString& message)
{
    show_status(splash_text(message));
}

void SplashWindow::update_loading_text(const QString& text)
{
    show_status(text);
}

// Other waiting events are handled here too, not just the paint, so slots and timers may run
// before this returns.
void SplashWindow::show_status(const QString& text)
{
    loading_label->setText(text);
    // The caller goes back to blocking work: paint now.
    QApplication::processEvents();
}

} // namespace orv
