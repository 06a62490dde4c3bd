/*
 * Keeps a process-wide map from font names to the families Qt can draw with, and fills it from two
 * sources: font files found in given folders and families already installed. Both searches
 * register a font before they report it, so a name they return can be passed straight to familyOf.
 * One mutex guards the map inside the registry's methods; the searches hold no lock of their own.
 * Loading and looking up fonts goes through QFontDatabase, which needs a QGuiApplication to exist
 * first.
 */
#include "data/export/pdf_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMap>
#include <QMutex>

namespace orv
{

namespace
{

// Not recursive: a registry method that holds it must not call another one, which is why
// registerFile looks into the map itself instead of calling isRegistered.
QMutex registry_mutex;
QMap<QString, QString>& registry() // guarded by registry_mutex
{
    // Built on first use, so the map exists however early in the program a font is registered.
    static QMap<QString, QString> names;
    return names;
}

} // namespace

bool PdfFontRegistry::registerFile(const QString& name, const QString& file)
{
    // Held while the file loads, so two threads asking for the same name cannot both load it.
    QMutexLocker lock(&registry_mutex);
    // A known name returns before the file is touched, so true does not mean that this particular
    // file was loaded or even exists.
    if (registry().contains(name))
        return true;
    const int id = QFontDatabase::addApplicationFont(file);
    if (id < 0)
        return false;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    // The family inside the file may be spelled differently from `name`; the map keeps the two
    // apart, and familyOf translates.
    registry().insert(name, families.first());
    return true;
}

bool PdfFontRegistry::registerInstalled(const QString& family)
{
    QMutexLocker lock(&registry_mutex);
    if (registry().contains(family))
        return true;
    if (!QFontDatabase::hasFamily(family))
        return false;
    registry().insert(family, family);
    return true;
}

bool PdfFontRegistry::isRegistered(const QString& name)
{
    QMutexLocker lock(&registry_mutex);
    return registry().contains(name);
}

QString PdfFontRegistry::familyOf(const QString& name)
{
    QMutexLocker lock(&registry_mutex);
    return registry().value(name, name);
}

const std::vector<FontCandidate>& chinese_font_candidates()
{
    static const std::vector<FontCandidate> candidates = {
        {"SimSun", {"simsun.ttc", "simsun.ttf", "simsunb.ttf"}},
        {"SimHei", {"simhei.ttf"}},
        {"Microsoft YaHei", {"msyh.ttc", "msyh.ttf", "msyhbd.ttf"}},
        {"KaiTi", {"simkai.ttf"}},
        {"FangSong", {"simfang.ttf"}},
    };
    return candidates;
}

QStringList register_fonts_in(const QStringList& folders)
{
    QStringList found;
    for (const FontCandidate& candidate : chinese_font_candidates()) {
        for (const QString& file : candidate.files) {
            for (const QString& folder : folders) {
                const QString path = QDir(folder).filePath(file);
                // A file that exists but does not load counts as missing, and the next folder is
                // tried.
                if (QFileInfo(path).isFile() && PdfFontRegistry::registerFile(candidate.family, path)) {
                    found << candidate.family;
                    // Ends only the folder loop: the first folder with a loadable copy wins, then
                    // the candidate's next file is looked for.
                    break;
                }
            }
        }
    }
    return found;
}

QStringList windows_font_folders()
{
    // The system folder comes before the user's own, so its copy of a file is preferred.
    QStringList folders;
    const QString windir = qEnvironmentVariable("WINDIR");
    if (!windir.isEmpty())
        folders << QDir(windir).filePath(QStringLiteral("Fonts"));
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    if (!local.isEmpty())
        folders << QDir(local).filePath(QStringLiteral("Microsoft/Windows/Fonts"));
    return folders;
}

namespace
{

// One row ties several Windows names to a script and to the replacements worth trying for it.
struct StandIn {
    QStringList windows_names;
    QFontDatabase::WritingSystem script;
    QStringList installed; // in order of preference
};

// Installed families that show the same script as a Windows family.
const std::vector<StandIn>& stand_ins()
{
    static const std::vector<StandIn> table = {
        {{"微软雅黑", "Microsoft YaHei", "SimSun", "SimHei"},
         QFontDatabase::SimplifiedChinese,
         {"Noto Sans CJK SC", "Source Han Sans SC", "Noto Serif CJK SC", "WenQuanYi Zen Hei"}},
        {{"微软正黑体", "Microsoft JhengHei", "PMingLiU"},
         QFontDatabase::TraditionalChinese,
         {"Noto Sans CJK TC", "Source Han Sans TC", "Noto Serif CJK TC", "AR PL UMing TW"}},
        {{"MingLiU_HKSCS"},
         QFontDatabase::TraditionalChinese,
         {"Noto Sans CJK HK", "Source Han Sans HC", "Noto Sans CJK TC"}},
        {{"Meiryo", "Yu Gothic", "MS Gothic"},
         QFontDatabase::Japanese,
         {"Noto Sans CJK JP", "Source Han Sans JP", "Noto Serif CJK JP", "IPAGothic"}},
    };
    return table;
}

// Finds the row that lists `wanted` and returns its first usable replacement. "Meiryo" leads to
// the Japanese row, so "Noto Sans CJK JP" is tried before "Source Han Sans JP". A name in no row,
// the empty default included, gives nullopt.
std::optional<QString> installed_stand_in(const QString& wanted)
{
    for (const StandIn& entry : stand_ins()) {
        if (!entry.windows_names.contains(wanted))
            continue;
        const QStringList covering = QFontDatabase::families(entry.script);
        // The family must be among those Qt lists for the row's script; being installed under the
        // right name is not enough.
        for (const QString& family : entry.installed)
            if (covering.contains(family) && PdfFontRegistry::registerInstalled(family))
                return family;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> installed_cjk_family(const QString& wanted)
{
    if (const auto stand_in = installed_stand_in(wanted))
        return stand_in;
    static const QStringList preferred = {"Noto Sans CJK SC",    "Noto Sans CJK JP",
                                          "Noto Sans CJK TC",    "Noto Serif CJK SC",
                                          "Source Han Sans SC",  "Source Han Sans",
                                          "WenQuanYi Zen Hei",   "WenQuanYi Micro Hei",
                                          "Droid Sans Fallback", "AR PL UMing CN",
                                          "PingFang SC",         "Hiragino Sans GB",
                                          "Microsoft YaHei",     "SimSun"};
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    // Both scripts are required here, because one font has to serve Chinese and Japanese text
    // alike.
    for (const QString& family : preferred)
        if (chinese.contains(family) && japanese.contains(family) &&
            PdfFontRegistry::registerInstalled(family))
            return family;
    // Last resort: whichever family covers both scripts, in the order Qt lists them.
    for (const QString& family : chinese)
        if (japanese.contains(family) && PdfFontRegistry::registerInstalled(family))
            return family;
    return std::nullopt;
}

} // namespace orv
