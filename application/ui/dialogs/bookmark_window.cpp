/*
 * Links two lists over the shared bookmark store and turns a click on a name into a signal with
 * that bookmark's text. A change of the current category refills the name list, and a click looks
 * the record up again by category and name. The lists hold display strings only, and these double
 * as lookup keys, so an item's text must stay exactly the stored name. The store pointer can be
 * null, so it is tested before each use.
 */
#include "ui/dialogs/bookmark_window.h"

#include "app_config/environment.h"
#include "data/agent_object/bookmarks.h"
#include "data/registered_objects/registered_objects.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace orv
{

namespace
{

// Needs a record that has key with a string value: the const operator[] does not add a missing
// key, and get throws on another type.
QString text_of(const Json& record, const char* key)
{
    return QString::fromStdString(record[key].get<std::string>());
}

} // namespace

BookmarkWindow::BookmarkWindow(QWidget* parent, QSize chat_size) : QWidget(parent)
{
    setObjectName(QStringLiteral("bookmarkWindow"));
    init_ui(chat_size);
}

void BookmarkWindow::init_ui(QSize chat_size)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // A default QSize counts as invalid, so the parent's size is used next. With neither, 800 by
    // 600 gives a picker of 400 by 600.
    const QSize chat = chat_size.isValid() ? chat_size
                       : parentWidget()    ? parentWidget()->size()
                                           : QSize(800, 600);
    const int width = chat.width() / 2;
    setFixedSize(width, chat.height());

    // The main window fixes the application's pixel size once it knows its screen.
    const double base_px = FONT_PX_SIZE ? *FONT_PX_SIZE : QApplication::font().pointSizeF() * FONT_DPI_SCALE;
    // Truncated, not rounded: a base of 16 gives 15.2 and so 15.
    font_px_size_ = static_cast<int>(base_px * 0.95);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    const QString list_style =
        QStringLiteral(
            "QListWidget { background-color: #fdfdfd; border: 1px solid #d0dce7; border-radius: 8px; "
            "font-size:%1px; padding: 2px; }"
            "QListWidget::item { padding: 1px 2px; border-radius: 6px; font-size:%1px; color: #333333; }"
            "QListWidget::item:hover { background-color: #eaf3fc; }"
            "QListWidget::item:selected { background-color: #3498db; color: white; }")
            .arg(font_px_size_);
    const auto make_list = [&](const QString& name) {
        auto* list = new QListWidget(this);
        list->setObjectName(name);
        list->setStyleSheet(list_style);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // With the horizontal scroll bar off, a long name is cut with dots at its right end.
        list->setTextElideMode(Qt::ElideRight);
        return list;
    };
    category_list_ = make_list(QStringLiteral("categoryList"));
    // Two fifths for the categories, 160 of 400 pixels; the name list has no fixed width and takes
    // the rest.
    category_list_->setFixedWidth(static_cast<int>(width * 0.4));
    bookmark_list_ = make_list(QStringLiteral("bookmarkList"));

    auto* lists = new QHBoxLayout;
    lists->setSpacing(2);
    lists->addWidget(category_list_);
    lists->addWidget(bookmark_list_);
    layout->addLayout(lists);

    connect(category_list_, &QListWidget::currentItemChanged, this, &BookmarkWindow::on_category_changed);
    // A click and not a change of the current item: moving through the names by keyboard chooses
    // nothing, and clicking the current name again still works.
    connect(bookmark_list_, &QListWidget::itemClicked, this, &BookmarkWindow::on_bookmark_clicked);
    load_categories();
    setStyleSheet(
        QStringLiteral("QWidget#bookmarkWindow { background-color: #f5f9fd; border: 1px solid #d0dce7; "
                       "border-radius: 10px; }"));
}

void BookmarkWindow::load_categories()
{
    category_list_->clear();
    if (const auto& store = registered_objects::bookmarks)
        for (const auto& [category, names] : store->bookmarks().items())
            category_list_->addItem(QString::fromStdString(category));
}

void BookmarkWindow::on_category_changed(QListWidgetItem* current, QListWidgetItem*)
{
    // Null when the list loses its current item, as through clear() in load_categories; the names
    // then stay as they are.
    if (!current)
        return;
    bookmark_list_->clear();
    const auto& store = registered_objects::bookmarks;
    if (!store)
        return;
    // A category the store no longer knows gives no records, and the name list stays empty.
    if (const std::optional<Json> records = store->get(current->text()))
        for (const Json& record : *records)
            bookmark_list_->addItem(text_of(record, "name"));
}

void BookmarkWindow::on_bookmark_clicked(QListWidgetItem* item)
{
    const QListWidgetItem* category = category_list_->currentItem();
    const auto& store = registered_objects::bookmarks;
    // After load_categories has refilled the left list no category is current, and a click on a
    // leftover name is ignored.
    if (!item || !category || !store)
        return;
    // Gone from the store since the list was filled: nothing to hand back.
    const std::optional<Json> record = store->get(category->text(), item->text());
    if (!record)
        return;
    // Directly connected receivers run before the picker hides.
    emit bookmark_selected(text_of(*record, "text"));
    hide();
}

// The size is fixed in init_ui, so width() and height() hold before the first showing. With the
// area's right edge at 1919 and a width of 400, x 1700 becomes 1519. A pos on no screen is used
// unchanged.
void BookmarkWindow::show_at_position(QPoint pos)
{
    if (const QScreen* screen = QApplication::screenAt(pos)) {
        const QRect area = screen->availableGeometry();
        if (pos.x() + width() > area.right())
            pos.setX(area.right() - width());
        if (pos.y() + height() > area.bottom())
            pos.setY(area.bottom() - height());
    }
    move(pos);
    show();
}

// Fills the whole widget up to its rounded corners, which stay transparent through the attribute
// set in init_ui.
void BookmarkWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 10, 10);
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, QColor(245, 249, 253));
}

} // namespace orv
