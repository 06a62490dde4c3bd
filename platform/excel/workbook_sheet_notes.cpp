#include "platform/excel/workbook.h"

#include "platform/excel/calculated_columns.h"
#include "platform/excel/chart_marker_colors.h"
#include "platform/excel/chart_names.h"
#include "platform/excel/chart_smoothing.h"
#include "platform/excel/chart_trendline_labels.h"
#include "platform/excel/hidden_names.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/sheet_view_flags.h"
#include "platform/excel/table_style_properties.h"

#include <algorithm>

namespace xl
{

using namespace detail;

namespace
{

// Whether the note `key` is about the sheet `sheet`: a note named by the
// sheet alone, a cell of it ("!A1") or a table on it (":Table1"). A table's
// style and calculated columns and a chart's notes go by the table's or the
// chart's name, a hidden name of the workbook by the name alone. A sheet's
// name may hold "!" but never ":". The VBA layer draws the same line when a
// macro renames or copies a sheet.
bool isNoteOfSheet(const QString& key, const QString& sheet)
{
    const qsizetype colon = key.indexOf(u':');
    if (!key.startsWith(QLatin1String("Orv")) || colon < 0)
        return false;
    const QStringView prefix = QStringView(key).left(colon + 1);
    for (const char* byName :
         {tableStylePropertyPrefix, calculatedColumnsPropertyPrefix, chartNamePropertyPrefix,
          textAxisPropertyPrefix, axisSkipsPropertyPrefix, markerFillPropertyPrefix,
          markerBorderPropertyPrefix, smoothPropertyPrefix, trendlineLabelPlacesPropertyPrefix})
        if (prefix == QLatin1String(byName))
            return false;
    const QStringView rest = QStringView(key).mid(colon + 1);
    if (!rest.startsWith(sheet))
        return false;
    const QStringView after = rest.mid(sheet.size());
    if (after.isEmpty())
        return prefix != QLatin1String(hiddenNamePropertyPrefix);
    return after.startsWith(u':') || (after.startsWith(u'!') && !after.mid(1).contains(u'!'));
}

bool isNoteOfAny(const QString& key, const QStringList& sheets)
{
    return std::any_of(sheets.begin(), sheets.end(),
                       [&](const QString& sheet) { return isNoteOfSheet(key, sheet); });
}

// The sheet's gridlines, headings, zeros and formulas as `notes` has them.
QStringList viewFlagsOf(const OwnNotes& notes, const QString& sheet)
{
    QStringList flags;
    for (const char* prefix :
         {gridlinesPropertyPrefix, headingsPropertyPrefix, zerosPropertyPrefix, formulasPropertyPrefix})
        flags << notes.value(QLatin1String(prefix) + sheet).value_or(QString());
    return flags;
}

} // namespace

bool Workbook::sheetViewFlagsAlike(const Workbook& copy, const QString& sheet) const
{
    ensureOpen(*book_);
    ensureOpen(*copy.book_);
    return guarded(book_->app.get(), [&] {
        return viewFlagsOf(OwnNotes(book_->model), sheet) == viewFlagsOf(OwnNotes(copy.book_->model), sheet);
    });
}

void Workbook::takeSheetNotesFrom(const Workbook& copy, const QStringList& sheets) const
{
    ensureOpen(*book_);
    ensureOpen(*copy.book_);
    guarded(book_->app.get(), [&] {
        const OwnNotes own(book_->model);
        for (auto it = own.all().cbegin(); it != own.all().cend(); ++it)
            if (isNoteOfAny(it.key(), sheets))
                removeOwnProperty(book_->model, it.key());
        const OwnNotes theirs(copy.book_->model);
        for (auto it = theirs.all().cbegin(); it != theirs.all().cend(); ++it)
            if (isNoteOfAny(it.key(), sheets))
                setOwnProperty(book_->model, it.key(), it.value());
    });
}

} // namespace xl
