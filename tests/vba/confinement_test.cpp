#include "platform/excel/vba/confinement.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace
{

using xl::vba::findOutsideReach;

const QString kTemp = QStringLiteral("/tmp/orvantel-run");

struct ReachCase {
    const char* construct;
    const char* code;
    int line;
};

// One case for each row of the table, in the table's order.
const ReachCase kRefused[] = {
    {"Shell", "Sub M()\n    Range(\"A1\").Value = 1\n    x = Shell(\"rm -rf ~\", 1)\nEnd Sub\n", 3},
    {"Kill", "Sub M()\n    Kill \"C:\\data\\*.xlsx\"\nEnd Sub\n", 2},
    {"FileCopy", "Sub M()\n    FileCopy ThisWorkbook.FullName, \"D:\\out.xlsx\"\nEnd Sub\n", 2},
    {"MkDir", "Sub M()\n    MkDir \"C:\\reports\"\nEnd Sub\n", 2},
    {"RmDir", "Sub M()\n    RmDir \"C:\\reports\"\nEnd Sub\n", 2},
    {"SetAttr", "Sub M()\n    SetAttr \"C:\\a.txt\", vbHidden\nEnd Sub\n", 2},
    {"SendKeys", "Sub M()\n    Application.SendKeys \"%{F4}\"\nEnd Sub\n", 2},
    {"Dir", "Sub M()\n    f = Dir(\"/home/me/*.xlsx\")\nEnd Sub\n", 2},
    {"FileLen", "Sub M()\n    n = FileLen(\"/etc/passwd\")\nEnd Sub\n", 2},
    {"FileDateTime", "Sub M()\n    d = FileDateTime(\"/etc/passwd\")\nEnd Sub\n", 2},
    {"GetAttr", "Sub M()\n    a = GetAttr(\"/home/me\")\nEnd Sub\n", 2},
    {"CurDir", "Sub M()\n    Range(\"A1\").Value = CurDir\nEnd Sub\n", 2},
    {"ChDir", "Sub M()\n    ChDir \"/home/me\"\nEnd Sub\n", 2},
    {"ChDrive", "Sub M()\n    ChDrive \"D\"\nEnd Sub\n", 2},
    {"Environ", "Sub M()\n    Range(\"A1\").Value = Environ$(\"HOME\")\nEnd Sub\n", 2},
    {"Declare",
     "Private Declare PtrSafe Function GetTickCount Lib \"kernel32\" () As Long\nSub M()\nEnd Sub\n", 1},
    {"Name … As", "Sub M()\n    Name \"C:\\a.xlsx\" As \"C:\\b.xlsx\"\nEnd Sub\n", 2},
    {"Open … For", "Sub M()\n    Open \"C:\\log.txt\" For Output As #1\nEnd Sub\n", 2},
    {"Print #", "Sub M()\n    Print #1, \"x\"\nEnd Sub\n", 2},
    {"Write #", "Sub M()\n    Write #1, 1, 2\nEnd Sub\n", 2},
    {"Input #", "Sub M()\n    Input #1, a\nEnd Sub\n", 2},
    {"Line Input #", "Sub M()\n    Line Input #1, a\nEnd Sub\n", 2},
    {"Put", "Sub M()\n    Put #1, , data\nEnd Sub\n", 2},
    {"Get", "Sub M()\n    Get #1, 1, data\nEnd Sub\n", 2},
    {"CreateObject", "Sub M()\n    Set sh = CreateObject(\"WScript.Shell\")\nEnd Sub\n", 2},
    {"GetObject", "Sub M()\n    Set wb = GetObject(\"C:\\other.xlsx\")\nEnd Sub\n", 2},
    {"CallByName", "Sub M()\n    CallByName Application, \"Quit\", VbMethod\nEnd Sub\n", 2},
    {"createUnoService",
     "Sub M()\n    Set s = createUnoService(\"com.sun.star.system.SystemShellExecute\")\nEnd Sub\n", 2},
    {"createUnoListener",
     "Sub M()\n    Set l = createUnoListener(\"X_\", \"com.sun.star.lang.XEventListener\")\nEnd Sub\n", 2},
    {"GetProcessServiceManager", "Sub M()\n    Set sm = GetProcessServiceManager()\nEnd Sub\n", 2},
    {"GetDefaultContext", "Sub M()\n    Set c = GetDefaultContext()\nEnd Sub\n", 2},
    {"ThisComponent", "Sub M()\n    x = ThisComponent.Sheets.Count\nEnd Sub\n", 2},
    {"StarDesktop", "Sub M()\n    StarDesktop.terminate\nEnd Sub\n", 2},
    {"BasicLibraries", "Sub M()\n    BasicLibraries.loadLibrary \"Tools\"\nEnd Sub\n", 2},
    {"GlobalScope", "Sub M()\n    GlobalScope.BasicLibraries.loadLibrary \"Tools\"\nEnd Sub\n", 2},
    {"storeToURL", "Sub M()\n    doc.storeToURL \"file:///tmp/x.ods\", Array()\nEnd Sub\n", 2},
    {"storeAsURL", "Sub M()\n    doc.storeAsURL \"file:///tmp/x.ods\", Array()\nEnd Sub\n", 2},
    {"loadComponentFromURL",
     "Sub M()\n    Set d = desk.loadComponentFromURL(u, \"_blank\", 0, Array())\nEnd Sub\n", 2},
    {"VBProject", "Sub M()\n    ThisWorkbook.VBProject.VBComponents.Add 1\nEnd Sub\n", 2},
    {"FollowHyperlink", "Sub M()\n    ThisWorkbook.FollowHyperlink \"http://example.com\"\nEnd Sub\n", 2},
    {"DDEInitiate", "Sub M()\n    ch = DDEInitiate(\"soffice\", \"System\")\nEnd Sub\n", 2},
    {"DDEExecute", "Sub M()\n    DDEExecute ch, \"[Quit]\"\nEnd Sub\n", 2},
    {"DDEPoke", "Sub M()\n    DDEPoke ch, \"A1\", \"x\"\nEnd Sub\n", 2},
    {"DDERequest", "Sub M()\n    Range(\"A1\").Value = DDERequest(ch, \"A1\")\nEnd Sub\n", 2},
    {"DDETerminate", "Sub M()\n    DDETerminate ch\nEnd Sub\n", 2},
    {"DDETerminateAll", "Sub M()\n    DDETerminateAll\nEnd Sub\n", 2},
    {"Application.OnTime", "Sub M()\n    Application.OnTime Now + TimeValue(\"00:00:05\"), \"M\"\nEnd Sub\n", 2},
    {"Application.Run", "Sub M()\n    Application.Run \"Mac\" & \"ro\"\nEnd Sub\n", 2},
    {"Workbooks.Open", "Sub M()\n    Set wb = Workbooks.Open(\"C:\\Users\\me\\secret.xlsx\")\nEnd Sub\n", 2},
    {"Workbooks.OpenText", "Sub M()\n    Workbooks.OpenText Filename:=\"/etc/passwd\"\nEnd Sub\n", 2},
    {"Workbooks.OpenXML", "Sub M()\n    Workbooks.OpenXML \"/home/me/a.xml\"\nEnd Sub\n", 2},
    {"SaveAs", "Sub M()\n    ThisWorkbook.SaveAs \"/home/me/copy.xlsx\"\nEnd Sub\n", 2},
    {"SaveCopyAs", "Sub M()\n    ThisWorkbook.SaveCopyAs Environ(\"TEMP\") & \"\\x.xlsx\"\nEnd Sub\n", 2},
    {"ExportAsFixedFormat", "Sub M()\n    ActiveSheet.ExportAsFixedFormat 0, \"/home/me/a.pdf\"\nEnd Sub\n",
     2},
    {"ThisWorkbook.Close", "Sub M()\n    ThisWorkbook.Close False\nEnd Sub\n", 2},
    {"Application.Quit", "Sub M()\n    Application.Quit\nEnd Sub\n", 2},
};

class Refused : public ::testing::TestWithParam<ReachCase>
{
};

TEST_P(Refused, NamesTheConstructAndItsLine)
{
    const ReachCase& c = GetParam();
    const auto refusal = findOutsideReach(QString::fromUtf8(c.code), kTemp);
    ASSERT_TRUE(refusal) << c.code;
    EXPECT_EQ(refusal->construct, QString::fromUtf8(c.construct));
    EXPECT_EQ(refusal->line, c.line);
    EXPECT_TRUE(refusal->message().contains(QString::fromUtf8(c.construct)))
        << refusal->message().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, Refused, ::testing::ValuesIn(kRefused), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.construct))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name + std::to_string(info.index);
});

