/*
 * Builds one reusable frameless popup, fills it for each request and writes the outcome to the
 * shared bookmark store. show_dialog keeps the text, callback and context in fields and returns
 * without waiting; save_bookmark, run by the Save button, reads them back later. A refused save
 * leaves the dialog open with a message in the problem label, while a successful one closes it and
 * then runs the callback. The current problem is held as a message key, so retranslate can show it
 * again in a new language.
 */
#include "ui/dialogs/add_bookmark_window.h"

#include "data/agent_object/bookmarks.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/messages.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace orv
{

namespace
{

QString tr_text(const QString& key)
{
    return Messages::get_text(QStringLiteral("AddBookmarkWindow"), key);
}

// Counted in code points. The dots come on top, so a proposed name has at most 33 characters.
constexpr qsizetype proposed_name_length = 30;

} // namespace

QPointer<AddBookmarkWindow> AddBookmarkWindow::instance_;

AddBookmarkWindow* AddBookmarkWindow::instance(QWidget* parent)
{
    // The QPointer turns null if the dialog is ever deleted, so the next request builds a new one
    // instead of returning a dangling pointer.
    if (!instance_)
        instance_ = new AddBookmarkWindow(parent);
    return instance_;
}

// The asking window is kept only for placement, not as the Qt parent. parent_ turns null by itself
// when that window is destroyed, which show_dialog tests.
AddBookmarkWindow::AddBookmarkWindow(QWidget* parent) : QDialog(nullptr), parent_(parent)
{
    setObjectName(QStringLiteral("addBookmarkWindow"));
    init_ui();
}

void AddBookmarkWindow::init_ui()
{
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::Popup);
    // Leaves the corners outside the rounded card of paintEvent transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(400, 200);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(15);

    auto* form = new QVBoxLayout;
    form->setSpacing(10);
    auto* category_row = new QHBoxLayout;
    category_label_ = new QLabel(this);
    category_label_->setFixedWidth(70);
    category_combo_ = new QComboBox(this);
    category_combo_->setObjectName(QStringLiteral("category_combo"));
    // Editable, so a new category can be typed; save_bookmark therefore reads the current text and
    // not an index.
    category_combo_->setEditable(true);
    // Without a store the box starts empty but still takes typed text.
    if (const auto& store = registered_objects::bookmarks)
        for (const auto& [category, names] : store->bookmarks().items())
            category_combo_->addItem(QString::fromStdString(category));
    category_row->addWidget(category_label_);
    category_row->addWidget(category_combo_);
    auto* name_row = new QHBoxLayout;
    name_label_ = new QLabel(this);
    name_label_->setFixedWidth(70);
    name_edit_ = new QLineEdit(this);
    name_edit_->setObjectName(QStringLiteral("name_edit"));
    name_row->addWidget(name_label_);
    name_row->addWidget(name_edit_);
    form->addLayout(category_row);
    form->addLayout(name_row);
    layout->addLayout(form);

    problem_label_ = new QLabel(this);
    problem_label_->setObjectName(QStringLiteral("problem_label"));
    problem_label_->setTextFormat(Qt::PlainText);
    problem_label_->setWordWrap(true);
    // While hidden, the label takes no room in the layout; the stretch below it gives up space
    // when it appears.
    problem_label_->hide();
    layout->addWidget(problem_label_);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    save_button_ = new QPushButton(this);
    save_button_->setObjectName(QStringLiteral("save_button"));
    save_button_->setCursor(Qt::PointingHandCursor);
    cancel_button_ = new QPushButton(this);
    cancel_button_->setObjectName(QStringLiteral("cancel_button"));
    cancel_button_->setCursor(Qt::PointingHandCursor);
    connect(save_button_, &QPushButton::clicked, this, &AddBookmarkWindow::save_bookmark);
    // Cancel only hides the dialog: the callback is not run and the object stays for the next
    // request.
    connect(cancel_button_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(save_button_);
    buttons->addWidget(cancel_button_);
    layout->addLayout(buttons);

    setStyleSheet(QStringLiteral(
        "QLabel { color: #2c3e50; font-size: 14px; }"
        "QLabel#problem_label { color: #c0392b; font-size: 13px; }"
        "QComboBox, QLineEdit { background: #ffffff; border: 1px solid #d0dce7; border-radius: 6px; "
        "padding: 6px; min-height: 28px; }"
        "QPushButton { padding: 8px 20px; border-radius: 6px; font-size: 14px; min-width: 80px; }"
        "QPushButton#save_button { background: #3498db; color: white; border: none; }"
        "QPushButton#cancel_button { background: white; color: #3498db; border: 1px solid #3498db; }"));
    // Comes after all widgets exist, since it writes to the labels and buttons without null
    // checks.
    retranslate();
}

void AddBookmarkWindow::retranslate()
{
    setWindowTitle(tr_text(QStringLiteral("add_bookmark")));
    category_label_->setText(tr_text(QStringLiteral("category")));
    name_label_->setText(tr_text(QStringLiteral("name")));
    save_button_->setText(tr_text(QStringLiteral("save")));
    cancel_button_->setText(tr_text(QStringLiteral("cancel")));
    if (!problem_key_.isEmpty())
        problem_label_->setText(tr_text(problem_key_));
}

void AddBookmarkWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// A call while the dialog is open replaces the content, callback and context of the earlier
// request, whose callback then never runs. The category keeps its last value; only the name is
// proposed anew.
void AddBookmarkWindow::show_dialog(const QString& content, std::function<void()> callback, QObject* context)
{
    content_ = content;
    callback_ = std::move(callback);
    context_ = context;
    // A null context_ alone could mean "none given" or "given and destroyed"; this flag tells them
    // apart in save_bookmark.
    has_context_ = context != nullptr;
    problem_key_.clear();
    problem_label_->hide();
    // Counted in characters, so a character outside the basic plane is never cut in half.
    const QList<uint> characters = content.toUcs4();
    // 30 characters stay as they are; 31 become the first 30 plus "...". The cast is needed
    // because toUcs4 gives uint while fromUcs4 takes char32_t, both 32 bits wide.
    name_edit_->setText(characters.size() > proposed_name_length
                            ? QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                                                proposed_name_length) +
                                  QStringLiteral("...")
                            : content);

    // Over the window that asked, while it lives; otherwise mid-screen.
    const QWidget* over = parent_ ? parent_->window() : nullptr;
    const QRect target = over ? over->frameGeometry()
                              : (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // The fixed 400 by 200 size makes rect() valid before the first showing. Its center is (199,
    // 99), so a target centred on (960, 540) puts the corner at (761, 441).
    move(target.center() - rect().center());
    show();
    raise();
    activateWindow();
}

void AddBookmarkWindow::show_problem(const char* key)
{
    problem_key_ = QString::fromLatin1(key);
    problem_label_->setText(tr_text(problem_key_));
    problem_label_->show();
}

void AddBookmarkWindow::save_bookmark()
{
    const QString category = category_combo_->currentText();
    const QString name = name_edit_->text();
    const auto& store = registered_objects::bookmarks;
    // The category is tested first, so with both fields empty the message is about the category.
    if (category.isEmpty() || name.isEmpty()) {
        show_problem(category.isEmpty() ? "bookmark_no_category" : "bookmark_no_name");
        return;
    }
    if (!store) {
        show_problem("bookmark_write_failed");
        return;
    }
    // Each refusal returns before accept(), so the user's entries stay for another try. Category
    // and name are known to be filled here, which is why empty_field is reported as missing text.
    switch (store->add(category, name, content_)) {
    case Bookmarks::AddResult::added:
        break;
    case Bookmarks::AddResult::empty_field:
        show_problem("bookmark_no_text");
        return;
    case Bookmarks::AddResult::name_exists:
        show_problem("bookmark_name_exists");
        return;
    case Bookmarks::AddResult::write_failed:
        show_problem("bookmark_write_failed");
        return;
    }
    // Closing comes first, so the dialog is already hidden when the callback runs.
    accept();
    // Runs when no context was given or the given one still lives; a destroyed context has turned
    // context_ null and the callback is skipped.
    if (callback_ && (!has_context_ || context_))
        callback_();
}

// Paints the card by hand, because a translucent window gets no background of its own.
void AddBookmarkWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0xf4, 0xfa));
    painter.drawRoundedRect(rect(), 12, 12);
}

} // namespace orv
