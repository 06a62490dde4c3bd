#include "tool/utility/link_markers.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace
{

struct SetLinkCase {
    const char* name;
    QString message;
    QString link;
    int seq;
    QString expected;
};

class SetLinkInMessage : public ::testing::TestWithParam<SetLinkCase>
{
};

TEST_P(SetLinkInMessage, ReplacesOnlyTheAffectedMarkers)
{
    const SetLinkCase& c = GetParam();
    EXPECT_EQ(orv::set_link_in_message(c.message, c.link, c.seq), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetLinkInMessage,
    ::testing::Values(
        SetLinkCase{"NoMarkers", "Nothing to link here.", "vesk://window/beautify_chart", 1,
                    "Nothing to link here."},
        SetLinkCase{"Unnumbered", "Done. 【a】Show themes【/a】", "vesk://window/show_beautify_themes", 0,
                    "Done. <a href=\"vesk://window/show_beautify_themes\">Show themes</a>"},
        SetLinkCase{"NumberOneLeavesOthers",
                    "【a1】one【/a1】 【a2】two【/a2】 【a】x【/a】 【a12】y【/a12】",
                    "file:///tmp/network.html", 1,
                    "<a href=\"file:///tmp/network.html\">one</a> 【a2】two【/a2】 【a】x【/a】 "
                    "【a12】y【/a12】"},
        SetLinkCase{"SameMarkerTwice", "【a】here【/a】 or 【a】there【/a】", "vesk://x", 0,
                    "<a href=\"vesk://x\">here</a> or <a href=\"vesk://x\">there</a>"},
        SetLinkCase{"ZeroIsUnnumbered", "【a1】a【/a1】【a】b【/a】", "vesk://x", 0,
                    "【a1】a【/a1】<a href=\"vesk://x\">b</a>"},
        SetLinkCase{"NoLinkUnnumberedAddsBlank", "【a】href='x'>go【/a】", "", 0, "<a href='x'>go</a>"},
        SetLinkCase{"NoLinkNumberedAddsNoBlank", "【a1】 href='x'>go【/a1】 【a】k【/a】", "", 1,
                    "<a href='x'>go</a> 【a】k【/a】"},
        // A link can neither close the attribute nor add markup.
        SetLinkCase{"LinkIsHtmlEscaped", "【a】x【/a】", "vesk://a?p=1&q=\"><b>bold</b>", 0,
                    "<a href=\"vesk://a?p=1&amp;q=&quot;&gt;&lt;b&gt;bold&lt;/b&gt;\">x</a>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetLinkInMessage, SecondCallFillsTheSecondLink)
{
    const QString text = QStringLiteral("See 【a1】help【/a1】, then 【a2】retry【/a2】.");
    const QString once = orv::set_link_in_message(text, QStringLiteral("file:///help.html"), 1);
    const QString twice = orv::set_link_in_message(once, QStringLiteral("vesk://window_ops/check"), 2);
    EXPECT_EQ(twice, QStringLiteral("See <a href=\"file:///help.html\">help</a>, then "
                                    "<a href=\"vesk://window_ops/check\">retry</a>."));
}

// What the chat window receives on a click is the link exactly as passed.
TEST(SetLinkInMessage, RichTextGivesBackTheLinkUnchanged)
{
    const QString link = QStringLiteral("vesk://window/show?chart_name=a\"b&mode=<x>&c='d'");
    QTextDocument document;
    document.setHtml(orv::set_link_in_message(QStringLiteral("【a】chart【/a】 end"), link));

    QStringList hrefs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                hrefs << it.fragment().charFormat().anchorHref();
        }
    }
    EXPECT_EQ(hrefs, QStringList{link});
    EXPECT_EQ(document.toPlainText(), QStringLiteral("chart end"));
}

struct DelLinkCase {
    const char* name;
    QString message;
    int seq;
    QString expected;
};

class DelLinkInMessage : public ::testing::TestWithParam<DelLinkCase>
{
};

TEST_P(DelLinkInMessage, DropsOnlyTheAffectedMarkers)
{
    const DelLinkCase& c = GetParam();
    EXPECT_EQ(orv::del_link_in_message(c.message, c.seq), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelLinkInMessage,
    ::testing::Values(DelLinkCase{"NoMarkers", "Plain note.", 1, "Plain note."},
                      DelLinkCase{"NumberOne", "Check 【a1】your mail【/a1】 【a2】now【/a2】 【a】x【/a】",
                                  1, "Check your mail 【a2】now【/a2】 【a】x【/a】"},
                      DelLinkCase{"Unnumbered", "【a】a【/a】【a1】b【/a1】 【a】c【/a】", 0,
                                  "a【a1】b【/a1】 c"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
