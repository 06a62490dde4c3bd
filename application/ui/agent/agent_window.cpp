/*
 * Shows a pop-up list of commands beside the chat input without taking the keyboard focus from it.
 * update_commands fills the list and sets the window's height, after which show_at_position can
 * place it within the screen. Keys arrive through handle_key, which moves the current row, hides
 * the window or picks the row. A pick emits the command's text, stored on the list item, and then
 * hides the pop-up.
 */
#include "ui/agent/agent_window.h"

#include "app_config/environment.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace orv
{

namespace
{

QLabel* plain_label(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Command names and texts come from the service: never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setStyleSheet(style);
    label->setFixedHeight(AgentWindow::item_height);
    return label;
}

// A missing key or a value that is not a string yields an empty text, so a malformed record gives
// a blank label instead of an exception.
QString json_text(const Json& record, const char* key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : QString();
}

} // namespace

AgentWindow::AgentWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("agentWindow"));
    // Together with WA_ShowWithoutActivating and the NoFocus policies this keeps typing in the
    // chat input while the pop-up is open, which is why keys must be handed to handle_key.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(10);
    shadow->setColor(QColor(128, 128, 128, 80));
    shadow->setOffset(5, 5);
    setGraphicsEffect(shadow);

    // The cast cuts off the fraction: 10 points at a scale of 1 give 8.5, so names get 8 pixels
    // and texts 7. make_row uses both styles, so they must be set before the first row is built.
    font_px_size_ = static_cast<int>(QApplication::font().pointSizeF() * FONT_DPI_SCALE * 0.85);
    name_label_style_ = QStringLiteral("QLabel { color: rgb(60, 120, 180); font-weight: bold; "
                                       "font-size: %1px; padding: 0px; }")
                            .arg(font_px_size_);
    text_label_style_ = QStringLiteral("QLabel { color: rgb(128, 128, 128); font-size: %1px; padding: 0px; }")
                            .arg(font_px_size_ - 1);
    initUI();
}

void AgentWindow::initUI()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);

    agent_list_ = new QListWidget(this);
    agent_list_->setObjectName(QStringLiteral("agentList"));
    agent_list_->setFocusPolicy(Qt::NoFocus);
    agent_list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    agent_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    agent_list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    agent_list_->setSpacing(0);
    agent_list_->setStyleSheet(QStringLiteral(
        "QListWidget { background-color: rgb(245, 249, 253); border: 1px solid rgb(212, 215, 217); "
        "border-radius: 5px; padding: 0px; }"
        "QListWidget::item { padding: 0px; border-radius: 3px; height: 24px; }"
        "QListWidget::item:selected { background-color: rgb(228, 242, 254); color: rgb(88, 151, 209); }"
        "QListWidget::item:hover { background-color: rgb(228, 242, 254); }"));
    connect(agent_list_, &QListWidget::itemClicked, this, &AgentWindow::on_agent_selected);
    layout->addWidget(agent_list_);

    // Only the width is fixed here; the height follows the number of rows and is set by
    // update_commands.
    setFixedWidth(window_width);
}

// The row has no parent at first; setItemWidget in update_commands hands it over to the list, so a
// caller that does not do so must delete it.
QWidget* AgentWindow::make_row(const Json& command) const
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("agentRow"));
    row->setFixedHeight(item_height);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    QLabel* name = plain_label(json_text(command, "name"), name_label_style_, row);
    name->setObjectName(QStringLiteral("agentName"));
    QLabel* text = plain_label(json_text(command, "text"), text_label_style_, row);
    text->setObjectName(QStringLiteral("agentText"));
    layout->addWidget(name);
    layout->addWidget(text);
    // The stretch takes the spare width, so both labels stay together at the left.
    layout->addStretch();
    return row;
}

