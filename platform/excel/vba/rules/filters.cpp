// AutoFilter members the engine gets wrong, done by the compatibility
// AutoFilter: R.AutoFilter Field, ... (the engine drops the other columns'
// criteria and cannot apply Operator:=xlFilterDynamic or xlFilterValues);
// Sheet.AutoFilter (missing: error 423) with its Filters, Range and
// ShowAllData; Sheet.ShowAllData and Sheet.FilterMode (missing as well);
// Range.AdvancedFilter (missing).
#include "platform/excel/vba/rules/rules.h"

namespace xl::vba
{

namespace
{

// For Each over AutoFilter.Filters; Filter.On after any dot ("f.On", ".On" in a
// With block; a keyword to the engine's Basic, so the compatibility Filter
// names it IsOn; "On Error" has no dot before it); Sheet.AutoFilter as an
// object and reads of Sheet.FilterMode.
void writeFilterObjects(RewriteContext& c, const Statement& s)
{
    const int assigned = c.assignmentEnd(s);
    // For Each f In af.Filters: the engine cannot walk a class of its Basic.
    const int last = c.size(s) - 1;
    if (c.isWord(s, 0, "For") && c.isWord(s, 1, "Each") && c.isWord(s, last, "Filters") &&
        c.isOp(s, last - 1, ".") && findTopLevel(c.tokens, s, "In") > 0) {
        c.out(s, last) += QStringLiteral(".Items()");
        c.note(QStringLiteral("AutoFilter"));
    }
    for (int k = 1; k < c.size(s); ++k) {
        if (c.isWord(s, k, "On") && c.isOp(s, k - 1, ".")) {
            c.out(s, k) = QStringLiteral("IsOn");
            c.note(QStringLiteral("AutoFilter"));
        }
        if (!c.isOp(s, k - 1, "."))
            continue;
        const bool object =
            c.isWord(s, k, "AutoFilter") &&
            (c.isOp(s, k + 1, ".") || c.isWord(s, k + 1, "Is") ||
             (k + 1 == c.size(s) && (c.isWord(s, 0, "With") || (c.isWord(s, 0, "Set") && assigned < k))));
        const bool mode = c.isWord(s, k, "FilterMode") && !c.isOp(s, k + 1, "=") && !c.isOp(s, k + 1, ".");
        if (!object && !mode)
            continue;
        const QString filter =
            object ? QStringLiteral("XlC_AutoFilterOf(%1)") : QStringLiteral("XlC_FilterMode(%1)");
        if (c.isWrittenOver(s, k)) {
            if (c.rewriteInWrittenCall(s, k - 1, k + 1,
                                       [&](const QString& owner) { return filter.arg(owner); }))
                c.note(QStringLiteral("AutoFilter"));
            continue;
        }
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            continue;
        // A call a token rule opened before the chain ("XlC_Value(ws.AutoFilter.Range…")
        // stays around it.
        QString chain = owner->object;
        const QString opened = c.takeOpenedCall(s, owner->start, chain);
        c.replace(s, owner->start, k + 1, opened + filter.arg(chain));
        c.note(QStringLiteral("AutoFilter"));
    }
}

// "Sheet.ShowAllData" as a statement of its own (not AutoFilter.ShowAllData).
std::optional<Owner> showAllDataOwner(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "ShowAllData");
    if (k < 0 || k + 1 != c.size(s) || c.isWord(s, k - 2, "AutoFilter"))
        return std::nullopt;
    auto owner = c.ownerOf(s, k - 1);
    if (!owner || owner->start != 0)
        return std::nullopt;
    return owner;
}

bool matchesShowAllData(const RewriteContext& c, const Statement& s)
{
    return showAllDataOwner(c, s).has_value();
}

void writeShowAllData(RewriteContext& c, const Statement& s)
{
    const Owner owner = *showAllDataOwner(c, s);
    c.replace(s, 0, c.size(s), QStringLiteral("XlC_ShowAllData %1").arg(owner.object));
    c.note(QStringLiteral("AutoFilter"));
}

// "R.AutoFilter args" as a statement, with what the compatibility call needs.
struct FilterCall {
    Owner owner;
    Arguments args;
};

// The statement's last ".AutoFilter" when it is called on a chain from the
// statement's start: "ws.AutoFilter.Range.AutoFilter 2, …" filters the sheet's range.
int lastFilterCall(const RewriteContext& c, const Statement& s)
{
    for (int k = c.size(s) - 1; k >= 1; --k) {
        if (!c.isWord(s, k, "AutoFilter") || !c.isOp(s, k - 1, "."))
            continue;
        if ((k > 1 && c.chainStart(s, k - 1) != 0) || c.isOp(s, k + 1, ".") || c.isOp(s, k + 1, "="))
            return -1;
        return k;
    }
    return -1;
}

std::optional<FilterCall> filterCall(const RewriteContext& c, const Statement& s)
{
    const int k = lastFilterCall(c, s);
    if (k < 0)
        return std::nullopt;
    auto args = c.arguments(s, k + 1);
    const QString op = args.get(QStringLiteral("Operator"), 2);
    const bool dynamic =
        op.compare(QLatin1String("xlFilterDynamic"), Qt::CaseInsensitive) == 0 || op == QLatin1String("11");
    const bool values =
        op.compare(QLatin1String("xlFilterValues"), Qt::CaseInsensitive) == 0 || op == QLatin1String("7");
    const auto owner = c.ownerOf(s, k - 1);
    // A drop-down choice with an ordinary criterion is the engine's own.
    if (!owner || owner->start != 0 ||
        (!dynamic && !values && !args.get(QStringLiteral("VisibleDropDown"), 4).isEmpty()))
        return std::nullopt;
    return FilterCall{*owner, std::move(args)};
}

bool matchesAutoFilterCall(const RewriteContext& c, const Statement& s)
{
    return filterCall(c, s).has_value();
}

void writeAutoFilterCall(RewriteContext& c, const Statement& s)
{
    const FilterCall call = *filterCall(c, s);
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_AutoFilter ") +
                  (QStringList{call.owner.object} +
                   call.args.inOrder({QStringLiteral("Field"), QStringLiteral("Criteria1"),
                                      QStringLiteral("Operator"), QStringLiteral("Criteria2")}))
                      .join(QStringLiteral(", ")));
    c.note(QStringLiteral("AutoFilter"));
}

