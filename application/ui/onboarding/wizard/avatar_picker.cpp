/*
 * Shows avatars as a grid of buttons in a popup and hands back the one clicked. pick() builds the
 * dialog on the stack, places it and runs it modally; a click stores the avatar in selected_avatar
 * and closes the dialog. Dismissing the popup leaves selected_avatar unset, which is the answer
 * for no choice.
 */
#include "ui/onboarding/wizard/avatar_picker.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace orv
{

namespace
{
constexpr int PER_ROW = 3;
} // namespace

AvatarPicker::AvatarPicker(const std::vector<AvatarPtr>& avatars, int size, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("avatarPicker"));
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("QDialog { background: white; border: 1px solid #d0dce7; }"
                                 "QToolButton { border: none; border-radius: 6px; }"
                                 "QToolButton:hover { background: #e6f0fa; }"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(6);
    int index = 0;
    for (const AvatarPtr& avatar : avatars) {
        auto* cell = new QToolButton(this);
        cell->setObjectName(QStringLiteral("avatar_") + avatar->name);
        cell->setIcon(QIcon(avatar->path));
        cell->setIconSize(QSize(size, size));
        cell->setCursor(Qt::PointingHandCursor);
        connect(cell, &QToolButton::clicked, this, [this, avatar] {
            selected_avatar = avatar;
            accept();
        });
        // Integer division gives the row: index 4 lands in row 1, column 1.
        grid->addWidget(cell, index / PER_ROW, index % PER_ROW);
        ++index;
    }
}

AvatarPtr AvatarPicker::pick(const std::vector<AvatarPtr>& avatars, QPoint pos, int size)
{
    AvatarPicker picker(avatars, size);
    // The size must be settled before width() and height() are used below.
    picker.adjustSize();
    if (const QScreen* screen = QGuiApplication::screenAt(pos) ? QGuiApplication::screenAt(pos)
                                                               : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // std::clamp needs a lower bound not above the upper one, hence the inner max: a picker
        // wider than the screen starts at the left edge. With an area from 0 to 1919 and a width
        // of 300, x = 1800 becomes 1619.
        pos.setX(std::clamp(pos.x(), area.left(), std::max(area.left(), area.right() - picker.width())));
        pos.setY(std::clamp(pos.y(), area.top(), std::max(area.top(), area.bottom() - picker.height())));
    }
    picker.move(pos);
    picker.exec();
    return picker.selected_avatar;
}

} // namespace orv
