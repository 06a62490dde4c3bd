#include "package_meaning.h"

#include "platform/excel/column_width_units.h"
#include "platform/excel/format_spellings.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/sheet_tab_colors.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <optional>

namespace orv::test
{

namespace
{

using xl::detail::isFalseValue;
using xl::detail::isTrueValue;
using xl::ooxml::Package;

QString attr(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}

// Excel's built-in number formats, by id.
QString builtinFormat(int id)
{
    static const QMap<int, QString> formats{{0, "General"},
                                            {1, "0"},
                                            {2, "0.00"},
                                            {3, "#,##0"},
                                            {4, "#,##0.00"},
                                            {9, "0%"},
                                            {10, "0.00%"},
                                            {11, "0.00E+00"},
                                            {12, "# ?/?"},
                                            {13, "# ?\?/?\?"},
                                            {14, "m/d/yyyy"},
                                            {15, "d-mmm-yy"},
                                            {16, "d-mmm"},
                                            {17, "mmm-yy"},
                                            {18, "h:mm AM/PM"},
                                            {19, "h:mm:ss AM/PM"},
                                            {20, "h:mm"},
                                            {21, "h:mm:ss"},
                                            {22, "m/d/yyyy h:mm"},
                                            {37, "#,##0 ;(#,##0)"},
                                            {38, "#,##0 ;[Red](#,##0)"},
                                            {39, "#,##0.00;(#,##0.00)"},
                                            {40, "#,##0.00;[Red](#,##0.00)"},
                                            {45, "mm:ss"},
                                            {46, "[h]:mm:ss"},
                                            {47, "mmss.0"},
                                            {48, "##0.0E+0"},
                                            {49, "@"}};
    return formats.value(id, QStringLiteral("builtin %1").arg(id));
}

// Formulas with the optional arguments the engine writes out that Excel takes
// as its defaults, and a table's data named by its bare name ("Sales[#Data]"
// is "Sales").
QString normalFormula(QString formula)
{
    static const QRegularExpression weeknum(QStringLiteral("(WEEKNUM\\([^(),]*),1\\)"));
    static const QRegularExpression tableData(QStringLiteral("\\[#Data\\]"),
                                              QRegularExpression::CaseInsensitiveOption);
    formula.replace(weeknum, QStringLiteral("\\1)"));
    formula.remove(tableData);
    return formula;
}

QString normalNumber(const QString& text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    double value = 0;
    const auto result = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    if (result.ec != std::errc() || result.ptr != bytes.constData() + bytes.size())
        return text;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, int(end - buffer));
}

// Refs without `$` and quotes: both spell the same cells.
QString normalReference(QString ref)
{
    ref.remove(QLatin1Char('$'));
    ref.remove(QLatin1Char('\''));
    // A range of one cell is that cell ("Data!B1:B1").
    static const QRegularExpression oneCell(QStringLiteral("!([A-Z]+[0-9]+):\\1$"));
    ref.replace(oneCell, QStringLiteral("!\\1"));
    return ref;
}

struct Theme {
    QStringList colors; // in Excel's index order: lt1, dk1, lt2, dk2, accents, links
};

Theme readTheme(const Package& package)
{
    Theme theme;
    const auto xml = package.part(QStringLiteral("xl/theme/theme1.xml"));
    if (!xml)
        return theme;
    QStringList scheme;
    QXmlStreamReader r(*xml);
    bool inScheme = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("clrScheme"))
            inScheme = true;
        else if (r.isEndElement() && r.name() == QLatin1String("clrScheme"))
            break;
        else if (inScheme && r.isStartElement() && r.name() == QLatin1String("srgbClr"))
            scheme << attr(r, "val").toUpper();
        else if (inScheme && r.isStartElement() && r.name() == QLatin1String("sysClr"))
            scheme << attr(r, "lastClr").toUpper();
    }
    if (scheme.size() >= 4)
        scheme.swapItemsAt(0, 1), scheme.swapItemsAt(2, 3);
    theme.colors = scheme;
    return theme;
}

QString color(const QXmlStreamReader& r, const Theme& theme)
{
    QString rgb = attr(r, "rgb").toUpper();
    if (rgb.size() == 8)
        rgb = rgb.mid(2);
    const QString themeIndex = attr(r, "theme");
    if (rgb.isEmpty() && !themeIndex.isEmpty())
        rgb = theme.colors.value(themeIndex.toInt(), QStringLiteral("theme") + themeIndex);
    if (rgb.isEmpty() && !attr(r, "indexed").isEmpty()) {
        const int indexed = attr(r, "indexed").toInt();
        rgb = indexed == 64 || indexed == 8 ? QString() : QStringLiteral("indexed") + attr(r, "indexed");
    }
    const QString tint = attr(r, "tint");
    if (!tint.isEmpty() && tint.toDouble() != 0)
        rgb += QStringLiteral(" tint ") + QString::number(tint.toDouble(), 'g', 6);
    return rgb.isEmpty() || rgb == QLatin1String("000000") ? QStringLiteral("auto") : rgb;
}

// The text of one font, fill, border or differential format element, read to its end.
QString describeStyleElement(QXmlStreamReader& r, const Theme& theme)
{
    const QString outer = r.name().toString();
    QStringList parts;
    QString side;
    QString fontColor = QStringLiteral("auto");
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() && r.name() == outer)
            break;
        if (!r.isStartElement())
            continue;
        const QString name = r.name().toString();
        if (name == QLatin1String("name") || name == QLatin1String("sz"))
            parts << name + QLatin1Char('=') + attr(r, "val");
        else if (name == QLatin1String("b") || name == QLatin1String("i") ||
                 name == QLatin1String("strike")) {
            const QString val = attr(r, "val");
            if (val.isEmpty() || val == QLatin1String("1") || val == QLatin1String("true"))
                parts << name;
        } else if (name == QLatin1String("u")) {
            const QString val = attr(r, "val");
            if (val != QLatin1String("none"))
                parts << QStringLiteral("u=") + (val.isEmpty() ? QStringLiteral("single") : val);
        } else if (name == QLatin1String("vertAlign") && attr(r, "val") != QLatin1String("baseline")) {
            parts << QStringLiteral("vertAlign=") + attr(r, "val");
        } else if (name == QLatin1String("color") && outer == QLatin1String("fill"))
            parts << QStringLiteral("stopColor=") + color(r, theme); // a gradient's
        else if (name == QLatin1String("color") && side.isEmpty())
            fontColor = color(r, theme);
        else if (name == QLatin1String("gradientFill"))
            parts << QStringLiteral("fill=gradient") + attr(r, "type") + attr(r, "degree");
        else if (name == QLatin1String("stop"))
            parts << QStringLiteral("stop=") + attr(r, "position");
        else if (name == QLatin1String("patternFill")) {
            const QString type = attr(r, "patternType");
            // A differential fill without a pattern is solid.
            if (!type.isEmpty() && type != QLatin1String("none") &&
                !(outer == QLatin1String("dxf") && type == QLatin1String("solid")))
                parts << QStringLiteral("fill=") + type;
        } else if (name == QLatin1String("fgColor") || name == QLatin1String("bgColor")) {
            // A solid fill shows its foreground colour only.
            const bool solid = parts.contains(QStringLiteral("fill=solid"));
            if (!(solid && name == QLatin1String("bgColor")) && outer != QLatin1String("dxf"))
                parts << name + QLatin1Char('=') + color(r, theme);
            else if (outer == QLatin1String("dxf"))
                parts << QStringLiteral("fillColor=") + color(r, theme);
        } else if (name == QLatin1String("left") || name == QLatin1String("right") ||
                   name == QLatin1String("top") || name == QLatin1String("bottom")) {
            const QString style = attr(r, "style");
            if (!style.isEmpty() && style != QLatin1String("none"))
                parts << name + QLatin1Char('=') + style;
            side = style.isEmpty() ? QString() : name;
        } else if (name == QLatin1String("color") && !side.isEmpty() &&
                   color(r, theme) != QLatin1String("auto"))
            parts << side + QStringLiteral("Color=") + color(r, theme);
        else if (name == QLatin1String("numFmt"))
            parts << QStringLiteral("format=") + xl::detail::normalFormat(attr(r, "formatCode"));
    }
    if (outer == QLatin1String("font") || outer == QLatin1String("dxf"))
        parts << QStringLiteral("color=") + fontColor;
    // A font's children come in any order.
    if (outer == QLatin1String("font") || outer == QLatin1String("dxf"))
        parts.sort();
    return parts.join(QLatin1Char(','));
}

