// What a protected sheet allows, as the macro's Protect said, is written into
// its protection over what the engine saved; a part without protection stays.
#include "platform/excel/sheet_protection.h"

#include <gtest/gtest.h>

namespace
{

struct AllowsCase {
    const char* name;
    const char* sheet;
    const char* allows;
    const char* saved;
};

const AllowsCase kCases[] = {
    {"FilteringAndSorting", "<sheetProtection sheet=\"true\" password=\"cc1a\" objects=\"true\"/><x/>",
     "AllowFiltering,AllowSorting",
     "<sheetProtection sheet=\"true\" password=\"cc1a\" objects=\"true\" autoFilter=\"0\" sort=\"0\"/><x/>"},
    // The engine keeps the choices a loaded file had; a new Protect allows only its own.
    {"ChoicesOfTheLoadedFileGo",
     "<sheetProtection sheet=\"true\" formatColumns=\"false\" sort=\"false\" "
     "scenarios=\"true\"></sheetProtection>",
     "allowformattingrows",
     "<sheetProtection sheet=\"true\" scenarios=\"true\" formatRows=\"0\"></sheetProtection>"},
    {"NothingAllowed", "<sheetProtection sheet=\"true\" deleteRows=\"false\"/>", "",
     "<sheetProtection sheet=\"true\"/>"},
    {"UnprotectedSheet", "<sheetData/>", "AllowFiltering", "<sheetData/>"},
};

class ProtectionAllows : public ::testing::TestWithParam<AllowsCase>
{
};

TEST_P(ProtectionAllows, WrittenIntoTheSheetsProtection)
{
    const AllowsCase& c = GetParam();
    EXPECT_EQ(
        xl::detail::withProtectionAllows(QByteArray(c.sheet), QString::fromLatin1(c.allows)).toStdString(),
        c.saved);
}

INSTANTIATE_TEST_SUITE_P(Sheets, ProtectionAllows, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AllowsCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
