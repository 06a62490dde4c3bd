// What the bubble tests share: a chat window double that offers the bubble's
// services and records what the bubble asked of it, and a fixture with a real
// orchestrator on a real workbook in the shared headless engine, its main
// window being a PortDouble that the registry also holds.
#pragma once

#include "support/browser_recorder.h"
#include "support/engine_environment.h"
#include "support/port_double.h"

#include "controller/window_ops/operation_handler.h"
#include "ui/chat/bubble_host.h"

#include <QWidget>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace orv::test
{

// A JSON list of exactly these values (a braced pair could read as a map entry).
inline Json json_list(std::initializer_list<Json> values)
{
    Json list = Json::array();
    for (const Json& value : values)
        list.push_back(value);
    return list;
}

class BubbleHostDouble : public QWidget, public BubbleHost
{
  public:
    OperationHandler* operation_handler() const override { return handler; }
    void save_report(const Json& params) override { reports.push_back(params); }
    void toggle_mode(const QString& mode) override { modes.push_back(mode); }
    void trigger_operation(const QString& name, const Json& kwargs) override
    {
        triggered.emplace_back(name, kwargs);
    }

    OperationHandler* handler = nullptr;
    std::vector<Json> reports;
    std::vector<QString> modes;
    std::vector<std::pair<QString, Json>> triggered;
};

class WorkbookBubbleTest : public EngineTest
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // A copy of the test workbook loaded into the orchestrator.
    void load(const QString& workbook = QStringLiteral("win_WeeklySales.xlsx"));
    // The selection of the active sheet as the workbook reports it ("$A$2").
    QString selection() const;

    PortDouble port;
    BrowserRecorder browser;
    std::unique_ptr<OperationHandler> handler;
    BubbleHostDouble chat_window;
};

} // namespace orv::test
