// A streaming HTML tokenizer: libxml2's lenient SAX parser calling back on
// start tags (lower-case name, attribute pairs in order), end tags and text.
// Text inside script and style elements is not delivered.
#pragma once

#include <QString>

#include <libxml/tree.h>

#include <exception>
#include <utility>
#include <vector>

namespace orv
{

using HtmlAttributes = std::vector<std::pair<QString, QString>>;

class HtmlTokenizer
{
  public:
    virtual ~HtmlTokenizer() = default;
    // Tokenizes the whole text, calling the handlers in document order. A failure
    // of a handler stops the parse and reaches the caller.
    void feed(const QString& html);
    // Delivers the same calls for an already parsed tree, in document order.
    void walk(xmlNodePtr node);

  protected:
    virtual void handleStartTag(const QString& tag, const HtmlAttributes& attrs) = 0;
    virtual void handleEndTag(const QString& tag) = 0;
    virtual void handleData(const QString& data) = 0;

  private:
    friend struct TokenizerCallbacks;
    int raw_text_depth_ = 0;
    std::exception_ptr failure_; // a handler's failure, raised again once the parser is freed
};

} // namespace orv