struct Styles {
    QStringList xfs;  // cell style index -> text
    QStringList dxfs; // differential formats
};

Styles readStyles(const Package& package, const Theme& theme)
{
    Styles styles;
    const auto xml = package.part(QStringLiteral("xl/styles.xml"));
    if (!xml) {
        styles.xfs << QStringLiteral("format=general;font=color=auto,name=Calibri,sz=11;fill=;border=");
        return styles;
    }
    QMap<int, QString> formats;
    QStringList fonts, fills, borders;
    QMap<int, QString> styleNames; // by cellStyleXfs index
    QList<int> styleOfXf;
    QString list;
    QXmlStreamReader r(*xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement() &&
            (r.name() == QLatin1String("cellXfs") || r.name() == QLatin1String("cellStyleXfs")))
            list.clear();
        if (!r.isStartElement())
            continue;
        const QString name = r.name().toString();
        if (name == QLatin1String("cellXfs") || name == QLatin1String("cellStyleXfs"))
            list = name;
        else if (name == QLatin1String("numFmt") && list.isEmpty())
            formats.insert(attr(r, "numFmtId").toInt(), attr(r, "formatCode"));
        else if (name == QLatin1String("font") && list.isEmpty())
            fonts << describeStyleElement(r, theme);
        else if (name == QLatin1String("fill"))
            fills << describeStyleElement(r, theme);
        else if (name == QLatin1String("border"))
            borders << describeStyleElement(r, theme);
        else if (name == QLatin1String("dxf"))
            styles.dxfs << describeStyleElement(r, theme);
        else if (name == QLatin1String("cellStyle"))
            styleNames.insert(attr(r, "xfId").toInt(), attr(r, "builtinId").isEmpty()
                                                           ? attr(r, "name")
                                                           : QStringLiteral("builtin ") + attr(r, "builtinId"));
        else if (name == QLatin1String("xf") && list == QLatin1String("cellXfs")) {
            styleOfXf << attr(r, "xfId").toInt();
            const int format = attr(r, "numFmtId").toInt();
            QString text =
                QStringLiteral("format=%1;font=%2;fill=%3;border=%4")
                    .arg(xl::detail::normalFormat(formats.value(format, builtinFormat(format))),
                         fonts.value(attr(r, "fontId").toInt()), fills.value(attr(r, "fillId").toInt()),
                         borders.value(attr(r, "borderId").toInt()));
            // Text typed with a leading apostrophe, which stays text when edited.
            if (attr(r, "quotePrefix") == QLatin1String("1") || attr(r, "quotePrefix") == QLatin1String("true"))
                text += QStringLiteral(";quote prefix");
            while (!r.atEnd()) {
                r.readNext();
                if (r.isEndElement() && r.name() == QLatin1String("xf"))
                    break;
                // A cell's protection where it is not Excel's default (locked, formula shown).
                if (r.isStartElement() && r.name() == QLatin1String("protection")) {
                    if (attr(r, "locked") == QLatin1String("0") || attr(r, "locked") == QLatin1String("false"))
                        text += QStringLiteral(";unlocked");
                    if (attr(r, "hidden") == QLatin1String("1") || attr(r, "hidden") == QLatin1String("true"))
                        text += QStringLiteral(";formula hidden");
                }
                if (r.isStartElement() && r.name() == QLatin1String("alignment"))
                    for (const char* key : {"horizontal", "vertical", "wrapText", "indent", "textRotation", "shrinkToFit"}) {
                        const QString value = attr(r, key);
                        if (!value.isEmpty() && value != QLatin1String("general") &&
                            value != QLatin1String("bottom") && value != QLatin1String("0") &&
                            value != QLatin1String("false"))
                            text += QStringLiteral(";%1=%2").arg(
                                QLatin1String(key),
                                value == QLatin1String("true") ? QStringLiteral("1") : value);
                    }
            }
            styles.xfs << text;
        }
    }
    // The cell style each format is of: a built-in one by its number (its name
    // is the user's language's), another by its name; Normal is left out.
    for (qsizetype i = 0; i < styles.xfs.size(); ++i)
        if (const QString style = styleNames.value(styleOfXf.value(i));
            !style.isEmpty() && style != QLatin1String("builtin 0"))
            styles.xfs[i] += QStringLiteral(";style=") + style;
    // A reader that takes a format's style record for its named style's place
    // (openpyxl's cell.style) reads the same style only where the records are
    // the named styles' in their order, as Excel writes them.
    const QList<int> namedRecords = styleNames.keys();
    for (qsizetype i = 0; i < styles.xfs.size(); ++i) {
        const int record = styleOfXf.value(i);
        const QString byPlace = record < namedRecords.size() ? styleNames.value(namedRecords[record])
                                                             : QStringLiteral("none");
        if (byPlace != styleNames.value(record))
            styles.xfs[i] += QStringLiteral(";style by place=") + byPlace;
    }
    return styles;
}

// An attribute of the workbook's default font (its styles' first: its `name`,
// its `sz`), which chart text and rich text runs without a font of their own show.
QString defaultFont(const Package& package, const char* element)
{
    QXmlStreamReader r(package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray()));
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String(element))
            return attr(r, "val");
    }
    return {};
}

// A string item (`si`, a cell's inline `is`) read to its end: its text, and
// where its runs state fonts, each run's text with the font attributes it
// states other than the workbook's default font and text colour, which a run
// without a font shows as well.
struct RunDefaults {
    QString name, size;
};

QString stringItem(QXmlStreamReader& r, const RunDefaults& defaults)
{
    const QString end = r.name().toString();
    static const QStringList fontParts{QStringLiteral("b"),      QStringLiteral("i"),     QStringLiteral("u"),
                                       QStringLiteral("strike"), QStringLiteral("sz"),    QStringLiteral("rFont"),
                                       QStringLiteral("color"),  QStringLiteral("vertAlign")};
    QString text, font;
    QStringList runs;
    bool inPhonetic = false;
    bool formatted = false;
    while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::EndElement && r.name() == end)) {
        if (r.name() == QLatin1String("rPh")) {
            inPhonetic = r.isStartElement();
        } else if (!r.isStartElement() || inPhonetic) {
            continue;
        } else if (r.name() == QLatin1String("r")) {
            font.clear();
        } else if (r.name() == QLatin1String("rPr")) {
            formatted = true;
        } else if (fontParts.contains(r.name().toString())) {
            const QString val = attr(r, "val") + attr(r, "rgb") +
                                (attr(r, "theme").isEmpty() ? QString() : QStringLiteral("theme") + attr(r, "theme"));
            const auto part = r.name();
            const bool asDefault = (part == QLatin1String("rFont") && val == defaults.name) ||
                                   (part == QLatin1String("sz") && val == defaults.size) ||
                                   (part == QLatin1String("color") && (val == QLatin1String("FF000000") || val == QLatin1String("theme1")));
            if (val == QLatin1String("0") || val == QLatin1String("false") || asDefault)
                continue;
            const bool on = val.isEmpty() || val == QLatin1String("1") || val == QLatin1String("true");
            font += QLatin1Char(' ') + part.toString() + (on ? QString() : QLatin1Char('=') + val);
        } else if (r.name() == QLatin1String("t")) {
            const QString run = r.readElementText();
            text += run;
            runs << run + QLatin1Char('[') + font.trimmed() + QLatin1Char(']');
        }
    }
    return formatted ? text + QStringLiteral(" runs=") + runs.join(u'|') : text;
}

RunDefaults runDefaults(const Package& package)
{
    return {defaultFont(package, "name"), defaultFont(package, "sz")};
}

