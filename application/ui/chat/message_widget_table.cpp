// The bubble's result table: building it from the message's table data and
// what a click on a cell or a cell button does in the workbook.
#include "ui/chat/message_widget.h"

#include "app_config/console.h"
#include "app_config/logger.h"
#include "controller/window_ops/operation_handler.h"
#include "data/window_object/messages.h"
#include "ui/chat/bubble_host.h"
#include "ui/chat/result_table.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <algorithm>
#include <exception>

namespace orv
{

namespace
{

const char* const header_style = R"(
QHeaderView::section {
    background-color: #f8f9fa; color: #495057; padding: 8px 12px; border: none;
    border-bottom: 2px solid #e9ecef; font-weight: 500; font-size: 14px;
})";

const char* const table_style = R"(
QTableWidget { background-color: white; border: 1px solid #e9ecef; border-radius: 8px;
    gridline-color: #f1f3f5; outline: none; }
QTableWidget::item { padding: 1px 2px; border: none; color: #495057; }
QTableWidget::item:selected { background-color: #e7f5ff; color: #1971c2; }
QTableWidget::item:hover { background-color: #f8f9fa; }
QScrollBar:vertical { width: 16px; border: none; background: #f8f9fa; margin: 0px; border-radius: 8px; }
QScrollBar:horizontal { height: 16px; border: none; background: #f8f9fa; margin: 0px; border-radius: 8px; }
QScrollBar::handle:vertical, QScrollBar::handle:horizontal { background: #dee2e6; border-radius: 8px; }
QScrollBar::handle:vertical { min-height: 40px; }
QScrollBar::handle:horizontal { min-width: 40px; }
QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover { background: #adb5bd; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

const char* const cell_button_style =
    "QPushButton { border: none; color: #1971c2; padding: 1px 2px; "
    "border-radius: 4px; } QPushButton:hover { background-color: #e7f5ff; }";

constexpr Qt::Alignment item_alignment = Qt::AlignTop | Qt::AlignVCenter | Qt::AlignLeft;
// Column width in pixels for a picture whose tag gives no width in plain digits.
constexpr int default_picture_width = 200;

// The text after the first `key` up to the next "'".
QString quoted_after(const QString& text, const QString& key)
{
    const qsizetype start = text.indexOf(key);
    if (start < 0)
        return {};
    // The key brings its own opening quote, so the search for the closing one starts behind it. In
    // "<img src='a.png' width='120'>" the key "width='" puts from on the 1, and the three
    // characters up to the next quote give "120".
    const qsizetype from = start + key.size();
    return text.mid(from, text.indexOf(QLatin1Char('\''), from) - from);
}

} // namespace

// Common start of both kinds of table: titles, row count, font and styles, with the cells still
// empty. It also sets table_font_, which new_item and set_button_cell use, so it has to run before
// either of them. The caller fills the cells and then calls finish_table.
QTableWidget* MessageWidget::new_table(const ResultTableData& data)
{
    auto* table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("resultTable"));
    // The columns have to exist before the labels are set, since Qt ignores labels beyond the
    // column count.
    table->setColumnCount(static_cast<int>(data.titles.size()));
    QStringList titles;
    for (const QString& title : data.titles)
        titles << title;
    table->setHorizontalHeaderLabels(titles);
    table->setRowCount(static_cast<int>(data.rows.size()));

    // chat_window_ is null when none was given or once it has been destroyed; the bubble's own
    // font then serves. The table's text is 85 percent of that size, so 10 points become 8.5.
    table_font_ = chat_window_ ? chat_window_->font() : font();
    table_font_.setPointSizeF(table_font_.pointSizeF() * 0.85);
    table->setFont(table_font_);

    QHeaderView* header = table->horizontalHeader();
    header->setStyleSheet(QString::fromLatin1(header_style));
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumHeight(40);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setVisible(false);
    table->setStyleSheet(QString::fromLatin1(table_style));
    return table;
}

// Last step of both builders. The row heights are measured from the contents, so the cells have to
// be filled by now.
void MessageWidget::finish_table(QTableWidget* table)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    connect(table, &QTableWidget::cellClicked, this, &MessageWidget::on_cell_clicked);
    table->resizeRowsToContents();
}

// The item belongs to nobody until the caller hands it to the table with setItem, which takes
// ownership.
QTableWidgetItem* MessageWidget::new_item(const QString& text) const
{
    auto* item = new QTableWidgetItem(text);
    item->setFont(table_font_);
    item->setTextAlignment(item_alignment);
    return item;
}

// Fills one cell with a row of buttons. The cell gets a widget and no item, so on_cell_clicked
// finds no hidden data there; the buttons report through on_content_clicked instead. setCellWidget
// hands the widget to the table.
void MessageWidget::set_button_cell(QTableWidget* table, int row, int column,
                                    const std::vector<CellButton>& buttons)
{
    auto* cell = new QWidget(table);
    auto* layout = new QHBoxLayout(cell);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    for (const CellButton& made : buttons) {
        auto* button = new QPushButton(made.label, cell);
        button->setObjectName(QStringLiteral("cellButton"));
        button->setFont(table_font_);
        button->setStyleSheet(QString::fromLatin1(cell_button_style));
        button->setCursor(Qt::PointingHandCursor);
        // The content is copied into the lambda, because the list of buttons is gone by the time
        // of a click.
        connect(button, &QPushButton::clicked, this,
                [this, content = made.content] { on_content_clicked(content); });
        layout->addWidget(button);
    }
    table->setCellWidget(row, column, cell);
}

// Builds the table for data given either as an object or as a bare list of rows, and returns
// nullptr when read_result_table finds no usable rows. A cell becomes a button, a text or a
// picture.
QTableWidget* MessageWidget::create_table()
{
    const auto data = read_result_table(table_data_, true);
    if (!data)
        return nullptr;
    QTableWidget* table = new_table(*data);
    for (int r = 0; r < static_cast<int>(data->rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(data->titles.size()); ++c) {
            // In range for every title, since read_result_table brings each row to the number of
            // titles.
            const Json& value = data->rows[r][c];
            // Without a button column the value is -1, which equals no c, so no cell gets a
            // button.
            if (c == data->button_column) {
                set_button_cell(table, r, c, {table_cell_button(value)});
                continue;
            }
            const QString text = result_cell_text(value);
            // A list is ruled out first, as its joined text could also begin with "<img" when its
            // first element does.
            if (value.is_array() || !text.startsWith(QStringLiteral("<img"))) {
                table->setItem(r, c, new_item(text));
                continue;
            }
            // A picture cell: <img src='path' width='n'>.
            QTableWidgetItem* item = new_item({});
            // The picture is loaded here from the path in the tag; if that yields no picture, the
            // cell stays blank.
            item->setData(Qt::DecorationRole, QPixmap(quoted_after(text, QStringLiteral("src='"))));
            const QString width = quoted_after(text, QStringLiteral("width='"));
            static const QRegularExpression digits(QStringLiteral("^\\d+$"));
            // new_table left the columns sizing themselves to their contents, a mode in which a
            // width set by hand does not hold, hence Fixed first. width='120' gives 120 pixels;
            // width='50%' or no width gives 200.
            table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
            table->setColumnWidth(c, digits.match(width).hasMatch() ? width.toInt() : default_picture_width);
            table->setItem(r, c, item);
        }
    }
    finish_table(table);
    return table;
}

// Differs from create_table in three ways: a bare list is refused, a list in a plain cell is
// shortened by check_list_text, and a cell of the button column may hold several buttons.
QTableWidget* MessageWidget::create_check_all_table()
{
    const auto data = read_result_table(table_data_, false);
    if (!data)
        return nullptr;
    QTableWidget* table = new_table(*data);
    table->setWordWrap(true);
    for (int r = 0; r < static_cast<int>(data->rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(data->titles.size()); ++c) {
            const Json& value = data->rows[r][c];
            if (c == data->button_column) {
                set_button_cell(table, r, c, check_cell_buttons(value));
                continue;
            }
            if (value.is_array()) {
                table->setItem(r, c, new_item(check_list_text(value)));
                continue;
            }
            const QString text = result_cell_text(value);
            QTableWidgetItem* item = new_item(text);
            // Only the second column can name a whole column or row. A text such as "c3:Price" is
            // shown in full while "c3" is stored under Qt::UserRole, where on_cell_clicked looks
            // for it.
            if (c == 1)
                if (const QString hidden = hidden_range_value(text); !hidden.isEmpty())
                    item->setData(Qt::UserRole, hidden);
            table->setItem(r, c, item);
        }
    }
    finish_table(table);
    return table;
}

void MessageWidget::adjust_table_column_widths()
{
    // The test for no columns also protects the division below.
    if (!table_ || table_->columnCount() == 0)
        return;
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    for (int c = 0; c < table_->columnCount(); ++c)
        table_->resizeColumnToContents(c);
    // An equal share is the upper limit: with a view 600 pixels wide and 4 columns it is 150, so a
    // column measuring 220 is set to 150 and one measuring 90 keeps 90.
    const int share = table_->viewport()->width() / table_->columnCount();
    for (int c = 0; c < table_->columnCount(); ++c)
        table_->setColumnWidth(c, std::min(table_->columnWidth(c), share));
}

// The table type decides what the content means: the name of a theme for "beautify_sheet", an
// address in the workbook for other types. Without a host or a handler a theme click does nothing,
// while select_range reports the failure.
void MessageWidget::on_content_clicked(const QString& content)
{
    if (table_type_ != QStringLiteral("beautify_sheet")) {
        select_range(content);
        return;
    }
    if (OperationHandler* handler = host() ? host()->operation_handler() : nullptr)
        handler->perform_operation(Json{{"name", "beautify_sheet"}, {"theme", content.toStdString()}},
                                   Json::object());
}

// An item without hidden data gives an empty string, which matches neither letter, so nothing is
// selected. cellClicked is emitted in either case.
void MessageWidget::on_cell_clicked(int row, int column)
{
    if (const QTableWidgetItem* item = table_->item(row, column)) {
        const QString value = item->data(Qt::UserRole).toString();
        print_line(
            QStringLiteral("Clicked cell (%1, %2) with hidden data: %3").arg(row).arg(column).arg(value));
        if (value.startsWith(QLatin1Char('c')) || value.startsWith(QLatin1Char('r')))
            select_range(value);
    }
    if (bubble_options_.cell_action_first)
        emit cellClicked(row, column, QStringLiteral("select"), QString());
    else
        emit cellClicked(row, column, QString(), QStringLiteral("select"));
}

void MessageWidget::select_range(const QString& address)
{
    OperationHandler* handler = host() ? host()->operation_handler() : nullptr;
    // Stands when there is no host, operation handler or Excel handler; an exception from the
    // selection replaces it. Success returns from inside the try, so what follows the block runs
    // on failure only.
    QString failure = QStringLiteral("no workbook is open");
    if (ExcelHandler* excel = handler ? handler->get_excel_handler() : nullptr) {
        try {
            excel->select_range(address);
            return;
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    // A stale address or a closed workbook: the user hears of it, the click fails nothing else.
    setupLogger().error(QStringLiteral("selecting ") + address + QStringLiteral(" failed: ") + failure);
    // The address comes from the message's table data, so it is escaped for the note; the log gets
    // it unchanged.
    post_chat_note(Messages::get_text(QStringLiteral("MessageWidget"), QStringLiteral("select_range_failed"))
                       .arg(address.toHtmlEscaped()));
}

} // namespace orv
