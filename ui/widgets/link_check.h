#pragma once
// Decides what a click on a page link does: ordinary links are followed,
// "http://chap_" links switch modules (and sub-pages), and a chapter link
// naming GOBACK returns to the page shown before. Ordinary links lead only to
// the program's own pages or, for web and mail addresses, to the desktop.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace tavilor::ui {

struct LinkState {
  QString current;          // the page last shown, or the target of the last ordinary link
  QString previous;         // current before the last link was followed
  QString requestedModule;  // from the last chapter link
  QString requestedSubPage;
};

enum LinkAction {
  kFollowLink = 0,    // an ordinary link: let the view follow it
  kSelectModule = 1,  // a chapter link: select requestedModule (may be empty: nothing happens)
  kGoBack = 2,        // show backTarget
};

struct LinkDecision {
  LinkAction action = kFollowLink;
  QString backTarget;  // for kGoBack
};

// Updates `state` for a link to `url` and says what to do with it.
LinkDecision CheckLink(LinkState& state, const QString& url);

// True for a chapter link ("http://chap_" anywhere, in any case).
bool IsChapterLink(const QString& url);

// Where an ordinary (not chapter) link may lead.
enum class LinkRoute {
  kShowInView,     // a file in one of the program's page folders
  kOpenOnDesktop,  // http, https and mailto: the desktop's own programs
  kRefuse,         // any other scheme, or a file outside the page folders
};

// `url` is resolved against the page shown. `pageFolders` are the folders
// whose files the view shows (data, help, temporary). Paths are compared in
// their canonical form, so neither ".." nor a symbolic link leads out.
LinkRoute RouteLink(const QUrl& url, const QStringList& pageFolders);

// The status-bar text for a refused link.
QString RefusedLinkMessage(const QUrl& url);

}  // namespace tavilor::ui