QStringList sharedStrings(const Package& package)
{
    QStringList strings;
    const auto xml = package.part(QStringLiteral("xl/sharedStrings.xml"));
    if (!xml)
        return strings;
    const RunDefaults defaults = runDefaults(package);
    QXmlStreamReader r(*xml);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("si"))
            strings << stringItem(r, defaults);
    return strings;
}

// A shared formula's text moved from its first cell to another.
QString shiftFormula(const QString& formula, int rows, int columns)
{
    static const QRegularExpression reference(
        QStringLiteral("(?<![A-Za-z_\\d.\"])(\\$?)([A-Z]{1,3})(\\$?)(\\d+)(?![\\d(A-Za-z_])"));
    QString out;
    qsizetype copied = 0;
    auto it = reference.globalMatch(formula);
    while (it.hasNext()) {
        const auto m = it.next();
        out += formula.mid(copied, m.capturedStart() - copied);
        int column = 0;
        for (const QChar c : m.captured(2))
            column = column * 26 + (c.unicode() - 'A' + 1);
        int row = m.captured(4).toInt();
        if (m.captured(1).isEmpty())
            column += columns;
        if (m.captured(3).isEmpty())
            row += rows;
        QString letters;
        for (int c = column; c > 0; c = (c - 1) / 26)
            letters.prepend(QChar('A' + (c - 1) % 26));
        out += m.captured(1) + letters + m.captured(3) + QString::number(row);
        copied = m.capturedEnd();
    }
    return out + formula.mid(copied);
}

void cellPosition(const QString& ref, int& row, int& column)
{
    column = 0;
    int i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        column = column * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
    row = ref.mid(i).toInt();
}

// The names of a sheet's charts (its drawing's graphic frames holding one), in
// order, and how each is anchored (twoCell: moves and sizes with its cells,
// oneCell: moves with them, absolute: neither).
void readChartNames(const Package& package, const QString& sheet, const QMap<QString, QString>& rels,
                    QMap<QString, QString>& out)
{
    for (const QString& target : rels) {
        if (!target.startsWith(QLatin1String("xl/drawings/drawing")))
            continue;
        QXmlStreamReader r(package.part(target).value_or(QByteArray()));
        QStringList names;
        QStringList anchors;
        QString frame;
        QString anchor;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            if (r.name() == QLatin1String("twoCellAnchor"))
                anchor = attr(r, "editAs").isEmpty() ? QStringLiteral("twoCell") : attr(r, "editAs");
            else if (r.name() == QLatin1String("oneCellAnchor"))
                anchor = QStringLiteral("oneCell");
            else if (r.name() == QLatin1String("absoluteAnchor"))
                anchor = QStringLiteral("absolute");
            else if (r.name() == QLatin1String("cNvPr"))
                frame = attr(r, "name");
            else if (r.name() == QLatin1String("chart")) {
                names << frame;
                anchors << anchor;
            }
        }
        if (!names.isEmpty()) {
            out.insert(sheet + QStringLiteral(" charts"), names.join(QStringLiteral(", ")));
            out.insert(sheet + QStringLiteral(" chart anchors"), anchors.join(QStringLiteral(", ")));
        }
    }
}

// A sheet's grid in Excel's pixels: where each column and row begins, for
// drawn objects' anchors (a cell and an offset in EMU, 9525 to a pixel).
class SheetGrid
{
  public:
    explicit SheetGrid(const QByteArray& sheetXml)
    {
        const auto columns = xl::detail::sheetColumnsOf(sheetXml);
        const int standard = xl::detail::defaultPixels(columns.defaultWidth, columns.baseWidth);
        columns_.assign(kColumns, standard);
        for (const auto& span : columns.spans)
            for (int c = std::max(span.first, 1); c <= std::min(span.last, kColumns); ++c)
                columns_[std::size_t(c - 1)] =
                    span.hidden ? 0 : span.width ? xl::detail::pixelsOfFileWidth(*span.width) : standard;
        const QString xml = QString::fromUtf8(sheetXml);
        const auto format = QRegularExpression(QStringLiteral("<sheetFormatPr\\b[^>]*>")).match(xml).captured();
        const auto height = QRegularExpression(QStringLiteral("defaultRowHeight=\"([^\"]*)\"")).match(format);
        defaultRow_ = pixelsOfPoints(height.hasMatch() ? height.captured(1).toDouble() : 15);
        static const QRegularExpression row(QStringLiteral("<row\\b[^>]*>"));
        for (auto it = row.globalMatch(xml); it.hasNext();) {
            const QString tag = it.next().captured();
            const auto attribute = [&](const char* name) {
                return QRegularExpression(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QLatin1String(name))).match(tag).captured(1);
            };
            const int r = attribute("r").toInt();
            if (attribute("hidden") == QLatin1String("1") || attribute("hidden") == QLatin1String("true"))
                rows_[r] = 0;
            else if (!attribute("ht").isEmpty())
                rows_[r] = pixelsOfPoints(attribute("ht").toDouble());
        }
    }
    // The pixel of the 0-based column (row) `cell` plus `emu`.
    int x(int cell, qint64 emu) const
    {
        int px = 0;
        for (int c = 0; c < cell && c < kColumns; ++c)
            px += columns_[std::size_t(c)];
        return px + int(std::lround(double(emu) / 9525));
    }
    int y(int cell, qint64 emu) const
    {
        int px = 0;
        for (int r = 1; r <= cell; ++r)
            px += rows_.value(r, defaultRow_);
        return px + int(std::lround(double(emu) / 9525));
    }

  private:
    static constexpr int kColumns = 16384;
    static int pixelsOfPoints(double points) { return int(std::lround(points * 96 / 72)); }
    std::vector<int> columns_;
    QMap<int, int> rows_;
    int defaultRow_ = 20;
};

// The pictures and shapes of a sheet's drawings by name: where their anchor
// puts them in pixels and how it moves, a picture's description and image, a
// shape's outline and text, and whether it is a text box.
void readDrawnObjects(const Package& package, const QString& sheet, const QByteArray& sheetXml,
                      const QMap<QString, QString>& rels, QMap<QString, QString>& out)
{
    const SheetGrid grid(sheetXml);
    for (const QString& target : rels) {
        if (!target.startsWith(QLatin1String("xl/drawings/drawing")))
            continue;
        const auto images = package.relationships(target);
        QXmlStreamReader r(package.part(target).value_or(QByteArray()));
        QString anchor, kind, name, text;
        QStringList corners;
        int col = 0, row = 0;
        qint64 colOff = 0;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement() && (r.name() == QLatin1String("pic") || r.name() == QLatin1String("sp"))) {
                out.insert(QStringLiteral("%1 %2 %3").arg(sheet, r.name().toString(), name),
                           QStringLiteral("%1 %2 %3%4").arg(anchor, corners.join(QStringLiteral(" to ")), kind, text));
                continue;
            }
            if (!r.isStartElement())
                continue;
            const auto n = r.name();
            if (n == QLatin1String("twoCellAnchor") || n == QLatin1String("oneCellAnchor") || n == QLatin1String("absoluteAnchor")) {
                anchor = n == QLatin1String("twoCellAnchor") && !attr(r, "editAs").isEmpty() ? attr(r, "editAs") : n.left(n.size() - 6).toString();
                corners.clear();
                text.clear();
            } else if (n == QLatin1String("col")) {
                col = r.readElementText().toInt();
            } else if (n == QLatin1String("colOff")) {
                colOff = r.readElementText().toLongLong();
            } else if (n == QLatin1String("row")) {
                row = r.readElementText().toInt();
            } else if (n == QLatin1String("rowOff")) {
                corners << QStringLiteral("%1,%2").arg(grid.x(col, colOff)).arg(grid.y(row, r.readElementText().toLongLong()));
            } else if (n == QLatin1String("ext") && r.namespaceUri().contains(QLatin1String("spreadsheetDrawing"))) {
                // A one-cell anchor's size.
                corners << QStringLiteral("%1x%2").arg(std::lround(attr(r, "cx").toDouble() / 9525)).arg(std::lround(attr(r, "cy").toDouble() / 9525));
            } else if (n == QLatin1String("cNvPr")) {
                name = attr(r, "name");
                kind = attr(r, "descr").isEmpty() ? QString() : QStringLiteral("descr=%1 ").arg(attr(r, "descr"));
            } else if (n == QLatin1String("cNvSpPr") && (attr(r, "txBox") == QLatin1String("1") ||
                                                         attr(r, "txBox") == QLatin1String("true"))) {
                kind += QStringLiteral("text box");
            } else if (n == QLatin1String("blip")) {
                QString id;
                for (const auto& a : r.attributes())
                    if (a.name() == QLatin1String("embed"))
                        id = a.value().toString();
                kind += QStringLiteral("image of %1 bytes").arg(package.part(images.value(id)).value_or(QByteArray()).size());
            } else if (n == QLatin1String("prstGeom")) {
                kind += QLatin1Char(' ') + attr(r, "prst");
            } else if (n == QLatin1String("t")) {
                text += QLatin1Char(' ') + r.readElementText();
            }
        }
    }
}