TEST(Confinement, EveryRowOfTheTableHasACase)
{
    std::set<QString> tested;
    for (const ReachCase& c : kRefused)
        tested.insert(QString::fromUtf8(c.construct));
    for (const QString& construct : xl::vba::refusedConstructs())
        EXPECT_TRUE(tested.count(construct)) << "no case for " << construct.toStdString();
}

// The same constructs in other clothes: still refused.
TEST(Confinement, DisguisesAreRefusedToo)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Shell", "Sub M()\n    VBA.Shell \"calc\"\nEnd Sub\n"},
        {"Shell", "Sub M()\n    x = 1: Shell \"calc\"\nEnd Sub\n"},
        {"Kill", "Sub M()\n    If x Then Kill f\nEnd Sub\n"},
        {"Application.Quit", "Sub M()\n    With Application\n        .Quit\n    End With\nEnd Sub\n"},
        {"ThisWorkbook.Close",
         "Sub M()\n    With ActiveWorkbook\n        .Close False\n    End With\nEnd Sub\n"},
        {"ThisWorkbook.Close", "Sub M()\n    Workbooks(1).Close False\nEnd Sub\n"},
        {"ThisWorkbook.Close", "Sub M()\n    ActiveWindow.Close\nEnd Sub\n"},
        {"Application.Quit", "Sub M()\n    Workbooks(\"a\").Application.Quit\nEnd Sub\n"},
        {"Application.Run", "Sub M()\n    Application.Run(name)\nEnd Sub\n"},
        {"Application.Run", "Sub M()\n    Application.Run \"'Other.xlsm'!Wipe\"\nEnd Sub\n"},
        {"Workbooks.Open",
         "Sub M()\n    Workbooks.Open Filename:=\"/tmp/orvantel-run/../../home/me/a.xlsx\"\n"
         "End Sub\n"},
        {"Workbooks.Open", "Sub M()\n    Workbooks.Open path\nEnd Sub\n"},
        {"CreateObject", "Sub M()\n    Set o = CreateObject(progId)\nEnd Sub\n"},
        {"CreateObject", "Sub M()\n    Set o = VBA.CreateObject(\"Shell.Application\")\nEnd Sub\n"},
        {"Environ", "Sub M()\n    x = VBA.Environ(1)\nEnd Sub\n"},
        {"Dir", "Sub M()\n    If Dir$(p) <> \"\" Then x = 1\nEnd Sub\n"},
        {"Application.OnTime", "Sub M()\n    With Application\n        .OnTime t, \"M\"\n    End With\nEnd Sub\n"},
    };
    for (const auto& [construct, code] : cases) {
        const auto refusal = findOutsideReach(QString::fromUtf8(code), kTemp);
        ASSERT_TRUE(refusal) << code;
        EXPECT_EQ(refusal->construct, QString::fromUtf8(construct)) << code;
    }
}

