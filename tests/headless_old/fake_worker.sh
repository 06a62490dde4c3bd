#!/bin/bash
# A worker process without an engine, speaking the pool's line protocol:
# answers on standard input, requests on descriptor 3. The task's text says
# what it does: "report" acknowledges it, "hang" never ends, "die" exits.
# Each run appends its process id to the hello line's "pid_file".
read -r hello || exit 2
pid_file=$(sed -n 's/.*"pid_file":"\([^"]*\)".*/\1/p' <<<"$hello")
[ -n "$pid_file" ] && echo $$ >>"$pid_file"
echo '{"op":"take","wait_ms":5000}' >&3
read -r answer || exit 2
id=$(sed -n 's/.*"task_id":"\([^"]*\)".*/\1/p' <<<"$answer")
case "$answer" in
*'"text":"hang"'*) sleep 600 ;;
*'"text":"die"'*) exit 3 ;;
esac
echo "{\"op\":\"ack\",\"task_id\":\"$id\"}" >&3
read -r ok || exit 2
echo '{"op":"take","wait_ms":5000}' >&3
read -r closed
exit 0
