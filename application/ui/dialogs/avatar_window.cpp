/*
 * Lays out avatar pictures in a popup grid and reports the clicked one, both by signal and as the
 * return value of show_avatar_selector. Each cell carries its index into avatars_ as a dynamic
 * property, which the event filter reads back on a mouse press. The order of avatars_ must
 * therefore not change once the cells are built. Losing the focus closes the picker without a
 * choice.
 */
#include "ui/dialogs/avatar_window.h"

#include "ui/dialogs/dialog_title_bar.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace orv
{

namespace
{
// Set in init_ui and read in eventFilter; an object without it yields an invalid QVariant and is
// not taken for a cell.
const char* const avatar_index = "avatarIndex";
} // namespace

AvatarWindow::AvatarWindow(const std::vector<AvatarPtr>& avatars, int size, QWidget* parent)
    : QDialog(parent), avatars_(avatars), size_(size)
{
    init_ui();
}

void AvatarWindow::init_ui()
{
    setObjectName(QStringLiteral("avatarWindow"));
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::Popup);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QDialog { background-color: rgb(245, 249, 253); border: 2px solid #ccc; "
                                 "border-radius: 10px; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);

    layout->addWidget(dialog_title_bar(this));

    auto* grid_widget = new QWidget(this);
    grid_widget->setObjectName(QStringLiteral("avatarGrid"));
    auto* grid = new QGridLayout(grid_widget);
    grid->setSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);
    // At most 4 * 3 = 12 cells: of 15 avatars the last three are not offered.
    const int shown = static_cast<int>(std::min<std::size_t>(avatars_.size(), columns * rows));
    for (int index = 0; index < shown; ++index) {
        auto* cell = new QLabel(grid_widget);
        cell->setObjectName(QStringLiteral("avatarCell"));
        cell->setProperty(avatar_index, index);
        cell->setFixedSize(size_, size_);
        cell->setCursor(Qt::PointingHandCursor);
        cell->setStyleSheet(
            QStringLiteral("QLabel { border: 2px solid #d0dce7; border-radius: 40px; "
                           "background-color: #ffffff; } QLabel:hover { border-color: #3498db; }"));
        // A picture that cannot be read leaves only the frame; the cell still chooses.
        const QPixmap picture(avatars_[index] ? avatars_[index]->path : QString());
        // At the default size of 80 the picture is fitted into 76 by 76, which leaves the 2 px
        // border free on each side. A null avatar gives an empty path and ends up here as a null
        // picture too.
        if (!picture.isNull())
            cell->setPixmap(
                picture.scaled(size_ - 4, size_ - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        cell->setAlignment(Qt::AlignCenter);
        // QLabel has no clicked signal, so the dialog watches the cell's mouse events itself.
        cell->installEventFilter(this);
        // Fills row by row: index 5 lands in row 1, column 1.
        grid->addWidget(cell, index / columns, index % columns);
    }
    layout->addWidget(grid_widget);
}

bool AvatarWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QVariant index = watched->property(avatar_index);
        if (index.isValid()) {
            on_avatar_clicked(avatars_[index.toInt()]);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The choice is stored before the signal and accept(), so slots and the code after exec() both
// find it set.
void AvatarWindow::on_avatar_clicked(const AvatarPtr& avatar)
{
    selected_avatar_ = avatar;
    emit avatar_selected(avatar);
    accept();
}

void AvatarWindow::focusOutEvent(QFocusEvent* event)
{
    // Closing does not clear selected_avatar_, so a focus loss that follows a click keeps the
    // choice.
    close();
    QDialog::focusOutEvent(event);
}

void AvatarWindow::show_at_position(const QPoint& pos)
{
    const QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Must precede the edge tests, which need the final width and height.
    adjustSize();
    int x = pos.x();
    int y = pos.y();
    if (x + width() > area.right())
        x = area.right() - width();
    // Flips above pos instead of sliding up: with the area's bottom at 1079, y 1000 and height 350
    // give 650.
    if (y + height() > area.bottom())
        y = pos.y() - height();
    // Pulled left or up, it must not leave the area on the other side.
    move(std::max(x, area.left()), std::max(y, area.top()));
    show();
}

void AvatarWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(10, 10, width() - 20, height() - 20), 10, 10);
    painter.fillPath(path, QColor(245, 249, 253));
}

AvatarPtr AvatarWindow::show_avatar_selector(const std::vector<AvatarPtr>& avatars, int size, QWidget* parent,
                                             const std::optional<QPoint>& pos)
{
    AvatarWindow picker(avatars, size, parent);
    if (pos)
        picker.show_at_position(*pos);
    // Blocks in its own event loop until the picker closes; the result is returned by value
    // because the picker dies with this scope.
    picker.exec();
    return picker.selected_avatar();
}

} // namespace orv
