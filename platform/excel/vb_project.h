// Excel's VBA extensibility model over the workbook's Basic libraries: modules
// run in the engine's VBA compatibility mode ("Option VBASupport 1" is kept as
// the module's hidden first line, so CodeModule lines are the VBA text alone).
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace xl
{

namespace detail
{
struct BookState;
}

class CodeModule
{
  public:
    int countOfLines() const;
    QString lines(int startLine, int count) const; // 1-based, joined with "\r\n" as Excel does
    void addFromString(const QString& code);       // appends
    void insertLines(int line, const QString& code);
    void deleteLines(int startLine, int count = 1);
    // Every line, read over the bridge in one call: searching a module line by
    // line with lines() would read it whole once per line.
    QStringList read() const;

  private:
    friend class VBComponent;
    CodeModule(std::shared_ptr<detail::BookState> book, const QString& module)
        : book_(std::move(book)), module_(module)
    {
    }
    void write(const QStringList& lines) const;
    std::shared_ptr<detail::BookState> book_;
    QString module_;
};

class VBComponent
{
  public:
    QString name() const { return name_; }
    int type() const { return 1; } // vbext_ct_StdModule
    CodeModule codeModule() const { return CodeModule(book_, name_); }

  private:
    friend class VBComponents;
    VBComponent(std::shared_ptr<detail::BookState> book, const QString& name)
        : book_(std::move(book)), name_(name)
    {
    }
    std::shared_ptr<detail::BookState> book_;
    QString name_;
};

class VBComponents
{
  public:
    int count() const;
    std::vector<VBComponent> all() const;
    std::optional<VBComponent> item(const QString& name) const;
    // VBComponents.Add(vbext_ct_StdModule): a new empty module "Module<n>".
    VBComponent add(int type = 1) const;
    void remove(const VBComponent& component) const;

  private:
    friend class VBProject;
    explicit VBComponents(std::shared_ptr<detail::BookState> book) : book_(std::move(book)) {}
    std::shared_ptr<detail::BookState> book_;
};

class VBProject
{
  public:
    VBComponents vbComponents() const { return VBComponents(book_); }

  private:
    friend class Workbook;
    explicit VBProject(std::shared_ptr<detail::BookState> book) : book_(std::move(book)) {}
    std::shared_ptr<detail::BookState> book_;
};

} // namespace xl
