/*
 * Exposes the spreadsheet layer as the scripting objects of the osa namespace: windows, ranges,
 * shapes, charts and sheets, with CSV export. The objects wrap handles from the xl layer and pass
 * their calls on, so the state lives in the workbook and not here. Calls run inside guarded, which
 * lets BridgeError out unchanged and turns other standard exceptions into CommandError. Window
 * indexes arrive 0-based and are named 1-based in error messages, while table indexes in the xl
 * layer start at 1.
 */
#include "platform/osascript/bridge.h"

#include "platform/excel/chart_format.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/list_object.h"
#include "platform/excel/pivot.h"
#include "platform/excel/range_format.h"
#include "platform/excel/window.h"

#include <QDateTime>
#include <QSaveFile>

#include <algorithm>

namespace osa
{

namespace
{

// Every engine failure leaves the bridge as the bridge's own: lookups the
// bridge raised itself pass through, everything else is a refused command.
template <typename F> auto guarded(F&& call) -> decltype(call())
{
    // The order of the handlers matters: BridgeError comes first, so a LookupError raised inside a
    // call keeps its type instead of becoming a CommandError. Exceptions not derived from
    // std::exception pass through untouched.
    try {
        return call();
    } catch (const BridgeError&) {
        throw;
    } catch (const std::exception& error) {
        throw CommandError(QString::fromUtf8(error.what()));
    }
}

// The active workbook first, then the others from the latest opened back.
std::vector<xl::Workbook> in_activation_order(const xl::Application& app)
{
    std::vector<xl::Workbook> books = app.workbooks().all();
    std::reverse(books.begin(), books.end());
    if (const auto active = app.activeWorkbook())
        for (auto it = books.begin(); it != books.end(); ++it)
            if (*it == *active) {
                // Moves the active workbook to the front and keeps the order of the rest: A, B, C,
                // D opened in turn with B active are D, C, B, A after the reversal and B, D, C, A
                // here. Without an active workbook the reversed order stands.
                std::rotate(books.begin(), it, it + 1);
                break;
            }
    return books;
}

// Gives one cell's CSV text; an empty cell gives an empty field. Doubles get up to 15 significant
// digits and a point as decimal mark whatever the locale, so 0.1 + 0.2 is written as 0.3.
QString csv_field(const QVariant& value)
{
    QString text;
    if (!value.isValid() || value.isNull())
        return text;
    if (value.canConvert<xl::CellError>() && value.userType() == qMetaTypeId<xl::CellError>())
        text = value.value<xl::CellError>().text();
    else if (value.typeId() == QMetaType::Double)
        text = QString::number(value.toDouble(), 'g', 15);
    else if (value.typeId() == QMetaType::Bool)
        text = value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    else if (value.typeId() == QMetaType::QDateTime)
        text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else
        text = value.toString();
    // A field with a comma, quote or line break is quoted. Inner quotes are doubled before the
    // outer pair is added, or the outer pair would be doubled too: a,"b" becomes "a,""b""".
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

} // namespace

// ---- windows

QString WindowObject::caption() const
{
    return guarded([&] { return book_.name(); });
}

int WindowObject::window_state() const
{
    return guarded([&] {
        const int state = xl::frames::showState(xl::workbookWindow(book_).hwnd());
        if (state == xl::frames::Maximized)
            return WINDOW_STATE_MAXIMIZED;
        if (state == xl::frames::Minimized)
            return WINDOW_STATE_MINIMIZED;
        return WINDOW_STATE_NORMAL;
    });
}

void WindowObject::set_window_state(int state)
{
    guarded([&] {
        // The state is translated before the window is touched, so an unknown one raises and
        // changes nothing.
        int frameState = xl::frames::Normal;
        if (state == WINDOW_STATE_MAXIMIZED)
            frameState = xl::frames::Maximized;
        else if (state == WINDOW_STATE_MINIMIZED)
            frameState = xl::frames::Minimized;
        else if (state != WINDOW_STATE_NORMAL)
            throw CommandError(QStringLiteral("Invalid window state: %1").arg(state));
        xl::frames::setShowState(xl::workbookWindow(book_).hwnd(), frameState);
    });
}

double WindowObject::left_position() const
{
    return guarded([&] { return xl::workbookWindow(book_).left(); });
}

double WindowObject::top_position() const
{
    return guarded([&] { return xl::workbookWindow(book_).top(); });
}

qint64 ApplicationObject::pid() const
{
    return guarded([&] { return app_.processId(); });
}

int ApplicationObject::window_count() const
{
    // One window is counted per workbook, matching windows(), which makes one entry per workbook.
    return guarded([&] { return app_.workbooks().count(); });
}

WindowObject ApplicationObject::windows(int index) const
{
    return guarded([&] {
        // Index 0 is the active workbook's window when there is one. The order is worked out anew
        // at each call, so an index can mean another window after an activation.
        const std::vector<xl::Workbook> books = in_activation_order(app_);
        if (index < 0 || index >= static_cast<int>(books.size()))
            throw LookupError(QStringLiteral("Can't get window %1.").arg(index + 1));
        return WindowObject(books[static_cast<size_t>(index)]);
    });
}

bool WorkbookObject::saved() const
{
    return guarded([&] { return book_.saved(); });
}

WindowObject WorkbookObject::windows(int index) const
{
    return guarded([&] {
        // A closed workbook is reported before the index is looked at. Only index 0 is accepted,
        // as a workbook has one window here.
        if (!book_.isOpen())
            throw CommandError(QStringLiteral("The workbook is not open."));
        if (index != 0)
            throw LookupError(QStringLiteral("Can't get window %1 of the workbook.").arg(index + 1));
        return WindowObject(book_);
    });
}

// ---- ranges

double RangeObject::left_position() const
{
    return guarded([&] { return range_.left(); });
}

double RangeObject::top() const
{
    return guarded([&] { return range_.top(); });
}

double RangeObject::width() const
{
    return guarded([&] { return range_.width(); });
}

double RangeObject::height() const
{
    return guarded([&] { return range_.height(); });
}

std::tuple<int, int, int> RangeObject::color() const
{
    return guarded([&] {
        // Red sits in the lowest byte, then green, then blue: 49407 is 255 + 256 * 192, which
        // gives (255, 192, 0).
        const int number = xl::Interior(range_).color();
        return std::make_tuple(number & 255, (number >> 8) & 255, (number >> 16) & 255);
    });
}

void RangeObject::set_color(int red, int green, int blue)
{
    // The reverse of color(). Each part must be within 0 to 255: a red of 256 would count as a
    // green of 1.
    guarded([&] { xl::Interior(range_).setColor(red + 256 * green + 65536 * blue); });
}

int RangeObject::horizontal_alignment() const
{
    return guarded([&] { return xl::horizontalAlignment(range_); });
}

void RangeObject::set_horizontal_alignment(int alignment)
{
    guarded([&] { xl::setHorizontalAlignment(range_, alignment); });
}

int RangeObject::vertical_alignment() const
{
    return guarded([&] { return xl::verticalAlignment(range_); });
}

void RangeObject::set_vertical_alignment(int alignment)
{
    guarded([&] { xl::setVerticalAlignment(range_, alignment); });
}

QString RangeObject::formula() const
{
    return guarded([&] {
        // For a block of cells the top left formula stands for the range; no rows or no columns
        // give an empty string.
        const auto rows = range_.formulas();
        return rows.empty() || rows.front().empty() ? QString() : rows.front().front();
    });
}

void RangeObject::set_formula(const QString& formula)
{
    guarded([&] { range_.setValue(formula); });
}

QVariant RangeObject::value() const
{
    return guarded([&] { return range_.value(); });
}

void RangeObject::clear_contents()
{
    guarded([&] { range_.clearContents(); });
}

// ---- shapes and charts

QString ShapeObject::name() const
{
    return guarded([&] { return shape_.name(); });
}

int ShapeObject::placement() const
{
    return guarded([&] { return shape_.placement(); });
}

void ShapeObject::set_placement(int placement)
{
    guarded([&] { shape_.setPlacement(placement); });
}

QString ChartObject::name() const
{
    return guarded([&] { return chart_.name(); });
}

void ChartObject::copy() const
{
    guarded([&] { chart_.chart().copyPicture(); });
}

QImage ChartObject::picture() const
{
    return guarded([&] { return chart_.chart().picture(); });
}

QString ChartObject::chart_title_text() const
{
    return guarded([&] {
        // The result of chartTitle is dereferenced below, so the title is checked first; the
        // LookupError passes through guarded as it is.
        if (!xl::hasTitle(chart_.chart()))
            throw LookupError(QStringLiteral("The chart has no title."));
        return xl::chartTitle(chart_.chart())->text();
    });
}

// ---- sheets

QString SheetObject::name() const
{
    return guarded([&] { return sheet_.name(); });
}

std::vector<TableObject> SheetObject::tables() const
{
    return guarded([&] {
        std::vector<TableObject> found;
        const xl::ListObjects tables = sheet_.listObjects();
        for (int i = 1; i <= tables.count(); ++i) {
            const xl::ListObject table = tables.item(i);
            // The last row and column are inclusive: a table at row 3 with 5 rows ends at 3 + 5 -
            // 1 = 7.
            const xl::Range range = table.range();
            found.push_back(TableObject{table.name(), range.row(), range.column(),
                                        range.row() + range.rowsCount() - 1,
                                        range.column() + range.columnsCount() - 1});
        }
        return found;
    });
}

std::vector<ChartObject> SheetObject::charts() const
{
    return guarded([&] {
        std::vector<ChartObject> found;
        for (const auto& chart : sheet_.chartObjects().all())
            found.emplace_back(chart);
        return found;
    });
}

ChartObject SheetObject::chart(const QString& name) const
{
    return guarded([&] {
        // The name must match exactly, case included; the first chart that has it is returned.
        for (const auto& chart : sheet_.chartObjects().all())
            if (chart.name() == name)
                return ChartObject(chart);
        throw LookupError(QStringLiteral("Can't get chart \"%1\".").arg(name));
    });
}

std::vector<QString> SheetObject::pivot_tables() const
{
    return guarded([&] {
        std::vector<QString> names;
        for (const auto& pivot : xl::pivotTables(sheet_).all())
            names.push_back(pivot.name());
        return names;
    });
}

std::vector<QString> SheetObject::pivot_charts() const
{
    return {};
}

std::vector<ShapeObject> SheetObject::shapes() const
{
    return guarded([&] {
        std::vector<ShapeObject> found;
        for (const auto& shape : xl::shapes(sheet_).all())
            found.push_back(ShapeObject(shape));
        return found;
    });
}

void SheetObject::save_as_csv(const QString& path) const
{
    guarded([&] {
        // The whole text is built in memory before the file is opened, so a failure while reading
        // cells leaves the target untouched. Each row, the last included, ends in CRLF.
        const xl::Rows rows = sheet_.usedRange().values();
        QString text;
        for (const auto& row : rows) {
            QStringList fields;
            for (const auto& value : row)
                fields << csv_field(value);
            text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
        // QSaveFile writes to a temporary file and replaces the target on commit, so a failed
        // open, write or commit leaves an existing file as it was.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
            throw CommandError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    });
}

} // namespace osa
