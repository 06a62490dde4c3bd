// Cell formats are saved with only the alignment that differs from Excel's
// defaults, as Excel writes them; a rule's differential format keeps its own.
#include "repair_expectation.h"

#include "platform/excel/default_alignment.h"

#include <gtest/gtest.h>

namespace
{

struct AlignmentCase {
    const char* name;
    const char* styles;
    const char* saved; // nullptr: unchanged
};

const AlignmentCase kCases[] = {
    {"DefaultsLeftOut",
     "<cellXfs><xf applyAlignment=\"false\"><alignment horizontal=\"general\" vertical=\"bottom\" "
     "textRotation=\"0\" wrapText=\"false\" indent=\"0\" shrinkToFit=\"false\"/><protection locked=\"true\"/>"
     "</xf></cellXfs>",
     "<cellXfs><xf applyAlignment=\"false\"><protection locked=\"true\"/></xf></cellXfs>"},
    {"WhatDiffersKept",
     "<cellStyleXfs><xf><alignment horizontal=\"center\" vertical=\"bottom\" wrapText=\"true\" indent=\"0\"/>"
     "</xf></cellStyleXfs>",
     "<cellStyleXfs><xf><alignment horizontal=\"center\" wrapText=\"true\"/></xf></cellStyleXfs>"},
    {"RulesOwnKept",
     "<cellXfs><xf/></cellXfs><dxfs count=\"1\"><dxf><alignment horizontal=\"general\"/></dxf></dxfs>", nullptr},
    {"NothingToLeaveOut", "<cellXfs><xf><alignment vertical=\"center\"/></xf></cellXfs>", nullptr},
};

class DefaultAlignment : public ::testing::TestWithParam<AlignmentCase>
{
};

TEST_P(DefaultAlignment, SavedAsExcelWritesIt)
{
    orv::test::expectRepair(xl::detail::withoutDefaultAlignment(QByteArray(GetParam().styles)),
                            GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Formats, DefaultAlignment, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
