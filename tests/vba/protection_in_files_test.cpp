// A sheet protected in the file: what its protection allows users (formatting
// cells, sorting) the macro's formats and sorts may do, as in Excel; the
// engine reads no such choices, so its checks took the protection to allow
// nothing and Protection.Allow… failed. The file's choices are saved again.
#include "platform/excel/ooxml/package.h"
#include "support/engine_environment.h"
#include "support/suite_environment.h"

#include <gtest/gtest.h>

namespace
{

// Adds nothing to EngineTest; it gives the tests here a suite name of their own.
class ProtectionInFiles : public orv::test::EngineTest
{
};

TEST_F(ProtectionInFiles, WhatTheFilesProtectionAllowsTheMacroDoes)
{
    // A copy, because the save below writes the workbook back to the path it was opened from.
    const QString copy = orv::test::copy_test_workbook(QStringLiteral("protected_cells.xlsx"), dir.path());
    auto book = orv::test::engine().workbooks().open(copy);
    // Four Booleans joined come first: formatting, sorting and row insertion on Formattable, then
    // formatting on Locked. The permitted formats run before On Error Resume Next, so a refusal
    // there ends the macro instead of passing unseen. Err.Clear keeps the Bold message from
    // standing in for Insert's.
    EXPECT_EQ(runMacro(book,
                       QStringLiteral(
                           "Function Allowed()\n"
                           "    Dim out As String, ws As Worksheet\n"
                           "    Set ws = Worksheets(\"Formattable\")\n"
                           "    out = ws.Protection.AllowFormattingCells & ws.Protection.AllowSorting & "
                           "ws.Protection.AllowInsertingRows & Worksheets(\"Locked\").Protection.AllowFormattingCells\n"
                           "    With ws\n"
                           "        .Range(\"B2\").Font.Bold = True\n"
                           "        .Range(\"B2\").NumberFormat = \"0.00\"\n"
                           "    End With\n"
                           "    On Error Resume Next\n"
                           "    Worksheets(\"Locked\").Range(\"A1\").Font.Bold = True\n"
                           "    out = out & \"|\" & Err.Description & \"|\"\n"
                           "    Err.Clear\n"
                           "    Worksheets(\"Formattable\").Rows(3).Insert\n"
                           "    Allowed = out & Err.Description\n"
                           "End Function\n"),
                       QStringLiteral("Allowed"))
                  .toString()
                  .toStdString(),
              "TrueTrueFalseFalse|Unable to set the Bold property of the Font class|Insert method of Range class "
              "failed");
    book.save();
    book.close(false);

    // The saved package is read directly, so what is checked is the XML on disk and not the
    // engine's view of it.
    const auto package = xl::ooxml::Package::open(copy);
    ASSERT_TRUE(package.has_value());
    const QByteArray formattable = package->part(QStringLiteral("xl/worksheets/sheet3.xml")).value_or(QByteArray());
    // The attributes are locks: "0" lifts one, and one left out counts as locked, so a forbidden
    // row insertion shows as the absence of insertRows="0".
    EXPECT_TRUE(formattable.contains("formatCells=\"0\"")) << formattable.toStdString();
    EXPECT_TRUE(formattable.contains("sort=\"0\"")) << formattable.toStdString();
    EXPECT_FALSE(formattable.contains("insertRows=\"0\"")) << formattable.toStdString();
    const QByteArray locked = package->part(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray());
    // An absent part reads as empty bytes, which would satisfy the next check unnoticed; this one
    // rules that out.
    EXPECT_TRUE(locked.contains("<sheetProtection")) << locked.toStdString();
    EXPECT_FALSE(locked.contains("formatCells=\"0\"")) << locked.toStdString();
    EXPECT_FALSE(package->part(QStringLiteral("docProps/custom.xml")).value_or("").contains("OrvProtectionAllows"));
    // B2's number format, set by the macro on a protected sheet, survives saving.
    const QByteArray styles = package->part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    EXPECT_TRUE(styles.contains("formatCode=\"0.00\"")) << styles.toStdString();
}

} // namespace
