#pragma once
// Marked text between QString and the engine's text-and-kinds pair. Marked
// text holds Latin-1 characters only (the widgets let in codes 32 to 126).

#include <QString>

#include "engine/notation/marked_text.h"

namespace tavilor::ui {

inline tavilor::MarkedText FromMarkup(const QString& marked) {
  return tavilor::MarkupToKinds(marked.toLatin1().toStdString());
}

// Every kind as drawn (highlight dropped, stray values read as one of the
// three), and missing kinds as normal: what copy and markup() hand out.
inline tavilor::MarkedText WithoutHighlight(tavilor::MarkedText text) {
  text.kinds.resize(text.size(), tavilor::KIND_NORMAL);
  for (int& kind : text.kinds) kind = tavilor::DrawnKind(kind);
  return text;
}

inline QString ToMarkup(const tavilor::MarkedText& text) {
  return QString::fromLatin1(tavilor::KindsToMarkup(WithoutHighlight(text)));
}

}  // namespace tavilor::ui
