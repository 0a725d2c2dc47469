/*
 * Lays out and paints one marked-text line with optional oxidation labels above it and brackets
 * above and below it. above() and below() give the room those extras need. baseline() stacks the
 * margin, that room above and the painter's ascent, and sizeHint adds the line height and the room
 * below. paintEvent draws the text through MarkedTextPainter, then centres labels and bracket ends
 * over character cells taken from caretPositions. Setters that can change the size call
 * updateGeometry before update.
 */
#include "ui/widgets/step_formula_box.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

namespace tavilor::ui {

namespace {

constexpr qreal kMargin = 6;
constexpr qreal kBracketRise = 5;  // the bracket stands this far out from the text

QFont LabelFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  return font;
}

// An empty label or "$" means nothing is drawn there.
bool Drawn(const std::string& label) {
  return !label.empty() && label != "$";
}

}  // namespace

StepFormulaBox::StepFormulaBox(QWidget* parent)
    : QWidget(parent), m_painter(font(), 14, true), m_color(0, 0, 255) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, background());
  setPalette(pal);
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void StepFormulaBox::setText(const tavilor::MarkedText& text) {
  m_text = text;
  updateGeometry();
  update();
}

void StepFormulaBox::setTextColor(const QColor& color) {
  m_color = color;
  update();
}

void StepFormulaBox::setAllRed(bool red) {
  m_allRed = red;
  update();
}

void StepFormulaBox::setOxidationLabels(std::vector<tavilor::OxidationLabel> labels) {
  m_labels = std::move(labels);
  updateGeometry();
  update();
}

void StepFormulaBox::setBrackets(std::optional<tavilor::StepBracket> above,
                                 std::optional<tavilor::StepBracket> below) {
  m_above = std::move(above);
  m_below = std::move(below);
  updateGeometry();
  update();
}

qreal StepFormulaBox::above() const {
  const qreal label = QFontMetricsF(LabelFont()).height();
  qreal room = 0;
  // Labels and an upper bracket share the room rather than adding to it. With a label height of
  // 13, labels alone need 15 pixels and a bracket needs 20.
  if (!m_labels.empty()) room = label + 2;
  if (m_above) room = std::max(room, kBracketRise + label + 2);
  return room;
}

qreal StepFormulaBox::below() const {
  return m_below ? kBracketRise + QFontMetricsF(LabelFont()).height() + 2 : 0;
}

qreal StepFormulaBox::baseline() const {
  // Rounding keeps the baseline on a whole pixel.
  return std::round(kMargin + above() + m_painter.ascent());
}

qreal StepFormulaBox::characterX(int i) const {
  const std::vector<qreal> xs = m_painter.caretPositions(m_text);
  // Clamping makes any i below 0 give the left margin and any i past the end give the full width.
  const auto at = static_cast<std::size_t>(std::clamp<int>(i, 0, static_cast<int>(xs.size()) - 1));
  return kMargin + xs[at];
}

QSize StepFormulaBox::sizeHint() const {
  const qreal width = m_painter.width(m_text) + 2 * kMargin;
  const qreal height = above() + m_painter.lineHeight() + below() + 2 * kMargin;
  // The width never goes below 120 pixels, even for short text.
  return QSize(static_cast<int>(std::ceil(std::max<qreal>(width, 120))), static_cast<int>(std::ceil(height)));
}

QSize StepFormulaBox::minimumSizeHint() const {
  // Making the minimum equal to the hint keeps layouts from squeezing the box below its text.
  return sizeHint();
}

void StepFormulaBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const qreal base = baseline();
  MarkedTextPainter::Options options;
  // With allRed set, normal characters take the highlight colour too.
  options.text = m_allRed ? highlight() : m_color;
  options.highlight = highlight();
  m_painter.draw(painter, QPointF(kMargin, base), m_text, options);

  const QFont labelFont = LabelFont();
  const QFontMetricsF labelMetrics(labelFont);
  painter.setFont(labelFont);
  const std::vector<qreal> xs = m_painter.caretPositions(m_text);
  auto centre = [&](int i) {
    // A cell's centre is the midpoint between carets i and i+1, and the last caret stands in for
    // i+1 past the end. With xs {0,8,14}, centre(0) is 6+4=10 and centre(1) is 6+11=17.
    const auto a = static_cast<std::size_t>(std::clamp<int>(i, 0, static_cast<int>(xs.size()) - 1));
    const auto b = std::min(a + 1, xs.size() - 1);
    return kMargin + (xs[a] + xs[b]) / 2;
  };
  auto label = [&](const std::string& text, qreal x, qreal y, const QColor& color) {
    if (!Drawn(text)) return;
    const QString s = QString::fromStdString(text);
    painter.setPen(color);
    painter.drawText(QPointF(x - labelMetrics.horizontalAdvance(s) / 2, y), s);
  };

  const qreal textTop = base - m_painter.ascent();
  const qreal textBottom = base + m_painter.descent();
  for (const tavilor::OxidationLabel& l : m_labels) {
    if (l.position >= static_cast<int>(m_text.size())) continue;
    // The label's descent ends 2 pixels above the top of the line box.
    label(tavilor::OxidationLabelText(l.value), centre(l.position), textTop - 2 - labelMetrics.descent(),
          m_color);
  }
  auto bracket = [&](const tavilor::StepBracket& b, bool up) {
    // With antialiasing off, rounding puts the 1-pixel bracket lines on whole pixels.
    const qreal x1 = std::round(centre(b.first));
    const qreal x2 = std::round(centre(b.last));
    const qreal near = up ? textTop - 1 : textBottom + 1;
    const qreal far = up ? near - kBracketRise : near + kBracketRise;
    painter.setPen(QPen(m_color, 1));
    painter.drawLine(QPointF(x1, near), QPointF(x1, far));
    painter.drawLine(QPointF(x1, far), QPointF(x2, far));
    painter.drawLine(QPointF(x2, far), QPointF(x2, near));
    // Bracket labels sit 2 pixels beyond the far line, above it for the upper bracket and below it
    // for the lower one.
    const qreal y = up ? far - 2 - labelMetrics.descent() : far + 2 + labelMetrics.ascent();
    label(b.start, x1, y, m_color);
    label(b.middle, (x1 + x2) / 2, y, highlight());
    label(b.end, x2, y, m_color);
  };
  if (m_above) bracket(*m_above, true);
  if (m_below) bracket(*m_below, false);
}

}  // namespace tavilor::ui
