// Scripting.Dictionary and System.Collections.ArrayList: the engine has
// neither, so they are the compatibility classes (made by CreateObject as
// VBScript.RegExp's is), and their default member is spelled out.
// Collections' keys are checked as VBA checks them.
#include "platform/excel/vba/compat_module.h"
#include "platform/excel/vba/rules/rules.h"

namespace xl::vba
{

namespace
{

// The object CreateObject makes that the layer has a class for: its name and
// the class; or nothing.
const std::pair<QString, QString>* layerClassOf(const QString& created)
{
    static const std::pair<QString, QString> classes[] = {
        {QStringLiteral("Scripting.Dictionary"), kDictionaryClass},
        {QStringLiteral("VBScript.RegExp"), QStringLiteral("XlCRegExp")},
        {QStringLiteral("System.Collections.ArrayList"), QStringLiteral("XlCArrayList")}};
    for (const auto& entry : classes)
        if (created.compare(entry.first, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

bool matchesCreateObject(const RewriteContext& c, const TokenSite& at)
{
    return layerClassOf(c.createdObject(at.s, at.k)) != nullptr;
}

int writeCreateObject(RewriteContext& c, const TokenSite& at)
{
    const auto* made = layerClassOf(c.createdObject(at.s, at.k));
    c.replace(at.s, at.k, at.k + 4, QStringLiteral("New ") + made->second);
    c.note(made->first);
    return at.k + 3;
}

// The end of "[Scripting.]Dictionary" after token k.
int dictionaryTypeEnd(const RewriteContext& c, const TokenSite& at)
{
    return c.isWord(at.s, at.k + 1, "Scripting") ? at.k + 4 : at.k + 2;
}

bool matchesNewDictionary(const RewriteContext& c, const TokenSite& at)
{
    return c.isWord(at.s, at.k, "New") && c.isDictionaryType(at.s, at.k + 1);
}

int writeNewDictionary(RewriteContext& c, const TokenSite& at)
{
    const int end = dictionaryTypeEnd(c, at);
    c.replace(at.s, at.k, end, QStringLiteral("New ") + kDictionaryClass);
    c.note(QStringLiteral("Scripting.Dictionary"));
    return end - 1;
}

bool matchesAsDictionary(const RewriteContext& c, const TokenSite& at)
{
    return c.isWord(at.s, at.k, "As") && c.isDictionaryType(at.s, at.k + 1);
}

int writeAsDictionary(RewriteContext& c, const TokenSite& at)
{
    const int end = dictionaryTypeEnd(c, at);
    c.replace(at.s, at.k, end, QStringLiteral("As Object"));
    return end - 1;
}

bool matchesItemRead(const RewriteContext& c, const TokenSite& at)
{
    return c.isDictionary(at.s, at.k) && c.isOp(at.s, at.k + 1, "(");
}

int writeItemRead(RewriteContext& c, const TokenSite& at)
{
    // d(key)(i): the element read in place, without the copy of the item that
    // a read of d(key) makes (and the engine misreads an index of a call's result).
    const int close = c.closeParen(at.s, at.k + 1);
    if (c.isOp(at.s, close, "(")) {
        c.out(at.s, at.k) += QStringLiteral(".ItemAt");
        c.out(at.s, close - 1).clear();
        c.out(at.s, close) = QStringLiteral(", ");
    } else {
        c.out(at.s, at.k) += QStringLiteral(".Item");
    }
    c.note(QStringLiteral("Scripting.Dictionary"));
    return at.k;
}

// Whether statement tokens [a, aEnd) and [b, bEnd) are the same words and symbols.
bool sameTokens(const RewriteContext& c, const Statement& s, int a, int aEnd, int b, int bEnd)
{
    if (aEnd - a != bEnd - b || a >= aEnd)
        return false;
    for (int k = 0; k < aEnd - a; ++k)
        if (c.tok(s, a + k).kind != c.tok(s, b + k).kind ||
            c.tok(s, a + k).text.compare(c.tok(s, b + k).text, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

// Whether the tokens from `from` bind tighter than "+" (no "&", comparison or logic at top level).
bool onlyArithmetic(const RewriteContext& c, const Statement& s, int from)
{
    int depth = 0;
    for (int k = from; k < c.size(s); ++k) {
        depth += c.isOp(s, k, "(") ? 1 : c.isOp(s, k, ")") ? -1 : 0;
        if (depth > 0)
            continue;
        const Token& t = c.tok(s, k);
        if (t.kind == TokenKind::Operator &&
            (t.text == QLatin1String("&") || t.text.contains(QLatin1Char('=')) ||
             t.text.contains(QLatin1Char('<')) || t.text.contains(QLatin1Char('>'))))
            return false;
        if (t.kind == TokenKind::Keyword && (t.is("And") || t.is("Or") || t.is("Xor") || t.is("Like") ||
                                             t.is("Is") || t.is("Imp") || t.is("Eqv") || t.is("Not")))
            return false;
    }
    return true;
}

// d(key) = value.
bool matchesItemWrite(const RewriteContext& c, const Assignment& a)
{
    return c.isDictionary(a.s, a.at) && c.isOp(a.s, a.at + 1, "(") && c.closeParen(a.s, a.at + 1) == a.eq;
}

void writeItemWrite(RewriteContext& c, const Assignment& a)
{
    const Statement& s = a.s;
    const int at = a.at, eq = a.eq, close = a.eq;
    const QString key = c.text(s, at + 2, close - 1);
    // d(k) = d(k) + x, the sum by group: one call instead of two.
    if (c.isDictionary(s, eq + 1) &&
        c.tok(s, eq + 1).text.compare(c.tok(s, at).text, Qt::CaseInsensitive) == 0 &&
        c.isOp(s, eq + 2, "(")) {
        const int readClose = c.closeParen(s, eq + 2);
        // The same key as written (its reads are rewritten on the right only):
        // evaluated once, with the right side's rewriting.
        if (sameTokens(c, s, at + 2, close - 1, eq + 3, readClose - 1) && c.isOp(s, readClose, "+") &&
            readClose + 1 < c.size(s) && onlyArithmetic(c, s, readClose + 1)) {
            c.replace(s, 0, c.size(s),
                      QStringLiteral("%1.AddTo %2, %3")
                          .arg(c.tok(s, at).text, c.text(s, eq + 3, readClose - 1),
                               c.text(s, readClose + 1, c.size(s)).trimmed()));
            return;
        }
    }
    c.replace(s, 0, c.size(s), QStringLiteral("%1.SetItem %2, %3").arg(c.tok(s, at).text, key, a.rhs));
}

// d.Item(key) = value.
bool matchesItemMemberWrite(const RewriteContext& c, const Assignment& a)
{
    return c.isDictionary(a.s, a.at) && c.isOp(a.s, a.at + 1, ".") && c.isWord(a.s, a.at + 2, "Item") &&
           c.isOp(a.s, a.at + 3, "(") && c.closeParen(a.s, a.at + 3) == a.eq;
}

void writeItemMemberWrite(RewriteContext& c, const Assignment& a)
{
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("%1.SetItem %2, %3")
                  .arg(c.tok(a.s, a.at).text, c.text(a.s, a.at + 4, a.eq - 1), a.rhs));
    c.note(QStringLiteral("Scripting.Dictionary"));
}

// d.Key(key) = newKey: the key renamed, its item and place kept.
bool matchesKeyRename(const RewriteContext& c, const Assignment& a)
{
    return c.isDictionary(a.s, a.at) && !c.isArrayList(a.s, a.at) && c.isOp(a.s, a.at + 1, ".") &&
           c.isWord(a.s, a.at + 2, "Key") && c.isOp(a.s, a.at + 3, "(") &&
           c.closeParen(a.s, a.at + 3) == a.eq;
}

void writeKeyRename(RewriteContext& c, const Assignment& a)
{
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("%1.RenameKey %2, %3")
                  .arg(c.tok(a.s, a.at).text, c.text(a.s, a.at + 4, a.eq - 1), a.rhs));
    c.note(QStringLiteral("Scripting.Dictionary"));
}

// For Each k In d: its keys, as in Excel; For Each v In list: its items.
bool matchesForEachKey(const RewriteContext& c, const Statement& s)
{
    if (!c.isWord(s, 0, "For") || !c.isWord(s, 1, "Each"))
        return false;
    const int in = findTopLevel(c.tokens, s, "In");
    return in > 0 && in + 2 == c.size(s) && c.isDictionary(s, in + 1);
}

void writeForEachKey(RewriteContext& c, const Statement& s)
{
    const bool list = c.isArrayList(s, c.size(s) - 1);
    c.out(s, c.size(s) - 1) += list ? QStringLiteral(".ToArray") : QStringLiteral(".Keys");
    c.note(list ? QStringLiteral("System.Collections.ArrayList") : QStringLiteral("Scripting.Dictionary"));
}

// c.Add item, key of a name declared As Collection: a key the collection
// holds fails with 457, as in VBA (the engine raised 5, which macros that
// keep one of each value by the key's error do not look for).
bool matchesCollectionAdd(const RewriteContext& c, const Statement& s)
{
    return c.methodCall(s, "Add") == 2 && c.tok(s, 0).kind == TokenKind::Identifier &&
           c.isCollectionName(s.procedure, c.tok(s, 0).text);
}

void writeCollectionAdd(RewriteContext& c, const Statement& s)
{
    const QStringList args = c.arguments(s, 3).inOrder(
        {QStringLiteral("Item"), QStringLiteral("Key"), QStringLiteral("Before"), QStringLiteral("After")});
    c.replace(
        s, 0, c.size(s),
        QStringLiteral("XlC_CollectionAdd %1, %2").arg(c.tok(s, 0).text, args.join(QStringLiteral(", "))));
    c.note(QStringLiteral("Collection.Add"));
}

} // namespace

const StatementRule kCollectionAdd{"Collection.Add", matchesCollectionAdd, writeCollectionAdd, true};
const TokenRule kCreateObject{
    "CreateObject: Scripting.Dictionary, VBScript.RegExp, System.Collections.ArrayList", matchesCreateObject,
    writeCreateObject};
const TokenRule kNewDictionary{"Scripting.Dictionary: New", matchesNewDictionary, writeNewDictionary};
const TokenRule kDictionaryType{"Scripting.Dictionary: As", matchesAsDictionary, writeAsDictionary};
const TokenRule kDictionaryItemRead{"Scripting.Dictionary: d(key)", matchesItemRead, writeItemRead};
const AssignmentRule kDictionaryItemWrite{"Scripting.Dictionary: d(key) = v", matchesItemWrite,
                                          writeItemWrite};
const AssignmentRule kDictionaryItemMemberWrite{"Scripting.Dictionary: d.Item(key) = v",
                                                matchesItemMemberWrite, writeItemMemberWrite};
const AssignmentRule kDictionaryKeyRename{"Scripting.Dictionary: d.Key(key) = newKey", matchesKeyRename,
                                          writeKeyRename};
const StatementRule kDictionaryForEach{"Scripting.Dictionary: For Each", matchesForEachKey, writeForEachKey,
                                       true};

} // namespace xl::vba
