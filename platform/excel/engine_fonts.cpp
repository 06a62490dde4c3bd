#include "platform/excel/engine_fonts.h"

#include "platform/excel/excel_error.h"

#include <QFile>

namespace xl::detail
{

namespace
{

// Each family Excel names, and the installed family that stands in for it
// when the machine lacks it.
constexpr const char* kStandIns[][2] = {
    {"DengXian", "Carlito"},
    {"等线", "Carlito"},
    {"DengXian Light", "Carlito"},
    {"等线 Light", "Carlito"},
};

// A path holding & or < would otherwise break the XML.
QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

} // namespace

bool drawnInAStandIn(const QString& family)
{
    for (const auto& [name, standIn] : kStandIns)
        if (family.compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString writeEngineFontConfig(const QString& folder, const QString& current)
{
    QByteArray config = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                        "<fontconfig>\n  <include ignore_missing=\"yes\">" +
                        escaped(current.isEmpty() ? QStringLiteral("/etc/fonts/fonts.conf") : current) +
                        "</include>\n";
    for (const auto& [family, standIn] : kStandIns)
        config += QByteArray("  <alias binding=\"same\"><family>") + family + "</family><accept><family>" +
                  standIn + "</family></accept></alias>\n";
    config += "</fontconfig>\n";
    const QString path = folder + QStringLiteral("/fonts.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size())
        throw ExcelError(QStringLiteral("Cannot write the engine's font settings in %1").arg(folder));
    // The file closes on return, which flushes it before the caller uses the path.
    return path;
}

} // namespace xl::detail
