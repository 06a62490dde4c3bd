// The theme gallery: a window of cards, one per run of consecutive themes of
// one category, three to a row, each theme shown by its preview picture (or
// a plain tile with its description while no picture exists). Hovering a
// picture shows it large beside the cursor; pressing a theme shrinks the
// gallery into the main window's corner, runs the theme through the
// orchestrator and grows the gallery back (theme_gallery_run.cpp). The main
// window makes one gallery for sheet themes and one for chart themes and
// keeps them; closing only hides. GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QPropertyAnimation;
class QPushButton;

namespace orv
{

// What sets one copy of the gallery apart from another.
struct ThemeGalleryOptions {
    // false: each theme has a fixed slot, its picture at the slot's top-left,
    // and the caption sits at the card's foot. true: the pictures and the
    // caption share the card's height, each centred in its share.
    bool strips_fill_card = false;
};

class ThemePreviewWindow : public QDialog
{
    Q_OBJECT

  public:
    // Runs one named operation; the gallery's way to the orchestrator.
    using OperationRunner = std::function<void(const Json& operation, const Json& kwargs)>;

    ThemePreviewWindow(const QString& action, const Json& themes, const QString& preview_folder,
                       int window_width = 1200, int window_height = 800,
                       const ThemeGalleryOptions& options = {});
    ~ThemePreviewWindow() override;

    // Parameters sent with every theme picked until the next call.
    void set_params(const Json& params = Json::object());
    const Json& params() const { return params_; }
    const QString& action() const { return action_; }

    // The main window the gallery shrinks into and grows back from (not a Qt parent).
    void set_parent_window(QWidget* window) { parent_window_ = window; }

    // The large preview of one picture file beside the cursor; nothing while
    // a run blocks it or when the file cannot be shown.
    void show_preview(const QString& preview_path, const QString& theme_desc);
    void hide_preview();
    QWidget* preview_window() const { return preview_window_.get(); }

    // A press on a theme: the run. Ignored while a run is under way.
    void on_theme_selected(const QString& theme_name);
    bool run_active() const { return run_active_; }
    // The way to the orchestrator, given by whoever opened the gallery; until
    // then a pick only logs that it went nowhere.
    void set_operation_runner(OperationRunner runner) { runner_ = std::move(runner); }

    static constexpr int columns = 3;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using CardList = std::vector<std::pair<QString, Json>>;

    void init_ui(const Json& themes, const QString& preview_folder);
    void retranslate();
    QWidget* create_theme_card(const CardList& card_list, const QString& preview_folder);
    QWidget* create_picture_slot(QWidget* card, const QString& theme_name, const Json& record,
                                 const QString& preview_folder);
    QLabel* create_picture_label(QWidget* parent, const QString& theme_name, const Json& record,
                                 const QString& preview_folder);

    // The run, step by step (theme_gallery_run.cpp).
    void start_shrink_animation(const QString& theme_name);
    void run_theme(const QString& theme_name);
    void restore_animation();
    void finish_restore();
    QRect parent_corner() const;

    int window_width_;
    int window_height_;
    int card_width_;
    int card_height_;
    ThemeGalleryOptions options_;
    QString action_;
    Json params_ = Json::object();
    QPointer<QWidget> parent_window_;
    OperationRunner runner_;

    QPushButton* close_button_ = nullptr;
    std::unique_ptr<QWidget> preview_window_; // a window of its own, made at the first hover
    QLabel* preview_label_ = nullptr;
    QLabel* desc_label_ = nullptr;

    bool block_preview_ = false;
    bool run_active_ = false;
    bool cursor_pushed_ = false;
    std::optional<QRect> original_geometry_;
    QPropertyAnimation* shrink_animation_ = nullptr;
    QPropertyAnimation* restore_anim_ = nullptr;
};

} // namespace orv
