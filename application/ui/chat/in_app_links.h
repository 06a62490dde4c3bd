// In-app links of chat messages ("vesk://<target>/<action>?<query>") and the
// other links a bubble may open. Only the links the program itself makes run,
// each with only the parameters it expects; no link names a file to write.
// Messages from the service lose every in-app link before they are shown, and
// other messages every in-app link the program would not make. Web links open
// in the browser; file links only inside the resources folder. GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QString>
#include <QUrl>

#include <optional>

class QTextDocument;

namespace orv
{

class BubbleHost;

struct InAppLink {
    QString target; // the host: main, window, window_ops, chat
    QString action; // the path without its first "/"
    Json params;    // name -> text, form-decoded; the first value of a name counts
};

// The parts of a "vesk:" link as written, nothing checked. Pairs without "="
// or with an empty value are dropped.
InAppLink parse_in_app_link(const QUrl& url);

// The link when the program makes links of its target and action, with its
// parameters cut down to those the action takes; none otherwise.
std::optional<InAppLink> allowed_in_app_link(const QUrl& url);

// Turns refused links of a shown message into plain words: every in-app link
// when in_app_links_allowed is false, else those allowed_in_app_link refuses.
void remove_refused_links(QTextDocument* document, bool in_app_links_allowed);

// What a click on a link of a message does. In-app links act through host
// (nothing happens without one); refusals go to the program log.
void open_link(const QUrl& url, BubbleHost* host);

} // namespace orv
