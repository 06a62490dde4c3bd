// File-dialog types, the default style sheets and the shared registry's start values.
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/window_constants.h"
#include "resources/style/default.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

namespace orv
{
namespace
{

// Pins down shared data that other code looks up by name: the file types of the file dialogs, the
// default style sheets and the global registry. The tests do not depend on each other. The
// registry test reads process-wide variables, so it needs them untouched by whatever ran before
// and clears the one it fills.
TEST(WindowConstantsTest, FilePropertiesByTypeAndField)
{
    // An unknown type (csv), an unknown field (size) and a wrong letter case (PDF, Name) give
    // nullopt rather than an empty string, so keys must match exactly.
    const std::tuple<const char*, const char*, std::optional<QString>> cases[] = {
        {"pdf", "file_filter", QStringLiteral("pdf(*.pdf)")},
        {"word", "file_ext", QStringLiteral("*.docx;*.doc")},
        {"word", "file_filter", QStringLiteral("word(*.docx *.doc)")},
        {"ppt", "file_filter", QStringLiteral("ppt(*.pptx *.ppt)")},
        {"excel", "name", QStringLiteral("Excel Document")},
        {"csv", "file_filter", std::nullopt},
        {"pdf", "size", std::nullopt},
        {"PDF", "file_filter", std::nullopt},
        {"pdf", "Name", std::nullopt},
    };
    for (const auto& [type, property, expected] : cases)
        EXPECT_EQ(WindowConstants::get_file_property(type, property), expected) << type << " " << property;
    // With the field left out, the answer is the same as for "file_filter".
    EXPECT_EQ(WindowConstants::get_file_property("pdf"), "pdf(*.pdf)");

    QStringList order;
    for (const auto& [key, type] : WindowConstants::FILE_TYPES())
        order << key;
    // Iteration must keep this order; a container sorted by key would give excel, pdf, ppt, word.
    EXPECT_EQ(order, (QStringList{"word", "excel", "ppt", "pdf"}));
}

TEST(DefaultStyleTest, OneEntryForTheChatBubbleButtons)
{
    const auto& sheets = default_style::styl_sheets();
    EXPECT_EQ(sheets.keys(), QStringList{"MessageWidget.mini_button"});
    EXPECT_FALSE(sheets.contains("MessageWidget"));
    const QString sheet = sheets.value("MessageWidget.mini_button");
    EXPECT_TRUE(sheet.startsWith('\n'));
    EXPECT_TRUE(sheet.indexOf("QToolButton {") < sheet.indexOf("QToolButton:hover {"));
    EXPECT_TRUE(sheet.indexOf("QToolButton:hover {") < sheet.indexOf("QToolTip {"));
    EXPECT_TRUE(sheet.contains("border: 1px solid #d0dce7;"));

    // Applied through Qt: without border and padding the button hugs its icon more tightly.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::black);
    QToolButton plain, styled;
    for (QToolButton* b : {&plain, &styled})
        b->setIcon(QIcon(pixmap));
    styled.setStyleSheet(sheet);
    // Only the relation is checked, because the actual sizes depend on the platform's style and
    // font.
    EXPECT_LT(styled.sizeHint().width(), plain.sizeHint().width());
    EXPECT_LT(styled.sizeHint().height(), plain.sizeHint().height());
}

TEST(RegisteredObjectsTest, SlotsStartEmpty)
{
    EXPECT_EQ(registered_objects::mainWindow, nullptr);
    EXPECT_EQ(registered_objects::appAgent, nullptr);
    EXPECT_EQ(registered_objects::bookmarks, nullptr);
    EXPECT_EQ(registered_objects::sysAvatars, nullptr);
    EXPECT_EQ(registered_objects::usrAvatars, nullptr);
    EXPECT_EQ(registered_objects::confirmDialog, nullptr);
    EXPECT_FALSE(registered_objects::debugMode);

    registered_objects::usrAvatars = std::make_shared<AppAvatars>();
    // Copying the shared_ptr shares the object, so both pointers must be equal.
    const std::shared_ptr<AppAvatars> seen = registered_objects::usrAvatars;
    EXPECT_EQ(seen.get(), registered_objects::usrAvatars.get());
    // The slot outlives this test, so it is emptied again; the object itself lives until the local
    // copy goes.
    registered_objects::usrAvatars.reset();
}

} // namespace
} // namespace orv
