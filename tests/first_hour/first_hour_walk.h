// The parts of a walk through the real desktop program: the program and the
// service stand-in as processes of their own on the test's display, the
// source tree kept as it was, the user's clicks and keys through xdotool, and
// a picture of the whole screen after every step, listed in steps.md.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orv::test
{

// Polls the condition, handling events, until it holds or the time is up.
bool poll_until(const std::function<bool()>& condition, int timeout_ms);

// The tools the walk needs; the names of those missing.
QStringList missing_tools();

// The files the program writes beside its sources (settings, token, log,
// temporary folder) as they were, put back on destruction; the git status of
// the source tree before the walk.
class SourceTreeGuard
{
  public:
    explicit SourceTreeGuard(const QString& package_dir);
    ~SourceTreeGuard();
    SourceTreeGuard(const SourceTreeGuard&) = delete;
    SourceTreeGuard& operator=(const SourceTreeGuard&) = delete;

    // The paths written since the guard began, relative to the package folder.
    QStringList changed() const;
    void restore() const;
    const QString& git_status_before() const { return git_status_; }

  private:
    QHash<QString, QByteArray> files() const;

    QString package_dir_;
    QHash<QString, QByteArray> before_;
    bool tmp_existed_ = false;
    QString git_status_;
};

QString git_status(const QString& source_dir);

// The stand-in on a free port of loopback with the walk's script; its address.
class StandinProcess
{
  public:
    bool start(const QString& script_path);
    ~StandinProcess();
    const QString& url() const { return url_; }

  private:
    QProcess process_;
    QString url_;
};

// A window on the screen: its id, title, owner and frame.
struct ScreenWindow {
    unsigned long id = 0;
    QString title;
    qint64 pid = 0;
    QRect frame;
};

// The process's windows, bottom first as the screen stacks them.
QList<ScreenWindow> windows_of(qint64 pid);
// Windows whose owner is neither the given process nor the window manager.
QList<ScreenWindow> windows_not_of(qint64 pid);

// The user's hands.
void click(const QPoint& point);
void type_text(const QString& text);
void press(const QString& keys);
void activate(unsigned long window);

// The steps and their pictures in one folder, listed in steps.md as they come.
class WalkRecord
{
  public:
    explicit WalkRecord(const QString& folder);
    // Saves the screen as NN_name.png and lists the step; false when no picture was taken.
    bool step(const QString& name, const QString& what);
    // A line under the last step: something seen on the way.
    void note(const QString& text);
    const QString& folder() const { return folder_; }

  private:
    QString folder_;
    int count_ = 0;
};

} // namespace orv::test
