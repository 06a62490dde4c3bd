// libFuzzer entry point (clang builds): bytes as UTF-8 source.
#include "vba/fuzz/vba_fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString source =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto fault = orv::test::checkOneInput(source)) {
        std::fprintf(stderr, "%s\n", qPrintable(*fault));
        std::abort();
    }
    return 0;
}
