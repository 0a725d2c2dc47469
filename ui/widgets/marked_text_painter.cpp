/*
 * Lays out and draws marked text one character at a time. Normal characters use the full font, and
 * sub- and superscripts use a smaller one shifted below or above the baseline. caretPositions sums
 * each character's advance into the x of every gap. hitTest, caretRect and draw all build on those
 * positions, so painting, caret placement and mouse hits agree.
 */
#include "ui/widgets/marked_text_painter.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace tavilor::ui {

using tavilor::DrawnKind;
using tavilor::KIND_HIGHLIGHT;
using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;

namespace {

QFont WithPixelSize(QFont font, int pixels) {
  // QFont::setPixelSize needs a positive size, so at least one pixel is used.
  font.setPixelSize(std::max(pixels, 1));
  return font;
}

// The kind as stored, highlight bit included; normal past the end of kinds.
int RawKindAt(const MarkedText& text, std::size_t i) {
  return i < text.kinds.size() ? text.kinds[i] : KIND_NORMAL;
}

}  // namespace

// The small font is larger than half the height so that lowered and raised
// characters stay readable on screen.
MarkedTextPainter::MarkedTextPainter(const QFont& font, int pixelHeight, bool dotAsBullet)
    : m_normal(WithPixelSize(font, pixelHeight)),
      m_small(WithPixelSize(font, std::max(7, static_cast<int>(std::lround(pixelHeight * 0.64))))),
      m_normalMetrics(m_normal),
      m_smallMetrics(m_small),
      m_subDrop(std::round(m_normalMetrics.ascent() * 0.30)),
      m_supRise(std::round(m_normalMetrics.ascent() * 0.42)),
      m_dotAsBullet(dotAsBullet) {}

qreal MarkedTextPainter::ascent() const {
  // A superscript can reach above normal text. With ascent 12, the rise is round(12 × 0.42) = 5,
  // and a small ascent of 8 makes the line's ascent 13.
  return std::max(m_normalMetrics.ascent(), m_supRise + m_smallMetrics.ascent());
}

qreal MarkedTextPainter::descent() const {
  return std::max(m_normalMetrics.descent(), m_subDrop + m_smallMetrics.descent());
}

qreal MarkedTextPainter::lineHeight() const {
  // Rounded up, so the whole line box fits in whole pixels.
  return std::ceil(ascent() + descent());
}

const QFont& MarkedTextPainter::font(int kind) const {
  return DrawnKind(kind) == KIND_NORMAL ? m_normal : m_small;
}

const QFontMetricsF& MarkedTextPainter::metrics(int kind) const {
  return DrawnKind(kind) == KIND_NORMAL ? m_normalMetrics : m_smallMetrics;
}

qreal MarkedTextPainter::offset(int kind) const {
  switch (DrawnKind(kind)) {
    case KIND_SUPERSCRIPT:
      return -m_supRise;
    case KIND_SUBSCRIPT:
      return m_subDrop;
    default:
      return 0;
  }
}

QChar MarkedTextPainter::glyph(char c) const {
  // The same glyph is used for measuring and drawing, so caret positions match the bullet on
  // screen.
  if (c == '.' && m_dotAsBullet) return QChar(0x2022);
  return QChar::fromLatin1(c);
}

std::vector<qreal> MarkedTextPainter::caretPositions(const MarkedText& text) const {
  // There is one entry per gap, size() + 1 in all. xs[0] is 0, and each character adds its advance
  // in its own kind's font, with no kerning across characters.
  std::vector<qreal> xs(text.size() + 1, 0.0);
  for (std::size_t i = 0; i < text.size(); ++i)
    xs[i + 1] = xs[i] + metrics(RawKindAt(text, i)).horizontalAdvance(glyph(text.text[i]));
  return xs;
}

int MarkedTextPainter::hitTest(const MarkedText& text, qreal x) const {
  const std::vector<qreal> xs = caretPositions(text);
  std::size_t best = 0;
  for (std::size_t i = 1; i < xs.size(); ++i) {
    // Strict less-than keeps the earlier gap on a tie, so a click exactly halfway goes left.
    if (std::abs(xs[i] - x) < std::abs(xs[best] - x)) best = i;
  }
  return static_cast<int>(best);
}

QRectF MarkedTextPainter::caretRect(QPointF baselineAt, int kind, qreal width) const {
  // A normal caret spans the whole line. A sub- or superscript caret spans only the small font's
  // height, shifted like those characters.
  if (DrawnKind(kind) == KIND_NORMAL)
    return QRectF(baselineAt.x(), baselineAt.y() - ascent(), width, lineHeight());
  const QFontMetricsF& fm = metrics(kind);
  return QRectF(baselineAt.x(), baselineAt.y() + offset(kind) - fm.ascent(), width,
                fm.ascent() + fm.descent());
}

void MarkedTextPainter::draw(QPainter& painter, QPointF baselineLeft, const MarkedText& text,
                             const Options& options) const {
  const std::vector<qreal> xs = caretPositions(text);
  const int size = static_cast<int>(text.size());
  const int selFrom = std::clamp(options.selectionStart, 0, size);
  const int selTo = std::clamp(options.selectionEnd, 0, size);
  // The fill covers the full line height and is drawn only for a non-empty selection and a brush
  // that paints.
  if (selFrom < selTo && options.selectionBackground.style() != Qt::NoBrush) {
    painter.fillRect(
        QRectF(baselineLeft.x() + xs[static_cast<std::size_t>(selFrom)], baselineLeft.y() - ascent(),
               xs[static_cast<std::size_t>(selTo)] - xs[static_cast<std::size_t>(selFrom)], lineHeight()),
        options.selectionBackground);
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int kind = RawKindAt(text, i);
    const int index = static_cast<int>(i);
    const bool selected = index >= selFrom && index < selTo;
    painter.setFont(font(kind));
    // Highlight wins over selection, so a highlighted character keeps its highlight colour when
    // selected.
    painter.setPen((kind & KIND_HIGHLIGHT) ? options.highlight
                   : selected              ? options.selectedText
                                           : options.text);
    // The offset is negative for superscripts, which moves them up the screen, and positive for
    // subscripts.
    painter.drawText(QPointF(baselineLeft.x() + xs[i], baselineLeft.y() + offset(kind)),
                     QString(glyph(text.text[i])));
  }
}

}  // namespace tavilor::ui
