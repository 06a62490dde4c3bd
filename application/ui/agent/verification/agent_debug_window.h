// AgentDebugWindow: a developer's window over the command set. The list shows
// every command of the registered matcher with its verified mark; a picked
// command's text, keywords and hint stand in three plain-text editors under
// four buttons: report (send the verified-commands file), generate and test
// (run the edited text against the open workbook) and finish (record whether
// the command works). One window per process; closing it drops it. GUI thread.
#pragma once

#include "app_config/json.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace orv
{

class AgentDebugWindow final : public QWidget
{
    Q_OBJECT

  public:
    // The open window, made when there is none; nullptr when the verified-
    // commands file cannot be read (the failure is shown to the user).
    static AgentDebugWindow* get_instance();

    using OperationRunner = std::function<void(const Json& operation)>;
    // How generate and test hand an operation to the orchestrator, given by
    // whoever opens the window; until then a press only logs that it went nowhere.
    void set_operation_runner(OperationRunner runner) { runner_ = std::move(runner); }

    // Fills the list; false (after showing why) when the file is unusable.
    bool load_agents(bool clear = false);

    void report_agent();
    void gene_agent(const QString& name, const Json& agent);
    void test_agent(const QString& name, const Json& agent);
    void finish_agent(const QString& name, const Json& agent);

    // The record finish writes for the editors' contents.
    Json edited_record(const QString& name, const Json& agent) const;

    QListWidget* list() const { return list_widget; }
    QTextEdit* detail_text = nullptr;
    QTextEdit* debug_keywords = nullptr;
    QTextEdit* debug_hint = nullptr;
    QWidget* confirm_area = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    AgentDebugWindow();
    void initUI();
    void on_item_changed(QListWidgetItem* current);
    void clear_content();
    void create_detail_section(const QString& name, const Json& agent);
    void run_operation(const char* operation_name, const QString& name, const Json& agent);
    void tell(const QString& message);
    void retranslate();

    static QPointer<AgentDebugWindow> _instance;

    QListWidget* list_widget = nullptr;
    QWidget* content_widget = nullptr;
    QVBoxLayout* content_layout = nullptr;
    // Texts of the detail area, each with its translation key.
    std::vector<std::pair<QPointer<QWidget>, QString>> keyed_texts;
    QPointer<QLabel> title;
    QString shown_name;
    OperationRunner runner_;
};

} // namespace orv
