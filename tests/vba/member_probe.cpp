#include "member_probe.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace orv::test
{

namespace
{

QString checkSupport()
{
    QFile file(QStringLiteral(ORV_VBA_TEST_DIR "/check_support.bas"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void runMemberCase(const MemberCase& c, const QString& folder)
{
    auto app = engine();
    auto book = app.workbooks().add();
    book.vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Function Probe()\n%1\nProbe = CStr(Probe)\nEnd Function\n")
            .arg(QString::fromUtf8(c.code)));
    const QString expected = QString::fromUtf8(c.expected);
    const QString failurePrefix = QStringLiteral("fails: ");
    QString result, failure;
    try {
        result = app.run(QStringLiteral("'%1'!Probe").arg(book.name())).toString();
    } catch (const xl::VbaError& e) {
        failure = e.message();
    }
    if (expected.startsWith(failurePrefix)) {
        EXPECT_TRUE(failure.contains(expected.mid(failurePrefix.size())))
            << "the failure names the construct; got "
            << (failure.isEmpty() ? result : failure).toStdString();
        book.close(false);
        return;
    }
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(result.toStdString(), expected.toStdString());
    if (c.saved == nullptr || *c.saved == 0) {
        book.close(false);
        return;
    }
    const QString saved = QDir(folder).filePath(QStringLiteral("saved.xlsx"));
    book.saveAs(saved);
    book.close(false);
    auto reopened = app.workbooks().open(saved);
    reopened.vbProject().vbComponents().add().codeModule().addFromString(
        checkSupport() + QStringLiteral("Function XlCheck()\n    XlCheck = CStr(%1)\nEnd Function\n").arg(c.saved));
    EXPECT_EQ(app.run(QStringLiteral("'%1'!XlCheck").arg(reopened.name())).toString().toStdString(), "True")
        << "saved file: " << c.saved;
    reopened.close(false);
}

} // namespace orv::test
