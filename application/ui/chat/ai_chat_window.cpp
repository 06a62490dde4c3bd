/*
 * Builds the frameless chat window and keeps its heights and input state in step with the
 * conversation. The constructor derives the height limits from the given window height, has
 * init_ui create the widgets, then draws the orchestrator's existing messages and follows its
 * signals. adjust_input_height reacts to the document's size, while adjust_chat_area_height fits
 * the message area to its bubbles; both work within the limits set at construction. Two flags,
 * workbook_open and operation_running, feed update_input_state, which has to run after either
 * changes.
 */
#include "ui/chat/ai_chat_window.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/logger.h"
#include "controller/window_ops/operation_handler.h"
#include "ui/chat/chat_host.h"
#include "ui/chat/chat_text_edit.h"
#include "ui/chat/chat_window_text.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QLayoutItem>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace orv
{

namespace
{

// The arrow buttons get no height and the page areas no background, which leaves just the handle
// visible.
const char* const chat_area_style =
    "QScrollArea { border: 1px solid rgb(204,204,204); border-radius: 10px; background: #ffffff; }"
    "QScrollBar:vertical { background: transparent; width: 20px; margin: 0px; border-radius: 8px; }"
    "QScrollBar::groove:vertical { background: #f0f0f0; border-radius: 8px; border: 1px solid green; "
    "margin: 0px; }"
    "QScrollBar::handle:vertical { background: #dcdcdc; border-radius: 8px; margin: 0px; min-height: 20px; }"
    "QScrollBar::handle:vertical:hover { background: #808080; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; background: none; "
    "border: none; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

const char* const input_window_style =
    "QWidget { background: #f8f8f8; border: 2px solid rgb(204,204,204); border-radius: 10px; }"
    "QToolTip { background: #eeeeee; color: #444444; border: 1px solid #cccccc; border-radius: 4px; "
    "padding: 2px 6px; font-size: 11px; font-family: 'Segoe UI', 'Microsoft YaHei', sans-serif; }";

// The configured word delimiters, else the fallback; none (logged once, here)
// when neither is a valid pattern.
std::optional<QRegularExpression> word_delimiters(const std::optional<QString>& fallback)
{
    // Used when it is a string that compiles as a pattern; a missing setting, one of another type
    // or a broken pattern moves on to the fallback.
    const Json configured = getConfig(keys::DELIMITERS_REGEX.key, keys::DELIMITERS_REGEX.category);
    if (configured.is_string()) {
        QRegularExpression pattern(QString::fromStdString(configured.get<std::string>()));
        if (pattern.isValid())
            return pattern;
    }
    if (fallback)
        return QRegularExpression(*fallback);
    setupLogger().error(QStringLiteral("no valid delimiters_regex in app/agent: command completion is off"));
    return std::nullopt;
}

} // namespace

// Without an orchestrator the window is still usable as a widget, but no conversation is drawn and
// no signal is followed. The host is kept as a reference and must outlive the window.
AIChatWindow::AIChatWindow(QWidget* parent, ChatHost& host, double window_width, double window_height,
                           const ChatWindowOptions& options)
    : QWidget(parent), window_width(window_width), window_height(window_height), host(host), options(options)
{
    setObjectName(QStringLiteral("aiChatWindow"));
    setMaximumHeight(int(6 * window_height));
    // The limits are shares of the window height: at 200 the chat area ranges from 100 to 800 and
    // the input box from 40 to 200, unless input_box_floor asks for more than 40. They are set
    // before init_ui, which reads them.
    _chat_area_minheight = window_height / 2;
    _chat_area_maxheight = 4 * window_height;
    _input_box_maxheight = window_height * 1.0;
    _input_box_minheight = std::max(window_height / 5, options.input_box_floor);
    DELIMITERS_REGEX = word_delimiters(options.fallback_delimiters);
    init_ui();
    setFocusPolicy(Qt::StrongFocus);
    // Nothing is sent while an operation runs: the request would be refused.
    if (OperationHandler* handler = host.orchestrator()) {
        // The signal reports changes only, so the state at this moment is read directly; a window
        // opened in the middle of an operation starts with operation_running set.
        operation_running = !handler->is_task_finished();
        connect(handler, &OperationHandler::task_finished_changed, this, [this](bool finished) {
            operation_running = !finished;
            update_input_state();
        });
        // The conversation is the orchestrator's: drawn as it stands, then as it changes.
        const std::vector<ChatMessage>& kept = handler->get_chat_messages();
        // The index passed along is the message's position in the conversation. Messages already
        // there are drawn by this loop and later ones arrive by the signals connected below.
        for (std::size_t i = 0; i < kept.size(); ++i)
            draw_message(int(i), kept[i]);
        connect(handler, &OperationHandler::chat_entry_added, this, &AIChatWindow::draw_message);
        connect(handler, &OperationHandler::chat_entry_removed, this, &AIChatWindow::erase_bubble);
        connect(handler, &OperationHandler::chat_cleared, this, &AIChatWindow::erase_all_bubbles);
    }
    // Needed even without an orchestrator: it gives the box and the send button their first
    // enabled state.
    update_input_state();
}

// Runs once, from the constructor, after the limits are set. The order counts: the input box must
// exist before its signals are connected and before it becomes the focus proxy.
void AIChatWindow::init_ui()
{
    // Qt::Window makes this a top-level window even when it has a parent, which then still owns
    // it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("AIChatWindow { padding: 5px; border-radius: 10px; border: none; }"));
    setFixedWidth(int(window_width));

    chat_area = new QScrollArea(this);
    chat_area->setObjectName(QStringLiteral("chatArea"));
    chat_area->setWidgetResizable(true);
    chat_widget = new QWidget;
    chat_widget->setObjectName(QStringLiteral("chatWidget"));
    chat_layout = new QVBoxLayout(chat_widget);
    chat_layout->setAlignment(Qt::AlignTop);
    chat_layout->setSpacing(2);
    chat_area->setWidget(chat_widget);
    // The bubbles stand on the area's white, not on the window palette.
    chat_area->viewport()->setStyleSheet(QStringLiteral("background: #ffffff;"));
    chat_widget->setStyleSheet(QStringLiteral("QWidget#chatWidget { background: #ffffff; }"));
    chat_area->setMinimumHeight(int(_chat_area_minheight));
    chat_area->setMaximumHeight(int(_chat_area_maxheight));
    // setFixedHeight replaces both the minimum and the maximum, so from here on the range is kept
    // by the clamp in adjust_chat_area_height and not by the widget.
    chat_area->setFixedHeight(chat_area->minimumHeight());
    chat_area->setContentsMargins(2, 2, 2, 0);
    chat_area->setFixedWidth(int(window_width));
    chat_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    chat_area->setStyleSheet(QString::fromLatin1(chat_area_style));

    chat_input_window = new QWidget(this);
    chat_input_window->setObjectName(QStringLiteral("chatInputWindow"));
    chat_input_window->setContentsMargins(2, 0, 2, 0);
    chat_input_window->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    chat_input_window->setStyleSheet(QString::fromLatin1(input_window_style));

    input_box = new ChatTextEdit(this, options.input);
    input_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(input_box, &QTextEdit::textChanged, this, &AIChatWindow::on_text_changed);
    // The signal belongs to the document's present layout object; giving the box another document
    // would leave this connection behind and stop the box from growing.
    connect(input_box->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { adjust_input_height(); });

    const int font_height = QFontMetrics(input_box->font()).height();
    // Leaves room for at least two lines of text: a font height of 24 raises a minimum of 40 to
    // 48, while a height of 17 leaves it at 40.
    _input_box_minheight = std::max(_input_box_minheight, double(int(font_height * 2)));
    input_box->setMinimumHeight(int(_input_box_minheight));
    input_box->setMaximumHeight(int(_input_box_maxheight));
    const QMargins margins = contentsMargins();
    _input_margins_height = margins.top() + margins.bottom();
    // No laid-out text has this height, so the first call of adjust_input_height does not return
    // early.
    doc_height = 0;
    // Disabled, the box looks it; its placeholder then says why.
    input_box->setStyleSheet(QStringLiteral("QTextEdit { border: 0px; padding: 5px; background: #f8f8f8; }"
                                            "QTextEdit:disabled { background: #ececec; }"));

    add_buttons_to_input_window();
    set_placeholder();

    auto* main_layout = new QVBoxLayout(this);
    main_layout->setContentsMargins(0, 0, 0, 0);
    main_layout->setSpacing(0);
    main_layout->addWidget(chat_area);
    main_layout->addWidget(chat_input_window);
    chat_area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);

    chat_input_window->setFixedWidth(int(window_width));
    chat_input_window->setFixedHeight(int(window_height));
    // A click anywhere on the input window, the row under the box included, types into the box.
    chat_input_window->setFocusPolicy(Qt::ClickFocus);
    chat_input_window->setFocusProxy(input_box);
    // While it is hidden, adjust_input_height leaves the input window at the height fixed above.
    chat_area->hide();
}

