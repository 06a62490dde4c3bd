#include "platform/excel/note_fonts.h"

#include "platform/excel/address.h"

#include <QXmlStreamReader>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/sheet/XSheetAnnotation.hpp>
#include <com/sun/star/sheet/XSheetAnnotationAnchor.hpp>
#include <com/sun/star/sheet/XSheetAnnotationShapeSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include <optional>
#include <vector>

namespace xl::detail
{

namespace
{

struct RunFont {
    std::optional<QString> name;
    std::optional<double> size;
    bool bold = false, italic = false, underline = false;
    std::optional<sal_Int32> colour;
};

struct Run {
    QString text;
    std::optional<RunFont> font; // none for text without run properties
};

struct Note {
    QString cell;
    std::vector<Run> runs;
};

bool switchedOn(const QXmlStreamReader& r)
{
    const auto value = r.attributes().value(QLatin1String("val"));
    return value.isEmpty() || (value != QLatin1String("0") && value != QLatin1String("false"));
}

RunFont readFont(QXmlStreamReader& r)
{
    RunFont font;
    while (r.readNextStartElement()) {
        const auto name = r.name();
        const auto val = r.attributes().value(QLatin1String("val"));
        if (name == QLatin1String("rFont"))
            font.name = val.toString();
        else if (name == QLatin1String("sz"))
            font.size = val.toDouble();
        else if (name == QLatin1String("b"))
            font.bold = switchedOn(r);
        else if (name == QLatin1String("i"))
            font.italic = switchedOn(r);
        else if (name == QLatin1String("u"))
            font.underline = val != QLatin1String("none");
        else if (name == QLatin1String("color")) {
            const auto rgb = r.attributes().value(QLatin1String("rgb"));
            bool ok = false;
            const uint argb = rgb.toUInt(&ok, 16);
            if (ok && rgb.size() >= 6)
                font.colour = sal_Int32(argb & 0xFFFFFF);
            else if (r.attributes().value(QLatin1String("indexed")) == QLatin1String("81"))
                font.colour = 0; // the system's tooltip text, black
        }
        r.skipCurrentElement();
    }
    return font;
}

// The runs of a comment's <text>, which the reader has just entered.
std::vector<Run> readRuns(QXmlStreamReader& r)
{
    std::vector<Run> runs;
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("t")) {
            runs.push_back({r.readElementText(), std::nullopt});
        } else if (r.name() == QLatin1String("r")) {
            Run run;
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("rPr"))
                    run.font = readFont(r);
                else if (r.name() == QLatin1String("t"))
                    run.text = r.readElementText();
                else
                    r.skipCurrentElement();
            }
            runs.push_back(run);
        } else {
            r.skipCurrentElement();
        }
    }
    return runs;
}

std::vector<Note> readNotes(const QByteArray& xml)
{
    std::vector<Note> notes;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != QLatin1String("comment"))
            continue;
        Note note{r.attributes().value(QLatin1String("ref")).toString(), {}};
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("text"))
                note.runs = readRuns(r);
            else
                r.skipCurrentElement();
        }
        notes.push_back(std::move(note));
    }
    return notes;
}

// The run's font onto `characters` in one call (each setting lays the note's
// text out anew); the names sorted, as the engine asks.
void setFont(const Reference<css::beans::XMultiPropertySet>& characters, const RunFont& font)
{
    std::vector<OUString> names;
    std::vector<Any> values;
    const auto add = [&](const char* name, const Any& value) {
        names.push_back(OUString::createFromAscii(name));
        values.push_back(value);
    };
    if (font.colour)
        add("CharColor", Any(*font.colour));
    if (font.name)
        add("CharFontName", Any(toOU(*font.name)));
    if (font.size)
        add("CharHeight", Any(float(*font.size)));
    add("CharPosture", Any(font.italic ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
    add("CharUnderline",
        Any(font.underline ? css::awt::FontUnderline::SINGLE : css::awt::FontUnderline::NONE));
    add("CharWeight", Any(font.bold ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
    characters->setPropertyValues(Sequence<OUString>(names.data(), sal_Int32(names.size())),
                                  Sequence<Any>(values.data(), sal_Int32(values.size())));
}

// Line ends as the engine holds a note's text: a file's "\r\n" is one break.
QString oneBreak(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

void keepNoteFonts(const Reference<css::sheet::XSpreadsheet>& sheet, const QByteArray& commentsXml)
{
    for (const Note& note : readNotes(commentsXml)) {
        QString whole;
        bool formatted = false;
        for (const Run& run : note.runs) {
            whole += run.text;
            formatted = formatted || run.font;
        }
        if (!formatted || note.cell.isEmpty())
            continue;
        try {
            const CellBlock cell = parseAddress(note.cell, 1048576, 16384);
            const auto annotation =
                Reference<css::sheet::XSheetAnnotationAnchor>(
                    sheet->getCellByPosition(cell.firstColumn - 1, cell.firstRow - 1), UNO_QUERY_THROW)
                    ->getAnnotation();
            const auto shape =
                Reference<css::sheet::XSheetAnnotationShapeSupplier>(annotation, UNO_QUERY_THROW)
                    ->getAnnotationShape();
            const Reference<css::text::XText> text(shape, UNO_QUERY_THROW);
            if (oneBreak(toQ(text->getString())) != oneBreak(whole))
                continue;
            // A note of one font takes it whole, in one call.
            if (note.runs.size() == 1) {
                setFont(Reference<css::beans::XMultiPropertySet>(shape, UNO_QUERY_THROW), *note.runs[0].font);
                continue;
            }
            const auto cursor = text->createTextCursor();
            cursor->gotoStart(false);
            for (const Run& run : note.runs) {
                cursor->collapseToEnd();
                const qsizetype length = oneBreak(run.text).size();
                if (length == 0)
                    continue;
                cursor->goRight(sal_Int16(std::min<qsizetype>(length, 32767)), true);
                if (run.font)
                    setFont(Reference<css::beans::XMultiPropertySet>(cursor, UNO_QUERY_THROW), *run.font);
            }
        } catch (const std::exception&) {
        } catch (const css::uno::Exception&) {
        }
    }
}

} // namespace xl::detail
