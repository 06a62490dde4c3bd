// Private: sheets protected without a password, their protection lifted while
// the program changes their cells itself, as a load mends them or a sheet
// copied into another workbook takes its formats: the engine leaves a
// protected sheet's cells as they are when told to change them, without an
// error. The engine keeps a lifted protection's settings, and the same
// protection comes back at the end, or when a change fails. A sheet protected
// with a password keeps its cells as they are.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/util/XProtectable.hpp>

#include <vector>

namespace xl::detail
{

class ProtectionLifted
{
  public:
    explicit ProtectionLifted(const std::vector<Reference<css::util::XProtectable>>& sheets);
    ProtectionLifted(const ProtectionLifted&) = delete;
    ProtectionLifted& operator=(const ProtectionLifted&) = delete;
    ~ProtectionLifted();

    // The protection back on the sheets it was lifted from.
    void restore();

  private:
    std::vector<Reference<css::util::XProtectable>> sheets_;
};

} // namespace xl::detail
