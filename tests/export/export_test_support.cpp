/*
 * Builds the inputs of the export tests and inspects what the exporters wrote. makePng, binary and
 * sampleReport produce pictures and a report; checkPackage looks inside the resulting zip, and
 * renderWithLibreOffice turns files into PDFs whose text, page count and fonts are read with
 * command line tools through runTool. Problems come back as values, such as a list of faults, an
 * empty text or a page count of 0, and the calling test decides what they mean.
 */
#include "export_test_support.h"

#include "app_config/environment.h"
#include "data/export/ooxml_package.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

namespace orv::test
{

void ExportTest::SetUp()
{
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs without its
    // folder.
    ASSERT_TRUE(dir_.isValid());
    load_environment();
    // Set after load_environment, so this value is the one in force while the test runs.
    TMP_FOLDER = dir_.filePath(QStringLiteral("tmp"));
    QDir().mkpath(TMP_FOLDER);
    // Taken last, so that logText() leaves out whatever the set-up itself logged.
    log_start_ = log_size();
}

QByteArray makePng(int width, int height, double dpi, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Leaves a white margin around the coloured area. For 40 x 20 the integer divisions give a
    // rectangle at (5, 2) of 30 x 15 pixels.
    painter.fillRect(QRect(width / 8, height / 8, width * 3 / 4, height * 3 / 4), color);
    painter.end();
    if (dpi > 0) {
        // PNG stores pixels per metre as whole numbers, and an inch is 0.0254 m. Adding 0.5 rounds
        // to the nearest: 96 dpi gives 3779.53 and is stored as 3780.
        image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    if (dpi <= 0) {
        // Qt always writes a resolution; remove the pHYs chunk so that the
        // picture records none.
        const qsizetype at = bytes.indexOf("pHYs");
        // The search finds the chunk's type, which follows a 4-byte length, so removal starts 4
        // bytes earlier. It takes length, type, 9 data bytes and checksum, 21 bytes in all; a
        // partial cut would break the file. The test also covers a result of -1, when there is no
        // such chunk.
        if (at >= 4)
            bytes.remove(at - 4, 4 + 4 + 9 + 4);
    }
    return bytes;
}

Json binary(const QByteArray& bytes)
{
    // The range constructor converts each char to an unsigned byte, so a char of -1 is stored as
    // 255.
    return Json::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

QString checkPackage(const QString& path)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return QStringLiteral("not a zip");
    // All parts are read before any check, because a relationship may point to a part that comes
    // later in the archive.
    QMap<QString, QByteArray> parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, zip_uint64_t(i), 0, &st);
        zip_file_t* f = zip_fopen_index(archive, zip_uint64_t(i), 0);
        QByteArray bytes(qsizetype(st.size), '\0');
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        parts[QString::fromUtf8(st.name)] = bytes;
    }
    zip_close(archive);
    QStringList problems;
    if (!parts.contains(QStringLiteral("[Content_Types].xml")))
        problems << QStringLiteral("no content types");
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        if (!it.key().endsWith(QLatin1String(".xml")) && !it.key().endsWith(QLatin1String(".rels")))
            continue;
        QXmlStreamReader reader(it.value());
        // atEnd() also becomes true at the first syntax error, so the loop ends on broken XML and
        // hasError() tells the two endings apart.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            problems << it.key() + QStringLiteral(": ") + reader.errorString();
        if (!it.key().endsWith(QLatin1String(".rels")))
            continue;
        // "a/_rels/b.xml.rels" relates "a/b.xml"; targets are relative to "a".
        const QString folder = it.key().section(QStringLiteral("_rels/"), 0, 0);
        QXmlStreamReader rels(it.value());
        while (!rels.atEnd()) {
            if (rels.readNext() != QXmlStreamReader::StartElement ||
                rels.name() != QLatin1String("Relationship"))
                continue;
            const auto attrs = rels.attributes();
            // External targets, such as web links, are not parts of the package and cannot be
            // looked up in it.
            if (attrs.value(QStringLiteral("TargetMode")) == QLatin1String("External"))
                continue;
            const QString target = attrs.value(QStringLiteral("Target")).toString();
            // A leading slash means the package root, and part names carry none. Otherwise "word/"
            // and "../media/a.png" join to "word/../media/a.png", which is cleaned to
            // "media/a.png". For "_rels/.rels" the folder is empty and the target counts from the
            // root.
            const QString resolved =
                target.startsWith(QLatin1Char('/')) ? target.mid(1) : QDir::cleanPath(folder + target);
            if (!parts.contains(resolved))
                problems << it.key() + QStringLiteral(" refers to missing ") + resolved;
        }
    }
    return problems.join(QLatin1Char('\n'));
}

