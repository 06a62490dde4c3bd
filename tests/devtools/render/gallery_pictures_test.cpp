// The committed gallery pictures: one per theme of the bundle's tables, at
// the gallery's sizes, the stand-in's bundle carrying the same theme keys,
// and the gallery showing every one of them (screenshots for review).
#include "support/gui_test_base.h"

#include "ui/dialogs/theme_preview_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orv
{
namespace
{

Json read_json(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return Json::parse(file.readAll().toStdString());
}

QStringList keys_of(const Json& table)
{
    QStringList keys;
    for (const auto& [key, theme] : table.items())
        keys << QString::fromStdString(key);
    return keys;
}

struct Gallery {
    const char* name;
    const char* table;  // bundle key and theme file name
    const char* folder; // under the format folder
    QSize size;
};

const Gallery galleries[] = {{"sheet", "beautify_sheet_format", "pic", {600, 200}},
                             {"chart", "beautify_chart_format", "pic/chart", {600, 400}}};

TEST(GalleryPictures, OnePerThemeAtTheGallerySizeAndTheStandinCarriesTheSameKeys)
{
    const Json bundle = read_json(QStringLiteral(ORV_STANDIN_BUNDLE));
    for (const Gallery& gallery : galleries) {
        const QStringList keys =
            keys_of(read_json(QStringLiteral(ORV_FORMAT_DIR "/themes/%1.json").arg(gallery.table)));
        const QDir folder(QStringLiteral(ORV_FORMAT_DIR "/") + QString::fromLatin1(gallery.folder));
        // File names without their four-character ".png" ending are theme keys, which makes the
        // two lists comparable.
        QStringList pictures;
        for (const QString& file : folder.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name))
            pictures << file.chopped(4);
        // The folder is listed by name, so the keys are sorted in a copy. The unsorted list is
        // still needed for the comparison with the bundle.
        QStringList sorted = keys;
        sorted.sort();
        // Equal lists rule out both a theme without a picture and a picture left over from a
        // removed theme.
        EXPECT_EQ(pictures, sorted) << gallery.name;
        EXPECT_EQ(keys_of(bundle.at(gallery.table)), keys) << gallery.name;
        // A picture that cannot be decoded loads as a null image of size 0 x 0, so it fails here
        // as well.
        for (const QString& key : keys)
            EXPECT_EQ(QImage(folder.filePath(key + QStringLiteral(".png"))).size(), gallery.size)
                << key.toStdString();
    }
}

TEST(GalleryPictures, TheGalleryShowsEveryPicture)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(ORV_LANG_DIR "/translate_en.qm")));
    // Installed before the window is built, so that its texts are looked up in English; the button
    // check below depends on it.
    QCoreApplication::installTranslator(&english);
    for (const Gallery& gallery : galleries) {
        const Json themes = read_json(QStringLiteral(ORV_FORMAT_DIR "/themes/%1.json").arg(gallery.table));
        ThemePreviewWindow window(QStringLiteral("beautify_table"), themes,
                                  QStringLiteral(ORV_FORMAT_DIR "/") + QString::fromLatin1(gallery.folder),
                                  1060, 596);
        window.show();
        const QList<QLabel*> pictures = window.findChildren<QLabel*>(QStringLiteral("themePicture"));
        EXPECT_EQ(pictures.size(), int(themes.size())) << gallery.name;
        // Counting the pictures is not enough: a placeholder would mean that a theme was shown
        // without its picture.
        EXPECT_TRUE(window.findChildren<QLabel*>(QStringLiteral("themePlaceholder")).isEmpty())
            << gallery.name;
        for (const QLabel* picture : pictures)
            EXPECT_FALSE(picture->pixmap().isNull()) << gallery.name;
        EXPECT_TRUE(test::shows(test::find<QPushButton>(&window, QStringLiteral("closeButton")),
                                QStringLiteral("Close")))
            << gallery.name;
        // The helper returns the path of the saved file, which is read back to show that a real
        // image was written.
        const QString shot = test::save_screenshot(
            &window, QStringLiteral("gallery_%1").arg(QString::fromLatin1(gallery.name)));
        EXPECT_FALSE(QImage(shot).isNull());
    }
    // The translator is a local object, and later tests in this process should not run under it.
    QCoreApplication::removeTranslator(&english);
}

} // namespace
} // namespace orv