// The columns as Excel shows them at 96 pixels to the inch: the sheet's
// standard pixels, then each run of columns of other pixels or hidden.
QString columnsMeaning(const xl::detail::SheetColumns& columns)
{
    constexpr int kColumns = 16384;
    const int standard = xl::detail::defaultPixels(columns.defaultWidth, columns.baseWidth);
    std::vector<QString> shown(kColumns + 1);
    for (const auto& span : columns.spans) {
        const int pixels = span.width ? xl::detail::pixelsOfFileWidth(*span.width) : standard;
        if (pixels == standard && !span.hidden)
            continue;
        const QString text = QString::number(pixels) + (span.hidden ? QStringLiteral(" hidden") : QString());
        for (int column = std::max(span.first, 1); column <= std::min(span.last, kColumns); ++column)
            shown[std::size_t(column)] = text;
    }
    QString out = QStringLiteral("standard %1").arg(standard);
    for (int column = 1; column <= kColumns; ++column) {
        if (shown[std::size_t(column)].isEmpty())
            continue;
        int last = column;
        while (last < kColumns && shown[std::size_t(last + 1)] == shown[std::size_t(column)])
            ++last;
        out += QStringLiteral("; %1-%2 %3").arg(column).arg(last).arg(shown[std::size_t(column)]);
        column = last;
    }
    return out;
}

