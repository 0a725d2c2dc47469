/*
 * Classifies clicks on page links. CheckLink tells chapter links, found by their prefix anywhere
 * in the lowered URL, from ordinary ones, and updates a LinkState that the caller keeps between
 * clicks. RouteLink sends an ordinary link to the view, to the desktop, or refuses it, checking
 * canonical paths against the page folders. RefusedLinkMessage words the refusal.
 */
#include "ui/widgets/link_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavilor::ui {

namespace {

const QString kChapterPrefix = QStringLiteral("http://chap_");

// Each "%" with the two characters after it and each "_" become one blank.
QString DecodeChapterText(const QString& text) {
  // The two characters after a "%" are skipped unread, so "a%20b" gives "a b". A "%" near the end
  // just ends the loop.
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'%') {
      out += u' ';
      i += 2;
    } else if (c == u'_') {
      out += u' ';
    } else {
      out += c;
    }
  }
  return out;
}

// The canonical form of a path that may not exist yet.
QString CanonicalPath(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path is
  // used instead, with ".." already folded away.
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool IsInside(const QString& path, const QString& folder) {
  if (folder.isEmpty()) return false;
  QString root = CanonicalPath(folder);
  // The trailing slash keeps a sibling such as "/data2/x" from matching the folder "/data".
  if (!root.endsWith(u'/')) root += u'/';
  return path.startsWith(root);
}

}  // namespace

bool IsChapterLink(const QString& url) {
  // Matches the same prefix CheckLink looks for, and in any case, as CheckLink does by lowering
  // the URL first.
  return url.contains(kChapterPrefix, Qt::CaseInsensitive);
}

LinkRoute RouteLink(const QUrl& url, const QStringList& pageFolders) {
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
      scheme == QLatin1String("mailto"))
    return url.isValid() ? LinkRoute::kOpenOnDesktop : LinkRoute::kRefuse;
  // Past the web and mail schemes, only a local file URL with no host can reach the view.
  if (!url.isLocalFile() || !url.host().isEmpty()) return LinkRoute::kRefuse;
  const QString path = CanonicalPath(url.toLocalFile());
  for (const QString& folder : pageFolders) {
    if (IsInside(path, folder)) return LinkRoute::kShowInView;
  }
  return LinkRoute::kRefuse;
}

QString RefusedLinkMessage(const QUrl& url) {
  const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
  return QCoreApplication::translate("tavilor::ui::HtmlView",
                                     "Link not followed: %1 is not one of Tavilor's pages.")
      .arg(shown);
}

LinkDecision CheckLink(LinkState& state, const QString& url) {
  LinkDecision decision;
  // GoBack targets the page before the current one. Every link, chapter link or not, shifts this
  // two-page history by one, and current stays empty after a chapter link.
  decision.backTarget = state.previous;
  state.previous = state.current;
  state.current.clear();
  state.requestedModule.clear();
  state.requestedSubPage.clear();

  const QString lowered = url.toLower();
  const qsizetype at = lowered.indexOf(kChapterPrefix);
  if (at < 0) {
    state.current = url;
    decision.action = kFollowLink;
    return decision;
  }

  decision.action = kSelectModule;
  const QString afterPrefix = lowered.mid(at + kChapterPrefix.size());
  const qsizetype slash = afterPrefix.indexOf(u'/');
  if (slash < 0) return decision;
  QString chapter = afterPrefix.mid(slash + 1);
  if (chapter.isEmpty()) return decision;
  if (chapter.endsWith(u'/')) chapter.chop(1);
  chapter = DecodeChapterText(chapter);

  if (chapter.toUpper() == QLatin1String("GOBACK")) {
    decision.action = kGoBack;
    return decision;
  }

  qsizetype split = chapter.indexOf(u'/');
  if (split < 0) split = chapter.indexOf(u'.');
  if (split < 0) {
    state.requestedModule = chapter;
  } else {
    state.requestedModule = chapter.left(split);
    state.requestedSubPage = chapter.mid(split + 1).replace(u'-', u'/');
  }
  return decision;
}

}  // namespace tavilor::ui
