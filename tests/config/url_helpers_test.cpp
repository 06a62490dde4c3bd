/*
 * Checks how URLs are built from absolute paths, from paths that must first be resolved, and from
 * a URL plus query parameters. Path encoding and query merging run from tables whose rows become
 * named tests, while resolving runs on real folders and links in a temporary folder. The resolving
 * tests build their expected URLs with file_url_of, so an encoding mistake shows in its table and
 * not there. They also change the working folder of the whole process, so it has to be restored
 * after each test.
 */
#include "tool/utility/url_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

struct FileUrlCase {
    // Becomes part of the gtest name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    QString path;
    QString expected;
};

class FileUrlOf : public ::testing::TestWithParam<FileUrlCase>
{
};

TEST_P(FileUrlOf, EncodesEachPathForm)
{
    EXPECT_EQ(orv::file_url_of(GetParam().path), GetParam().expected);
}

// A drive path gains a slash before its letter, giving three after "file:", while a network path
// turns its server into the URL host and keeps two. The drive's colon stays, but a colon elsewhere
// becomes %3A.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileUrlOf,
    ::testing::Values(
        FileUrlCase{"Posix", "/tmp/a b/Ünïcode 报告.html",
                    "file:///tmp/a%20b/%C3%9Cn%C3%AFcode%20%E6%8A%A5%E5%91%8A.html"},
        FileUrlCase{"Drive", "C:/Users/a b/docs/network.html", "file:///C:/Users/a%20b/docs/network.html"},
        FileUrlCase{"Network", "//server/share/a b.html", "file://server/share/a%20b.html"},
        FileUrlCase{"Reserved", "/x/#?%&+:=;'\"_.-~", "file:///x/%23%3F%25%26%2B%3A%3D%3B%27%22_.-~"}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs with the working folder in a fresh temporary folder.
class ToFileUrl : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        // The temporary folder may itself lie behind a symbolic link. to_file_url resolves links,
        // so the expected root must be resolved as well.
        root_ = QFileInfo(dir_.path()).canonicalFilePath();
        ASSERT_TRUE(QDir::setCurrent(root_));
    }
    // Runs before dir_ is destroyed, so the folder is no longer the working folder when it is
    // removed.
    void TearDown() override { QDir::setCurrent(previous_); }

    QString url(const QString& absolute) const { return orv::file_url_of(absolute); }

    QTemporaryDir dir_;
    QString previous_;
    QString root_;
};

TEST_F(ToFileUrl, RelativePathNamesTheFileUnderTheWorkingFolder)
{
    // Neither path exists on disk: resolving must not need the file, and "docs/.." is folded by
    // name.
    EXPECT_EQ(orv::to_file_url(QStringLiteral("docs/a b.html")), url(root_ + "/docs/a b.html"));
    EXPECT_EQ(orv::to_file_url(QStringLiteral("docs/../x/./y.html")), url(root_ + "/x/y.html"));
    EXPECT_EQ(orv::to_file_url(QString()), url(root_));
}

TEST_F(ToFileUrl, ResolvesSymbolicLinks)
{
    ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("real/docs")));
    ASSERT_TRUE(QFile::link(root_ + "/real", root_ + "/alias"));
    // The link is resolved although network.html itself does not exist.
    EXPECT_EQ(orv::to_file_url(QStringLiteral("alias/docs/network.html")),
              url(root_ + "/real/docs/network.html"));
}

TEST_F(ToFileUrl, AppendsSubpathsUnresolved)
{
    ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("real")));
    ASSERT_TRUE(QFile::link(root_ + "/real", root_ + "/alias"));
    // The base is resolved and loses its trailing slash; the parts are then joined as text.
    // "alias" stays although it is a link, "./zh_CN/" is trimmed to zh_CN, and ".." is not folded.
    EXPECT_EQ(orv::to_file_url(root_ + "/", {QStringLiteral("alias"), QStringLiteral("./zh_CN/"),
                                             QStringLiteral("../network.html")}),
              url(root_ + "/alias/zh_CN/../network.html"));
}

struct ParamsCase {
    const char* name;
    QString url;
    orv::UrlParams params;
    QString expected;
};

class AddUrlParams : public ::testing::TestWithParam<ParamsCase>
{
};

TEST_P(AddUrlParams, MergesAndEncodesTheQuery)
{
    EXPECT_EQ(orv::add_url_params(GetParam().url, GetParam().params), GetParam().expected);
}

// Existing fields are decoded, grouped by name at their first position, and encoded again. With
// d=4 added, a=1&b=&a=2&c becomes a=1&a=2&d=4, as fields without a value are dropped; with a=9,
// both old values of a give way to one in the same place. A space, written + or %20, comes out as
// +. The broken escape %zz keeps its percent sign as %25zz, and the lone byte %C3 becomes U+FFFD.
// The fragment stays last.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddUrlParams,
    ::testing::Values(ParamsCase{"NoQueryKeepsMapOrder",
                                 "vesk://window_ops/apply_beautify_sheet_bg",
                                 {{"file_path", "C:\\tmp\\a b.xlsx"},
                                  {"sheet_name", "Q1 & Q2"},
                                  {"theme_locale_name", "蓝色"}},
                                 "vesk://window_ops/apply_beautify_sheet_bg?file_path=C%3A%5Ctmp%5Ca+b.xlsx"
                                 "&sheet_name=Q1+%26+Q2&theme_locale_name=%E8%93%9D%E8%89%B2"},
                      ParamsCase{"RepeatedNameEmptyFieldAndFragment",
                                 "https://example.com/p?a=1&b=&a=2&c#top",
                                 {{"d", "4"}},
                                 "https://example.com/p?a=1&a=2&d=4#top"},
                      ParamsCase{"ReplacingKeepsPosition",
                                 "https://example.com/p?a=1&x=y&a=2#top",
                                 {{"a", "9"}},
                                 "https://example.com/p?a=9&x=y#top"},
                      ParamsCase{"OnlyEmptyFieldsAndNoParams", "vesk://main/x?a=&b&&", {}, "vesk://main/x"},
                      ParamsCase{"DecodesThenEncodesExisting",
                                 "HTTP://Host/p?name=a+b%20c%C3%A9&bad=%zz%C3",
                                 {},
                                 "http://Host/p?name=a+b+c%C3%A9&bad=%25zz%EF%BF%BD"},
                      // A chart name with query syntax in it stays one value.
                      ParamsCase{"ChartNameIsEncoded",
                                 "vesk://window/show_beautify_themes_chart",
                                 {{"chart_name", "Sales & Profit #1 ?=\"<b>"}},
                                 "vesk://window/show_beautify_themes_chart"
                                 "?chart_name=Sales+%26+Profit+%231+%3F%3D%22%3Cb%3E"},
                      ParamsCase{"RelativeUrl", "report?x=1", {{"y", "2"}}, "report?x=1&y=2"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