void readSheet(const Package& package, const QString& sheet, const QString& part, const Styles& styles,
               const QStringList& strings, QMap<QString, QString>& out)
{
    const auto xml = package.part(part);
    if (!xml)
        return;
    out.insert(sheet + QStringLiteral(" kind"), part.startsWith(QLatin1String("xl/chartsheets/"))
                                                    ? QStringLiteral("chart sheet")
                                                    : QStringLiteral("worksheet"));
    // A tab's colour as it shows, whether the file names it or the theme's.
    if (const auto tab = xl::detail::tabColorIn(package, *xml))
        out.insert(sheet + QStringLiteral(" tab"), QString::number(*tab, 16).rightJustified(6, u'0').toUpper());
    out.insert(sheet + QStringLiteral(" columns"), columnsMeaning(xl::detail::sheetColumnsOf(*xml)));
    const auto rels = package.relationships(part);
    const RunDefaults stringDefaults = runDefaults(package);
    struct Shared {
        QString formula;
        int row, column;
    };
    QMap<QString, Shared> shared;
    QXmlStreamReader r(*xml);
    int cfIndex = 0;
    QString cfRange;
    bool viewRead = false;
    // The selection of the first view's active pane, which a user sees on opening.
    QString activePane = QStringLiteral("topLeft");
    bool selectionRead = false;
    // What a sheet prints on, by Excel's defaults where the file says nothing.
    QString paper = QStringLiteral("1"), orientation = QStringLiteral("portrait");
    QString margins = QStringLiteral("0.7 0.7 0.75 0.75 0.3 0.3");
    QString scale = QStringLiteral("100"), printed, sparklineGroup;
    bool fitToPage = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const QString name = r.name().toString();
        if (name == QLatin1String("pageMargins")) {
            QStringList inches;
            for (const char* side : {"left", "right", "top", "bottom", "header", "footer"})
                inches << QString::number(attr(r, side).toDouble(), 'g', 3);
            margins = inches.join(u' ');
        } else if (name == QLatin1String("pageSetup")) {
            if (!attr(r, "paperSize").isEmpty())
                paper = attr(r, "paperSize");
            if (attr(r, "orientation") == QLatin1String("landscape"))
                orientation = attr(r, "orientation");
            if (fitToPage)
                scale = QStringLiteral("fit %1x%2").arg(attr(r, "fitToWidth").isEmpty() ? QStringLiteral("1") : attr(r, "fitToWidth"),
                                                     attr(r, "fitToHeight").isEmpty() ? QStringLiteral("1") : attr(r, "fitToHeight"));
            else if (!attr(r, "scale").isEmpty())
                scale = attr(r, "scale");
            // How the pages print beside their size: their order, in black and white, the notes,
            // the first page's number.
            if (attr(r, "pageOrder") == QLatin1String("overThenDown"))
                printed += QStringLiteral(" across");
            if (isTrueValue(attr(r, "blackAndWhite")))
                printed += QStringLiteral(" blackAndWhite");
            if (!attr(r, "cellComments").isEmpty() && attr(r, "cellComments") != QLatin1String("none"))
                printed += QStringLiteral(" notes=") + attr(r, "cellComments");
            if (isTrueValue(attr(r, "useFirstPageNumber")))
                printed += QStringLiteral(" from page ") + attr(r, "firstPageNumber");
        } else if (name == QLatin1String("pageSetUpPr")) {
            fitToPage = attr(r, "fitToPage") == QLatin1String("1") || attr(r, "fitToPage") == QLatin1String("true");
        } else if (name == QLatin1String("printOptions")) {
            for (const char* option : {"gridLines", "headings", "horizontalCentered", "verticalCentered"})
                if (attr(r, option) == QLatin1String("1") || attr(r, option) == QLatin1String("true"))
                    printed += QLatin1Char(' ') + QLatin1String(option);
        } else if (name == QLatin1String("c")) {
            const QString ref = attr(r, "r");
            const QString type = attr(r, "t");
            const QString style = styles.xfs.value(attr(r, "s").toInt());
            QString value, formula;
            while (!r.atEnd()) {
                r.readNext();
                if (r.isEndElement() && r.name() == QLatin1String("c"))
                    break;
                if (!r.isStartElement())
                    continue;
                if (r.name() == QLatin1String("f")) {
                    const QString kind = attr(r, "t");
                    const QString si = attr(r, "si");
                    QString arrayRef = kind == QLatin1String("array") ? attr(r, "ref") : QString();
                    // One cell's range reads as the cell ("C1:C1" is C1).
                    if (const auto corners = arrayRef.split(u':'); corners.size() == 2 && corners[0] == corners[1])
                        arrayRef = corners[0];
                    formula = r.readElementText();
                    if (!arrayRef.isEmpty())
                        formula = QStringLiteral("{%1} over %2").arg(formula, arrayRef);
                    int row, column;
                    cellPosition(ref, row, column);
                    if (kind == QLatin1String("shared") && !formula.isEmpty())
                        shared.insert(si, {formula, row, column});
                    else if (kind == QLatin1String("shared") && shared.contains(si)) {
                        const Shared& first = shared[si];
                        formula = shiftFormula(first.formula, row - first.row, column - first.column);
                    }
                } else if (r.name() == QLatin1String("v"))
                    value = r.readElementText();
                else if (r.name() == QLatin1String("is"))
                    value = stringItem(r, stringDefaults);
            }
            if (type == QLatin1String("s"))
                value = strings.value(value.toInt());
            else if (type.isEmpty() || type == QLatin1String("n"))
                value = value.isEmpty() ? value : normalNumber(value);
            else if (type == QLatin1String("b"))
                value = value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            if (value.isEmpty() && formula.isEmpty() && style == styles.xfs.value(0))
                continue;
            out.insert(sheet + QLatin1Char('!') + ref,
                       QStringLiteral("value=%1;formula=%2;%3").arg(value, normalFormula(formula), style));
        } else if (name == QLatin1String("sheetView") && !viewRead) {
            // The first view's; shown unless stated otherwise, in either spelling.
            viewRead = true;
            const auto shown = [&](const char* flag) {
                const QString v = attr(r, flag);
                return v != QLatin1String("0") && v != QLatin1String("false");
            };
            if (!shown("showGridLines") || !shown("showRowColHeaders") || !shown("showZeros"))
                out.insert(sheet + QStringLiteral(" view"),
                           QStringLiteral("gridlines=%1 headings=%2 zeros=%3")
                               .arg(shown("showGridLines"))
                               .arg(shown("showRowColHeaders"))
                               .arg(shown("showZeros")));
            const QString zoom = attr(r, "zoomScale");
            if (!zoom.isEmpty() && zoom != QLatin1String("100"))
                out.insert(sheet + QStringLiteral(" zoom"), zoom);
            if (attr(r, "showFormulas") == QLatin1String("1") || attr(r, "showFormulas") == QLatin1String("true"))
                out.insert(sheet + QStringLiteral(" formulas shown"), QStringLiteral("yes"));
            if (isTrueValue(attr(r, "rightToLeft")))
                out.insert(sheet + QStringLiteral(" direction"), QStringLiteral("right to left"));
        } else if (name == QLatin1String("outlinePr")) {
            const auto off = [&](const char* flag) {
                return attr(r, flag) == QLatin1String("0") || attr(r, flag) == QLatin1String("false");
            };
            if (off("summaryBelow") || off("summaryRight"))
                out.insert(
                    sheet + QStringLiteral(" outline"),
                    QStringLiteral("below=%1 right=%2").arg(!off("summaryBelow")).arg(!off("summaryRight")));
        } else if (name == QLatin1String("sheetProtection") &&
                   (attr(r, "sheet") == QLatin1String("1") || attr(r, "sheet") == QLatin1String("true"))) {
            // What the protection locks (each flag by its default) and its password's hash.
            static const std::pair<const char*, bool> flags[] = {
                {"objects", false},         {"scenarios", false},      {"formatCells", true},
                {"formatColumns", true},    {"formatRows", true},      {"insertColumns", true},
                {"insertRows", true},       {"insertHyperlinks", true}, {"deleteColumns", true},
                {"deleteRows", true},       {"selectLockedCells", false}, {"sort", true},
                {"autoFilter", true},       {"pivotTables", true},     {"selectUnlockedCells", false}};
            QString locks;
            for (const auto& [flag, byDefault] : flags) {
                const QString value = attr(r, flag);
                const bool on = value.isEmpty() ? byDefault : value == QLatin1String("1") || value == QLatin1String("true");
                locks += QLatin1Char(on ? '1' : '0');
            }
            out.insert(sheet + QStringLiteral(" protection"),
                       QStringLiteral("%1 password=%2%3").arg(locks, attr(r, "password").toUpper(), attr(r, "hashValue")));
        } else if (name == QLatin1String("row")) {
            // Rows of a height of their own, hidden or grouped.
            const auto on = [&](const char* flag) {
                return attr(r, flag) == QLatin1String("1") || attr(r, flag) == QLatin1String("true");
            };
            QString row;
            if (on("customHeight"))
                row += QStringLiteral(" height=") + QString::number(attr(r, "ht").toDouble(), 'g', 4);
            if (on("hidden"))
                row += QStringLiteral(" hidden");
            if (attr(r, "outlineLevel").toInt() > 0)
                row += QStringLiteral(" level=") + attr(r, "outlineLevel");
            if (!row.isEmpty())
                out.insert(sheet + QStringLiteral(" row ") + attr(r, "r"), row.trimmed());
        } else if (name == QLatin1String("sparklineGroup")) {
            sparklineGroup = QStringLiteral("type=%1 markers=%2")
                                 .arg(attr(r, "type").isEmpty() ? QStringLiteral("line") : attr(r, "type"),
                                      attr(r, "markers").isEmpty() ? QStringLiteral("0") : attr(r, "markers"));
        } else if (name == QLatin1String("sparkline")) {
            // A sparkline: the cell it shows in, its data and its group's kind.
            QString data, cell;
            while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::EndElement && r.name() == QLatin1String("sparkline")))
                if (r.isStartElement() && r.name() == QLatin1String("f"))
                    data = normalReference(r.readElementText());
                else if (r.isStartElement() && r.name() == QLatin1String("sqref"))
                    cell = r.readElementText();
            out.insert(sheet + QStringLiteral(" sparkline ") + cell, data + QLatin1Char(' ') + sparklineGroup);
        } else if (name == QLatin1String("headerFooter")) {
            // The texts printed over and under the pages, those of even and first pages where
            // they differ.
            QStringList texts;
            for (const char* flag : {"differentOddEven", "differentFirst"})
                if (attr(r, flag) == QLatin1String("1") || attr(r, flag) == QLatin1String("true"))
                    texts << QLatin1String(flag);
            while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::EndElement && r.name() == QLatin1String("headerFooter")))
                if (r.isStartElement()) {
                    const QString part = r.name().toString();
                    if (const QString text = r.readElementText(); !text.isEmpty())
                        texts << part + QLatin1Char('=') + text;
                }
            if (!texts.isEmpty())
                out.insert(sheet + QStringLiteral(" header and footer"), texts.join(u' '));
        } else if (name == QLatin1String("rowBreaks") || name == QLatin1String("colBreaks")) {
            // The manual page breaks, before the row (column) after each id.
            QStringList ids;
            while (!r.atEnd() && !(r.readNext() == QXmlStreamReader::EndElement && r.name() == name))
                if (r.isStartElement() && r.name() == QLatin1String("brk") &&
                    (attr(r, "man") == QLatin1String("1") || attr(r, "man") == QLatin1String("true")))
                    ids << attr(r, "id");
            if (!ids.isEmpty())
                out.insert(sheet + QLatin1Char(' ') + name, ids.join(u' '));
        } else if (name == QLatin1String("mergeCell")) {
            out.insert(sheet + QStringLiteral(" merge ") + attr(r, "ref"), QStringLiteral("merged"));
        } else if (name == QLatin1String("autoFilter")) {
            out.insert(sheet + QStringLiteral(" filter"), attr(r, "ref"));
        } else if (name == QLatin1String("selection") && !selectionRead) {
            const QString pane = attr(r, "pane").isEmpty() ? QStringLiteral("topLeft") : attr(r, "pane");
            if (pane == activePane) {
                selectionRead = true;
                const QString ranges = attr(r, "sqref").isEmpty() ? QStringLiteral("A1") : attr(r, "sqref");
                const QString cell = attr(r, "activeCell").isEmpty() ? ranges.section(u' ', 0, 0).section(u':', 0, 0)
                                                                     : attr(r, "activeCell");
                out.insert(sheet + QStringLiteral(" selection"), cell + u' ' + ranges);
            }
        } else if (name == QLatin1String("pane")) {
            if (!attr(r, "activePane").isEmpty())
                activePane = attr(r, "activePane");
            out.insert(sheet + QStringLiteral(" pane"),
                       QStringLiteral("x=%1 y=%2 %3 %4")
                           .arg(attr(r, "xSplit").toDouble())
                           .arg(attr(r, "ySplit").toDouble())
                           .arg(attr(r, "state").isEmpty() ? QStringLiteral("split") : attr(r, "state"),
                                attr(r, "topLeftCell")));
        } else if (name == QLatin1String("hyperlink")) {
            QString id;
            for (const auto& a : r.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            QString target = rels.value(id);
            const QString location = attr(r, "location");
            if (!location.isEmpty())
                target += QLatin1Char('#') + normalReference(location);
            const QString tip = attr(r, "tooltip");
            out.insert(sheet + QStringLiteral(" link ") + attr(r, "ref"),
                       tip.isEmpty() ? target : target + QStringLiteral(" tip=") + tip);
        } else if (name == QLatin1String("conditionalFormatting")) {
            cfRange = attr(r, "sqref");
            cfIndex = 0;
        } else if (name == QLatin1String("cfRule")) {
            const QString key = QStringLiteral("%1 cf %2 #%3").arg(sheet, cfRange).arg(++cfIndex);
            QString text = QStringLiteral("%1 %2 %3 dxf[%4]")
                               .arg(attr(r, "type"), attr(r, "operator"), attr(r, "text"),
                                    attr(r, "dxfId").isEmpty() ? QString()
                                                               : styles.dxfs.value(attr(r, "dxfId").toInt()));
            // A rule's own settings: the top or bottom count or share, above or below the
            // average, and stopping the rules under it.
            if (attr(r, "type") == QLatin1String("top10"))
                text += QStringLiteral(" %1 %2%3").arg(isTrueValue(attr(r, "bottom")) ? QStringLiteral("bottom") : QStringLiteral("top"),
                                                       attr(r, "rank"), isTrueValue(attr(r, "percent")) ? QStringLiteral("%") : QString());
            if (attr(r, "type") == QLatin1String("aboveAverage"))
                text += QStringLiteral(" %1%2 stdDev=%3").arg(isFalseValue(attr(r, "aboveAverage")) ? QStringLiteral("below") : QStringLiteral("above"),
                                                              isTrueValue(attr(r, "equalAverage")) ? QStringLiteral(" or equal") : QString(), attr(r, "stdDev"));
            if (isTrueValue(attr(r, "stopIfTrue")))
                text += QStringLiteral(" stops");
            while (!r.atEnd()) {
                r.readNext();
                if (r.isEndElement() && r.name() == QLatin1String("cfRule"))
                    break;
                if (r.isStartElement() && r.name() == QLatin1String("formula"))
                    text += QStringLiteral(" formula=") + r.readElementText();
                else if (r.isStartElement() &&
                         (r.name() == QLatin1String("cfvo") || r.name() == QLatin1String("color")))
                    // A scale's lowest and highest points have no value of their own; an
                    // icon's threshold may be passed rather than reached (gte="0").
                    text += QStringLiteral(" %1=%2%3%4")
                                .arg(r.name().toString(), attr(r, "type"),
                                     attr(r, "type") == QLatin1String("min") || attr(r, "type") == QLatin1String("max")
                                         ? QString()
                                         : attr(r, "val") + attr(r, "rgb"),
                                     isFalseValue(attr(r, "gte")) ? QStringLiteral(" above") : QString());
            }
            out.insert(key, text);
        } else if (name == QLatin1String("dataValidation")) {
            const QString type = attr(r, "type");
            QString op = attr(r, "operator");
            if (op.isEmpty())
                op = QStringLiteral("between");
            QString text = type + QLatin1Char(' ') + (type == QLatin1String("list") ? QString() : op);
            // What it lets through and tells: blanks, the list's drop-down (shown unless
            // showDropDown), the input message and the alert with their texts.
            const auto on = [&](const char* flag) {
                return attr(r, flag) == QLatin1String("1") || attr(r, flag) == QLatin1String("true");
            };
            text += QStringLiteral(" blank=%1 dropDown=%2").arg(on("allowBlank")).arg(!on("showDropDown"));
            if (on("showInputMessage") && !(attr(r, "promptTitle") + attr(r, "prompt")).isEmpty())
                text += QStringLiteral(" input=[%1|%2]").arg(attr(r, "promptTitle"), attr(r, "prompt"));
            if (on("showErrorMessage"))
                text += QStringLiteral(" alert=%1[%2|%3]")
                            .arg(attr(r, "errorStyle").isEmpty() ? QStringLiteral("stop") : attr(r, "errorStyle"),
                                 attr(r, "errorTitle"), attr(r, "error"));
            const bool two = type != QLatin1String("list") &&
                             (op == QLatin1String("between") || op == QLatin1String("notBetween"));
            while (!r.atEnd()) {
                r.readNext();
                if (r.isEndElement() && r.name() == QLatin1String("dataValidation"))
                    break;
                if (r.isStartElement() &&
                    (r.name() == QLatin1String("formula1") || (two && r.name() == QLatin1String("formula2"))))
                    text +=
                        QStringLiteral(" ") + r.name().toString() + QLatin1Char('=') + r.readElementText();
            }
            out.insert(sheet + QStringLiteral(" validation ") + attr(r, "sqref"), text);
        }
    }
    if (!selectionRead)
        out.insert(sheet + QStringLiteral(" selection"), QStringLiteral("A1 A1"));
    out.insert(sheet + QStringLiteral(" page"),
               QStringLiteral("paper=%1 %2 scale=%4%5 margins=%3").arg(paper, orientation, margins, scale, printed));
    readChartNames(package, sheet, rels, out);
    readDrawnObjects(package, sheet, *xml, rels, out);
}

