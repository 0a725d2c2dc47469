#pragma once
// Decides what a click on a page link does: ordinary links are followed,
// "http://chap_" links switch modules (and sub-pages), and a chapter link
// naming GOBACK returns to the page shown before.

#include <QString>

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

}  // namespace tavilor::ui
