/*
 * Turns HTML into start-tag, end-tag and text calls, either from text through libxml2's push
 * parser or from a tree already parsed. In feed() the C callbacks find the tokenizer through the
 * parser context and call its virtual handlers. Script and style elements are left out on both
 * ways: feed() counts the open ones in raw_text_depth_, walk() passes over their nodes. A
 * handler's exception is held in failure_ until feed() has freed the parser, while in walk() it
 * goes straight to the caller.
 */
#include "tool/html2word/html_tokenizer.h"

#include <libxml/HTMLparser.h>

#include <cstring>

namespace orv
{

namespace
{

bool isRawText(const xmlChar* name)
{
    return xmlStrcasecmp(name, BAD_CAST "script") == 0 || xmlStrcasecmp(name, BAD_CAST "style") == 0;
}

// A len of -1 reads up to the terminating null. The text callback must pass its length, because
// SAX text is a slice of the parser's buffer.
QString utf8(const xmlChar* s, int len = -1)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(s), len);
}

} // namespace

struct TokenizerCallbacks {
    // Runs a handler; a failure must not unwind through the C parser, so it is
    // kept and the parser stopped.
    template <typename F> static void guarded(void* ctx, F&& handler)
    {
        auto* parser = static_cast<htmlParserCtxtPtr>(ctx);
        auto* self = static_cast<HtmlTokenizer*>(parser->_private);
        // The parser may still deliver events after a failure; they are ignored, so the first
        // exception is the one kept.
        if (self->failure_)
            return;
        try {
            handler(self);
        } catch (...) {
            self->failure_ = std::current_exception();
            xmlStopParser(parser);
        }
    }
    static void start(void* ctx, const xmlChar* name, const xmlChar** attrs)
    {
        guarded(ctx, [&](HtmlTokenizer* self) { startTag(self, name, attrs); });
    }
    static void startTag(HtmlTokenizer* self, const xmlChar* name, const xmlChar** attrs)
    {
        if (isRawText(name)) {
            ++self->raw_text_depth_;
            return;
        }
        HtmlAttributes list;
        // libxml2 passes a flat, null-terminated array of names and values, or null for a tag
        // without attributes. An attribute without a value has a null value and becomes a null
        // QString.
        for (int i = 0; attrs && attrs[i]; i += 2)
            list.emplace_back(utf8(attrs[i]).toLower(), attrs[i + 1] ? utf8(attrs[i + 1]) : QString());
        self->handleStartTag(utf8(name).toLower(), list);
    }
    static void end(void* ctx, const xmlChar* name)
    {
        guarded(ctx, [&](HtmlTokenizer* self) {
            // The floor of 0 keeps a stray closing tag from making the depth negative, which would
            // suppress all later text.
            if (isRawText(name))
                self->raw_text_depth_ = std::max(0, self->raw_text_depth_ - 1);
            else
                self->handleEndTag(utf8(name).toLower());
        });
    }
    static void characters(void* ctx, const xmlChar* text, int len)
    {
        guarded(ctx, [&](HtmlTokenizer* self) {
            if (self->raw_text_depth_ == 0)
                self->handleData(utf8(text, len));
        });
    }
};

void HtmlTokenizer::walk(xmlNodePtr node)
{
    // The node itself is not delivered, only what is below it; a null node gives no calls.
    for (xmlNodePtr c = node ? node->children : nullptr; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content)
                handleData(utf8(c->content));
        } else if (c->type == XML_ELEMENT_NODE) {
            if (isRawText(c->name))
                continue;
            HtmlAttributes attrs;
            for (xmlAttrPtr a = c->properties; a; a = a->next) {
                // The string is allocated by libxml2 and must be freed here; it is null for an
                // attribute without a value.
                xmlChar* value = xmlNodeListGetString(c->doc, a->children, 1);
                attrs.emplace_back(utf8(a->name).toLower(), value ? utf8(value) : QString());
                xmlFree(value);
            }
            const QString name = utf8(c->name).toLower();
            handleStartTag(name, attrs);
            walk(c);
            handleEndTag(name);
        }
    }
}

void HtmlTokenizer::feed(const QString& html)
{
    // Reset so that the same tokenizer can be fed again, even after a parse that was stopped
    // inside a script element.
    raw_text_depth_ = 0;
    failure_ = nullptr;
    htmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.startElement = &TokenizerCallbacks::start;
    sax.endElement = &TokenizerCallbacks::end;
    sax.characters = &TokenizerCallbacks::characters;
    // Whitespace that libxml2 classes as ignorable is delivered as ordinary text, so no spacing is
    // lost.
    sax.ignorableWhitespace = &TokenizerCallbacks::characters;
    // Handlers receive the parser context; the tokenizer rides in its _private slot.
    htmlParserCtxtPtr ctx =
        htmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8);
    ctx->_private = this;
    // libxml2 hands userData to each callback, and guarded() casts it back to the parser context.
    ctx->userData = ctx;
    htmlCtxtUseOptions(ctx,
                       HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    const QByteArray bytes = html.toUtf8();
    htmlParseChunk(ctx, bytes.constData(), int(bytes.size()), 1);
    htmlFreeParserCtxt(ctx);
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

} // namespace orv