void readTables(const Package& package, QMap<QString, QString>& out)
{
    for (const QString& part : package.partNames()) {
        if (!part.startsWith(QLatin1String("xl/tables/")) || !part.endsWith(QLatin1String(".xml")))
            continue;
        QXmlStreamReader r(package.part(part).value_or(QByteArray()));
        QString key, text;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("table")) {
                key = QStringLiteral("table ") + attr(r, "displayName");
                text = QStringLiteral("%1 header=%2 totals=%3")
                           .arg(attr(r, "ref"),
                                attr(r, "headerRowCount").isEmpty() ? QStringLiteral("1")
                                                                    : attr(r, "headerRowCount"),
                                attr(r, "totalsRowCount").isEmpty() ? QStringLiteral("0")
                                                                    : attr(r, "totalsRowCount"));
            } else if (r.isStartElement() && r.name() == QLatin1String("autoFilter")) {
                text += QStringLiteral(" filter buttons");
            } else if (r.isStartElement() && r.name() == QLatin1String("tableColumn")) {
                // Each column's name, with its totals row's function or label.
                text += QStringLiteral(" [%1%2%3").arg(attr(r, "name"),
                                                      attr(r, "totalsRowFunction").isEmpty() ? QString() : QStringLiteral(" total=") + attr(r, "totalsRowFunction"),
                                                      attr(r, "totalsRowLabel").isEmpty() ? QString() : QStringLiteral(" label=") + attr(r, "totalsRowLabel"));
            } else if (r.isEndElement() && r.name() == QLatin1String("tableColumn")) {
                text += QLatin1Char(']');
            } else if (r.isStartElement() && r.name() == QLatin1String("calculatedColumnFormula")) {
                // A column computed by one formula, which Excel fills into new rows.
                text += QStringLiteral(" formula=") + normalFormula(r.readElementText());
            } else if (r.isStartElement() && r.name() == QLatin1String("tableStyleInfo"))
                text += QStringLiteral(" style=%1 first=%2 last=%3 rows=%4 columns=%5")
                            .arg(attr(r, "name"), attr(r, "showFirstColumn"), attr(r, "showLastColumn"),
                                 attr(r, "showRowStripes"), attr(r, "showColumnStripes"))
                            .replace(QLatin1String("true"), QLatin1String("1"))
                            .replace(QLatin1String("false"), QLatin1String("0"));
        }
        out.insert(key, text.isEmpty() ? QStringLiteral("(no table)") : text);
    }
}

