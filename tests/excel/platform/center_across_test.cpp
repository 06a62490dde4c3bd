// Cells centred across the selection are written with a copy of their centred
// format that centres across instead; one copy serves every cell of a format,
// and formats that are not centred, or cells outside the marked ones, stay.
#include "repair_expectation.h"

#include "platform/excel/center_across.h"

#include <gtest/gtest.h>

namespace
{

using xl::detail::ContinuousFormats;

const char* const kStyles =
    "<styleSheet><cellXfs count=\"3\">"
    "<xf numFmtId=\"0\" fontId=\"0\"/>"
    "<xf numFmtId=\"0\" fontId=\"1\" applyAlignment=\"true\"><alignment horizontal=\"center\" "
    "vertical=\"bottom\"/></xf>"
    "<xf numFmtId=\"0\" fontId=\"0\"><alignment horizontal=\"centerContinuous\"/></xf>"
    "</cellXfs><cellStyles count=\"1\"/></styleSheet>";

struct CellsCase {
    const char* name;
    const char* sheet;
    const char* saved; // nullptr: unchanged
};

// Row 1 (0-based 0) is marked from A to C.
const CellsCase kCases[] = {
    {"CentredCellsTakeTheCopy",
     "<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\"/><c r=\"D1\" "
     "s=\"1\"/></row></sheetData>",
     "<sheetData><row r=\"1\"><c r=\"A1\" s=\"3\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"3\"/><c r=\"D1\" "
     "s=\"1\"/></row></sheetData>"},
    {"AlreadyAcrossOrNotCentredStay",
     "<sheetData><row r=\"1\"><c r=\"A1\" s=\"2\"/><c r=\"B1\" s=\"0\"/><c r=\"C1\"/></row>"
     "<row r=\"2\"><c r=\"A2\" s=\"1\"/></row></sheetData>",
     nullptr},
};

class CenterAcrossCells : public ::testing::TestWithParam<CellsCase>
{
};

TEST_P(CenterAcrossCells, WrittenWithTheCopiedFormat)
{
    ContinuousFormats formats{QByteArray(kStyles)};
    const auto marked = [](int row, int column) { return row == 0 && column <= 2; };
    orv::test::expectRepair(xl::detail::withContinuousCells(QByteArray(GetParam().sheet), marked, formats),
                            GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Styles, CenterAcrossCells, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CenterAcrossFormats, OneCopyPerCentredFormatCounted)
{
    ContinuousFormats formats{QByteArray(kStyles)};
    EXPECT_EQ(formats.continuous(), QList<int>{2});
    EXPECT_EQ(formats.continuousOf(0), -1);
    EXPECT_EQ(formats.continuousOf(2), 2);
    EXPECT_EQ(formats.continuousOf(7), -1);
    EXPECT_TRUE(formats.withCopies().isEmpty());
    EXPECT_EQ(formats.continuousOf(1), 3);
    EXPECT_EQ(formats.continuousOf(1), 3);
    EXPECT_EQ(formats.withCopies().toStdString(),
              "<styleSheet><cellXfs count=\"4\">"
              "<xf numFmtId=\"0\" fontId=\"0\"/>"
              "<xf numFmtId=\"0\" fontId=\"1\" applyAlignment=\"true\"><alignment horizontal=\"center\" "
              "vertical=\"bottom\"/></xf>"
              "<xf numFmtId=\"0\" fontId=\"0\"><alignment horizontal=\"centerContinuous\"/></xf>"
              "<xf numFmtId=\"0\" fontId=\"1\" applyAlignment=\"true\"><alignment horizontal=\"centerContinuous\" "
              "vertical=\"bottom\"/></xf>"
              "</cellXfs><cellStyles count=\"1\"/></styleSheet>");
}

TEST(CenterAcrossFormats, StylesWithoutCellFormatsGiveNone)
{
    ContinuousFormats formats{QByteArray("<styleSheet><fonts/></styleSheet>")};
    EXPECT_TRUE(formats.continuous().isEmpty());
    EXPECT_EQ(formats.continuousOf(0), -1);
    EXPECT_TRUE(formats.withCopies().isEmpty());
}

} // namespace
