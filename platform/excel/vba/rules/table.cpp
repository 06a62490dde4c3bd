// The order the rewriter applies the rules in. A rule's place matters where a
// comment says so; other rows may match the same statements only in code no
// macro writes, and keep their order so that such code too is rewritten as before.
#include "platform/excel/vba/rules/rules.h"

#include <iterator>

namespace xl::vba
{

namespace
{

// Before the statements: the active sheet is qualified on the untouched
// tokens, so that the reads wrapped later wrap "XlC_ActiveSheet.Cells(…)".
const ModuleRule* const kModuleRulesBefore[] = {
    &kEngineKeywordNames, &kActiveSheetInLoops, &kOptionBase,  &kReDimDeclarations, &kVariantResults,
    &kSixtyFourBitTypes,  &kDateTimeLiterals,   &kNamedRanges, &kLackedConstants};

// The first rule that matches a token takes it (kUnionReads passes it on).
const TokenRule* const kExpressionRules[] = {
    &kCharactersLength, // takes only the call's length, and passes the token on
    &kRangeCorners,     // takes only the call's corners, and passes the token on
    &kUnionReads, // adds ".Areas(1)" before the reads below wrap the chain
    &kCellsItem,  // adds ".Item" in Range(…)(i) before the reads below wrap the chain
    &kLocaleTags, // rewrites the texts after a NumberFormat, which kNumberFormatRead may then take
    &kSeriesType,        &kWorkbooksCount,  &kWorkbookItem, &kCommentItems, &kChartObjectByName, &kShapeChart,
    &kChartPlaceRead, // before kValueRead and the other member reads: ".Left" is no cell's
    &kValueRead,      // before kValue2, which takes the ".Value2" it leaves (assigned, called)
    &kTextRead,          &kWorksheetSort,
    &kSortFieldsAdd, // ends the statement's scan
    &kAddChart2,         &kAddChart,        &kActiveChart, &kChartNameRead,     &kRangeEnd,       &kCurrentRegion, &kIsError,        &kEvaluate,           &kCreateObject, &kNewRegExp, &kRegExpType, &kRegExpGlobal, &kMatchItem, &kMatchValue,
    &kNewDictionary,     &kClassTypes,     &kDictionaryType, &kDictionaryItemRead, &kWorksheetFunctionLookup,
    &kApplicationLookup, &kApplicationStatistic, &kTranspose,      &kValue2,         &kCountLarge,    &kBracketRange,       &kPivotChartReads, &kPivotFieldFunctionRead,
    &kErrDescription,    &kRangePivotTable, &kTableReference, &kChartSheetAdd, &kChartSheets,    &kIconSets, &kIconSetRead, &kRuleTypeRead,       &kApplicationReads, &kDisplayPageBreaksRead, &kCodeNameObject,      &kVbaFormatting,   &kTextConversions, &kSerialDates, &kDateInText, &kComparedCell, &kIfError, &kConvertFormula, &kDialogAnswers, &kApplicationInputBox, &kVbaStringFunctions, &kTimer, &kChartTypeRead, &kChartOptionRead, &kHasAxisRead, &kAxisRead, &kChartGroupRead, &kLegendPositionRead, &kSeriesValueItem, &kNumberFormatRead, &kFormulaRead, &kHorizontalAlignmentRead, &kOrientationRead, &kColumnWidthRead, &kPlaceRead, &kStandardWidthRead, &kTabColorRead, &kBookNames, &kNameVisibleRead, &kNameOfANameRead, &kHeaderFooterRead, &kProtectStructureRead, &kProtectionAllowsRead, &kValidationFormulaRead, &kValidationSettingRead, &kInteriorColorRead, &kMixedRead, &kNormalStyle, &kStyleRead, &kMergeCellsRead, &kNextCell, &kNegativeOffset, &kCountedResize, &kSpecialCellsByKind, &kAddressFlags,
    &kToday, // last: the rules above read the macro's Date as a date
};

// Every rule that matches writes; a final one ends the statement.
const StatementRule* const kStatementRules[] = {
    // Tables first: a filter's call may stand on a table's range.
    &kListObjects,
    // Filters: the objects first, then the calls, which end the statement.
    &kFilterObjects, &kShowAllData, &kAutoFilterCall,
    &kNegativeColor, // before the rules that read a colour's assigned value
    // Members anywhere in a statement, With headers included.
    &kAddChartObjects, // before kChartObjectsAdd, which moves the Add it wrote out of the statement
    &kChartObjectsAdd, &kSeriesCollection, &kChartFrames, &kTrendlinesAdd, &kSeriesCells, &kChartLocation,
    &kHyperlinks, &kSparklineGroups,
    &kShapeRanges, // before kWith and the shapes' members: the range's statements are over each shape
    &kAddShapes, &kAddComments, &kShapeText, &kBorders, &kReplaceFormulaVersion,
    &kRemoveDuplicatesAndHyperlinksAdd, &kPivotCaches, &kPivotTables, &kClearCells,
    &kTypeMember, // before kFormatConditionItems: it tracks "With <criterion>"
    &kFormatConditionItems, &kFormatConditionMethods, &kFindAndTextToColumns,
    // With blocks: the With object of what follows.
    &kWith, &kEndWith,
    // Members of the With object, for statements inside With blocks.
    &kHyperlinksInWith, &kWorksheetFunctionsInWith, &kChartPlaceReadInWith,
    &kChartReadsInWith, &kAxisReadsInWith, &kHeaderFooterReadsInWith, &kTabColorReadsInWith,
    &kPivotChartReadsInWith, &kSplitReads, &kSpecialCellsByKindInWith, &kCellReadsInWith,
    &kWorksheetFunctionBlanks, // after kCellReadsInWith: it wraps the reads that rule wrote
    &kInsertCells,
    // Kinds of statement that are neither assignments nor calls.
    &kLoopEnd, &kDebugPrint, &kResumeNext, &kDictionaryForEach, &kMatchesForEach, &kForEachListPart, &kForEachAreaPart,
    &kKeywordStatement, // last: the remaining keyword statements
};

// The first rule that matches the assignment is the only one applied.
const AssignmentRule* const kAssignmentRules[] = {
    &kUnionPropertySet, // first: a union's members are set area by area, whatever they are
    &kChartPlaceWrite,  // before kValueWrite and the others: ".Left" is no cell's
    &kValueWrite,
    &kNoFill,
    &kPatternSet,
    &kDefaultValueWrite,
    &kIntegerAssignment,
    &kDoubleAssignment,
    &kCurrencyAssignment,
    &kHorizontalAlignment,
    &kColumnWidth,
    &kIndentLevel,
    &kFormulaArrayWrite,
    &kValidationImeMode,
    &kValidationShowSetting,
    &kFreezePanes,
    &kViewFlags,
    &kUnseenSettings,
    &kSheetVisibility,
    &kOutlineSummary,
    &kAutoFilterMode,
    &kStandardWidth,
    &kTabColor,
    &kForeColorShade,
    &kPageSetup,
    &kPivotFieldFunction,
    &kPivotFieldSubtotals,
    &kIconSetWrite,
    &kAxisTitleInWith, // before kAxisTitle, which would look for ".Axes(…)" in the target
    &kLegendPosition,
    &kChartHasTitle, // before kAxisTitle, which takes every HasTitle
    &kAxisTitle,
    &kAxisTickLabels,
    &kAxisLayout,
    &kAxisScale,
    &kAxisGridlines,
    &kChartTitleText,
    &kChartGroupOption,
    &kChartOption,
    &kHasAxis,
    &kChartType,
    &kRangeName,
    &kThemeColor,
    &kCellFontScript,
    &kStyleOrOrientation,
    &kDictionaryItemWrite,
    &kDictionaryItemMemberWrite,
    &kDictionaryKeyRename,
    &kCopyModeEnd,
    &kSheetName, // last: any other object's Name is another rule's
};

// SetSourceData, ChartWizard, Names.Add and SpecialCells(…).Copy: the first of
// them in the statement is the one rewritten.
const TokenRule* const kCallMembers[] = {&kSetSourceData, &kChartWizard, &kNamesAdd, &kVisibleCopy};

const TokenRule* firstCallMember(const RewriteContext& c, const Statement& s, int& k)
{
    for (k = 0; k < c.size(s); ++k)
        for (const TokenRule* rule : kCallMembers)
            if (rule->matches(c, TokenSite{s, k, -1}))
                return rule;
    return nullptr;
}

bool matchesCallMember(const RewriteContext& c, const Statement& s)
{
    int k = 0;
    return firstCallMember(c, s, k) != nullptr;
}

void writeCallMember(RewriteContext& c, const Statement& s)
{
    int k = 0;
    firstCallMember(c, s, k)->write(c, TokenSite{s, k, -1});
}

const StatementRule kCallMember{"Chart.SetSourceData, ChartWizard, Names.Add, SpecialCells(xlCellTypeVisible).Copy",
                                matchesCallMember, writeCallMember, true};

// The first rule that matches the call is the only one applied.
const StatementRule* const kCallRules[] = {
    &kUnionDelete, &kWholeSheetDelete, &kAutoFill, &kDataSeries, &kAutoFitColumns, &kAutoFitRows, &kProtect, &kUnprotect, &kWorkbookClose, &kWorkbookSave, &kWorkbookSaveAs, &kCallMember, &kValidationAdd, &kValidationModify, &kShowLevels, &kSubtotal, &kPivotGroup, &kPivotFilters, &kAdvancedFilter,
    &kSheetCopy, &kChartActivation, &kChartRefresh, &kSetElement, &kErrorBar, &kApplyDataLabels, &kChartPartDelete, &kCollectionAdd, &kCopyToClipboard, &kCopyToDestination, &kCutToDestination, &kCutToClipboard, &kSheetPaste, &kMerge, &kPasteSpecial, &kCommentText, &kSortTextAsNumbers, &kReplaceBlanks,
};

// On the statement as the rules above left it; kSheetsAdd appends to it, after
// the other rules read the statement's own arguments; kSheetDelete takes a
// Delete none of them wrote over.
const StatementRule* const kFinishingRules[] = {&kProtectedFormats, &kSheetsAdd, &kSheetDelete};

// After the statements: a loop's bounds are evaluated at its entry, before the
// prefixes below; a For Each over what its loop deletes goes through it as
// Excel's; a statement calling a function the engine lacks fails before whatever
// it was rewritten to; the texts' comparisons are read from the finished
// statements; the jump targets' counting goes after the label's ":" on the
// finished output; the loop entries prepend to their header; the calls before a
// one-line If's Else, and those whose first argument opens with parentheses,
// take their parentheses around the finished statement.
const ModuleRule* const kModuleRulesAfter[] = {&kLoopBounds, &kDeletingLoops, &kGatheredUnions, &kShapeRangeLoops, &kLackedFunctions, &kTextComparisons, &kJumpTargets,
                                               &kActiveSheetLoopEntries, &kCallsBeforeElse, &kParenthesizedFirstArguments};

} // namespace

std::span<const ModuleRule* const> moduleRulesBefore()
{
    return kModuleRulesBefore;
}
std::span<const TokenRule* const> expressionRules()
{
    return kExpressionRules;
}
std::span<const StatementRule* const> statementRules()
{
    return kStatementRules;
}
std::span<const AssignmentRule* const> assignmentRules()
{
    return kAssignmentRules;
}
std::span<const StatementRule* const> callRules()
{
    return kCallRules;
}
std::span<const StatementRule* const> finishingRules()
{
    return kFinishingRules;
}
std::span<const ModuleRule* const> moduleRulesAfter()
{
    return kModuleRulesAfter;
}

} // namespace xl::vba
