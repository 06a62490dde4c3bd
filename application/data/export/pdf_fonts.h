// Fonts of the PDF report: the process-wide registry of fonts by name (a name
// keeps the first face registered under it) and the search for a font that can
// show Chinese and Japanese text: the Chinese TrueType fonts of the Windows font
// folders first, then the CJK fonts installed on this system.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orv
{

class PdfFontRegistry
{
  public:
    // Loads the font file and registers its first face under `name`; a name
    // already registered keeps its face. False when the file cannot be loaded.
    static bool registerFile(const QString& name, const QString& file);
    // Registers an installed font family under its own name.
    static bool registerInstalled(const QString& family);
    static bool isRegistered(const QString& name);
    // The family to draw with for a registered name (the name itself otherwise).
    static QString familyOf(const QString& name);
};

struct FontCandidate {
    QString family;
    QStringList files;
};

// The Chinese fonts looked for in the Windows font folders, in order.
const std::vector<FontCandidate>& chinese_font_candidates();

// Searches the folders (in order) for every candidate file and registers what
// loads; returns the registered names in order of discovery.
QStringList register_fonts_in(const QStringList& folders);

// The Windows font folders named by WINDIR and LOCALAPPDATA, those that are set.
QStringList windows_font_folders();

// The first installed family that covers Chinese and Japanese text, preferring
// the usual CJK families; registered under its own name. When `wanted` names a
// Windows CJK family (such as "微软正黑体" or "Meiryo"), an installed family of
// the same script comes first, so that its text keeps its regional glyph forms.
std::optional<QString> installed_cjk_family(const QString& wanted = {});

} // namespace orv
