/*
 * Works out which parts of the compatibility code a rewritten module has to carry. The
 * compatibility text is cut once into procedures, and these and the classes are kept with the
 * identifiers they use; compatProceduresFor then follows names from the module's code through that
 * list until nothing new turns up. Matching goes by lower-case name alone, so a variable that
 * shares a procedure's name pulls that procedure in too.
 */
#include "platform/excel/vba/compat_procedures.h"

#include "platform/excel/vba/compat_module.h"
#include "platform/excel/vba/tokenizer.h"

#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace xl::vba
{

namespace
{

struct CompatProcedure {
    QString name; // lower case
    QString text; // with the comment lines above it
    QSet<QString> names;
};

// The compatibility procedures, each with the names it uses, and the classes
// with the procedures they use; read once.
const std::vector<CompatProcedure>& procedures()
{
    static const std::vector<CompatProcedure> all = [] {
        static const QRegularExpression header(
            QStringLiteral(
                "^\\s*(?:Private\\s+|Public\\s+)?(?:Sub|Function|Property\\s+(?:Get|Let|Set))\\s+(\\w+)"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression end(QStringLiteral("^\\s*End\\s+(?:Sub|Function|Property)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
        std::vector<CompatProcedure> list;
        CompatProcedure current;
        for (const QString& line : compatProcedures().split(QLatin1Char('\n'))) {
            // Text gathers from the end of the previous procedure on, and whatever follows the
            // last End line is dropped.
            current.text += line + QLatin1Char('\n');
            if (const auto match = header.match(line); match.hasMatch())
                current.name = match.captured(1).toLower();
            else if (end.match(line).hasMatch() && !current.name.isEmpty()) {
                current.names = identifiersIn(current.text);
                list.push_back(std::move(current));
                // Starts the next procedure with no text and no name; the empty name keeps a stray
                // End line from storing an entry.
                current = CompatProcedure{};
            }
        }
        // A class stands for the procedures it calls: a module that makes one
        // carries them, and nothing of the class itself.
        for (const auto& [name, source] : compatClassSources())
            list.push_back(CompatProcedure{name.toLower(), QString(), identifiersIn(source)});
        return list;
    }();
    return all;
}

} // namespace

bool isCompatConstant(const QString& name)
{
    static const QSet<QString> constants = [] {
        static const QRegularExpression constant(QStringLiteral("^Private Const (\\w+) = "),
                                                 QRegularExpression::MultilineOption);
        QSet<QString> names;
        // Names starting with XlC_ are left out, so isCompatConstant answers false for them
        // although the declarations define them.
        for (auto match = constant.globalMatch(compatDeclarations(0, false)); match.hasNext();)
            if (const QString found = match.next().captured(1); !found.startsWith(QLatin1String("XlC_")))
                names.insert(found.toLower());
        return names;
    }();
    return constants.contains(name.toLower());
}

QSet<QString> identifiersIn(const QString& code)
{
    QSet<QString> names;
    for (const Token& token : tokenize(code))
        if (token.kind == TokenKind::Identifier)
            names.insert(token.text.toLower());
    return names;
}

QString compatProceduresFor(const QString& code)
{
    const auto& all = procedures();
    std::vector<bool> needed(all.size(), false);
    std::vector<QSet<QString>> pending{identifiersIn(code)};
    // For code that names A, where A calls B, the first round marks A and queues its names, and
    // the second finds B.
    while (!pending.empty()) {
        const QSet<QString> names = std::move(pending.back());
        pending.pop_back();
        for (size_t i = 0; i < all.size(); ++i) {
            if (needed[i] || !names.contains(all[i].name))
                continue;
            // Marked before its names are queued, so procedures that call themselves or each other
            // are queued once and the loop ends.
            needed[i] = true;
            pending.push_back(all[i].names);
        }
    }
    QString text;
    // Class entries have empty text and add nothing here; they served to reach the procedures they
    // use.
    for (size_t i = 0; i < all.size(); ++i)
        if (needed[i])
            text += all[i].text;
    return text;
}

} // namespace xl::vba
