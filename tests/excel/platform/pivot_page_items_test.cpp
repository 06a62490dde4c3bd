// A page field that shows one item is saved as Excel writes it: the item named
// on the page field, none hidden; one that shows several allows choosing
// several; other definitions stay as they are.
#include "platform/excel/pivot_page_items.h"

#include <gtest/gtest.h>

namespace
{

struct PageCase {
    const char* name;
    const char* definition;
    const char* saved;
};

#define FIELDS(items)                                                                                        \
    "<pivotFields count=\"2\"><pivotField axis=\"axisRow\"/><pivotField axis=\"axisPage\"><items>" items     \
    "</items></pivotField></pivotFields>"

const PageCase kCases[] = {
    {"OneItemShown",
     FIELDS(
         "<item h=\"1\" x=\"0\"/><item x=\"1\"/><item h=\"1\" x=\"2\"/>") "<pageFields><pageField fld=\"1\" "
                                                                          "hier=\"-1\"/></pageFields>",
     FIELDS("<item x=\"0\"/><item x=\"1\"/><item x=\"2\"/>") "<pageFields><pageField fld=\"1\" item=\"1\" "
                                                             "hier=\"-1\"/></pageFields>"},
    // Excel's "(Multiple Items)": the field allows choosing several.
    {"SeveralItemsShown",
     FIELDS("<item h=\"1\" x=\"0\"/><item x=\"1\"/><item x=\"2\"/>") "<pageFields><pageField "
                                                                     "fld=\"1\"/></pageFields>",
     "<pivotFields count=\"2\"><pivotField axis=\"axisRow\"/><pivotField multipleItemSelectionAllowed=\"1\" "
     "axis=\"axisPage\"><items><item h=\"1\" x=\"0\"/><item x=\"1\"/><item x=\"2\"/></items></pivotField>"
     "</pivotFields><pageFields><pageField fld=\"1\"/></pageFields>"},
    {"SeveralItemsShownAllowedAlready",
     "<pivotFields count=\"1\"><pivotField axis=\"axisPage\" multipleItemSelectionAllowed=\"1\"><items><item "
     "h=\"1\" x=\"0\"/><item x=\"1\"/><item x=\"2\"/></items></pivotField></pivotFields><pageFields><pageField "
     "fld=\"0\"/></pageFields>",
     "<pivotFields count=\"1\"><pivotField axis=\"axisPage\" multipleItemSelectionAllowed=\"1\"><items><item "
     "h=\"1\" x=\"0\"/><item x=\"1\"/><item x=\"2\"/></items></pivotField></pivotFields><pageFields><pageField "
     "fld=\"0\"/></pageFields>"},
    {"AllShown", FIELDS("<item x=\"0\"/><item x=\"1\"/>") "<pageFields><pageField fld=\"1\"/></pageFields>",
     FIELDS("<item x=\"0\"/><item x=\"1\"/>") "<pageFields><pageField fld=\"1\"/></pageFields>"},
    {"ItemNamedAlready",
     FIELDS("<item x=\"0\"/><item x=\"1\"/>") "<pageFields><pageField fld=\"1\" item=\"0\"/></pageFields>",
     FIELDS("<item x=\"0\"/><item x=\"1\"/>") "<pageFields><pageField fld=\"1\" item=\"0\"/></pageFields>"},
    // A subtotal item is no item of the data.
    {"SubtotalItemIgnored",
     FIELDS("<item h=\"1\" x=\"0\"/><item x=\"1\"/><item t=\"default\"/>") "<pageFields><pageField "
                                                                           "fld=\"1\"/></pageFields>",
     FIELDS("<item x=\"0\"/><item x=\"1\"/><item t=\"default\"/>") "<pageFields><pageField fld=\"1\" "
                                                                   "item=\"1\"/></pageFields>"},
    {"FieldOutOfRange",
     FIELDS("<item h=\"1\" x=\"0\"/><item x=\"1\"/>") "<pageFields><pageField fld=\"5\"/></pageFields>",
     FIELDS("<item h=\"1\" x=\"0\"/><item x=\"1\"/>") "<pageFields><pageField fld=\"5\"/></pageFields>"},
};

class PageItems : public ::testing::TestWithParam<PageCase>
{
};

TEST_P(PageItems, SavedAsExcelWritesThem)
{
    const PageCase& c = GetParam();
    EXPECT_EQ(xl::detail::withPageItems(QString::fromUtf8(c.definition)).toStdString(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Definitions, PageItems, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
