"""Saves an openpyxl workbook with some of its parts edited: what openpyxl
cannot write (values saved with formulas, rich text, drawings) as Excel's
files hold it."""
import tempfile
import zipfile


def save_patched(wb, out, edit, added=None):
    """Saves `wb` to `out`, each part's bytes passed through edit(name, data);
    `added` maps the names of further parts to their bytes."""
    with tempfile.NamedTemporaryFile(suffix=".xlsx") as plain:
        wb.save(plain.name)
        with zipfile.ZipFile(plain.name) as src, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as dst:
            for item in src.infolist():
                dst.writestr(item, edit(item.filename, src.read(item.filename)))
            for name, data in (added or {}).items():
                dst.writestr(name, data)
