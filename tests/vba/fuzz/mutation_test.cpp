// The VBA road survives any input: corpus macros, mutated with a fixed seed
// and a fixed budget, and truncated statements go through the tokenizer,
// rewriter, compile fault finder and confinement check. This executable is
// built with the address and undefined-behaviour sanitizers, so an
// out-of-bounds read fails the run even when it gives a plausible result.
#include "vba/fuzz/vba_fuzz_input.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <random>

namespace
{

using orv::test::checkOneInput;

std::vector<QString> loadCorpus()
{
    std::vector<QString> sources;
    QDir dir(QStringLiteral(ORV_VBA_TEST_DIR "/corpus"));
    for (const QString& name : dir.entryList({QStringLiteral("*.bas")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            sources.push_back(QString::fromUtf8(file.readAll()));
    }
    return sources;
}

// Pieces of VBA that the mutations insert: statement heads, block ends,
// the lexer's delimiters and constructs the rewriter and the checks look for.
const char* const kPieces[] = {
    "For",
    "For Each ",
    " In ",
    "Next",
    "To",
    "Step",
    "With ",
    "End With",
    "If ",
    " Then",
    "Else",
    "ElseIf ",
    "End If",
    "Select Case",
    "Case ",
    "End Select",
    "Do",
    "Loop",
    "While ",
    "Wend",
    "Sub ",
    "Function ",
    "End Sub",
    "End Function",
    "Dim ",
    "ReDim ",
    "Set ",
    " = ",
    "Debug.Print",
    "Call ",
    "Exit ",
    "GoTo ",
    "On Error ",
    "Resume",
    ":",
    ".",
    "(",
    ")",
    ",",
    "\"",
    "\"\"",
    "#",
    "#1/2/2024#",
    "[",
    "]",
    "[A1]",
    " _\n",
    " _",
    "_",
    "'",
    "Rem ",
    "\n",
    "\r\n",
    "\r",
    "&H",
    "&HFF&",
    "1E",
    "1.5D+3",
    "!",
    ":=",
    "<>",
    "Range(\"A1\")",
    ".Cells(",
    "Worksheets.Add",
    "CreateObject(\"Scripting.Dictionary\")",
    ".Formula = \"=A1\"",
    "Application.Run ",
    "Workbooks.Open ",
    "Name ",
    " As ",
    "Open ",
    "Print #",
    "Declare ",
    "Shell",
    "Union(",
    ".End(xlUp)",
    "Property Get ",
    "ws.Sort.SortFields.Add",
    ".SeriesCollection",
    ".SeriesCollection(1).Values = ",
    "For Each s In ch.SeriesCollection",
    ".Hyperlinks.Count",
    ".AutoFilter Operator:=",
    ".AutoFilter 1, xlFilterToday, xlFilterDynamic",
    "Option Explicit",
    "\t",
    "\xc2\xa0",
    "\xc3\xa9",
};

class Mutator
{
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    QString mutate(const std::vector<QString>& corpus)
    {
        QString text = pick(corpus);
        const int rounds = number(1, 4);
        for (int i = 0; i < rounds; ++i)
            text = mutateOnce(text, corpus);
        return text;
    }

  private:
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    const QString& pick(const std::vector<QString>& corpus)
    {
        return corpus[number(0, static_cast<int>(corpus.size()) - 1)];
    }
    int position(const QString& text) { return number(0, static_cast<int>(text.size())); }

    QString mutateOnce(QString text, const std::vector<QString>& corpus)
    {
        switch (number(0, 6)) {
        case 0: { // delete a span
            const int at = position(text);
            return text.remove(at, number(1, 20));
        }
        case 1: // insert a piece
            return text.insert(position(text), QString::fromUtf8(kPieces[number(0, std::size(kPieces) - 1)]));
        case 2: { // duplicate a span
            const int at = position(text);
            return text.insert(position(text), text.mid(at, number(1, 40)));
        }
        case 3: // truncate
            return text.left(position(text));
        case 4: { // replace one character, lone surrogates included
            if (text.isEmpty())
                return text;
            static const char16_t replacements[] = {u'"', u'(',  u')',  u'#',  u'[', u']',
                                                    u'_', u'\n', u'\r', u':',  u'.', u'!',
                                                    u'&', u'\'', u' ',  u'\t', 0xA0, 0xD800};
            text[number(0, static_cast<int>(text.size()) - 1)] =
                QChar(replacements[number(0, std::size(replacements) - 1)]);
            return text;
        }
        case 5: { // splice two macros
            const QString& other = pick(corpus);
            return text.left(position(text)) + other.mid(position(other));
        }
        default: { // swap two lines
            QStringList lines = text.split(QLatin1Char('\n'));
            if (lines.size() > 1)
                lines.swapItemsAt(number(0, lines.size() - 1), number(0, lines.size() - 1));
            return lines.join(QLatin1Char('\n'));
        }
        }
    }

    std::mt19937 random_;
};

// Statements cut short, alone, at a procedure's end and without a final line
// break; a bare "For" once read past its statement.
TEST(VbaFuzz, TruncatedStatements)
{
    for (const char* piece : kPieces) {
        const QString bare = QString::fromUtf8(piece).trimmed();
        for (const QString& source : {bare, bare + QLatin1Char('\n'), QStringLiteral("Sub A()\n") + bare,
                                      QStringLiteral("Sub A()\n    ") + bare + QStringLiteral("\nEnd Sub\n"),
                                      QStringLiteral("Sub A()\nWith ws\n") + bare +
                                          QStringLiteral(": .Value = 1\nEnd With\nEnd Sub")}) {
            const auto fault = checkOneInput(source);
            EXPECT_FALSE(fault) << qPrintable(source) << ": " << qPrintable(fault.value_or(QString()));
        }
    }
}

TEST(VbaFuzz, MutatedCorpusMacros)
{
    const auto corpus = loadCorpus();
    ASSERT_FALSE(corpus.empty());
    for (const QString& source : corpus)
        ASSERT_FALSE(checkOneInput(source));
    // A fixed seed and budget: the run is the same every time, and a failure
    // names the iteration that reproduces it.
    constexpr unsigned kSeed = 20261218;
    constexpr int kBudget = 12000;
    Mutator mutator(kSeed);
    int failures = 0;
    for (int i = 0; i < kBudget && failures < 5; ++i) {
        const QString source = mutator.mutate(corpus);
        if (const auto fault = checkOneInput(source)) {
            ++failures;
            ADD_FAILURE() << "iteration " << i << ": " << qPrintable(*fault) << "\n"
                          << qPrintable(source.left(2000));
        }
    }
}

} // namespace
