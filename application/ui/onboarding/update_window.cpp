/*
 * Lays out the update prompt from sizes scaled to the screen and carries the user's choice to the
 * updater as one of two signals. The window moves from offering to in progress, through
 * start_update or a forced start, and has no way back. in_progress_ and answered_ guard that path:
 * the first locks out both choices once the update runs, the second keeps a choice from being
 * reported twice, including when close() leads into closeEvent. Progress and status then come from
 * the updater's calls, and update_complete closes the window.
 */
#include "ui/onboarding/update_window.h"

#include "data/window_object/messages.h"
#include "ui/onboarding/onboarding_pictures.h"
#include "ui/onboarding/screen_geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace orv
{

namespace
{

QString update_text(const QString& key)
{
    return Messages::get_text(QStringLiteral("UpdateWindow"), key);
}

QString px(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

// The card's style sheet gives its QWidget rule to child widgets too, so each label has to switch
// the 2px border off again. The added text follows style directly; a non-empty style must
// therefore end in a semicolon.
QLabel* card_label(const QString& name, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(style + QStringLiteral(" border: none;"));
    return label;
}

} // namespace

// Each size is scaled and cut to an integer by itself. On a 1366 x 768 screen the scale is
// min(0.7115, 0.7111), which makes the window 284 x 213 and turns the 12 px font into 8 px.
UpdateWindowMetrics update_window_metrics(const QSize& screen)
{
    const double s = screen_scale(screen);
    UpdateWindowMetrics m;
    m.scale = s;
    m.window = QSize(scaled(400, s), scaled(300, s));
    m.font_px = scaled(12, s);
    m.version_font_px = scaled(13, s);
    m.margin = scaled(20, s);
    m.spacing = scaled(5, s);
    m.card_radius = scaled(10, s);
    m.logo_box = QSize(scaled(100, s), scaled(25, s));
    m.notes_height = scaled(80, s);
    m.notes_radius = scaled(4, s);
    m.notes_padding = scaled(8, s);
    m.status_spacing = scaled(5, s);
    m.status_min_width = scaled(80, s);
    m.progress_width = scaled(160, s);
    m.progress_radius = scaled(4, s);
    m.chunk_radius = scaled(3, s);
    m.button_spacing = scaled(10, s);
    m.button_height = scaled(30, s);
    m.button_padding_v = scaled(5, s);
    m.button_padding_h = scaled(15, s);
    m.button_radius = scaled(4, s);
    return m;
}

// The default screen argument is an invalid QSize and selects the real primary screen. The chosen
// size is kept in screen_, so scaling and centring work from the same screen.
UpdateWindow::UpdateWindow(const QString& current_version, const QString& latest_version,
                           const QString& update_notes, bool force_update, const QSize& screen,
                           QWidget* parent)
    : QMainWindow(parent), screen_(screen.isValid() ? screen : primary_screen_size())
{
    setObjectName(QStringLiteral("update_window"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setWindowTitle(update_text(QStringLiteral("title")));

    const UpdateWindowMetrics m = update_window_metrics(screen_);
    setFixedSize(m.window);
    setAttribute(Qt::WA_TranslucentBackground);

    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("update_card"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(m.margin, m.margin, m.margin, m.margin);
    layout->setSpacing(m.spacing);
    // This rule reaches the widgets inside the card as well; those that need another border,
    // background or radius set their own style sheet below.
    card->setStyleSheet(
        QStringLiteral("QWidget { background-color: rgb(245, 249, 253); border: 2px solid #ccc; "
                       "border-radius: %1; } QLabel { color: #333333; }")
            .arg(px(m.card_radius)));

    auto* logo = card_label(QStringLiteral("logo_label"), {}, card);
    logo->setAlignment(Qt::AlignCenter);
    logo->setPixmap(wide_logo(m.logo_box));
    layout->addWidget(logo);

    auto* version =
        card_label(QStringLiteral("version_label"),
                   QStringLiteral("font-size: %1; color: #333333;").arg(px(m.version_font_px)), card);
    version->setAlignment(Qt::AlignCenter);
    // Named placeholders let a translation put the two versions in either order or leave one out.
    version->setText(update_text(QStringLiteral("version_info"))
                         .replace(QStringLiteral("{current_version}"), current_version)
                         .replace(QStringLiteral("{latest_version}"), latest_version));
    layout->addWidget(version);

    auto* notes_title =
        card_label(QStringLiteral("notes_title_label"),
                   QStringLiteral("font-weight: bold; font-size: %1;").arg(px(m.font_px)), card);
    notes_title->setText(update_text(QStringLiteral("update_notes")));
    layout->addWidget(notes_title);

    auto* notes = new QTextEdit(card);
    notes->setObjectName(QStringLiteral("notes_box"));
    // Set as plain text, so markup in the release notes appears literally and is not rendered.
    notes->setPlainText(update_notes);
    notes->setReadOnly(true);
    notes->setFixedHeight(m.notes_height);
    notes->setStyleSheet(QStringLiteral("QTextEdit { background-color: #f5f5f5; border: 1px solid #ddd; "
                                        "border-radius: %1; padding: %2; font-size: %3; }")
                             .arg(px(m.notes_radius), px(m.notes_padding), px(m.font_px)));
    layout->addWidget(notes);

    auto* status_row = new QHBoxLayout;
    status_row->setSpacing(m.status_spacing);
    status_row->setAlignment(Qt::AlignLeft);
    status_label = card_label(QStringLiteral("status_label"),
                              QStringLiteral("font-size: %1; color: #666666;").arg(px(m.font_px)), card);
    status_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    status_label->setMinimumWidth(m.status_min_width);
    status_label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    progress_bar = new QProgressBar(card);
    progress_bar->setObjectName(QStringLiteral("progress_bar"));
    progress_bar->setRange(0, 100);
    progress_bar->setFixedWidth(m.progress_width);
    progress_bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    progress_bar->setAlignment(Qt::AlignCenter);
    progress_bar->setStyleSheet(
        QStringLiteral(
            "QProgressBar { border: 1px solid #ddd; border-radius: %1; background-color: rgb(245, 249, "
            "253); font-size: %2; }"
            "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
            "stop:0 rgb(166, 210, 250), stop:1 rgb(88, 151, 209)); border-radius: %3; }")
            .arg(px(m.progress_radius), px(m.font_px), px(m.chunk_radius)));
    // The bar stays hidden while the window is only offering the update; show_progress_state
    // brings it up.
    progress_bar->hide();
    status_row->addWidget(status_label);
    status_row->addStretch();
    status_row->addWidget(progress_bar);
    layout->addLayout(status_row);

    auto* button_row = new QHBoxLayout;
    button_row->setSpacing(m.button_spacing);
    // Shared by both buttons and inserted as %1 into their style sheets, so the two keep the same
    // padding, radius and font size.
    const QString button_shape =
        QStringLiteral("padding: %1 %2; border-radius: %3; font-size: %4;")
            .arg(px(m.button_padding_v), px(m.button_padding_h), px(m.button_radius), px(m.font_px));
    update_button = new QPushButton(update_text(QStringLiteral("update_now")), card);
    update_button->setObjectName(QStringLiteral("update_button"));
    update_button->setFixedHeight(m.button_height);
    update_button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #4CAF50; color: white; border: none; "
                       "%1 } QPushButton:hover { background-color: #45a049; }"
                       "QPushButton:disabled { background-color: #cccccc; }")
            .arg(button_shape));
    later_button = new QPushButton(update_text(QStringLiteral("update_later")), card);
    later_button->setObjectName(QStringLiteral("later_button"));
    later_button->setFixedHeight(m.button_height);
    later_button->setStyleSheet(QStringLiteral("QPushButton { background-color: #f5f5f5; color: #333333; "
                                               "border: 1px solid #ddd; %1 }"
                                               "QPushButton:hover { background-color: #e5e5e5; }"
                                               "QPushButton:disabled { color: #aaaaaa; }")
                                    .arg(button_shape));
    later_button->setVisible(!force_update);
    button_row->addWidget(update_button);
    button_row->addWidget(later_button);
    layout->addLayout(button_row);

    setCentralWidget(card);
    // Needs the fixed size set above, because the position is computed from size().
    center_on_screen();
    connect(update_button, &QPushButton::clicked, this, &UpdateWindow::start_update);
    connect(later_button, &QPushButton::clicked, this, &UpdateWindow::start_later);
    // The updater goes straight on with a forced update: show it as under way.
    if (force_update)
        show_progress_state();
}

void UpdateWindow::center_on_screen()
{
    move(centered_position(screen_, size()));
}

// Shared by the button path and the forced start. It leaves answered_ alone, because a forced
// update is not a choice the user made.
void UpdateWindow::show_progress_state()
{
    in_progress_ = true;
    update_button->setEnabled(false);
    later_button->setEnabled(false);
    progress_bar->show();
    progress_bar->setValue(0);
}

void UpdateWindow::start_update()
{
    // A second call, or one on a forced window, ends here without emitting anything.
    if (in_progress_)
        return;
    show_progress_state();
    // Both flags are set before the signal: a directly connected slot runs inside the emit, and if
    // it closes the window, closeEvent must not report "later" on top of "now".
    answered_ = true;
    emit update_now_clicked();
}

void UpdateWindow::start_later()
{
    if (in_progress_ || answered_)
        return;
    // Has to come before close(), which runs closeEvent; with answered_ still false that would
    // emit update_later_clicked a second time.
    answered_ = true;
    emit update_later_clicked();
    close();
}

// Takes a percentage. QProgressBar ignores a value outside its range of 0 to 100, so the bar then
// keeps its last position.
void UpdateWindow::update_progress(int value)
{
    progress_bar->setValue(value);
}

// Handling events also lets a waiting click or close request through, so the window may have been
// closed by the time this returns.
void UpdateWindow::update_loading(const QString& message)
{
    status_label->setText(update_text(message));
    // The updater blocks the GUI thread between steps: paint now.
    QApplication::processEvents();
}

// Meant for a window in progress, where closing reports nothing. Called before a choice was made,
// it would make closeEvent emit update_later_clicked.
void UpdateWindow::update_complete()
{
    progress_bar->setValue(100);
    close();
}

// Closing during the update sends no signal and does not stop the updater; the event goes on to
// the base class either way.
void UpdateWindow::closeEvent(QCloseEvent* event)
{
    // Closed while still offering the update (a system close): the choice is "later".
    if (!in_progress_ && !answered_) {
        answered_ = true;
        emit update_later_clicked();
    }
    QMainWindow::closeEvent(event);
}

} // namespace orv
