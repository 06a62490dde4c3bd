#include "platform/excel/vba/confinement.h"

#include "platform/excel/vba/statements.h"

#include <QDir>

#include <vector>

namespace xl::vba
{

namespace
{

enum class Form {
    Word,        // the name anywhere, free or as a member
    Call,        // the name called with "(" (as a bare word it may be a variable: "dir")
    Statement,   // a statement that starts with `word`, followed (at once or later) by `then`
    MemberOf,    // member `word` of one of `objects` (any object when none)
    LiteralName, // call of `word` whose name argument must be a literal of `allowed`
    LiteralPath, // call of `word` whose file argument must be a literal path in the temporary folder
};

struct Rule {
    const char* construct;
    Form form;
    const char* word;
    const char* then = nullptr; // Statement: the word that must follow
    bool thenAtOnce = false;    // Statement: `then` follows `word` directly
    QStringList objects = {};   // MemberOf, LiteralName, LiteralPath: the objects (empty: any)
    QStringList allowed = {};   // LiteralName: the literals allowed (empty: any without "!")
    bool freeToo = false;       // LiteralName, LiteralPath: also as a free call
};

const QStringList kWorkbookObjects = {QStringLiteral("ThisWorkbook"), QStringLiteral("ActiveWorkbook"),
                                      QStringLiteral("Workbooks"), QStringLiteral("ActiveWindow"),
                                      QStringLiteral("Windows")};

// What generated code must not do: everything here reaches outside the
// workbook or runs code that was not checked.
const std::vector<Rule>& rules()
{
    static const std::vector<Rule> table = {
        {"Shell", Form::Word, "Shell"},
        {"Kill", Form::Word, "Kill"},
        {"FileCopy", Form::Word, "FileCopy"},
        {"MkDir", Form::Word, "MkDir"},
        {"RmDir", Form::Word, "RmDir"},
        {"SetAttr", Form::Word, "SetAttr"},
        {"SendKeys", Form::Word, "SendKeys"},
        {"Dir", Form::Call, "Dir"},
        {"FileLen", Form::Word, "FileLen"},
        {"FileDateTime", Form::Word, "FileDateTime"},
        {"GetAttr", Form::Word, "GetAttr"},
        {"CurDir", Form::Word, "CurDir"},
        {"ChDir", Form::Word, "ChDir"},
        {"ChDrive", Form::Word, "ChDrive"},
        {"Environ", Form::Call, "Environ"},
        {"Declare", Form::Statement, "Declare"},
        {"Name … As", Form::Statement, "Name", "As"},
        {"Open … For", Form::Statement, "Open", "As"},
        {"Print #", Form::Statement, "Print", "#", true},
        {"Write #", Form::Statement, "Write", "#", true},
        {"Input #", Form::Statement, "Input", "#", true},
        {"Line Input #", Form::Statement, "Line", "Input", true},
        {"Put", Form::Statement, "Put"},
        {"Get", Form::Statement, "Get"},
        {"CreateObject",
         Form::LiteralName,
         "CreateObject",
         nullptr,
         false,
         {QStringLiteral("VBA"), QStringLiteral("Interaction")},
         {QStringLiteral("Scripting.Dictionary"), QStringLiteral("VBScript.RegExp"),
          QStringLiteral("System.Collections.ArrayList")},
         true},
        {"GetObject", Form::Word, "GetObject"},
        {"CallByName", Form::Word, "CallByName"},
        {"createUnoService", Form::Word, "createUnoService"},
        {"createUnoListener", Form::Word, "createUnoListener"},
        {"GetProcessServiceManager", Form::Word, "GetProcessServiceManager"},
        {"GetDefaultContext", Form::Word, "GetDefaultContext"},
        {"ThisComponent", Form::Word, "ThisComponent"},
        {"StarDesktop", Form::Word, "StarDesktop"},
        {"BasicLibraries", Form::Word, "BasicLibraries"},
        {"GlobalScope", Form::Word, "GlobalScope"},
        {"storeToURL", Form::Word, "storeToURL"},
        {"storeAsURL", Form::Word, "storeAsURL"},
        {"loadComponentFromURL", Form::Word, "loadComponentFromURL"},
        {"VBProject", Form::Word, "VBProject"},
        {"FollowHyperlink", Form::Word, "FollowHyperlink"},
        // Other processes' data, and a macro run after the run is over.
        {"DDEInitiate", Form::Word, "DDEInitiate"},
        {"DDEExecute", Form::Word, "DDEExecute"},
        {"DDEPoke", Form::Word, "DDEPoke"},
        {"DDERequest", Form::Word, "DDERequest"},
        {"DDETerminate", Form::Word, "DDETerminate"},
        {"DDETerminateAll", Form::Word, "DDETerminateAll"},
        {"Application.OnTime", Form::MemberOf, "OnTime"},
        {"Application.Run",
         Form::LiteralName,
         "Run",
         nullptr,
         false,
         {QStringLiteral("Application")},
         {},
         true},
        {"Workbooks.Open", Form::LiteralPath, "Open", nullptr, false, {QStringLiteral("Workbooks")}},
        {"Workbooks.OpenText", Form::LiteralPath, "OpenText", nullptr, false, {QStringLiteral("Workbooks")}},
        {"Workbooks.OpenXML", Form::LiteralPath, "OpenXML", nullptr, false, {QStringLiteral("Workbooks")}},
        {"SaveAs", Form::LiteralPath, "SaveAs"},
        {"SaveCopyAs", Form::LiteralPath, "SaveCopyAs"},
        {"ExportAsFixedFormat", Form::LiteralPath, "ExportAsFixedFormat"},
        {"ThisWorkbook.Close", Form::MemberOf, "Close", nullptr, false, kWorkbookObjects},
        {"Application.Quit", Form::MemberOf, "Quit"},
    };
    return table;
}

class Checker
{
  public:
    Checker(const QString& source, const QString& tempFolder)
        : tokens_(tokenize(source)), module_(splitStatements(tokens_)),
          tempFolder_(QDir::cleanPath(QString(tempFolder).replace(QLatin1Char('\\'), QLatin1Char('/'))))
    {
    }

