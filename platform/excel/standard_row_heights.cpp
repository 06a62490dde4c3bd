#include "platform/excel/standard_row_heights.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/row_heights.h"
#include "platform/excel/uno_bridge.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace xl::detail
{

namespace
{

std::optional<double> pointsOf(std::string_view text)
{
    bool ok = false;
    const double points = QByteArray(text.data(), qsizetype(text.size())).toDouble(&ok);
    return ok && points > 0 && points <= 409.5 ? std::optional(points) : std::nullopt;
}

// The height, in points, the engine's load gives a row of `points`: whole
// pixels at 96 to the inch.
double engineRowHeight(double points)
{
    return std::floor(points * 96.0 / 72.0 + 1e-9) * 72.0 / 96.0;
}

bool sameHeight(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

bool cut(double points)
{
    return !sameHeight(engineRowHeight(points), points);
}

// A note: the standard height as the file wrote it ("" when the engine keeps
// it), then runs of rows (0-based) with the height it wrote for them:
// "13.8;0-0:62.4;1-4:15.6".
struct Noted {
    QByteArray standard;
    struct Run {
        int first, last;
        QByteArray height;
    };
    std::vector<Run> runs;
};

Noted parsed(const QString& note)
{
    Noted noted;
    const QStringList parts = note.split(u';');
    noted.standard = parts.value(0).toLatin1();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString rows = parts[i].section(u':', 0, 0);
        noted.runs.push_back({rows.section(u'-', 0, 0).toInt(), rows.section(u'-', 1, 1).toInt(),
                              parts[i].section(u':', 1).toLatin1()});
    }
    return noted;
}

std::string_view viewOf(const QByteArray& text)
{
    return {text.constData(), std::size_t(text.size())};
}

// Whether the engine cuts the file's `height` to the `written` one.
bool cutTo(const QByteArray& height, std::string_view written)
{
    const auto file = pointsOf(viewOf(height));
    const auto saved = pointsOf(written);
    return file && saved && sameHeight(engineRowHeight(*file), *saved) && !sameHeight(*file, *saved);
}

// The note of `sheet`; for a sheet without one, the standard of another's
// that the engine cuts to the sheet's written standard.
Noted notedFor(const OwnNotes& notes, const QString& sheet, std::string_view written)
{
    if (const auto own = notes.value(QString::fromLatin1(standardRowHeightPropertyPrefix) + sheet))
        return parsed(*own);
    for (const QString& note : notes.named(standardRowHeightPropertyPrefix))
        if (Noted other = parsed(note); cutTo(other.standard, written))
            return Noted{other.standard, {}};
    return {};
}

} // namespace

void keepStandardRowHeight(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    const std::string_view stated = defaultRowHeight(sheetXml);
    const auto standard = pointsOf(stated);
    QString note =
        standard && cut(*standard) ? QString::fromLatin1(stated.data(), qsizetype(stated.size())) : QString();
    bool any = !note.isEmpty();
    for (const RowHeightRun& run : sizedRowHeights(sheetXml)) {
        if (!cut(run.points))
            continue;
        note += QStringLiteral(";%1-%2:%3").arg(run.first).arg(run.last).arg(run.points, 0, 'g', 15);
        any = true;
    }
    if (any)
        setOwnProperty(book.model, QString::fromLatin1(standardRowHeightPropertyPrefix) + sheet, note);
}

QByteArray withStandardRowHeight(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const std::string_view written = defaultRowHeight(sheetXml);
    const Noted noted = notedFor(notes, sheet, written);
    const bool standard = cutTo(noted.standard, written);
    if (!standard && noted.runs.empty())
        return sheetXml;
    QByteArray xml = sheetXml;
    if (standard) {
        const qsizetype at = qsizetype(written.data() - sheetXml.constData());
        xml.replace(at, qsizetype(written.size()), noted.standard);
    }
    const auto edited = withAutomaticRowHeights(xml, [&](std::string_view, int row, std::string_view height) {
        for (const Noted::Run& run : noted.runs)
            if (row - 1 >= run.first && row - 1 <= run.last)
                return cutTo(run.height, height) ? viewOf(run.height) : std::string_view();
        return standard && cutTo(noted.standard, height) ? viewOf(noted.standard) : std::string_view();
    });
    return edited ? *edited : xml;
}

} // namespace xl::detail
