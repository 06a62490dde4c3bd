// The objects of Windows' scripting that macros make beside Excel's, as VBA
// gives them: regular expressions as VBScript's RegExp (late and early bound,
// in With blocks, loops over cells and helper functions) and .NET's ArrayList
// (the engine has neither: its CreateObject failed with a message of its own).
// See member_probe.h.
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
    // only without Global, groups as SubMatches, case ignored; groups, the match, the text
    // before it, dollars and backslashes in the replacement.
    {"RegExp_EarlyBoundWithGroups",
     "Dim re As New RegExp, mc As MatchCollection, m As Match\n"
     "re.Pattern = \"(\\w+)@(\\w+)\\.com\"\nre.IgnoreCase = True\n"
     "Set mc = re.Execute(\"Mail: Bob@Example.COM, amy@test.com\")\nSet m = mc(0)\n"
     "Probe = mc.Count & \" \" & m.SubMatches(0) & \" \" & m.SubMatches(1) & \" \" & m.SubMatches.Count & \" \" & "
     "re.Replace(\"x@y.com\", \"$2:$1\") & \" \" & m.Length & \" \" & re.Replace(\"x@y.com!\", \"$$\") & \" \" & "
     "re.Replace(\"x@y.com\", \"<$&>\\\\\") & \" \" & re.Replace(\"to x@y.com\", \"[$`]\")",
     "1 Bob Example 2 y:x 15 $! <x@y.com>\\\\ to [to ]", ""},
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
    // Items added, sorted as .NET sorts texts (lower case before upper), gone through,
    // reversed, looked up with case, inserted, removed, changed in place and made an array.
    {"ArrayList_SortedAndChanged",
     "Dim list As Object, v, s As String, nums As Object, i As Long\n"
     "Set list = CreateObject(\"System.Collections.ArrayList\")\n"
     "list.Add \"pear\"\nlist.Add \"Apple\"\nlist.Add \"banana\"\nlist.Add \"apple\"\nlist.Sort\n"
     "For Each v In list\n    s = s & v & \",\"\nNext v\nlist.Reverse\n"
     "s = s & \"|\" & list.Count & \" \" & list(0) & \" \" & list.Contains(\"Apple\") & \" \" & "
     "list.Contains(\"APPLE\") & \" \" & list.IndexOf(\"banana\") & \"|\"\n"
     "Set nums = CreateObject(\"System.Collections.ArrayList\")\n"
     "For i = 1 To 5\n    nums.Add (6 - i) * 1.5\nNext i\n"
     "nums.Sort\nnums.Insert 0, -1\nnums.RemoveAt 1\nnums.Remove 6\nnums(0) = nums(0) + 10\n"
     "Probe = s & Join(nums.ToArray, \",\") & \" \" & nums.Count & \" \" & nums.Clone.Count",
     "apple,Apple,banana,pear,|4 pear True False 1|9,3,4.5,7.5 4 4", ""},
    // Unique values of a column kept in a list, sorted and written back; numbers and texts
    // together fail to sort, an index past the end fails, as .NET's.
    {"ArrayList_UniqueValuesOfAColumn",
     "Dim l As Object, c\n"
     "Range(\"A1:A5\").Value = Application.Transpose(Array(\"b\", \"a\", \"b\", \"c\", \"a\"))\n"
     "Set l = CreateObject(\"System.Collections.ArrayList\")\n"
     "For Each c In Range(\"A1:A5\")\n    If Not l.Contains(c.Value) Then l.Add c.Value\nNext c\nl.Sort\n"
     "Range(\"C1\").Resize(l.Count, 1).Value = Application.Transpose(l.ToArray)\n"
     "Probe = Range(\"C1\").Value & Range(\"C2\").Value & Range(\"C3\").Value & \"|\" & Range(\"C4\").Value & \"|\"\n"
     "l.Add 1\nOn Error Resume Next\nl.Sort\nProbe = Probe & Err.Number & \"|\"\nErr.Clear\nl.Clear\n"
     "c = l(0)\nProbe = Probe & Err.Number",
     "abc||-2146233079|-2146233086", "V(\"Sheet1\", \"C3\") = \"c\" And V(\"Sheet1\", \"C4\") = \"\""},
};

ORV_MEMBER_SUITE(MembersScripting, kCases);

} // namespace