    std::optional<Refusal> run()
    {
        for (const Statement& s : module_.statements) {
            trackWith(s);
            for (int k = 0; k < size(s); ++k) {
                if (!tok(s, k).isWord())
                    continue;
                // "Environ$" is Environ.
                const Token& t = tok(s, k);
                const QString name = t.suffix.isNull() ? t.text : t.text.chopped(1);
                for (const Rule& rule : rules())
                    if (name.compare(QLatin1String(rule.word), Qt::CaseInsensitive) == 0 &&
                        matches(rule, s, k))
                        return Refusal{QString::fromUtf8(rule.construct), tok(s, k).line};
            }
        }
        return std::nullopt;
    }

  private:
    const Token& tok(const Statement& s, int k) const { return tokens_[s.tokens[k]]; }
    int size(const Statement& s) const { return static_cast<int>(s.tokens.size()); }
    bool isOp(const Statement& s, int k, const char* op) const
    {
        return k >= 0 && k < size(s) && tok(s, k).kind == TokenKind::Operator &&
               tok(s, k).text == QLatin1String(op);
    }

    // The object of With blocks, innermost last ("" when it is not a plain name).
    void trackWith(const Statement& s)
    {
        if (size(s) >= 2 && tok(s, 0).is("With"))
            withObjects_.push_back(tok(s, 1).isWord() && size(s) == 2 ? tok(s, 1).text : QString());
        else if (size(s) >= 2 && tok(s, 0).is("End") && tok(s, 1).is("With") && !withObjects_.empty())
            withObjects_.pop_back();
    }

    // First token of the statement after Public/Private/Global/Friend.
    int statementStart(const Statement& s) const
    {
        int k = 0;
        while (k < size(s) && (tok(s, k).is("Public") || tok(s, k).is("Private") || tok(s, k).is("Global") ||
                               tok(s, k).is("Friend")))
            ++k;
        return k;
    }

    // The object whose member is at k: the name before ".", the With object
    // for a leading "."; empty when it is no member or the object is not a name.
    std::optional<QString> objectOf(const Statement& s, int k) const
    {
        if (!isOp(s, k - 1, "."))
            return std::nullopt;
        if (k - 2 >= 0 && tok(s, k - 2).isWord())
            return tok(s, k - 2).text;
        if (isOp(s, k - 2, ")")) {
            // "Workbooks(1).Close": the collection's name.
            int depth = 0;
            for (int j = k - 2; j >= 0; --j) {
                depth += isOp(s, j, ")") ? 1 : isOp(s, j, "(") ? -1 : 0;
                if (depth == 0)
                    return j - 1 >= 0 && tok(s, j - 1).isWord() ? tok(s, j - 1).text : QString();
            }
            return QString();
        }
        return withObjects_.empty() ? QString() : withObjects_.back(); // a leading "."
    }