void AgentWindow::update_commands(const Json& commands)
{
    // This deletes the old items, so a QListWidgetItem pointer from before the call must not be
    // used after it.
    agent_list_->clear();
    // Null or anything else that is not an array counts as no commands.
    const int count = commands.is_array() ? static_cast<int>(commands.size()) : 0;
    // The scroll bars are switched off, so the list must be tall enough for all its rows. Three
    // commands give a list of 3 * item_height + 10, and the window adds another 10 for the
    // layout's margins of 5 above and below.
    const int total = item_height * count + 10;
    agent_list_->setFixedHeight(total);
    setFixedHeight(total + 10);

    for (int i = 0; i < count; ++i) {
        const Json& command = commands[static_cast<size_t>(i)];
        auto* item = new QListWidgetItem;
        // A widget set on an item does not size it, so the row height has to come from this hint.
        item->setSizeHint(QSize(0, item_height));
        // Kept in UserRole, where on_agent_selected reads it; as display text the list would also
        // paint it behind the row's labels.
        item->setData(Qt::UserRole, json_text(command, "text"));
        // The item must be in the list before setItemWidget, which attaches the row to the item's
        // place there.
        agent_list_->addItem(item);
        agent_list_->setItemWidget(item, make_row(command));
    }
    // The rows are an offer: Return keeps sending until the arrow keys move in.
    agent_list_->setCurrentRow(-1);
}

// Takes the wanted top-left corner in global coordinates; a point on no screen is used as it is.
// With a right edge at 1919 and a width of 300, x = 1800 moves to 1619. Call update_commands
// first, since the clamping uses the current height.
void AgentWindow::show_at_position(QPoint pos)
{
    if (const QScreen* screen = QApplication::screenAt(pos)) {
        const QRect area = screen->availableGeometry();
        if (pos.x() + width() > area.right())
            pos.setX(area.right() - width());
        if (pos.y() < area.top())
            pos.setY(area.top());
        // Last, so a window taller than the area keeps its bottom on screen.
        if (pos.y() + height() > area.bottom())
            pos.setY(area.bottom() - height());
    }
    move(pos);
    show();
    raise();
}

// Returns true when the key is used up and false when the caller should handle it. The arrow keys
// are used up even at the ends of the list, where the row stays put.
bool AgentWindow::handle_key(int key, Qt::KeyboardModifiers modifiers)
{
    const int row = agent_list_->currentRow();
    switch (key) {
    case Qt::Key_Up:
        // From the first row, or from -1 when none is current, Up changes nothing, so it cannot
        // return to the state without a selection.
        if (row > 0)
            agent_list_->setCurrentRow(row - 1);
        return true;
    case Qt::Key_Down:
        // From -1 this moves to the first row; in an empty list -1 < -1 is false and nothing
        // moves.
        if (row < agent_list_->count() - 1)
            agent_list_->setCurrentRow(row + 1);
        return true;
    case Qt::Key_Escape:
        hide();
        return true;
    case Qt::Key_Return:
        // Return with a modifier such as Shift, or with no current row, is left to the caller.
        if (modifiers != Qt::NoModifier || !agent_list_->currentItem())
            return false;
        on_agent_selected(agent_list_->currentItem());
        return true;
    default:
        return false;
    }
}

// The text is read from the item before the signal goes out and the item is not touched
// afterwards. Keep it so: a receiver that refills the list through update_commands deletes the
// item.
void AgentWindow::on_agent_selected(QListWidgetItem* item)
{
    // The chat window writes the text first; hiding last keeps the pop-up
    // hidden even when that write refills it.
    emit agent_selected(item->data(Qt::UserRole).toString());
    hide();
}

void AgentWindow::changeEvent(QEvent* event)
{
    // A click can activate the pop-up on some platforms; the chat input keeps the keys.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        if (QWidget* owner = parentWidget())
            owner->window()->activateWindow();
    QWidget::changeEvent(event);
}

// With a translucent background nothing is filled behind the list, so the panel is drawn here. Its
// inset of 5 matches the layout's margins, and the area outside the rounded corners stays
// transparent.
void AgentWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect().adjusted(5, 5, -5, -5)), 10, 10);
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, QColor(245, 249, 253));
}

} // namespace orv
