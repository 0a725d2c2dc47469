#include "ui/widgets/link_check.h"

namespace tavilor::ui {

namespace {

const QString kChapterPrefix = QStringLiteral("http://chap_");

// Each "%" with the two characters after it and each "_" become one blank.
QString DecodeChapterText(const QString& text) {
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

}  // namespace

LinkDecision CheckLink(LinkState& state, const QString& url) {
  LinkDecision decision;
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
