#include "platform/excel/note_authors.h"

#include "platform/excel/cell_notes.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>
#include <QStringList>

namespace xl::detail
{

namespace
{

struct Note {
    QString cell;
    int author = 0;
    QString text;     // its runs' text, joined
    qsizetype at = 0; // where its start tag is in the part
    qsizetype tagLength = 0;
};

struct Comments {
    QStringList authors;
    QList<Note> notes;
};

QString textOf(const QString& element)
{
    static const QRegularExpression run(QStringLiteral("<t(?:\\s[^>]*)?>([^<]*)</t>"));
    QString text;
    for (auto it = run.globalMatch(element); it.hasNext();)
        text += unescaped(it.next().captured(1));
    return text;
}

Comments read(const QString& xml)
{
    static const QRegularExpression author(QStringLiteral("<author>([^<]*)</author>|<author/>"));
    static const QRegularExpression comment(QStringLiteral("(<comment\\s[^>]*>)(.*?)</comment>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    Comments comments;
    const qsizetype listAt = xml.indexOf(QLatin1String("<commentList"));
    const QString authors = xml.left(listAt < 0 ? xml.size() : listAt);
    for (auto it = author.globalMatch(authors); it.hasNext();)
        comments.authors << unescaped(it.next().captured(1));
    for (auto it = comment.globalMatch(xml, std::max<qsizetype>(listAt, 0)); it.hasNext();) {
        const auto m = it.next();
        comments.notes.push_back({attributeValue(m.captured(1), QStringLiteral("ref")),
                                  attributeValue(m.captured(1), QStringLiteral("authorId")).toInt(),
                                  textOf(m.captured(2)), m.capturedStart(1), m.capturedLength(1)});
    }
    return comments;
}

QString noteName(const QString& sheet, const QString& cell)
{
    return QString::fromLatin1(noteAuthorPropertyPrefix) + sheet + u'!' + cell;
}

} // namespace

QString commentsPartOf(const ooxml::Package& package, const QString& sheetPart)
{
    for (const QString& target : package.relationships(sheetPart))
        if (target.startsWith(QLatin1String("xl/comments")) && target.endsWith(QLatin1String(".xml")))
            return target;
    return {};
}

void keepNoteAuthors(const BookState& book, const QString& sheet, const QByteArray& commentsXml)
{
    const Comments comments = read(QString::fromUtf8(commentsXml));
    for (const Note& note : comments.notes)
        if (note.author >= 0 && note.author < comments.authors.size() && !note.cell.isEmpty())
            setOwnProperty(book.model, noteName(sheet, note.cell),
                           comments.authors[note.author] + u'\n' + note.text);
}

std::optional<QByteArray> withNoteAuthors(const OwnNotes& notes, const QString& sheet,
                                          const QByteArray& commentsXml)
{
    QString xml = QString::fromUtf8(commentsXml);
    const Comments comments = read(xml);
    // Each note's author: the noted one of a note with the noted text.
    QList<CellText> texts;
    for (const Note& note : comments.notes)
        texts.append({note.cell, note.text});
    const QList<QString> noted =
        notedValues(texts, notedCells(notes, noteAuthorPropertyPrefix, sheet, FirstLine::Value));
    QStringList byNote;
    bool changed = false;
    for (qsizetype i = 0; i < comments.notes.size(); ++i) {
        QString author = comments.authors.value(comments.notes[i].author);
        if (!noted[i].isEmpty() && noted[i] != author) {
            author = noted[i];
            changed = true;
        }
        byNote << author;
    }
    static const QRegularExpression authorsElement(QStringLiteral("<authors>.*?</authors>|<authors/>"),
                                                   QRegularExpression::DotMatchesEverythingOption);
    const auto element = authorsElement.match(xml);
    if (!changed || !element.hasMatch())
        return std::nullopt;
    // The authors the notes name, in the order of the notes: no account's name
    // is left behind that no note carries.
    QStringList authors = byNote;
    authors.removeDuplicates();
    for (qsizetype i = comments.notes.size() - 1; i >= 0; --i) {
        const Note& note = comments.notes[i];
        xml.replace(note.at, note.tagLength,
                    withAttribute(xml.mid(note.at, note.tagLength), QStringLiteral("authorId"),
                                  QString::number(authors.indexOf(byNote[i]))));
    }
    QString list;
    for (const QString& author : authors)
        list += QStringLiteral("<author>%1</author>").arg(author.toHtmlEscaped());
    return xml
        .replace(element.capturedStart(), element.capturedLength(),
                 QStringLiteral("<authors>%1</authors>").arg(list))
        .toUtf8();
}

} // namespace xl::detail
