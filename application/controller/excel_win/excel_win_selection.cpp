// The user's selection, read from inside Excel by a VBA function, and the
// sheet's object collections.
#include "controller/excel_win/excel_win_handler.h"

#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/list_object.h"
#include "platform/excel/pivot.h"
#include "platform/excel/shapes.h"
#include "tool/utility/python_json.h"

namespace orv
{

const QString ExcelWinHandler::GET_SELECTION_INFO_VBA =
    QStringLiteral(R"VBA(Public Function GetSelectionInfo() As Variant
    Dim sel As Object
    Dim current As Object
    Dim selName As String
    Dim steps As Integer
    Dim answer(0 To 3) As Variant
    On Error GoTo Failed
    Set sel = Application.Selection
    If sel Is Nothing Then
        answer(0) = "Nothing": answer(1) = "": answer(2) = "": answer(3) = ""
        GetSelectionInfo = answer
        Exit Function
    End If
    On Error Resume Next
    selName = sel.Name
    On Error GoTo Failed
    If TypeName(sel) = "Range" Then
        answer(0) = "Range": answer(1) = sel.Address: answer(2) = "": answer(3) = ""
    ElseIf TypeName(sel) = "Gridlines" Or TypeName(sel) = "ChartObject" Then
        answer(0) = TypeName(sel): answer(1) = selName: answer(2) = "Chart": answer(3) = sel.Name
    Else
        Set current = sel
        steps = 0
        Do While steps < 5
            Select Case TypeName(current)
                Case "Chart", "Shape", "PivotChart", "Worksheet"
                    Exit Do
            End Select
            If current.Parent Is Nothing Then Exit Do
            Set current = current.Parent
            steps = steps + 1
        Loop
        answer(0) = TypeName(sel): answer(1) = selName: answer(2) = TypeName(current): answer(3) = current.Name
    End If
    GetSelectionInfo = answer
    Exit Function
Failed:
    MsgBox TypeName(sel) & ",Error at line: " & Erl & vbCrLf & "Description: " & Err.Description, vbCritical, "VBA Error"
End Function
)VBA");

std::optional<SheetSelection> ExcelWinHandler::get_sheet_selection()
{
    const Json answer =
        vba_handler().inject_and_run_own_vba(GET_SELECTION_INFO_VBA, QStringLiteral("GetSelectionInfo"));
    SheetSelection selection;
    // A failed run, or a function that ended at its message box, gives the default.
    if (!answer.is_array() || answer.size() < 4 || answer[0] == "failure")
        return selection;
    setupLogger().info(QStringLiteral("select:") + QString::fromStdString(py_repr(answer)));
    const auto text = [&](size_t i) {
        return answer[i].is_string() ? QString::fromStdString(answer[i].get<std::string>())
                                     : QString::fromStdString(py_str(answer[i]));
    };
    const QString typeName = text(0);
    selection.select_type = objectType().get_obj_type(typeName).value_or(typeName.toLower());
    selection.select_name = text(1);
    selection.select_parent_type = text(2).toLower();
    selection.select_parent_name = text(3);
    const QString prefix = current_sheet().name() + QLatin1Char(' ');
    if (selection.select_parent_name.startsWith(prefix))
        selection.select_parent_name = normalize_sheet_name(selection.select_parent_name.mid(prefix.size()));
    selection.show_name = selection.select_name;
    if (selection.select_type == objectType().chart) {
        try {
            selection.show_name =
                xl::chartTitle(current_sheet().chartObjects().item(selection.select_parent_name).chart())
                    ->text();
        } catch (const std::exception&) {
            selection.show_name.clear();
        }
    }
    return selection;
}

Json ExcelWinHandler::get_sheet_objects(const QString& type)
{
    const xl::Worksheet ws = current_sheet();
    Json names = Json::array();
    if (type == QLatin1String("table")) {
        const xl::ListObjects tables = ws.listObjects();
        for (const auto& table : tables.all())
            names.push_back(table.name().toStdString());
    } else if (type == QLatin1String("chart")) {
        for (const auto& chart : ws.chartObjects().all())
            names.push_back(chart.name().toStdString());
    } else if (type == QLatin1String("pivot_table")) {
        for (const auto& pivot : xl::pivotTables(ws).all())
            names.push_back(pivot.name().toStdString());
    } else if (type == QLatin1String("pivot_chart")) {
        for (const auto& shape : xl::shapes(ws).all())
            names.push_back(shape.name().toStdString());
    } else {
        throw std::invalid_argument("Unknown sheet object type: " + type.toStdString());
    }
    return names;
}

} // namespace orv