// R.AdvancedFilter Action, CriteriaRange, CopyToRange, Unique (missing on the engine).
bool matchesAdvancedFilter(const RewriteContext& c, const Statement& s)
{
    return c.methodCall(s, "AdvancedFilter") >= 2;
}

void writeAdvancedFilter(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "AdvancedFilter");
    QStringList values = c.arguments(s, k + 1).inOrder({QStringLiteral("Action"), QStringLiteral("CriteriaRange"),
                                                        QStringLiteral("CopyToRange"), QStringLiteral("Unique")});
    while (values.size() < 4)
        values << QStringLiteral("Empty");
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_AdvancedFilter %1, %2").arg(c.objectText(s, 0, k - 1), values.join(u", ")));
    c.note(QStringLiteral("Range.AdvancedFilter"));
}

} // namespace

const StatementRule kAdvancedFilter{"Range.AdvancedFilter", matchesAdvancedFilter, writeAdvancedFilter, true};
const StatementRule kFilterObjects{"Filter.On, Worksheet.AutoFilter, Worksheet.FilterMode", anyStatement,
                                   writeFilterObjects};
const StatementRule kShowAllData{"Worksheet.ShowAllData", matchesShowAllData, writeShowAllData, true};
const StatementRule kAutoFilterCall{"Range.AutoFilter", matchesAutoFilterCall, writeAutoFilterCall, true};

} // namespace xl::vba
