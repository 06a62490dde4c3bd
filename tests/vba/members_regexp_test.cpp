// Regular expressions as VBScript's RegExp gives them (the engine has none:
// its CreateObject failed with a message of its own), late and early bound,
// in With blocks, loops over cells and helper functions (see member_probe.h).
#include "member_probe.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

const MemberCase kCases[] = {
    // Matches counted, taken by index from 0 and gone through, each read as its text;
    // Test, Replace and Execute(…)(i) read straight off the call.
    {"RegExp_ExecuteTestAndReplace",
     "Dim re As Object, m As Object, ms As Object, s As String\n"
     "Set re = CreateObject(\"VBScript.RegExp\")\nre.Pattern = \"\\d+\"\nre.Global = True\n"
     "Set ms = re.Execute(\"ab12cd345\")\n"
     "For Each m In ms\n    s = s & m & \"@\" & m.FirstIndex & \";\"\nNext m\n"
     "Probe = ms.Count & \" \" & ms(1).Value & \" \" & re.Test(\"xyz\") & \" \" & re.Replace(\"a1b22\", \"#\") & "
     "\" \" & s & \" \" & re.Execute(\"x7\")(0)",
     "2 345 False a#b# 12@2;345@6; 7", ""},
    // Early bound, as with the reference to VBScript's regular expressions: the first match
    // only without Global, groups as SubMatches, case ignored, groups in the replacement.
    {"RegExp_EarlyBoundWithGroups",
     "Dim re As New RegExp, mc As MatchCollection, m As Match\n"
     "re.Pattern = \"(\\w+)@(\\w+)\\.com\"\nre.IgnoreCase = True\n"
     "Set mc = re.Execute(\"Mail: Bob@Example.COM, amy@test.com\")\nSet m = mc(0)\n"
     "Probe = mc.Count & \" \" & m.SubMatches(0) & \" \" & m.SubMatches(1) & \" \" & m.SubMatches.Count & \" \" & "
     "re.Replace(\"x@y.com\", \"$2:$1\") & \" \" & m.Length & \" \" & re.Replace(\"x@y.com!\", \"$$\")",
     "1 Bob Example 2 y:x 15 $!", ""},
    // The pattern set in a With block, digits kept of each cell (a number again in its cell);
    // anchors by line only with MultiLine; a broken pattern fails as VBScript's.
    {"RegExp_CleaningCellsInALoop",
     "Dim regex As Object, c As Range, ms\n"
     "Range(\"A1:A3\").Value = Application.Transpose(Array(\"Order 123 shipped\", \"no digits\", \"A1B2\"))\n"
     "Set regex = CreateObject(\"VBScript.RegExp\")\n"
     "With regex\n    .Global = True\n    .Pattern = \"[^0-9]\"\nEnd With\n"
     "For Each c In Range(\"A1:A3\")\n    c.Offset(0, 1).Value = regex.Replace(c.Value, \"\")\nNext c\n"
     "Probe = Range(\"B1\").Value & \"|\" & Range(\"B2\").Value & \"|\" & Range(\"B3\").Value & \"|\"\n"
     "regex.Pattern = \"^\\d\"\nregex.MultiLine = True\n"
     "Probe = Probe & regex.Execute(\"1a\" & vbLf & \"2b\" & vbLf & \"c3\").Count\n"
     "regex.MultiLine = False\nProbe = Probe & regex.Execute(\"1a\" & vbLf & \"2b\").Count & \"|\"\n"
     "regex.Pattern = \"^[\\w.+-]+@[\\w-]+\\.[\\w.]+$\"\n"
     "Probe = Probe & regex.Test(\"john.doe@mail.com\") & regex.Test(\"bad@\") & \"|\"\n"
     "regex.Pattern = \"(ab\"\nOn Error Resume Next\nregex.Test \"ab\"\nProbe = Probe & Err.Number",
     "123||12|21|TrueFalse|5017", "V(\"Sheet1\", \"B1\") = 123 And V(\"Sheet1\", \"B3\") = 12"},
    // Helper functions of the macro's own, each making its expression; the matches of a
    // call gone through straight off it. (The last function keeps the Probe that the
    // probe's wrapper assigns at the end.)
    {"RegExp_InHelperFunctions",
     "Range(\"A1:A2\").Value = Application.Transpose(Array(\"Invoice INV-2041 due\", \"ref INV-7 and INV-88\"))\n"
     "Range(\"B1\").Value = FirstCode(Range(\"A1\").Value)\nRange(\"B2\").Value = AllCodes(Range(\"A2\").Value)\n"
     "Probe = Range(\"B1\").Value & \"|\" & Range(\"B2\").Value\nEnd Function\n"
     "Function FirstCode(text As String) As String\n    Dim rx As Object, found As Object\n"
     "    Set rx = CreateObject(\"VBScript.RegExp\")\n    rx.Pattern = \"INV-(\\d+)\"\n"
     "    Set found = rx.Execute(text)\n    If found.Count > 0 Then FirstCode = found(0).SubMatches(0)\nEnd Function\n"
     "Function AllCodes(text As String) As String\n    Dim rx As Object, m, out As String\n"
     "    Set rx = CreateObject(\"VBScript.RegExp\")\n    rx.Pattern = \"INV-\\d+\"\n    rx.Global = True\n"
     "    For Each m In rx.Execute(text)\n        If out <> \"\" Then out = out & \", \"\n        out = out & m\n"
     "    Next m\n    AllCodes = out\nEnd Function\nFunction Unused()\n    Dim Probe",
     "2041|INV-7, INV-88", "V(\"Sheet1\", \"B1\") = 2041"},
};

ORV_MEMBER_SUITE(MembersRegExp, kCases);

} // namespace
