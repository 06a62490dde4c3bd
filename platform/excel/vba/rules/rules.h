// The rewrite rules, by group (one file each); table.cpp puts them in the
// order the rewriter applies them. A new rule: its match and write functions
// and its row object in the group's file (named after the member it serves in
// MEMBERS.md), its declaration here, and its row in the table of its kind.
#pragma once

#include "platform/excel/vba/rules/rule.h"

#include <span>

namespace xl::vba
{

// blocks.cpp: With, loops, Debug.Print, the active sheet in loops.
extern const StatementRule kWith, kEndWith, kLoopEnd, kDebugPrint, kResumeNext, kKeywordStatement;
extern const ModuleRule kActiveSheetInLoops, kJumpTargets, kLoopBounds, kDeletingLoops,
    kActiveSheetLoopEntries, kCallsBeforeElse, kParenthesizedFirstArguments;

// options.cpp: Option Base 1, Option Compare Text, ReDim under Option Explicit,
// Variant results, LongLong and LongPtr, date literals with a time, constants
// the engine lacks.
extern const ModuleRule kEngineKeywordNames, kOptionBase, kTextComparisons, kReDimDeclarations,
    kVariantResults, kSixtyFourBitTypes, kDateTimeLiterals, kLackedConstants;

// cells.cpp: Range and Cells; reads of X.<member> (neither called nor
// followed by a member of it) that go through `function`(X) of the
// compatibility module, noting `construct`, and sets through its setters.
bool isMemberRead(const RewriteContext& c, const TokenSite& at, const char* member);
int writeMemberRead(RewriteContext& c, const TokenSite& at, const QString& function,
                    const QString& construct);
// A read of one of several members, each through a function of its own.
struct MemberRead {
    const char* member;
    const char* function;
    const char* construct;
};
const MemberRead* memberReadAt(const RewriteContext& c, const TokenSite& at,
                               std::span<const MemberRead> reads);
int writeMemberReadOf(RewriteContext& c, const TokenSite& at, std::span<const MemberRead> reads);
// "X.<member> = v" as "`setter` X, v" of the compatibility module, noting `construct`.
void writeMemberSet(RewriteContext& c, const Assignment& a, const char* setter, const QString& construct);
extern const TokenRule kValueRead, kTextRead, kRangeEnd, kCurrentRegion, kInteriorColorRead, kMixedRead,
    kAddressFlags, kIsError, kValue2, kCountLarge, kCellsItem, kBracketRange, kVisibleCopy, kNumberFormatRead,
    kFormulaRead, kValidationFormulaRead, kValidationSettingRead, kHorizontalAlignmentRead, kOrientationRead,
    kColumnWidthRead, kPlaceRead, kProtectStructureRead, kProtectionAllowsRead, kNormalStyle, kStyleRead,
    kMergeCellsRead, kSpecialCellsByKind, kLocaleTags, kNextCell, kNegativeOffset, kCountedResize,
    kCharactersLength, kRangeCorners;
extern const StatementRule kSortTextAsNumbers, kReplaceBlanks;
extern const StatementRule kSpecialCellsByKindInWith, kFindAndTextToColumns,
    kRemoveDuplicatesAndHyperlinksAdd, kInsertCells, kValidationAdd, kValidationModify, kBorders,
    kNegativeColor, kReplaceFormulaVersion, kCopyToClipboard, kCopyToDestination, kCutToDestination,
    kCutToClipboard, kSheetPaste, kMerge, kPasteSpecial, kSubtotal, kWholeSheetDelete, kAutoFill, kDataSeries,
    kAutoFitColumns, kAutoFitRows;

// filters.cpp: AutoFilter, its filters and ShowAllData.
extern const StatementRule kFilterObjects, kShowAllData, kAutoFilterCall, kAdvancedFilter;
extern const AssignmentRule kCopyModeEnd;
extern const AssignmentRule kValueWrite, kDefaultValueWrite, kRangeName, kThemeColor, kStyleOrOrientation,
    kCellFontScript, kHorizontalAlignment, kColumnWidth, kIndentLevel, kFormulaArrayWrite, kNoFill,
    kPatternSet, kValidationImeMode, kValidationShowSetting;

// charts.cpp: ChartObjects, charts, series.
extern const TokenRule kSeriesType, kChartObjectByName, kChartPlaceRead, kAddChart2, kAddChart,
    kSetSourceData, kChartWizard, kChartSheetAdd, kChartSheets, kActiveChart, kChartNameRead, kChartTypeRead, kHasAxisRead,
    kAxisRead, kLegendPositionRead, kSeriesValueItem, kShapeChart, kChartOptionRead, kChartGroupRead;
extern const StatementRule kAddChartObjects, kChartObjectsAdd, kSeriesCollection, kChartFrames,
    kTrendlinesAdd, kSeriesCells, kChartPlaceReadInWith, kChartReadsInWith, kAxisReadsInWith,
    kChartActivation, kChartRefresh, kSetElement, kApplyDataLabels, kChartLocation, kChartPartDelete, kErrorBar;
extern const AssignmentRule kChartPlaceWrite, kAxisTitleInWith, kLegendPosition, kChartHasTitle, kAxisTitle,
    kChartType, kAxisTickLabels, kAxisLayout, kAxisScale, kAxisGridlines, kChartGroupOption, kChartTitleText,
    kChartOption, kHasAxis;

// The axis of "Axes(Type[, AxisGroup])", whose parentheses are at `open` and
// `close`, as the compatibility code takes it: its type, or with a group
// other than xlPrimary given, XlC_AxisOfGroup(type, group).
QString axisArgument(const RewriteContext& c, const Statement& s, int open, int close);

// The module with the texts of a chart's titles, data labels, axis labels and
// legend reached as themselves: `.Format.TextFrame2.TextRange` of them (the
// macro recorder's way) and their whole `.Characters` go (the engine has
// neither), an axis' text frame is its `TickLabels`, and a title's Caption is
// its Text, so that the rules for the titles' text and the chart's parts take
// them (the source itself when it has none of them).
QString withPlainChartTexts(const QString& source);

// dictionary.cpp: Scripting.Dictionary, System.Collections.ArrayList.
extern const TokenRule kCreateObject, kNewDictionary, kDictionaryType, kDictionaryItemRead;
extern const AssignmentRule kDictionaryItemWrite, kDictionaryItemMemberWrite, kDictionaryKeyRename;
extern const StatementRule kDictionaryForEach, kCollectionAdd;

// regexp.cpp: VBScript.RegExp.
extern const TokenRule kNewRegExp, kRegExpType, kRegExpGlobal, kMatchItem, kMatchValue;
extern const StatementRule kMatchesForEach;

// functions.cpp: Application and WorksheetFunction.
extern const TokenRule kEvaluate, kWorksheetFunctionLookup, kApplicationLookup, kApplicationStatistic,
    kTranspose, kErrDescription, kApplicationReads, kVbaFormatting, kTextConversions, kVbaStringFunctions,
    kTimer, kSerialDates, kDateInText, kComparedCell, kToday, kIfError, kConvertFormula, kDialogAnswers, kApplicationInputBox,
    kDisplayPageBreaksRead;
extern const StatementRule kWorksheetFunctionsInWith, kWorksheetFunctionBlanks;
extern const AssignmentRule kIntegerAssignment, kDoubleAssignment, kCurrencyAssignment, kUnseenSettings;
extern const ModuleRule kLackedFunctions;

// lists.cpp: FormatConditions, ListObjects, PivotCaches, PivotTables, and the
// cells cleared under a pivot table.
extern const TokenRule kClassTypes, kPivotChartReads, kPivotFieldFunctionRead, kRangePivotTable,
    kTableReference, kIconSets, kIconSetRead, kRuleTypeRead;
extern const StatementRule kTypeMember, kFormatConditionItems, kFormatConditionMethods, kListObjects,
    kPivotCaches, kPivotTables, kPivotGroup, kPivotFilters, kClearCells, kForEachListPart,
    kPivotChartReadsInWith;
extern const AssignmentRule kPivotFieldFunction, kPivotFieldSubtotals, kIconSetWrite;
// The module with the members of each "With X.FormatConditions" block written
// out in full, and the block gone (the source itself when it has none).
QString expandFormatConditionsWiths(const QString& source);
// Whether the chain before the "." at `dot` is a criterion of a colour scale,
// icon set or data bar (whose Value is no cell's).
bool isCriterion(const RewriteContext& c, const Statement& s, int dot);

// sheets.cpp: Worksheet, Workbook, Window.
extern const TokenRule kWorkbooksCount, kWorkbookItem, kCommentItems, kWorksheetSort, kSortFieldsAdd,
    kNamesAdd, kBookNames, kTabColorRead, kNameVisibleRead, kNameOfANameRead, kHeaderFooterRead,
    kStandardWidthRead, kCodeNameObject;
extern const StatementRule kHyperlinks, kAddShapes, kAddComments, kShapeText, kHyperlinksInWith, kSplitReads,
    kCellReadsInWith, kProtect, kUnprotect, kWorkbookClose, kWorkbookSave, kWorkbookSaveAs, kShowLevels,
    kSheetCopy, kCommentText, kHeaderFooterReadsInWith, kTabColorReadsInWith, kSheetsAdd, kSheetDelete;
extern const ModuleRule kNamedRanges;
extern const AssignmentRule kFreezePanes, kAutoFilterMode, kTabColor, kPageSetup, kViewFlags, kSheetName,
    kSheetVisibility, kOutlineSummary, kStandardWidth, kForeColorShade;

// sparklines.cpp: Range.SparklineGroups. Whether the member after the "." at
// `dot` is a sparkline group's (of a chain through SparklineGroups, a name
// holding a group, or the With object over one).
bool isSparklineGroupMember(const RewriteContext& c, const Statement& s, int dot);
extern const StatementRule kSparklineGroups;

// shape_ranges.cpp: ranges of several shapes, over each shape.
extern const StatementRule kShapeRanges;
extern const ModuleRule kShapeRangeLoops;

// protected_formats.cpp: formats set on a protected sheet's cells, checked
// on the finished statement; the With blocks' objects they need.
void noteCellWith(RewriteContext& c, const Statement& s);
extern const StatementRule kProtectedFormats;

// unions.cpp: multi-area ranges.
extern const TokenRule kUnionReads;
extern const AssignmentRule kUnionPropertySet;
extern const StatementRule kUnionDelete, kForEachAreaPart;
extern const ModuleRule kGatheredUnions;

// ---- the tables (table.cpp) ------------------------------------------------

// Before the statements, on the untouched module.
std::span<const ModuleRule* const> moduleRulesBefore();
// On every token of every statement, statement by statement.
std::span<const TokenRule* const> expressionRules();
// Then on every statement, in order, until a final rule matches.
std::span<const StatementRule* const> statementRules();
// On a statement no final rule took: on its assignment, the first that matches…
std::span<const AssignmentRule* const> assignmentRules();
// …or, when it is a call, the first that matches (they are all final).
std::span<const StatementRule* const> callRules();
// On every statement its own rules finished, in order.
std::span<const StatementRule* const> finishingRules();
// After the statements.
std::span<const ModuleRule* const> moduleRulesAfter();

} // namespace xl::vba
