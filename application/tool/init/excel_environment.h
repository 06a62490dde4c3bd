// The engine set-up of every start: proves that the spreadsheet engine (this
// platform's Excel) starts through its automation interface, and grants trust
// access to the VBA project for the newest Office version whose key can be
// written. The value lives in the program's own registry store, which maps
// onto the program's own engine profile: no engine setting outside the
// program's profile is changed. Its error questions go through the question
// port it is given. GUI thread.
#pragma once

#include "app_config/json.h"
#include "platform/registry/registry.h"
#include "tool/init/question_port.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orv
{

class ErrorMember;

struct TrustResult {
    bool success = false;
    const ErrorMember* error = nullptr; // EXCEL_NOT_INSTALLED or VBA_SET_FAILURE on failure
    std::optional<QString> version;     // the Office version set, on success
};

class ExcelEnvironment
{
  public:
    struct Probes {
        // Sub-key names of the Office key; none when the key does not exist.
        std::function<std::optional<QStringList>()> office_keys;
        // Starts a separate engine, reads its version and quits it; throws when it cannot.
        std::function<QString()> start_engine;
    };

    // ask: where the error questions of init_excel go.
    explicit ExcelEnvironment(QuestionPort ask, registry::Registry store = registry::Registry(),
                              Probes probes = {});

    // True when start-up may go on; asks its error question on failure.
    bool init_excel();
    // Office versions of 12.0 or more, newest first.
    QStringList detect_office_version_possibilities() const;
    TrustResult check_and_set_vba_trust();

  private:
    void show_error(const ErrorMember& error) const;

    QuestionPort ask_;
    registry::Registry store_;
    Probes probes_;
};

} // namespace orv