QStringList renderWithLibreOffice(const QStringList& files, const QString& out_dir)
{
    // LibreOffice allows one running instance per profile, so a profile of its own keeps this run
    // apart from an instance already open on the machine.
    QTemporaryDir profile;
    QProcess soffice;
    QStringList args = {QStringLiteral("-env:UserInstallation=") +
                            QUrl::fromLocalFile(profile.path()).toString(),
                        QStringLiteral("--headless"),
                        QStringLiteral("--norestore"),
                        QStringLiteral("--convert-to"),
                        QStringLiteral("pdf"),
                        QStringLiteral("--outdir"),
                        out_dir};
    args << files;
    soffice.start(QStringLiteral("soffice"), args);
    // All files share this one limit of four minutes.
    soffice.waitForFinished(240000);
    QStringList texts;
    for (const QString& file : files) {
        // The PDF takes the file's name without its last suffix: "a.b.docx" becomes "a.b.pdf". Two
        // inputs that differ only in their suffix would therefore meet in one PDF.
        const QString pdf =
            QDir(out_dir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".pdf"));
        texts << (QFileInfo::exists(pdf) ? pdfText(pdf) : QString());
    }
    return texts;
}

QString runTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The final "-" sends the text to standard output, where runTool picks it up. Compatibility
// normalisation also folds full-width letters and digits to the plain ones, and each middle dot
// comes back as a bullet, so expected texts have to be written in that folded form.
QString pdfText(const QString& pdf_path)
{
    // CJK fonts share one glyph between an ideograph and its radical (and
    // between the bullet and the middle dot); the PDF's character map names the
    // lower code point, so the extracted text is folded back to the usual one.
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf_path, QStringLiteral("-")})
        .normalized(QString::NormalizationForm_KC)
        .replace(QChar(0x00B7), QChar(0x2022));
}

int pdfPageCount(const QString& pdf_path)
{
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf_path});
    // Skips the six characters of "Pages:" and the padding behind them, so "Pages:   3" gives 3.
    // Without such a line the result is 0.
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

QString pdfFonts(const QString& pdf_path)
{
    return runTool(QStringLiteral("pdffonts"), {pdf_path});
}

Json sampleReport()
{
    // Carries no resolution, so an exporter has to choose the printed size of this picture itself.
    const QByteArray dot = makePng(40, 20, 0, Qt::red);
    const std::string html =
        "<h1>Overview heading</h1><p>First paragraph with <b>bold</b> and a "
        "<a href=\"https://example.com/report\">source link</a>.</p>"
        "Loose text after the paragraph."
        "<ul><li>Bullet one</li><li>Bullet two<ul><li>Nested bullet</li></ul></li></ul>"
        "<ol><li>Step one</li><li>Step two</li></ol><p>Between lists</p><ol><li>Again from one</li></ol>"
        "<table><tr><th>Region</th><th>Total</th></tr><tr><td>North</td><td>12.5</td></tr>"
        "<tr><td>South</td><td></td></tr><tr><td>Inner</td><td><table><tr><td>Nested "
        "cell</td></tr></table></td></tr>"
        "</table><hr>"
        "<p>Chart below <img src=\"data:image/png;base64," +
        dot.toBase64().toStdString() +
        "\" alt=\"red dot\"></p>"
        "<p>Closing paragraph 中文结论 日本語のテキスト</p>";
    Json sections = Json::array();
    sections.push_back({{"title", "Sales summary 销售汇总"}, {"level", 1}, {"content", html}});
    Json table = {{"title", "Regional table"},
                  {"data", Json::array({Json::array({"Region", "Amount", "Note"}),
                                        Json::array({"East", 2023.0, nullptr}), Json::array({"West", 17})})}};
    Json image = {{"title", "Regional chart caption"},
                  {"data", binary(makePng(600, 400))},
                  {"width", 600},
                  {"height", 400}};
    // Plain text with a line break and bare angle brackets: taken for markup, "< 4 and 5 >" could
    // vanish from the result.
    Json details = {{"title", "Details by region"},
                    {"level", 2},
                    {"content", "Plain text line one\nPlain text line two with 3 < 4 and 5 > 2"}};
    details["tables"] = Json::array({table});
    details["images"] = Json::array({image});
    // push_back stores a copy, so the tables and images have to be attached before this line.
    sections.push_back(details);
    return Json{{"sections", sections}};
}

} // namespace orv::test