void readPivots(const Package& package, QMap<QString, QString>& out)
{
    for (const QString& part : package.partNames()) {
        if (!part.startsWith(QLatin1String("xl/pivotTables/")) || !part.endsWith(QLatin1String(".xml")))
            continue;
        QXmlStreamReader r(package.part(part).value_or(QByteArray()));
        QString key, text;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement())
                continue;
            if (r.name() == QLatin1String("pivotTableDefinition")) {
                key = QStringLiteral("pivot ") + attr(r, "name");
                // Compact unless switched off; then outline or tabular.
                const bool compact =
                    attr(r, "compact") != QLatin1String("0") && attr(r, "compact") != QLatin1String("false");
                const bool outline =
                    attr(r, "outline") == QLatin1String("1") || attr(r, "outline") == QLatin1String("true");
                const bool fitted = attr(r, "useAutoFormatting") == QLatin1String("1") ||
                                    attr(r, "useAutoFormatting") == QLatin1String("true");
                text = QStringLiteral("grand total=%1 headers=%2/%3 layout=%4 widths=%5")
                           .arg(attr(r, "grandTotalCaption"), attr(r, "rowHeaderCaption"),
                                attr(r, "colHeaderCaption"),
                                compact   ? QStringLiteral("compact")
                                : outline ? QStringLiteral("outline")
                                          : QStringLiteral("tabular"),
                                fitted ? QStringLiteral("fitted") : QStringLiteral("kept"));
            } else if (r.name() == QLatin1String("location"))
                text += QStringLiteral(" at ") + attr(r, "ref");
            else if (r.name() == QLatin1String("dataField"))
                text += QStringLiteral(" data=%1(%2)").arg(attr(r, "name"), attr(r, "subtotal"));
            // A row field's labels repeated on each of its rows (Excel 2010's extension).
            else if (r.qualifiedName() == QLatin1String("x14:pivotField") && isTrueValue(attr(r, "fillDownLabels")))
                text += QStringLiteral(" labels filled down");
            else if (r.name() == QLatin1String("pivotTableStyleInfo")) {
                const auto on = [&r](const char* name) {
                    const QString value = attr(r, name);
                    return value == QLatin1String("1") || value == QLatin1String("true")
                               ? QStringLiteral("1")
                               : QStringLiteral("0");
                };
                text += QStringLiteral(" style=%1 stripes=%2%3")
                            .arg(attr(r, "name"))
                            .arg(on("showRowStripes"))
                            .arg(on("showColStripes"));
            }
        }
        out.insert(key, text);
    }
}


// Charts by what they show, in a stable order: writers number chart parts
// differently. Fonts other than the workbook's default are part of it.
// A chart's axes as they show: each chart group on the primary axes or the
// secondary (the first group's axes are the primary), and each axis with what
// a user sets: hidden, its bounds, unit, reversed order, logarithmic base,
// number format not linked to the source, where it crosses the other, and
// which of its categories are labelled and ticked.
QString chartAxes(const QByteArray& chartXml)
{
    QXmlStreamReader r(chartXml);
    QMap<QString, QString> looks; // by axis id
    QList<std::pair<QString, QStringList>> groups;
    QString group, axis;
    while (!r.atEnd()) {
        r.readNext();
        const QString name = r.name().toString();
        const bool axisElement = name == QLatin1String("valAx") || name == QLatin1String("catAx") ||
                                 name == QLatin1String("dateAx") || name == QLatin1String("serAx");
        if (r.isEndElement()) {
            if (name == group)
                group.clear();
            else if (axisElement)
                axis.clear();
            continue;
        }
        if (!r.isStartElement())
            continue;
        const QString val = attr(r, "val");
        if (name.endsWith(QLatin1String("Chart")) && name != QLatin1String("chart")) {
            group = name;
            groups.push_back({name, {}});
        } else if (name == QLatin1String("axId") && !group.isEmpty()) {
            groups.back().second << val;
        } else if (axisElement) {
            axis = QStringLiteral("?");
        } else if (axis == QLatin1String("?") && name == QLatin1String("axId")) {
            axis = val;
            looks[axis];
        } else if (axis.isEmpty()) {
            continue;
        } else if (name == QLatin1String("delete") && (val.isEmpty() || isTrueValue(val))) {
            looks[axis] += QStringLiteral(" hidden");
        } else if ((name == QLatin1String("crosses") && val != QLatin1String("autoZero")) ||
                   name == QLatin1String("min") || name == QLatin1String("max") ||
                   name == QLatin1String("majorUnit") || name == QLatin1String("logBase") ||
                   name == QLatin1String("crossesAt") || name == QLatin1String("tickLblSkip") ||
                   name == QLatin1String("tickMarkSkip")) {
            looks[axis] += QStringLiteral(" %1=%2").arg(name, val);
        } else if (name == QLatin1String("orientation") && val == QLatin1String("maxMin")) {
            looks[axis] += QStringLiteral(" reversed");
        } else if (name == QLatin1String("numFmt") && !isTrueValue(attr(r, "sourceLinked"))) {
            looks[axis] += QStringLiteral(" format=") + attr(r, "formatCode");
        }
    }
    QStringList out;
    for (const auto& [name, ids] : groups) {
        QStringList axes;
        for (const QString& id : ids)
            axes << looks.value(id).trimmed();
        const bool primary = ids == groups.front().second;
        out << QStringLiteral("%1 on %2 axes [%3]")
                   .arg(name, primary ? QStringLiteral("primary") : QStringLiteral("secondary"), axes.join(u','));
    }
    return out.join(u' ');
}

void readCharts(const Package& package, QMap<QString, QString>& out)
{
    const QString defaultFontName = defaultFont(package, "name");
    QStringList charts;
    for (const QString& part : package.partNames()) {
        if (!part.startsWith(QLatin1String("xl/charts/chart")) || !part.endsWith(QLatin1String(".xml")))
            continue;
        QXmlStreamReader r(package.part(part).value_or(QByteArray()));
        QStringList text;
        // What the chart looks like: its and its axes' titles, the legend's place, data labels shown,
        // bars' direction and grouping, series' markers, smoothing, trend lines and their labels.
        QStringList path;
        QString title;
        int smooth = -1; // the series' own smoothing, -1 without one
        QSet<QString> labels;
        const auto within = [&path](const char* element) { return path.contains(QLatin1String(element)); };
        const auto on = [&r] { return attr(r, "val").isEmpty() || attr(r, "val") == QLatin1String("1") ||
                                      attr(r, "val") == QLatin1String("true"); };
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement()) {
                // A line's series without a smoothing of its own is smoothed, as Excel reads it.
                if (r.name() == QLatin1String("ser") && within("lineChart") && smooth != 0)
                    text << QStringLiteral("smooth");
                if (r.name() == QLatin1String("ser"))
                    smooth = -1;
                if (r.name() == QLatin1String("title") && !title.isEmpty()) {
                    const bool axis = within("valAx") || within("catAx") || within("dateAx") || within("serAx");
                    text << (axis ? QStringLiteral("axis title=") : QStringLiteral("title=")) + title;
                    title.clear();
                }
                if (!path.isEmpty())
                    path.removeLast();
                continue;
            }
            if (!r.isStartElement())
                continue;
            const QString name = r.name().toString();
            path << name;
            if (name == QLatin1String("t") && within("title")) {
                title += r.readElementText();
                path.removeLast();
                continue;
            }
            if (name == QLatin1String("legendPos") || name == QLatin1String("barDir") ||
                (name == QLatin1String("grouping") && attr(r, "val") != QLatin1String("standard")) ||
                (name == QLatin1String("symbol") && within("ser")) || name == QLatin1String("trendlineType"))
                text << name + QLatin1Char('=') + attr(r, "val");
            else if ((name == QLatin1String("showVal") || name == QLatin1String("showPercent") ||
                      name == QLatin1String("showCatName")) && on())
                labels.insert(name); // the chart's, a series' or a point's: they show alike
            else if (name == QLatin1String("smooth") && within("ser"))
                smooth = on() ? 1 : 0;
            // A trend line's label: what it shows, its format, its place off the automatic one, its
            // characters.
            if ((name == QLatin1String("dispEq") || name == QLatin1String("dispRSqr")) && on())
                text << QStringLiteral("trendline ") + name;
            if (within("trendlineLbl")) {
                if (name == QLatin1String("numFmt"))
                    text << QStringLiteral("trendline label format=") + attr(r, "formatCode");
                else if (name == QLatin1String("x") || name == QLatin1String("y") ||
                         ((name == QLatin1String("xMode") || name == QLatin1String("yMode")) &&
                          attr(r, "val") != QLatin1String("factor")))
                    text << QStringLiteral("trendline label %1=%2").arg(name, attr(r, "val"));
                else if (name == QLatin1String("defRPr"))
                    text << QStringLiteral("trendline label size=%1 bold=%2").arg(attr(r, "sz"), attr(r, "b"));
                else if (within("defRPr") && (name == QLatin1String("srgbClr") || name == QLatin1String("latin")))
                    text << QStringLiteral("trendline label %1=%2")
                                .arg(name, attr(r, name == QLatin1String("latin") ? "typeface" : "val"));
            }
            if (name.endsWith(QLatin1String("Chart")) && name != QLatin1String("chart") &&
                name != QLatin1String("plotArea"))
                text << name;
            else if (name == QLatin1String("pivotSource"))
                text << QStringLiteral("pivot");
            else if (name == QLatin1String("f")) {
                text << normalReference(r.readElementText());
                path.removeLast();
            }
            else if (name == QLatin1String("latin") && attr(r, "typeface") != defaultFontName &&
                     !text.contains(QStringLiteral("font=") + attr(r, "typeface")))
                text << QStringLiteral("font=") + attr(r, "typeface");
        }
        QStringList shown(labels.begin(), labels.end());
        shown.sort();
        if (!shown.isEmpty())
            text << QStringLiteral("labels=") + shown.join(QLatin1Char(','));
        text << chartAxes(package.part(part).value_or(QByteArray()));
        charts << text.join(QLatin1Char(' '));
    }
    charts.sort();
    for (qsizetype i = 0; i < charts.size(); ++i)
        out.insert(QStringLiteral("chart %1").arg(i + 1), charts[i]);
}

} // namespace

