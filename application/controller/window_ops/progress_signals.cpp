#include "controller/window_ops/progress_signals.h"
