// orvantel-osascript -e <script>: the script runner of the macOS back end on
// this desktop. It carries out exactly the back end's three scripts over the
// X server and refuses every other script and every other option.
#include "platform/osascript/scripts.h"
#include "platform/osascript/x11_windows.h"

#include <cstdio>
#include <cstring>

namespace
{

int refuse(const char* why)
{
    std::fprintf(stderr, "orvantel-osascript: %s\n", why);
    return 1;
}

int answer(const osa::ScriptAsk& ask)
{
    switch (ask.kind) {
    case osa::ScriptAsk::Frontmost: {
        const auto pid = osa::x11::frontmost_pid();
        if (!pid)
            return refuse("execution error: no frontmost process");
        std::printf("%lld\n", static_cast<long long>(*pid));
        return 0;
    }
    case osa::ScriptAsk::SetFrontmost:
        if (!osa::x11::bring_forward(ask.pid))
            return refuse("execution error: no process with that unix id has a window");
        return 0;
    case osa::ScriptAsk::WindowPosition:
        for (const auto& window : osa::x11::top_windows())
            if (window.viewable && window.pid == ask.pid) {
                std::printf("%d, %d\n", window.bounds.x(), window.bounds.y());
                return 0;
            }
        std::printf("No window found for PID %lld\n", static_cast<long long>(ask.pid));
        return 0;
    }
    return refuse("script not understood");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 || std::strcmp(argv[1], "-e") != 0)
        return refuse("usage: orvantel-osascript -e <script>");
    const auto ask = osa::recognise_script(QString::fromUtf8(argv[2]));
    if (!ask)
        return refuse("script not understood");
    return answer(*ask);
}