// A sheet's notes: who wrote each and its text.
void readNotes(const Package& package, const QString& sheet, const QString& part, QMap<QString, QString>& out)
{
    for (const QString& target : package.relationships(part)) {
        if (!target.startsWith(QLatin1String("xl/comments")))
            continue;
        QXmlStreamReader r(package.part(target).value_or(QByteArray()));
        QStringList authors;
        QString ref, author, text;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("author")) {
                authors << r.readElementText();
            } else if (r.isStartElement() && r.name() == QLatin1String("comment")) {
                ref = attr(r, "ref");
                author = authors.value(attr(r, "authorId").toInt());
                text.clear();
            } else if (r.isStartElement() && r.name() == QLatin1String("t")) {
                text += r.readElementText();
            } else if (r.isEndElement() && r.name() == QLatin1String("comment")) {
                out.insert(sheet + QStringLiteral(" note ") + ref, author + QStringLiteral(": ") + text);
            }
        }
    }
}

// Each sheet's state when it is not visible ("hidden", "veryHidden"), and
// what the workbook's protection locks, with its password's hash.
void readWorkbook(const Package& package, QMap<QString, QString>& out)
{
    QXmlStreamReader r(package.part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray()));
    out.insert(QStringLiteral("active sheet"), QStringLiteral("0"));
    const auto on = [&](const char* lock) {
        return attr(r, lock) == QLatin1String("1") || attr(r, lock) == QLatin1String("true");
    };
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("calcPr")) {
            // How the workbook calculates where it is not Excel's default (automatic, no iteration).
            const bool iterates = attr(r, "iterate") == QLatin1String("1") || attr(r, "iterate") == QLatin1String("true");
            const QString mode = attr(r, "calcMode");
            const bool notOnSave = attr(r, "calcOnSave") == QLatin1String("0") || attr(r, "calcOnSave") == QLatin1String("false");
            if ((!mode.isEmpty() && mode != QLatin1String("auto")) || iterates || notOnSave)
                out.insert(QStringLiteral("calculation"),
                           QStringLiteral("mode=%1 onSave=%2 iterate=%3 count=%4 delta=%5")
                               .arg(mode.isEmpty() ? QStringLiteral("auto") : mode)
                               .arg(!notOnSave)
                               .arg(iterates)
                               .arg(attr(r, "iterateCount").isEmpty() ? QStringLiteral("100") : attr(r, "iterateCount"),
                                    attr(r, "iterateDelta").isEmpty() ? QStringLiteral("0.001")
                                                                      : QString::number(attr(r, "iterateDelta").toDouble())));
        } else if (r.name() == QLatin1String("workbookView")) {
            out.insert(QStringLiteral("active sheet"), attr(r, "activeTab").isEmpty() ? QStringLiteral("0") : attr(r, "activeTab"));
        } else if (r.name() == QLatin1String("definedName")) {
            // The engine's own hidden names (its filter databases) are none of Excel's, and names
            // that refer to nothing (#REF!), which the engine drops, show nothing.
            const QString name = attr(r, "name");
            const QString scope = attr(r, "localSheetId");
            const QString hidden = attr(r, "hidden");
            const QString text = r.readElementText();
            // A sheet's name in quotes it does not need reads the same ('Rows'!A1 and Rows!A1).
            static const QRegularExpression quoted(QStringLiteral("'([A-Za-z_][A-Za-z0-9_.]*)'!"));
            if (!name.startsWith(QLatin1String("_xlnm._FilterDatabase")) && !text.contains(QLatin1String("#REF!")))
                out.insert(QStringLiteral("name ") + name + (scope.isEmpty() ? QString() : QLatin1Char('@') + scope),
                           normalFormula(QString(text).replace(quoted, QStringLiteral("\\1!"))) +
                               (isTrueValue(hidden) ? QStringLiteral(" hidden") : QString()));
        } else if (r.name() == QLatin1String("sheet") &&
                   !(out[QStringLiteral("sheet order")] += attr(r, "name") + QLatin1Char(';')).isEmpty() &&
                   !attr(r, "state").isEmpty() &&
            attr(r, "state") != QLatin1String("visible"))
            out.insert(attr(r, "name") + QStringLiteral(" state"), attr(r, "state"));
        else if (r.name() == QLatin1String("workbookProtection") &&
                 (on("lockStructure") || on("lockWindows")))
            out.insert(QStringLiteral("workbook protection"),
                       QStringLiteral("structure=%1 windows=%2 password=%3%4")
                           .arg(on("lockStructure"))
                           .arg(on("lockWindows"))
                           .arg(attr(r, "workbookPassword"), attr(r, "workbookHashValue")));
    }
}

// The workbook's custom properties, which Excel lists in its file's
// properties: the user's own, none of the program's notes.
void readCustomProperties(const Package& package, QMap<QString, QString>& out)
{
    QXmlStreamReader r(package.part(QStringLiteral("docProps/custom.xml")).value_or(QByteArray()));
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("property")) {
            const QString name = attr(r, "name");
            out.insert(QStringLiteral("property ") + name, r.readElementText(QXmlStreamReader::IncludeChildElements));
        }
}

QMap<QString, QString> package_meaning(const QString& path)
{
    QMap<QString, QString> meaning;
    const auto package = Package::open(path);
    if (!package)
        return meaning;
    const Theme theme = readTheme(*package);
    const Styles styles = readStyles(*package, theme);
    const QStringList strings = sharedStrings(*package);
    for (const auto& [sheet, part] : package->sheets()) {
        readSheet(*package, sheet, part, styles, strings, meaning);
        readNotes(*package, sheet, part, meaning);
    }
    readWorkbook(*package, meaning);
    readTables(*package, meaning);
    readPivots(*package, meaning);
    readCharts(*package, meaning);
    readCustomProperties(*package, meaning);
    return meaning;
}

QStringList meaning_differences(const QMap<QString, QString>& original, const QMap<QString, QString>& saved)
{
    QStringList lines;
    QStringList keys = original.keys() + saved.keys();
    keys.removeDuplicates();
    for (const QString& key : keys) {
        if (original.value(key) == saved.value(key))
            continue;
        if (!original.contains(key) || !saved.contains(key)) {
            lines << QStringLiteral("%1: %2 -> %3")
                         .arg(key, original.value(key, QStringLiteral("(none)")),
                              saved.value(key, QStringLiteral("(none)")));
            continue;
        }
        // Only the parts that differ.
        const QStringList before = original.value(key).split(QLatin1Char(';'));
        const QStringList after = saved.value(key).split(QLatin1Char(';'));
        QStringList changed;
        for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
            if (before.value(i) != after.value(i))
                changed << before.value(i) + QStringLiteral(" -> ") + after.value(i);
        lines << key + QStringLiteral(": ") + changed.join(QStringLiteral("; "));
    }
    return lines;
}

} // namespace orv::test