// Runs whenever the document's size changes. Text that still fits the same number of lines leaves
// the height as it was and ends at the first check, which also stops repeated signals from setting
// off new layouts.
void AIChatWindow::adjust_input_height()
{
    const double d = input_box->document()->size().height();
    if (d == doc_height)
        return;
    doc_height = d;
    // The last item of the input layout is taken to be the button row; if it is not a layout, its
    // height counts as 0.
    QLayoutItem* row = chat_input_layout->itemAt(chat_input_layout->count() - 1);
    const int bottom_layout_height = row && row->layout() ? row->layout()->sizeHint().height() : 0;
    const int frame_width = input_box->frameWidth();
    double new_height = doc_height + _input_margins_height + 2 * frame_width;
    // The row and the box share the maximum: with 200 and a row of 40 the box may reach 160, so a
    // document of 300 is cut to 160. The box's minimum is applied last and wins if the two
    // conflict.
    const double max_available_height = _input_box_maxheight - bottom_layout_height;
    new_height = std::max(_input_box_minheight, std::min(new_height, max_available_height));
    if (input_box->height() == int(new_height))
        return;
    // The box never shrinks here: only clearing the conversation lowers it.
    new_height = std::max(new_height, double(input_box->minimumHeight()));
    // Also raises the widget's minimum to this height, and that is the value the line above
    // compares with next time.
    input_box->setFixedHeight(int(new_height));
    // With a chat area of 100, a box of 80 and a row of 40 the sum is 220; over a window height of
    // 200, the input window is fixed at 120, just enough for box and row.
    if (chat_area->isVisible() &&
        chat_area->height() + int(new_height) + bottom_layout_height > window_height)
        chat_input_window->setFixedHeight(int(new_height) + bottom_layout_height);
    adjustSize();
}

