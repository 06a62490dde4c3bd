// Rewrites generated VBA, driven by the tokenizer, so that it runs on the
// engine as it would in Excel: constructs the engine lacks or gets wrong become
// calls of the compatibility module (compat_module.bas). Code that needs no
// rewrite comes back byte-identical.
#pragma once

#include <QString>
#include <QStringList>

namespace xl::vba
{

struct RewriteResult {
    QString source;
    QStringList constructs; // what was rewritten, e.g. "Scripting.Dictionary", "With block"
    bool changed() const { return !constructs.isEmpty(); }
};

RewriteResult rewrite(const QString& source);

} // namespace xl::vba
