// Renders every widget and every picture of the picture folder to PNG files
// under <build>/test-output/gui, for a look by eye, and checks that each
// picture the windows name is present and readable at its size.
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "app_config/environment.h"
#include "ui/widgets/drag_file_overlay.h"
#include "ui/widgets/icon_toggle_switch.h"
#include "ui/widgets/option_toggle.h"
#include "ui/widgets/password_input_field.h"
#include "ui/widgets/pixmap_helpers.h"
#include "ui/widgets/tip_popup.h"
#include "ui/widgets/toggle_switch.h"
#include "support/gui_test_base.h"

namespace orv
{
namespace
{

using test::save_screenshot;
using test::source_pic_dir;

// Every picture that a window of the program names, at the size it is drawn.
const QList<std::pair<QString, int>> kPictures = {
    {"file_new.png", 48},
    {"file_open.png", 48},
    {"file_save.png", 48},
    {"file_close.png", 48},
    {"undo.png", 48},
    {"redo.png", 48},
    {"intelligence.png", 48},
    {"beautify.png", 48},
    {"check_all.png", 48},
    {"analysis.png", 48},
    {"shrink.png", 24},
    {"setting.png", 24},
    {"exit.png", 24},
    {"excel_logo.png", 24},
    {"action.svg", 30},
    {"think.svg", 30},
    {"action.disabled.svg", 30},
    {"think.disabled.svg", 30},
    {"action.white.svg", 30},
    {"think.white.svg", 30},
    {"think.white1.svg", 30},
    {"eraser.svg", 30},
    {"bookmarks.svg", 30},
    {"bookmark.svg", 20},
    {"send_message.png", 46},
    {"copy_content.svg", 20},
    {"edit_content.svg", 20},
    {"retry_content.svg", 20},
    {"like_content.svg", 20},
    {"like_content_done.svg", 20},
    {"dislike_content.svg", 20},
    {"dislike_content_done.svg", 20},
    {"bookmark_add.svg", 20},
    {"bookmark_added.svg", 20},
    {"check_mark.svg", 20},
    {"eye_open.svg", 18},
    {"eye_close.svg", 18},
    {"down_arrow.svg", 14},
    {"checkmark.svg", 12},
    {"wechat.svg", 20},
    {"on.png", 24},
    {"off.png", 24},
    {"checkmark.png", 64},
    {"pdf.png", 96},
    {"word.webp", 96},
    {"ppt.webp", 96},
    {"logo_icon.png", 32},
    {"logo_chat.png", 40},
    {"logo_square.png", 100},
    {"M-LOGO-ORVTEL.png", 80},
    {"logo_wide.png", 200},
    {"img.png", 150},
    {"welcome.jpg", 425},
};

TEST(PictureSetTest, EveryNamedPictureReadsAtItsSize)
{
    for (const auto& [name, size] : kPictures) {
        const QString path = source_pic_dir() + QLatin1Char('/') + name;
        QImageReader reader(path);
        // EXPECT lets the loop go on, and the message names the picture and the reader's error,
        // since the loop gives no other hint which one failed.
        EXPECT_TRUE(reader.canRead()) << name.toStdString() << ": " << reader.errorString().toStdString();
        const QImage image = reader.read();
        // The width checks below make sense only for a decoded picture, so a null image ends the
        // test here. They ask for 96 columns of a picture drawn at 48, and for 850 of the largest
        // one, drawn at 425. Only the width is measured.
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        // Raster pictures carry at least twice the pixels they are drawn at, for high-DPI screens.
        if (!name.endsWith(QLatin1String(".svg")))
            EXPECT_GE(image.width(), qMin(2 * size, 850)) << name.toStdString();
        // An SVG loaded as a plain pixmap (as the chat window does) is big enough to scale down.
        else
            EXPECT_GE(image.width(), 2 * size) << name.toStdString();
    }
}

TEST(PictureSetTest, ContactSheet)
{
    const int cell = 120;
    const int columns = 8;
    // Rounds up so that a part-filled last row gets its space: 53 pictures give (53 + 7) / 8 = 7
    // rows, with three cells left empty.
    const int rows = (kPictures.size() + columns - 1) / columns;
    for (int ratio : {1, 2}) {
        QImage sheet(columns * cell * ratio, rows * cell * ratio, QImage::Format_ARGB32);
        // Has to be set before the painter opens. The painter then works in logical units, so the
        // same coordinates fill a sheet of 960 x 840 and one of twice that many pixels.
        sheet.setDevicePixelRatio(ratio);
        sheet.fill(QColor(QStringLiteral("#F4F6F8")));
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < kPictures.size(); ++i) {
            const auto& [name, size] = kPictures[i];
            // Fills row by row: picture 10 goes to column 2, row 1, and its cell starts at (240,
            // 120).
            const QRect box((i % columns) * cell, (i / columns) * cell, cell, cell);
            // Larger pictures are capped at 90, which after the 8 px top margin leaves 22 px of
            // the cell for the name.
            const int shown = qMin(size, 90);
            // Centred across the cell and within the 90 px band: a 48 px picture starts 8 + 21 =
            // 29 px below the top of its cell.
            const QRect target(box.center().x() - shown / 2, box.top() + 8 + (90 - shown) / 2, shown, shown);
            // White pictures go on the switch's track colour, as in the program.
            if (name.contains(QLatin1String("white")) || name.startsWith(QLatin1String("on.")) ||
                name.startsWith(QLatin1String("off.")) || name == QLatin1String("wechat.svg"))
                painter.fillRect(target.adjusted(-3, -3, 3, 3), name == QLatin1String("wechat.svg")
                                                                    ? QColor(QStringLiteral("#1AAD19"))
                                                                    : QColor(QStringLiteral("#55c0eb")));
            // This check mark gets a filled blue box behind it, exactly its own size, without the
            // 3 px rim used above.
            if (name == QLatin1String("checkmark.svg"))
                painter.fillRect(target, QColor(QStringLiteral("#3498db")));
            // Loaded as an icon rather than an image, so SVG and raster files take the same path
            // and each is rendered for the sheet's pixel ratio. Painting an icon keeps its
            // proportions, so a wide logo isn't stretched to the square target.
            const QIcon icon(source_pic_dir() + QLatin1Char('/') + name);
            EXPECT_FALSE(icon.pixmap(shown).isNull()) << name.toStdString();
            icon.paint(&painter, target);
            painter.setPen(Qt::black);
            // The name sits at the bottom of the cell, below the band for the picture.
            painter.drawText(box.adjusted(2, 0, -2, -4), Qt::AlignHCenter | Qt::AlignBottom, name);
        }
        // Finishes the drawing before the sheet is saved; the painter must not be active on it any
        // longer.
        painter.end();
        // The @2x ending is Qt's own naming for the high-DPI twin of a picture.
        test::save_picture(sheet, ratio == 1 ? QStringLiteral("pictures") : QStringLiteral("pictures@2x"));
    }
}

TEST(WidgetGalleryTest, RendersEachWidget)
{
    // Stands before the first widget and lasts for the whole test, because the paths below start
    // from the picture folder and the password field looks up its eyes there itself.
    test::PicFolderGuard pics(source_pic_dir());

    // The chat window's mode switch, both states.
    for (bool checked : {true, false}) {
        IconToggleSwitch::Options options;
        options.width = 2 * 46;
        options.height = 46;
        options.on_icon_path = SYS_RESOURCES_PIC_PATH + QStringLiteral("/think.white.svg");
        options.off_icon_path = SYS_RESOURCES_PIC_PATH + QStringLiteral("/action.white.svg");
        // With one colour for the track in both states and for the border, only the knob's side
        // and the visible icon tell the states apart.
        options.on_color = options.off_color = options.border_color = QStringLiteral("#55c0eb");
        options.knob_color = QStringLiteral("#FAFAFA");
        options.default_state = checked;
        options.duration = 300;
        IconToggleSwitch sw(options);
        EXPECT_EQ(sw.isChecked(), checked);
        // The file is named after the icon that stays visible. When checked, the knob covers the
        // on icon, think.white.svg, and action.white.svg shows at the other end.
        save_screenshot(&sw, checked ? QStringLiteral("icon_toggle_switch_action")
                                     : QStringLiteral("icon_toggle_switch_think"));
    }

    // Only the icon paths are given, so everything else in the picture comes from the defaults in
    // Options.
    IconToggleSwitch defaults({.on_icon_path = SYS_RESOURCES_PIC_PATH + QStringLiteral("/on.png"),
                               .off_icon_path = SYS_RESOURCES_PIC_PATH + QStringLiteral("/off.png")});
    save_screenshot(&defaults, QStringLiteral("icon_toggle_switch_defaults"));

    QWidget holder;
    QFont font = holder.font();
    // The tip derives its font size from the parent's pixel size, so the holder needs one set
    // before the tip is built.
    font.setPixelSize(14);
    holder.setFont(font);
    TipPopup tip(QStringLiteral("已切换到云端模式"), QColor(QStringLiteral("#55c0eb")), &holder);
    save_screenshot(&tip, QStringLiteral("tip_popup"));

    ToggleSwitch toggle(nullptr, 80, 40, QStringLiteral("#007BFF"), QStringLiteral("#FF8800"));
    save_screenshot(&toggle, QStringLiteral("toggle_switch_off"));
    toggle.setChecked(true);
    // The circle slides to its new place, and 42 is where it rests at this width. Waiting for it
    // keeps the picture from being taken half-way.
    ASSERT_TRUE(test::wait_until([&] { return toggle.get_circle_position() == 42; }));
    save_screenshot(&toggle, QStringLiteral("toggle_switch_on"));

    OptionToggle option(QStringLiteral("📧 邮箱"), QStringLiteral("📱 手机"));
    option.resize(240, 40);
    save_screenshot(&option, QStringLiteral("option_toggle"));

    PasswordInputField password;
    password.setText(QStringLiteral("secret"));
    password.resize(240, 32);
    // Checked before each picture, so that the file names match what they show.
    EXPECT_EQ(password.echoMode(), QLineEdit::Password);
    save_screenshot(&password, QStringLiteral("password_hidden"));
    password.toggle_password_visibility();
    EXPECT_EQ(password.echoMode(), QLineEdit::Normal);
    save_screenshot(&password, QStringLiteral("password_clear"));

    QWidget window;
    window.resize(480, 320);
    window.setStyleSheet(QStringLiteral("background: white;"));
    // Something for the overlay to lie on. Both are children of the window, which deletes them,
    // and the overlay comes later and therefore stacks above the label.
    auto* text = new QLabel(QStringLiteral("workbook area"), &window);
    text->move(200, 150);
    auto* overlay = new DragFileOverlay(&window, QStringLiteral("打开"));
    // No layout manages the overlay, so it is sized by hand to cover the window.
    overlay->setGeometry(window.rect());
    window.show();
    // A child counts as visible only once its window is shown, so this check has to follow show().
    EXPECT_TRUE(overlay->isVisible());
    save_screenshot(&window, QStringLiteral("drag_file_overlay"));

    QLabel avatar;
    // Matches the default 40 x 40 box of rounded_avatar_pixmap(), so the label neither crops the
    // picture nor leaves a margin.
    avatar.setFixedSize(40, 40);
    avatar.setPixmap(rounded_avatar_pixmap(SYS_RESOURCES_PIC_PATH + QStringLiteral("/logo_chat.png")));
    EXPECT_FALSE(avatar.pixmap().isNull());
    save_screenshot(&avatar, QStringLiteral("rounded_avatar"));
}

} // namespace
} // namespace orv