// Sums the bubbles' size hints and fits the area to them. With is_remove the content shrinks but
// the area keeps its height, so taking a bubble away does not make the window jump.
void AIChatWindow::adjust_chat_area_height(bool is_remove)
{
    int total_height = 10;
    const int n = chat_layout->count();
    for (int i = 0; i < n; ++i) {
        QWidget* widget = chat_layout->itemAt(i)->widget();
        if (!widget)
            continue;
        total_height += widget->sizeHint().height();
        // The spacing goes between items and not after the last: three bubbles of 50 with spacing
        // 2 give 10 + 150 + 4 = 164, before the margins are added.
        if (i < n - 1)
            total_height += chat_layout->spacing();
    }
    const QMargins margins = chat_area->contentsMargins();
    total_height += margins.top() + margins.bottom();
    // Limits the visible area alone. The content below keeps its full height, and what exceeds the
    // maximum is reached by scrolling.
    const double clamped_height =
        std::min(std::max(double(total_height), _chat_area_minheight), _chat_area_maxheight);
    // The area's border takes its share of the view: without it the bubbles
    // that fit would still show a scroll bar.
    chat_widget->setFixedHeight(total_height - 2 * chat_area->frameWidth());
    if (!is_remove)
        chat_area->setFixedHeight(int(clamped_height));
}

// Reacts to the workbook opening or closing; another status changes nothing.
void AIChatWindow::refresh_widget(const QString& status)
{
    if (status != QLatin1String("file_open") && status != QLatin1String("file_close"))
        return;
    workbook_open = status == QLatin1String("file_open");
    update_input_state();
}

// Brings box, send button and placeholder in line with the flags. The box depends on the workbook
// alone, while the button asks may_send, so typing can be possible while sending is not.
void AIChatWindow::update_input_state()
{
    // While an operation runs the user may go on typing the next request.
    input_box->setEnabled(workbook_open);
    send_button->setEnabled(may_send());
    set_placeholder();
}

void AIChatWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace orv
