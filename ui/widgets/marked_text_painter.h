#pragma once
// Draws and measures marked text on one line: normal characters in the given
// font at the given pixel height, subscripts lowered and superscripts raised in
// a smaller size, highlighted characters in their own colour, and the full stop
// as a bullet (the hydrate dot) where asked. For any view that shows formulas:
// the formula edit control, item lists, step texts.

#include <vector>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>

#include "engine/notation/marked_text.h"

class QPainter;

namespace tavilor::ui {

class MarkedTextPainter {
 public:
  // `pixelHeight` is the pixel size of normal characters; subscripts and
  // superscripts take about two thirds of it, never less than 7 pixels.
  explicit MarkedTextPainter(const QFont& font, int pixelHeight = 14, bool dotAsBullet = false);

  struct Options {
    QColor text = Qt::black;
    QColor highlight = QColor(255, 0, 0);  // characters with KIND_HIGHLIGHT
    // Characters [selectionStart, selectionEnd) are drawn in selectedText on
    // selectionBackground (filled over the whole line height).
    int selectionStart = 0;
    int selectionEnd = 0;
    QColor selectedText;
    QBrush selectionBackground;
  };

  // Draws `text` starting at `baselineLeft`: the left end of the text on the
  // baseline of its normal characters. Leaves the painter's font and pen set.
  void draw(QPainter& painter, QPointF baselineLeft, const MarkedText& text, const Options& options) const;

  qreal width(const MarkedText& text) const { return caretPositions(text).back(); }
  // x of every caret position relative to the left end: 0 before the first
  // character up to the full width after the last.
  std::vector<qreal> caretPositions(const MarkedText& text) const;
  // The caret position nearest to `x` (relative to the left end); the earlier
  // one on a tie.
  int hitTest(const MarkedText& text, qreal x) const;

  // The line box: above and below the baseline of normal characters,
  // including raised and lowered ones.
  qreal ascent() const;
  qreal descent() const;
  qreal lineHeight() const;
  // The caret for input `kind` at `baselineAt`: the whole line for normal
  // text, the small characters' line at their place for the others.
  QRectF caretRect(QPointF baselineAt, int kind, qreal width) const;

  const QFont& font(int kind) const;
  const QFontMetricsF& metrics(int kind) const;
  // Vertical offset of characters of `kind` from the normal baseline.
  qreal offset(int kind) const;
  bool dotAsBullet() const { return m_dotAsBullet; }

 private:
  QChar glyph(char c) const;

  QFont m_normal;
  QFont m_small;
  QFontMetricsF m_normalMetrics;
  QFontMetricsF m_smallMetrics;
  qreal m_subDrop;
  qreal m_supRise;
  bool m_dotAsBullet;
};

}  // namespace tavilor::ui
