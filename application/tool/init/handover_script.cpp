/*
 * Builds the text of a shell script by putting paths and numbers into a fixed template; each path
 * goes through shell_quote() first, because the template places its markers bare, without quotes
 * of its own.
 */
#include "tool/init/handover_script.h"

namespace orv
{

// Inside single quotes the shell takes each character literally except the quote itself, so every
// quote closes the string, adds an escaped one and opens it again: it's becomes 'it'\''s'.
QString shell_quote(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// All seven values go in through one arg() call, which replaces the markers in a single pass; with
// chained calls, a folder named a%5b could have its own %5 replaced.
QString handover_script_text(const HandoverPaths& p)
{
    // Waits by process id, so another instance of the program does not hold it up.
    return QString::fromUtf8(R"SH(#!/bin/sh
LOGFILE=%1
APP_PID=%2
WAIT_LIMIT=%3
echo "Start Update: $(date)" > "$LOGFILE"
sleep 1

# Wait for the program to end
waited=0
while kill -0 "$APP_PID" 2>/dev/null; do
    if [ "$waited" -ge "$WAIT_LIMIT" ]; then
        echo "App still running after $WAIT_LIMIT s, update abandoned" >> "$LOGFILE"
        exit 1
    fi
    echo "App still running, waiting..." >> "$LOGFILE"
    sleep 1
    waited=$((waited + 1))
done

echo "App closed, Start update..." >> "$LOGFILE"
if cp -R -p %4/. %5/ >> "$LOGFILE" 2>&1; then
    echo "Files copied, delete temp files..." >> "$LOGFILE"
    rm -rf %4
    echo "temp dir deleted" >> "$LOGFILE"
    rm -rf %6
    echo "backup dir deleted" >> "$LOGFILE"
else
    echo "Files copy failed, try recover from backup..." >> "$LOGFILE"
    cp -R -p %6/. %5/ >> "$LOGFILE" 2>&1
    rm -rf %4
    echo "temp dir deleted" >> "$LOGFILE"
    rm -rf %6
    echo "backup dir deleted" >> "$LOGFILE"
    echo "Update failed, recovered from backup" >> "$LOGFILE"
fi

# Start the program again
echo "Restart App..." >> "$LOGFILE"
cd %5 && nohup ./%7 > /dev/null 2>&1 &
exit 0
)SH")
        .arg(shell_quote(p.log), QString::number(p.pid), QString::number(p.wait_limit_seconds),
             shell_quote(p.staging), shell_quote(p.app), shell_quote(p.backup), shell_quote(p.executable));
}

} // namespace orv
