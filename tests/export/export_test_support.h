// Shared set-up of the export tests: a temporary run folder (resources read
// from the source tree, everything written into the temporary folder), the log
// of the suite environment, picture bytes, package checks and the round trip
// through LibreOffice.
#pragma once

#include "support/suite_environment.h"

#include "app_config/json.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test
{

class ExportTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    QString path(const QString& name) const { return dir_.filePath(name); }
    // The log lines written since the test began.
    QString logText() const { return log_since(log_start_); }
    QTemporaryDir dir_;

  private:
    qint64 log_start_ = 0;
};

// A PNG of the given pixel size; with dpi > 0 it records that resolution.
QByteArray makePng(int width, int height, double dpi = 0, Qt::GlobalColor color = Qt::darkCyan);
Json binary(const QByteArray& bytes);

// Opens the zip, checks every XML part is well-formed and that every internal
// relationship target exists. Empty when sound, else what is wrong.
QString checkPackage(const QString& path);

// Converts the files with LibreOffice (one run, throw-away profile) and returns
// the text of each resulting PDF, in order; an empty string when a file failed.
QStringList renderWithLibreOffice(const QStringList& files, const QString& out_dir);
QString pdfText(const QString& pdf_path);
int pdfPageCount(const QString& pdf_path);
QString pdfFonts(const QString& pdf_path);

// A report with a title, sections at two levels, HTML content (paragraphs, a
// list, a table, an embedded picture, a link), a table, a picture and captions.
Json sampleReport();

} // namespace orv::test
