// orvantel-pic-render: renders the program's raster pictures (PNG, WebP,
// JPEG) from their SVG sources, as listed in <pic folder>/src/render-list.txt:
//   <source under src/> <output in the pic folder> <width> <height>
// Lines starting with '#' are comments. Run it after changing a source:
//   orvantel-pic-render application/resources/pic
#include "app_config/program_start.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace
{

bool render(const QString& source, const QString& output, int width, int height)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        return false;
    }
    // JPEG has no alpha channel, so those pictures are drawn on white in an opaque format; the
    // others start out transparent.
    const bool opaque = output.endsWith(QLatin1String(".jpg"));
    QImage image(width, height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    // Without a target rectangle the drawing is stretched over the whole image, so a listed size
    // with another aspect ratio distorts it.
    renderer.render(&painter);
    // Painting must have ended before the image is saved.
    painter.end();
    // -1 leaves the quality to the format's default.
    const int quality = opaque ? 92 : (output.endsWith(QLatin1String(".webp")) ? 95 : -1);
    // With a null format, Qt picks the encoder from the output's suffix.
    if (!image.save(output, nullptr, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(output), width, height);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (!orv::start_program(argc, argv))
        return 2;
    QGuiApplication app(argc, argv); // fonts for the pictures that carry text
    // Counted after QGuiApplication, which removes the options it handles itself from argc and
    // argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvantel-pic-render <pic folder>\n");
        return 2;
    }
    const QDir pic(QString::fromLocal8Bit(argv[1]));
    QFile list(pic.filePath(QStringLiteral("src/render-list.txt")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(list.fileName()));
        return 1;
    }
    // A bad line or failed picture only clears this flag, so one run reports all of them and still
    // exits with 1.
    bool ok = true;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Paths cannot contain spaces, as the extra parts would make the line a bad one.
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() != 4) {
            std::fprintf(stderr, "bad line: %s\n", qPrintable(line));
            ok = false;
            continue;
        }
        // toInt gives 0 for text that is no number; the image is then empty and its save fails.
        ok &= render(pic.filePath(QStringLiteral("src/") + parts[0]), pic.filePath(parts[1]),
                     parts[2].toInt(), parts[3].toInt());
    }
    return ok ? 0 : 1;
}
