#!/bin/sh
LOGFILE='/opt/orv/update.log'
APP_PID=4242
WAIT_LIMIT=120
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
if cp -R -p '/opt/orv/temp_update'/. '/opt/orv'/ >> "$LOGFILE" 2>&1; then
    echo "Files copied, delete temp files..." >> "$LOGFILE"
    rm -rf '/opt/orv/temp_update'
    echo "temp dir deleted" >> "$LOGFILE"
    rm -rf '/opt/orv/backup_update'
    echo "backup dir deleted" >> "$LOGFILE"
else
    echo "Files copy failed, try recover from backup..." >> "$LOGFILE"
    cp -R -p '/opt/orv/backup_update'/. '/opt/orv'/ >> "$LOGFILE" 2>&1
    rm -rf '/opt/orv/temp_update'
    echo "temp dir deleted" >> "$LOGFILE"
    rm -rf '/opt/orv/backup_update'
    echo "backup dir deleted" >> "$LOGFILE"
    echo "Update failed, recovered from backup" >> "$LOGFILE"
fi

# Start the program again
echo "Restart App..." >> "$LOGFILE"
cd '/opt/orv' && nohup ./'orvantel' > /dev/null 2>&1 &
exit 0
