// Times the three report exporters on one long report (about 200 PDF pages):
// every section has a heading, HTML paragraphs, a list and a table, every
// fifth one a picture. Usage: bench_export_report [output folder] [sections]
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "data/export/report_export.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

QByteArray chartPicture()
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < 6; ++i)
        painter.fillRect(60 + i * 85, 350 - i * 50, 60, 40 + i * 50, QColor::fromHsv(i * 50, 160, 200));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

orv::Json longReport(int sections)
{
    const QByteArray picture = chartPicture();
    const orv::Json picture_json =
        orv::Json::binary(std::vector<std::uint8_t>(picture.begin(), picture.end()));
    std::string paragraph;
    for (int i = 0; i < 6; ++i)
        paragraph += "Revenue grew in every region this quarter, led by strong demand in the north. "
                     "销售额在各地区均有增长，北部地区需求强劲。";
    orv::Json list = orv::Json::array();
    for (int s = 0; s < sections; ++s) {
        std::string html = "<p>" + paragraph +
                           "</p><ul><li>Orders up 12%</li><li>Returns down 3%</li></ul>"
                           "<table><tr><th>Region</th><th>Q1</th><th>Q2</th></tr>";
        for (int r = 0; r < 8; ++r)
            html += "<tr><td>Region " + std::to_string(r) + "</td><td>" + std::to_string(100 + r * s % 97) +
                    "</td><td>" + std::to_string(120 + r) + "</td></tr>";
        html += "</table><p>" + paragraph + "</p>";
        orv::Json section = {
            {"title", "Section " + std::to_string(s + 1)}, {"level", 1 + s % 2}, {"content", html}};
        if (s % 5 == 0)
            section["images"] = orv::Json::array({orv::Json{{"title", "Chart"}, {"data", picture_json}}});
        list.push_back(section);
    }
    return orv::Json{{"sections", list}};
}

template <typename F> void timed(const char* what, F&& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    std::printf("%-6s %8.0f ms\n", what, double(timer.nsecsElapsed()) / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    const int sections = argc > 2 ? std::atoi(argv[2]) : 200;
    QDir().mkpath(out);
    orv::load_environment();
    orv::TMP_FOLDER = out;
    orv::setupLogger(QDir(out).filePath(QStringLiteral("bench.log")));

    const orv::Json report = longReport(sections);
    const QString title = QStringLiteral("Benchmark report 基准报告");
    std::printf("%d sections into %s\n", sections, qPrintable(out));
    timed("word",
          [&] { orv::export_word(title, report, QDir(out).filePath(QStringLiteral("report.docx"))); });
    timed("ppt", [&] { orv::export_ppt(title, report, QDir(out).filePath(QStringLiteral("report.pptx"))); });
    bool written = false;
    timed("pdf", [&] {
        written = orv::export_pdf(title, report, QDir(out).filePath(QStringLiteral("report.pdf")));
    });
    return written ? 0 : 1;
}
