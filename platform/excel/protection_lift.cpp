#include "platform/excel/protection_lift.h"

#include <com/sun/star/lang/IllegalArgumentException.hpp>

namespace xl::detail
{

ProtectionLifted::ProtectionLifted(const std::vector<Reference<css::util::XProtectable>>& sheets)
{
    for (const auto& sheet : sheets) {
        if (!sheet->isProtected())
            continue;
        try {
            sheet->unprotect(OUString());
            sheets_.push_back(sheet);
        } catch (const css::lang::IllegalArgumentException&) {
            // protected with a password
        }
    }
}

ProtectionLifted::~ProtectionLifted()
{
    try {
        restore();
    } catch (const css::uno::Exception&) {
    }
}

void ProtectionLifted::restore()
{
    for (const auto& sheet : sheets_)
        sheet->protect(OUString());
    sheets_.clear();
}

} // namespace xl::detail
