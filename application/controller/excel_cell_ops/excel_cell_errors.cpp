/*
 * Keeps the fixed table of cell error texts and answers lookups from it. Results refer to static
 * entries, so they stay valid while the program runs and callers do not own them.
 */
#include "controller/excel_cell_ops/excel_cell_errors.h"

namespace orv
{

namespace
{
// Two accessors below pick entries by position, counted from zero: 11 is xlErrorUnknown and 13 is
// xlWarnNone. Inserting or reordering entries means changing those numbers too.
const ExcelCellErrors::ErrorType kMembers[] = {
    {"xlErrorNull", QStringLiteral("#NULL!"), QStringLiteral("区域运算符使用错误")},
    {"xlErrorDiv0", QStringLiteral("#DIV/0!"), QStringLiteral("除数为零")},
    {"xlErrorValue", QStringLiteral("#VALUE!"), QStringLiteral("数据类型或参数错误")},
    {"xlErrorRef", QStringLiteral("#REF!"), QStringLiteral("引用无效单元格或区域")},
    {"xlErrorName", QStringLiteral("#NAME?"), QStringLiteral("未定义的名称或函数名拼写错误")},
    {"xlErrorNum", QStringLiteral("#NUM!"), QStringLiteral("无效数字或计算结果超出范围")},
    {"xlErrorNA", QStringLiteral("#N/A"), QStringLiteral("值不可用")},
    {"xlErrorGettingData", QStringLiteral("#GETTING_DATA"), QStringLiteral("正在从外部数据源获取数据")},
    {"xlErrorSpill", QStringLiteral("#SPILL!"), QStringLiteral("动态数组公式无法溢出")},
    {"xlErrorCalc", QStringLiteral("#CALC!"), QStringLiteral("动态数组公式计算结果无效")},
    {"xlErrorField", QStringLiteral("#FIELD!"), QStringLiteral("结构化引用无效")},
    {"xlErrorUnknown", QStringLiteral("#UNKNOWN!"), QStringLiteral("未知错误")},
    {"xlErrorFormula", QStringLiteral("#FORMULA!"), QStringLiteral("公式错误")},
    {"xlWarnNone", QStringLiteral("#WARN_NONE!"), QStringLiteral("空值警告")},
};

// Compares exactly, including case, so #N/A is found and #n/a is not.
const ExcelCellErrors::ErrorType* find(const QString& code)
{
    for (const auto& member : kMembers) {
        if (member.code == code)
            return &member;
    }
    return nullptr;
}
} // namespace

const ExcelCellErrors::ErrorType& ExcelCellErrors::xlErrorUnknown()
{
    return kMembers[11];
}

const ExcelCellErrors::ErrorType& ExcelCellErrors::xlWarnNone()
{
    return kMembers[13];
}

std::span<const ExcelCellErrors::ErrorType> ExcelCellErrors::members()
{
    return kMembers;
}

const ExcelCellErrors::ErrorType& ExcelCellErrors::get_error_info(const QString& error_value)
{
    const ErrorType* member = find(error_value);
    return member ? *member : xlErrorUnknown();
}

bool ExcelCellErrors::is_error(const QVariant& value)
{
    // Only string values qualify. The lookup covers the whole table, so the texts of
    // xlErrorUnknown and xlWarnNone count as errors too.
    return value.typeId() == QMetaType::QString && find(value.toString()) != nullptr;
}

} // namespace orv