// Look-alikes that stay inside the workbook.
TEST(Confinement, WorkbookCodeIsNotRefused)
{
    const char* cases[] = {
        "Sub M()\n    ws.Name = \"Report\"\n    .Name = \"x\"\nEnd Sub\n",
        "Sub M()\n    Dim Name As String\n    Name = ws.Name\nEnd Sub\n",
        "Private Type RepTotal\n    Name As String\n    Total As Double\nEnd Type\n",
        "Sub M()\n    Set d = CreateObject(\"Scripting.Dictionary\")\nEnd Sub\n",
        "Sub M()\n    Set d = CreateObject(\"scripting.dictionary\")\nEnd Sub\n",
        "Sub M()\n    Set re = CreateObject(\"VBScript.RegExp\")\nEnd Sub\n",
        "Sub M()\n    Set list = CreateObject(\"System.Collections.ArrayList\")\nEnd Sub\n",
        "Sub M()\n    MsgBox \"Do not Shell or Kill anything\" ' Kill in a comment\nEnd Sub\n",
        "Sub M()\n    Debug.Print \"done\"\nEnd Sub\n",
        "Sub M()\n    Application.Run \"FormatReport\"\n    Application.Run(\"Helper\", 1, 2)\nEnd Sub\n",
        "Sub M()\n    Set wb = Workbooks.Open(\"/tmp/orvantel-run/copy.xlsx\")\n    wb.Close False\nEnd "
        "Sub\n",
        "Sub M()\n    Set wb = Workbooks.Add\n    wb.SaveAs Filename:=\"/tmp/orvantel-run/new.xlsx\"\n    "
        "wb.Close\nEnd Sub\n",
        "Sub M()\n    ThisWorkbook.Save\n    wb.Close False\n    ws.Cells(1, 1).Clear\nEnd Sub\n",
        "Sub M()\n    ws.Range(\"A1\").Value = \"Open\"\n    r.Find(What:=\"Kill\").Select\nEnd Sub\n",
        "Sub M()\n    Dim getCount As Long\n    getCount = 3\n    Put_Value = 1\nEnd Sub\n",
        "Sub M()\n    Application.DisplayAlerts = False\n    ws.Delete\nEnd Sub\n",
        "Sub M()\n    Dim dir As Long, environment As String\n    dir = xlUp\n    "
        "Set r = Cells(Rows.Count, 1).End(dir)\nEnd Sub\n",
    };
    for (const char* code : cases) {
        const auto refusal = findOutsideReach(QString::fromUtf8(code), kTemp);
        EXPECT_FALSE(refusal) << code << " refused as " << (refusal ? refusal->construct.toStdString() : "");
    }
}

TEST(Confinement, TheWholeCorpusPasses)
{
    QDir dir(QStringLiteral(ORV_VBA_TEST_DIR "/corpus"));
    const auto files = dir.entryList({QStringLiteral("*.bas")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const auto refusal = findOutsideReach(QString::fromUtf8(file.readAll()), kTemp);
        EXPECT_FALSE(refusal) << name.toStdString() << ": "
                              << (refusal ? refusal->message().toStdString() : "");
    }
}

} // namespace