    static bool isOneOf(const QString& name, const QStringList& objects)
    {
        return objects.contains(name, Qt::CaseInsensitive);
    }

    bool isCallOf(const Rule& rule, const Statement& s, int k) const
    {
        const auto object = objectOf(s, k);
        if (!object)
            return rule.freeToo;
        return rule.objects.isEmpty() || isOneOf(*object, rule.objects);
    }

    bool matches(const Rule& rule, const Statement& s, int k) const
    {
        switch (rule.form) {
        case Form::Word:
            return true;
        case Form::Call:
            return isOp(s, k + 1, "(");
        case Form::Statement: {
            if (k != statementStart(s) || isOp(s, k + 1, "=") || isOp(s, k + 1, ".") || isOp(s, k + 1, ":="))
                return false;
            if (!rule.then)
                return true;
            if (rule.thenAtOnce)
                return k + 1 < size(s) && tok(s, k + 1).is(rule.then);
            // An operand between them: "Name As String" declares a member of a Type.
            for (int j = k + 2; j < size(s); ++j)
                if (tok(s, j).is(rule.then))
                    return true;
            return false;
        }
        case Form::MemberOf: {
            const auto object = objectOf(s, k);
            return object && (rule.objects.isEmpty() || isOneOf(*object, rule.objects));
        }
        case Form::LiteralName: {
            if (!isCallOf(rule, s, k))
                return false;
            const auto name = literalArgument(s, k, QStringLiteral("Macro"));
            if (!name)
                return true;
            if (rule.allowed.isEmpty())
                return name->contains(QLatin1Char('!'));
            return !isOneOf(*name, rule.allowed);
        }
        case Form::LiteralPath: {
            if (!isCallOf(rule, s, k))
                return false;
            const auto path = literalArgument(s, k, QStringLiteral("Filename"));
            return !path || !insideTempFolder(*path);
        }
        }
        return false;
    }

    // The call's first argument (or the named one) when it is a single string
    // literal; nothing when it is built at run time or missing.
    std::optional<QString> literalArgument(const Statement& s, int k, const QString& named) const
    {
        int from = k + 1;
        int end = size(s);
        if (isOp(s, from, "(")) {
            int depth = 0;
            for (int j = from; j < size(s); ++j) {
                if (isOp(s, j, "("))
                    ++depth;
                else if (isOp(s, j, ")") && --depth == 0) {
                    end = j;
                    break;
                }
            }
            ++from;
        }
        std::vector<std::pair<int, int>> arguments;
        int depth = 0, start = from;
        for (int j = from; j < end; ++j) {
            if (isOp(s, j, "("))
                ++depth;
            else if (isOp(s, j, ")"))
                --depth;
            else if (depth == 0 && isOp(s, j, ",")) {
                arguments.emplace_back(start, j);
                start = j + 1;
            }
        }
        arguments.emplace_back(start, end);
        std::pair<int, int> chosen = arguments.front();
        for (const auto& [a, b] : arguments)
            if (b - a >= 2 && tok(s, a).is(named.toLatin1().constData()) && isOp(s, a + 1, ":="))
                chosen = {a + 2, b};
        if (chosen.second - chosen.first != 1 || tok(s, chosen.first).kind != TokenKind::String)
            return std::nullopt;
        return tok(s, chosen.first).stringValue();
    }

    bool insideTempFolder(const QString& path) const
    {
        if (tempFolder_.isEmpty() || tempFolder_ == QLatin1String("."))
            return false;
        const QString clean = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
        return clean.startsWith(tempFolder_ + QLatin1Char('/'));
    }

    std::vector<Token> tokens_;
    ModuleStructure module_;
    QString tempFolder_;
    std::vector<QString> withObjects_;
};

} // namespace

QString Refusal::message() const
{
    return QStringLiteral("The macro was not run: line %1 uses %2, which reaches outside the workbook. "
                          "Generated code may only work on the open workbook.")
        .arg(line)
        .arg(construct);
}

std::optional<Refusal> findOutsideReach(const QString& source, const QString& tempFolder)
{
    return Checker(source, tempFolder).run();
}

QStringList refusedConstructs()
{
    QStringList constructs;
    for (const Rule& rule : rules())
        constructs << QString::fromUtf8(rule.construct);
    return constructs;
}

} // namespace xl::vba
