// PortDouble: the main window as a test sees it. Records every call whole
// (progress, chat bubbles, each question, settings pages, widget states,
// think-mode retries, gallery openings with their params), counts calls made
// off the GUI thread, and answers questions from a queue filled in advance,
// as the real dialogs would: a confirmation with true, false or none, an
// option picker with one of its keys or none. An answer the asked dialog
// could not give fails the test; an unknown dialog type is refused as the
// main window refuses it.
#pragma once

#include "data/window_object/main_window_port.h"

#include <deque>
#include <utility>
#include <vector>

namespace orv::test
{

class PortDouble : public MainWindowPort
{
  public:
    struct Progress {
        QString message;
        int percent;
        int estimate_ms_time;
    };
    struct GalleryOpening {
        QString kind; // "sheet" or "chart"
        Json params;
    };

    // The answer of a dialog closed without a choice.
    static DialogAnswer closed() { return {}; }

    void update_status_progress(const QString& message, int progress, int estimate_ms_time) override;
    void add_chat_message(const ChatMessage& message) override;
    DialogAnswer show_custom_dialog(const DialogRequest& request) override;
    void open_setting(int page_index) override;
    void refresh_widgets(const QString& status) override;
    void retry_with_mode(const Json& operation, const QString& mode) override;
    void open_beautify_themes(const Json& params) override;
    void open_beautify_themes_chart(const Json& params) override;

    // Queues the answer of the next question; questions take answers in order.
    void answer_next(const DialogAnswer& answer);
    // What a question gets once the queue is empty; closed() unless set.
    void answer_when_unqueued(const DialogAnswer& answer) { unqueued_ = answer; }
    // Answers queued and not yet asked for.
    size_t pending_answers() const { return answers_.size(); }

    std::vector<Progress> progress;
    std::vector<ChatMessage> messages;
    std::vector<DialogRequest> dialogs;
    std::vector<int> settings_pages;
    std::vector<QString> statuses;
    std::vector<std::pair<Json, QString>> retries;
    std::vector<GalleryOpening> galleries;
    int calls_off_gui_thread = 0; // the main window may only be called on the GUI thread

  private:
    void note_thread();
    std::deque<DialogAnswer> answers_;
    DialogAnswer unqueued_ = closed();
};

} // namespace orv::test
