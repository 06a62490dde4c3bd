// Icon sets' thresholds noted as passed rather than reached are written as
// `gte="0"` into the sets of their ranges, of the rules' own elements and of
// Excel 2010's extension; other ranges' sets stay.
#include "platform/excel/icon_thresholds.h"

#include <gtest/gtest.h>

namespace
{

#define SET(range, second)                                                                                   \
    "<conditionalFormatting sqref=\"" range "\"><cfRule type=\"iconSet\" priority=\"1\"><iconSet "           \
    "iconSet=\"3Arrows\"><cfvo type=\"percent\" val=\"0\"></cfvo><cfvo type=\"num\" val=\"5\"" second        \
    "></cfvo><cfvo type=\"num\" val=\"9\"></cfvo></iconSet></cfRule></conditionalFormatting>"

struct ThresholdsCase {
    const char* name;
    const char* sheet;
    const char* note;
    const char* saved;
};

const ThresholdsCase kCases[] = {
    {"TheNotedThreshold", SET("A1:A6", ""), "A1:A6|2", SET("A1:A6", " gte=\"0\"")},
    {"OnlyTheNotedRange", SET("A1:A6", "") SET("B1:B6", ""), "B1:B6|2",
     SET("A1:A6", "") SET("B1:B6", " gte=\"0\"")},
    {"ASetOfTheExtension",
     "<x14:conditionalFormatting><x14:cfRule type=\"iconSet\" priority=\"2\"><x14:iconSet iconSet=\"3Stars\">"
     "<x14:cfvo type=\"percent\"><xm:f>0</xm:f></x14:cfvo><x14:cfvo "
     "type=\"percent\"><xm:f>33</xm:f></x14:cfvo>"
     "<x14:cfvo type=\"percent\"><xm:f>67</xm:f></x14:cfvo></x14:iconSet></x14:cfRule><xm:sqref>C1:C6 E1:E6"
     "</xm:sqref></x14:conditionalFormatting>",
     "C1:C6 E1:E6|2,3",
     "<x14:conditionalFormatting><x14:cfRule type=\"iconSet\" priority=\"2\"><x14:iconSet iconSet=\"3Stars\">"
     "<x14:cfvo type=\"percent\"><xm:f>0</xm:f></x14:cfvo><x14:cfvo type=\"percent\" "
     "gte=\"0\"><xm:f>33</xm:f>"
     "</x14:cfvo><x14:cfvo type=\"percent\" gte=\"0\"><xm:f>67</xm:f></x14:cfvo></x14:iconSet></x14:cfRule>"
     "<xm:sqref>C1:C6 E1:E6</xm:sqref></x14:conditionalFormatting>"},
};

class IconThresholds : public ::testing::TestWithParam<ThresholdsCase>
{
};

TEST_P(IconThresholds, WrittenIntoTheSets)
{
    const ThresholdsCase& c = GetParam();
    EXPECT_EQ(xl::detail::withIconThresholds(QByteArray(c.sheet), QString::fromLatin1(c.note)).toStdString(),
              c.saved);
}

INSTANTIATE_TEST_SUITE_P(Sheets, IconThresholds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ThresholdsCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
