// The operation table: one row per operation name, in the order in which the
// dispatcher compares them.
#include "controller/window_ops/operation_handler.h"

#include "controller/window_ops/llm_worker.h"

namespace orv
{

std::span<const OperationRow> OperationHandler::operation_table()
{
    using H = OperationHandler;
    using C = const OperationCall&;
    using A = const AnswerCall&;
    constexpr auto FAILS = WhenEmpty::Fails;
    // The spelling checks, and the full check that starts with one, take a
    // snapshot, so that accepted corrections can be undone; so do the gallery's
    // sheet styling and the service's formats.
    // ai_generate takes a snapshot too, so that generated data can be undone;
    // ai hands its older operator call to the pool like every other request,
    // so it clears the flag as they do, and the service's result becomes the
    // record's message when the answer is in.
    // The methods' places are fixed: the roads name them by position
    // (analyze_sheet: the whole sheet, its statistics macro, the summary of
    // the statistics; ai_action: the first code, its one repair).
    // clang-format off
    static const OperationRow rows[] = {
        // name, snapshot, clears flag, service methods with their answers, estimate, run, result text
        {"chart_copy", false, false, {}, 0, [](H& h, C) { h.excel_handler->copy_chart(); }, "操作 2 已执行"},
        {"undo", false, false, {}, 0, [](H& h, C) { h.undo_operation(); }, "Undo complete"},
        {"redo", false, false, {}, 0, [](H& h, C) { h.redo_operation(); }, "Redo complete"},
        {"open_test", false, false, {}, 0, [](H& h, C) { h.open_test(); }, "操作 Open Test 已执行"},
        {"spell", true, false, {}, 0,
         [](H& h, C) { h.excel_handler->check_spell_local(&h, std::nullopt, QStringLiteral("zh")); },
         "操作 spell 已执行"},
        {"check_spell_remote", true, false, {}, 0, [](H& h, C) { h.excel_handler->check_spell_remote(&h); },
         "操作 spell 已执行"},
        {"check_spell_continue", true, false, {}, 0, [](H& h, C) { h.excel_handler->check_spell_continue(&h); },
         "操作 spell 已执行"},
        {"check_integrity", false, false, {}, 0, [](H& h, C) { h.excel_handler->get_sheet_info(); },
         "操作 Integrity 已执行"},
        {"check_all", true, true,
         {{{"check-complex-integrity", [](H& h, A a) { return h.answer_complex_check(a.payload, a.operation); }, FAILS},
           {"check-data-integrity", [](H& h, A a) { return h.answer_data_check(a.payload, a.operation); }, FAILS}}},
         0, [](H& h, C c) { h.check_all(c); }, "操作 Check All 已执行"},
        {"beautify_sheet_remote", true, false,
         {{{"beautify-sheet", [](H& h, A a) { return h.answer_sheet_formats(a.payload); }, FAILS}}},
         0, [](H& h, C c) { h.beautify_sheet_remote(c); }, "操作 Beautify 已执行"},
        {"beautify_sheet", true, false,
         {{{"beautify-sheet-analysis", [](H& h, A a) { return h.answer_added_chart(a.payload, a.operation); }, FAILS}}},
         0, [](H& h, C c) { h.beautify_sheet_operation(c); }, "操作 Beautify 已执行"},
        {"beautify_table", true, false, {}, 0, [](H& h, C c) { h.beautify_table(c); },
         "操作 Beautify Table 已执行"},
        {"beautify_chart", false, false, {}, 0, [](H& h, C c) { h.beautify_chart_operation(c); },
         "操作 Beautify Chart 已执行"},
        {"show_beautify_themes_chart", false, false, {}, 0, [](H& h, C c) { h.show_chart_themes(c.params); },
         "操作 Beautify Theme 已执行"},
        {"show_beautify_themes", false, false, {}, 0, [](H& h, C) { h.show_sheet_themes(); },
         "操作 Beautify Theme 已执行"},
        {"analyze_sheet", false, true,
         {{{"analyze-sheet", [](H& h, A a) { return h.answer_analysis(a.payload, a.result); }, FAILS},
           {"analyze-sheet-stats", [](H& h, A a) { return h.answer_action_types(a, CodesRoad::Statistics); }, FAILS},
           {"analyze-sheet-summary", [](H& h, A a) { return h.answer_analysis(a.payload, a.result); }, FAILS}}},
         0, [](H& h, C c) { h.analyze_sheet(c); }, "操作 Analyze 已执行"},
        {"save_report", false, false, {}, 0, [](H& h, C c) { h.save_report(c.operation); },
         "操作 Generate Report 已执行"},
        {"ai_action", true, true,
         {{{"action-with-sheet", [](H& h, A a) { return h.answer_action_types(a, CodesRoad::Action); },
            WhenEmpty::DoesNothing},
           {"reaction-with-sheet", [](H& h, A a) { return h.answer_repair(a.payload, a.operation, a.result); },
            WhenEmpty::DoesNothing}}},
         15000, [](H& h, C c) { h.chat_operation(c); }, "操作 AI Action 已执行"},
        {"ai_think", false, true,
         {{{"think-with-sheet", [](H& h, A a) { return h.answer_think(a.payload, a.operation, a.result); }, FAILS}}},
         10000, [](H& h, C c) { h.chat_operation(c); }, "操作 AI Think 已执行"},
        {"ai_generate", true, true,
         {{{"generate-data-sheet", [](H& h, A a) { return h.answer_generate(a.payload); }, FAILS}}},
         5000, [](H& h, C c) { h.chat_operation(c); }, "操作 AI Generate 已执行"},
        {"ai", true, true,
         {{{LLMWorker::OPERATOR_METHOD, [](H& h, A a) { return h.answer_operator(a); }, WhenEmpty::IsHandled}}},
         0, [](H& h, C c) { h.ai_operation(c); }, ""},
    };
    // clang-format on
    return rows;
}

const OperationRow* OperationHandler::find_operation(const QString& name)
{
    for (const OperationRow& row : operation_table()) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

std::optional<MethodRoute> OperationHandler::find_method(const QString& method)
{
    for (const OperationRow& row : operation_table()) {
        for (const ServiceMethod& entry : row.methods) {
            if (entry.name && method == QLatin1String(entry.name))
                return MethodRoute{row, entry};
        }
    }
    return std::nullopt;
}

} // namespace orv
