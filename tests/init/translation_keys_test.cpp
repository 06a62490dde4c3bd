// Every translation key the program's code names is in every compiled
// translation. The keys are read from the sources (the text helpers and the
// context each one translates in), the compiled files read back with lconvert:
// a key that lrelease dropped shows as the raw key in the interface.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv::test
{
namespace
{

using Key = std::pair<QString, QString>; // (context, key)

// A file that cannot be opened reads as empty text and simply yields no keys; the minimum counts
// in the test catch a scan that found too little.
QString read_text(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A call of a text helper with one literal key: name("key") or name(QStringLiteral("key")).
const QString LITERAL_ARGUMENT = QStringLiteral(R"re(\(\s*(?:QStringLiteral\(\s*)?"([^"\\]+)"\s*\)?\s*\))re");
// An unqualified call: not a member access and not another scope's function.
const QString UNQUALIFIED = QStringLiteral(R"((?<![\w.>:]))");

struct Helper {
    // A piece of a regular expression to which LITERAL_ARGUMENT is appended. It must not contain a
    // capturing group, because keys() reads the key from group 1.
    QString call_pattern;
    QString context;
};

// The code's keys by context, with one file that names each.
class KeyScanner
{
  public:
    explicit KeyScanner(const QString& root)
    {
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            sources_[path] = read_text(path);
        }
        // Runs only after all sources are loaded, since a helper found in a .cpp file is looked up
        // in the header beside it.
        find_helpers();
    }

    // Builds a list of helpers for each file, because what an unqualified name means depends on
    // the file it stands in. When several files name a key, the first path in sorted order is
    // kept.
    std::map<Key, QString> keys() const
    {
        std::map<Key, QString> found;
        for (const auto& [path, text] : sources_) {
            std::vector<Helper> helpers = global_;
            if (const auto local = local_.find(path); local != local_.end())
                helpers.insert(helpers.end(), local->second.begin(), local->second.end());
            for (const auto& [member, context] : members_) {
                helpers.push_back(
                    {QStringLiteral(R"(\b)") + member.first + QStringLiteral("::") + member.second, context});
                // Member functions of the class call it unqualified.
                if (text.contains(member.first + QStringLiteral("::")))
                    helpers.push_back({UNQUALIFIED + member.second, context});
            }
            for (const Helper& helper : helpers) {
                // Only calls whose sole argument is a literal match. A key held in a variable, or
                // a literal with a backslash in it, is not collected.
                const QRegularExpression call(helper.call_pattern + LITERAL_ARGUMENT);
                for (const auto& m : call.globalMatch(text))
                    found.emplace(Key{helper.context, m.captured(1)}, path);
            }
            // Calls that spell out their context need no helper: translate("Messages", "saved")
            // gives the pair (Messages, saved).
            static const QRegularExpression explicit_context(QStringLiteral(
                R"re((?:get_text\(\s*QStringLiteral|translate)\(?\s*"(\w+)"\)?\s*,\s*(?:QStringLiteral\(\s*)?"([^"\\]+)"\s*\)?\s*\))re"));
            for (const auto& m : explicit_context.globalMatch(text))
                found.emplace(Key{m.captured(1), m.captured(2)}, path);
        }
        return found;
    }

    size_t helper_count() const
    {
        size_t count = global_.size() + members_.size();
        for (const auto& [path, helpers] : local_)
            count += helpers.size();
        return count;
    }

  private:
    // Functions that take a key and translate it in one fixed context.
    void find_helpers()
    {
        // Finds one-parameter functions returning QString and captures class, name and body.
        // QString Messages::text(const char* key) { return translate("Messages", key); } gives
        // Messages, text and the return statement. The body may hold no braces of its own, so a
        // longer function with nested blocks is not taken for a helper.
        static const QRegularExpression definition(QStringLiteral(
            R"(QString\s+(?:(\w+)::)?(\w+)\s*\(\s*const\s+(?:char\s*\*|QString\s*&)\s*\w+\s*\)\s*(?:const\s*)?\{([^{}]*)\})"));
        static const QRegularExpression context(
            QStringLiteral(R"re(get_text\(\s*QStringLiteral\("(\w+)"\)|translate\(\s*"(\w+)")re"));
        // Two patterns are given by hand, each covering two function names; the scan below adds to
        // them.
        global_ = {
            {QStringLiteral(R"(\bMessages::(?:get_message|text))"), QStringLiteral("Messages")},
            {QStringLiteral(R"(\bExcelMessages::(?:get_message|text))"), QStringLiteral("ExcelMessages")}};
        for (const auto& [path, text] : sources_) {
            for (const auto& d : definition.globalMatch(text)) {
                const QRegularExpressionMatch c = context.match(d.captured(3));
                // Without a literal context in its body the function is not a translating helper.
                if (!c.hasMatch())
                    continue;
                // The two ways of naming a context capture into different groups, and the group
                // that took no part in the match is empty.
                const QString ctx = c.captured(1).isEmpty() ? c.captured(2) : c.captured(1);
                const QString cls = d.captured(1);
                const QString name = d.captured(2);
                if (!cls.isEmpty()) {
                    // Keyed by class and name, so overloads such as a const char* and a QString
                    // version count as one helper.
                    members_[{cls, name}] = ctx;
                } else if (path.endsWith(QLatin1String(".h")) || declared_in_own_header(path, name)) {
                    global_.push_back({UNQUALIFIED + name, ctx});
                } else {
                    // Visible in this file only. Searching for it elsewhere would put the keys of
                    // another file's helper of the same name in the wrong context.
                    local_[path].push_back({UNQUALIFIED + name, ctx});
                }
            }
        }
    }

    bool declared_in_own_header(const QString& cpp, const QString& name) const
    {
        // Cuts the four characters of ".cpp", so "a/b.cpp" looks for "a/b.h". The caller has
        // already dealt with headers, so the path always has that ending.
        const auto header = sources_.find(cpp.chopped(4) + QStringLiteral(".h"));
        return header != sources_.end() &&
               header->second.contains(QRegularExpression(QStringLiteral(R"(QString\s+)") + name +
                                                          QStringLiteral(R"(\s*\(\s*const)")));
    }

    std::map<QString, QString> sources_;
    std::vector<Helper> global_;
    std::map<QString, std::vector<Helper>> local_;
    std::map<std::pair<QString, QString>, QString> members_;
};

// The (context, key) pairs a compiled translation holds, read back through lconvert.
std::set<Key> compiled_keys(const QString& qm, const QString& scratch)
{
    // Only the last suffix is dropped, so each translation gets a scratch file of its own name.
    const QString ts =
        scratch + QStringLiteral("/") + QFileInfo(qm).completeBaseName() + QStringLiteral(".ts");
    QProcess lconvert;
    lconvert.start(QStringLiteral(ORV_LCONVERT), {QStringLiteral("-i"), qm, QStringLiteral("-o"), ts});
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros can only be used in functions that
    // return void.
    EXPECT_TRUE(lconvert.waitForFinished(30000));
    EXPECT_EQ(lconvert.exitCode(), 0) << lconvert.readAllStandardError().toStdString();

    std::set<Key> keys;
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    QXmlStreamReader xml(&file);
    QString context;
    // A context's name comes before its messages in the TS format, so the last name read belongs
    // to each source that follows. The loop also ends at a parse error, with the keys read up to
    // there.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            keys.emplace(context, xml.readElementText());
    }
    return keys;
}

QStringList compiled_translations()
{
    return QDir(QStringLiteral(ORV_LANG_DIR)).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
}

TEST(TranslationKeys, EveryKeyTheCodeNamesIsInEveryCompiledTranslation)
{
    const KeyScanner scanner(QStringLiteral(ORV_APPLICATION_DIR));
    const std::map<Key, QString> used = scanner.keys();
    // The scan found the program's helpers and a fair share of its keys.
    ASSERT_GE(scanner.helper_count(), 10U);
    ASSERT_GE(used.size(), 100U);
    // One known pair shows that keys are filed under the right context, which the two counts alone
    // would not.
    ASSERT_TRUE(used.count({QStringLiteral("WelcomeWindow"), QStringLiteral("profile_update_pending")}));

    const QStringList files = compiled_translations();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GE(files.size(), 6);
    QTemporaryDir scratch;
    for (const QString& name : files) {
        const std::set<Key> present = compiled_keys(QStringLiteral(ORV_LANG_DIR "/") + name, scratch.path());
        // Stops here when nothing could be read back, instead of reporting each key as missing.
        ASSERT_FALSE(present.empty()) << name.toStdString();
        for (const auto& [key, where] : used)
            EXPECT_TRUE(present.count(key))
                << name.toStdString() << " lacks " << key.first.toStdString() << "/"
                << key.second.toStdString() << " (named in "
                << QDir(QStringLiteral(ORV_APPLICATION_DIR)).relativeFilePath(where).toStdString() << ")";
    }
}

// One <message> holds one key: lrelease keeps only the last of several.
TEST(TranslationKeys, EachMessageOfTheSourcesHoldsOneKey)
{
    const QStringList sources =
        QDir(QStringLiteral(ORV_LANG_DIR)).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    ASSERT_GE(sources.size(), 6);
    for (const QString& name : sources) {
        QFile file(QStringLiteral(ORV_LANG_DIR "/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int keys_in_message = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                // The count starts again at each message, so a second source inside the same one
                // raises it to 2 and fails with its line number.
                keys_in_message = 0;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                EXPECT_EQ(++keys_in_message, 1) << name.toStdString() << " line " << xml.lineNumber();
            }
        }
        // atEnd() is also true after a parse error, so without this check a malformed file would
        // end the loop early and pass.
        EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    }
}

} // namespace
} // namespace orv::test
