// Private: the authors of a sheet's notes (comments). The engine reads a
// file's notes without their authors and saves every note as written by the
// account the program runs under. A load notes each note's author with its
// text, in a document property "OrvNoteAuthor:<sheet>!<cell>", and every save
// gives a note whose text is still the noted one its author back; new notes
// and notes whose text changed are the account's, as the engine writes them.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* noteAuthorPropertyPrefix = "OrvNoteAuthor:";

// The comments part of the sheet part `sheetPart`, or "" when it has none.
QString commentsPartOf(const ooxml::Package& package, const QString& sheetPart);

// Notes the authors of the notes of `sheet` from its comments part.
void keepNoteAuthors(const BookState& book, const QString& sheet, const QByteArray& commentsXml);

// The saved comments part of `sheet` with the noted authors; nothing when no
// note changed.
std::optional<QByteArray> withNoteAuthors(const OwnNotes& notes, const QString& sheet,
                                          const QByteArray& commentsXml);

} // namespace xl::detail
