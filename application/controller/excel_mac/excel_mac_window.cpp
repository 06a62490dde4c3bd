// The workbook's window, bringing the engine forward, and screen positions.
#include "controller/excel_mac/excel_mac_handler.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "platform/osascript/script_runner.h"
#include "platform/osascript/scripts.h"
#include "platform/osascript/window_list.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace orv
{

// The settings are read again for each script run. A missing or unusable entry falls back to a
// default and raises no error.
ScriptSettings script_settings()
{
    ScriptSettings settings;
    const Json program = getConfig(keys::OSASCRIPT_PROGRAM.key, keys::OSASCRIPT_PROGRAM.category, "");
    settings.program = program.is_string() ? QString::fromStdString(program.get<std::string>()) : QString();
    // An entry that is absent, empty or not a text leads to the program lying beside the
    // application's own executable.
    if (settings.program.isEmpty())
        settings.program =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvantel-osascript"));
    const Json timeout = getConfig(keys::OSASCRIPT_TIMEOUT_MS.key, keys::OSASCRIPT_TIMEOUT_MS.category, 3000);
    // Zero, a negative number or a non-integer leaves the 3000 ms of the struct's default in
    // place.
    if (timeout.is_number_integer() && timeout.get<int>() > 0)
        settings.timeout_ms = timeout.get<int>();
    return settings;
}

QPoint clamp_to_screen(double x, double y, int screen_width, int screen_height)
{
    // One coordinate off the screen moves both to the centre. On a 1920 by 1080 screen, (2000,
    // 500) becomes (960, 540), while (1920, 500) stays because the edge counts as on the screen.
    if (x < 0 || x > screen_width || y < 0 || y > screen_height) {
        x = screen_width / 2;
        y = screen_height / 2;
    }
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

bool caption_matches(const QString& caption, const QString& workbook_name)
{
    // Only the last extension is cut: "report.v2.xlsx" gives "report.v2". A dot in first place is
    // no extension, so ".xlsx" stays whole and the base name is never empty because of it.
    const qsizetype dot = workbook_name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? workbook_name.left(dot) : workbook_name;
    return caption == workbook_name || caption == base;
}

namespace
{

osa::ScriptRun run(const QString& script)
{
    const ScriptSettings settings = script_settings();
    osa::ScriptRun done = osa::run_script(settings.program, script, settings.timeout_ms);
    // The timeout is tested first, so a run logs at most one warning. The run is returned in
    // either case, and the caller has to check it.
    if (done.timed_out)
        setupLogger().warning(QStringLiteral("The script program did not answer within %1 ms and was ended")
                                  .arg(settings.timeout_ms));
    else if (!done.started)
        setupLogger().warning(QStringLiteral("The script program could not start: ") + done.err);
    return done;
}

} // namespace

// The requested rectangle is ignored. The search stops at the first caption that matches, and the
// application is brought forward even when none does; the answer is then null.
Json ExcelMacHandler::init_window(const QRect& /*window*/)
{
    const QString name = workbook().name();
    const osa::ApplicationObject api = app_api();
    // Only the windows there are: an index past the last names no window.
    const int count = std::min(api.window_count(), MAX_CAPTION_WINDOWS);
    Json matched;
    // The earlier window is dropped before the search, so a search without a match cannot leave a
    // stale one for window() to hand out.
    window_.reset();
    for (int index = 0; index < count; ++index) {
        osa::WindowObject candidate = api.windows(index);
        const QString caption = candidate.caption();
        std::printf("%s\n", caption.toUtf8().constData());
        if (caption_matches(caption, name)) {
            candidate.set_window_state(osa::WINDOW_STATE_MAXIMIZED);
            window_ = candidate;
            matched = caption.toStdString();
            break;
        }
    }
    std::fflush(stdout);
    fore_window();
    return matched;
}

void ExcelMacHandler::fore_window()
{
    bring_to_front();
}

bool ExcelMacHandler::bring_to_front()
{
    const osa::ScriptRun front = run(osa::frontmost_script());
    if (!front.ok())
        return false;
    bool number = false;
    // The script's output must be a bare process id; other text is logged and ends the attempt.
    const qint64 pid = front.out.trimmed().toLongLong(&number);
    if (!number) {
        setupLogger().warning(QStringLiteral("The frontmost process query answered no process id: ") +
                              front.out.trimmed());
        return false;
    }
    const qint64 own = app_api().pid();
    // When the engine is already in front, the second script is spared.
    if (pid == own)
        return true;
    // The result of this run is not looked at, so true means that the request was made, not that
    // the window came forward.
    run(osa::set_frontmost_script(own));
    return true;
}

QPoint ExcelMacHandler::get_window_property(const QString& property, const std::optional<qint64>& target_pid)
{
    std::optional<qint64> pid = target_pid ? target_pid : std::optional<qint64>(app_api().pid());
    // When a process owns no suitable window, the search moves on to its parent, with a fresh
    // window list each time. It ends at process id 0 or when no parent is found, and the answer is
    // then (0, 0).
    while (pid && *pid != 0) {
        const auto list = osa::copy_window_info(osa::kCGWindowListOptionOnScreenOnly |
                                                osa::kCGWindowListExcludeDesktopElements);
        for (const osa::WindowInfo& entry : list) {
            // A property other than "position" rejects every entry, so such a request climbs
            // through all the parents and ends at (0, 0).
            if (entry.owner_pid != *pid || property != QLatin1String("position") || !entry.bounds)
                continue;
            const int left = entry.bounds->x();
            const int top = entry.bounds->y();
            std::printf("Found window for PID %lld: left=%d, top=%d\n", static_cast<long long>(*pid), left,
                        top);
            std::fflush(stdout);
            return QPoint(left, top);
        }
        pid = osa::parent_pid(*pid);
    }
    return QPoint(0, 0);
}

QPoint ExcelMacHandler::get_cell_position(const xl::Range& cell, int /*window_left*/, int window_top)
{
    const osa::RangeObject range(cell);
    // The left edge is asked of the window itself and the caller's value is ignored, whereas the
    // top edge is taken from the caller.
    const double left = wb_api().windows(0).left_position();
    // The point is the cell's bottom right corner. With a window left of 100, a range left of 200
    // and a width of 64, x is 100 + 200 + 64 + 25 = 389.
    const double x = left + range.left_position() + range.width() + EXCEL_LEFTBAR_WIDTH;
    const double y = window_top + range.top() + range.height() + EXCEL_MENU_HEIGHT;
    // One screen unit is one point here: the DPI / 72 scale is 1.
    return clamp_to_screen(x, y, SCREEN_WIDTH.value_or(0), SCREEN_HEIGHT.value_or(0));
}

std::optional<std::vector<int>> ExcelMacHandler::get_window_position2()
{
    QString out = run(osa::window_position_script(app_api().pid())).out.trimmed();
    if (out.contains(QLatin1String("No window found")))
        return std::nullopt;
    // The brackets around the list are stripped so that each part parses as a number: "(12, 34)"
    // becomes 12 and 34.
    while (out.startsWith(QLatin1Char('(')))
        out.remove(0, 1);
    while (out.endsWith(QLatin1Char(')')))
        out.chop(1);
    std::vector<int> numbers;
    for (const QString& part : out.split(QLatin1Char(','))) {
        bool ok = false;
        numbers.push_back(part.trimmed().toInt(&ok));
        // toInt yields 0 for an unreadable part, so the flag is what tells it from a real 0; the
        // throw discards the numbers gathered so far.
        if (!ok)
            throw std::runtime_error("The window position script answered no position: " + out.toStdString());
    }
    return numbers;
}

QPoint ExcelMacHandler::get_excel_window_position()
{
    const qint64 pid = app_api().pid();
    // Windows off the screen are listed too, and the first one with a name wins. One without
    // bounds gives (0, 0); finding none at all throws.
    for (const osa::WindowInfo& entry : osa::copy_window_info(osa::kCGWindowListOptionAll))
        if (entry.owner_pid == pid && !entry.name.isEmpty())
            return entry.bounds ? entry.bounds->topLeft() : QPoint(0, 0);
    throw std::runtime_error("未找到 Excel 窗口");
}

} // namespace orv
