// Data bars' borders, as the macro set them, are written into the bars'
// extension elements in the schema's order; other ranges' bars stay.
#include "platform/excel/databar_borders.h"

#include <gtest/gtest.h>

namespace
{

#define BAR(range, inner)                                                                                    \
    "<x14:conditionalFormatting><x14:cfRule type=\"dataBar\"><x14:dataBar minLength=\"0\" "                  \
    "gradient=\"true\">"                                                                                     \
    "<x14:cfvo type=\"autoMin\"></x14:cfvo><x14:cfvo type=\"autoMax\"></x14:cfvo>" inner                     \
    "</x14:dataBar></x14:cfRule><xm:sqref>" range "</xm:sqref></x14:conditionalFormatting>"

struct BordersCase {
    const char* name;
    const char* sheet;
    const char* note;
    const char* saved;
};

const BordersCase kCases[] = {
    {"SolidWithTheNegativeBarsOwn",
     BAR("F2:F19", "<x14:negativeFillColor rgb=\"FFFF0000\"/><x14:axisColor rgb=\"FF000000\"/>"),
     "F2:F19|1|638ec6|FF0000",
     "<x14:conditionalFormatting><x14:cfRule type=\"dataBar\"><x14:dataBar "
     "negativeBarBorderColorSameAsPositive=\"0\" border=\"1\" minLength=\"0\" gradient=\"true\">"
     "<x14:cfvo type=\"autoMin\"></x14:cfvo><x14:cfvo type=\"autoMax\"></x14:cfvo>"
     "<x14:borderColor rgb=\"FF638EC6\"/><x14:negativeFillColor rgb=\"FFFF0000\"/>"
     "<x14:negativeBorderColor rgb=\"FFFF0000\"/><x14:axisColor rgb=\"FF000000\"/>"
     "</x14:dataBar></x14:cfRule><xm:sqref>F2:F19</xm:sqref></x14:conditionalFormatting>"},
    {"OnlyTheNotedRange", BAR("A1:A3", "") BAR("B1:B3", ""), "B1:B3|1|112233|",
     BAR("A1:A3",
         "") "<x14:conditionalFormatting><x14:cfRule type=\"dataBar\"><x14:dataBar border=\"1\" "
             "minLength=\"0\" "
             "gradient=\"true\"><x14:cfvo type=\"autoMin\"></x14:cfvo><x14:cfvo type=\"autoMax\"></x14:cfvo>"
             "<x14:borderColor rgb=\"FF112233\"/></x14:dataBar></x14:cfRule><xm:sqref>B1:B3</xm:sqref>"
             "</x14:conditionalFormatting>"},
    {"NoBorder", BAR("A1:A3", "<x14:axisColor rgb=\"FF000000\"/>"), "A1:A3|0||",
     BAR("A1:A3", "<x14:axisColor rgb=\"FF000000\"/>")},
};

class DataBarBorders : public ::testing::TestWithParam<BordersCase>
{
};

TEST_P(DataBarBorders, WrittenIntoTheBars)
{
    const BordersCase& c = GetParam();
    EXPECT_EQ(xl::detail::withDataBarBorders(QByteArray(c.sheet), QString::fromLatin1(c.note)).toStdString(),
              c.saved);
}

INSTANTIATE_TEST_SUITE_P(Sheets, DataBarBorders, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BordersCase>& info) {
                             return std::string(info.param.name);
                         });

// A bar noted as starting at the lowest value gets `min` as its first end;
// the others keep their automatic ends.
TEST(DataBarEnds, LowestWrittenForTheNotedBarsOnly)
{
    const QByteArray saved = xl::detail::withLowestDataBarEnds(QByteArray(BAR("A1:A3", "") BAR("B1:B3", "")),
                                                               {QStringLiteral("B1:B3")});
    EXPECT_EQ(saved.toStdString(),
              BAR("A1:A3", "") "<x14:conditionalFormatting><x14:cfRule type=\"dataBar\"><x14:dataBar "
                               "minLength=\"0\" gradient=\"true\"><x14:cfvo type=\"min\"></x14:cfvo>"
                               "<x14:cfvo type=\"autoMax\"></x14:cfvo></x14:dataBar></x14:cfRule>"
                               "<xm:sqref>B1:B3</xm:sqref></x14:conditionalFormatting>");
}

} // namespace
