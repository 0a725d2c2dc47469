/*
 * Draws the periodic table as a widget scaled from a fixed design size, and keeps the three class
 * colours in the "Group Color" settings section. Each paint recomputes the geometry from the
 * widget's size, then draws the cells, the headings with the 8B bracket, and the legend with the
 * information box. Mouse moves set the hovered cell, and clicks and arrow or Home/End keys go
 * through selectIndex, which emits selectionChanged. startHighlight fills a highlight set that the
 * one-second blink timer then steps or toggles through advanceHighlight.
 */
#include "ui/periodic/element_table.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "engine/notation/marked_text.h"
#include "ui/framework/settings.h"
#include "ui/widgets/marked_text_painter.h"

namespace tavilor::ui {

// Indexed by colour class; each name is both the settings key and the legend label.
const std::array<const char*, kColourClassCount> kClassColourNames = {"Non-Metals", "Metals", "Metalloids"};

namespace {

const QString kColourSection = QStringLiteral("Group Color");
const QColor kHighlight(0, 255, 255);
const QColor kGrey(128, 128, 128);
// The design width of the table and its surroundings, in design pixels.
constexpr double kDesignWidth = 16 + 18 * 33 + 16;
constexpr double kDesignHeight = 32 + 9.5 * 32 + 8 + 30 + 70;
// The bracket over columns 8 to 10, in design pixels.
constexpr double kBracketHeight = 4;

// Packs a colour as R + 256 G + 65536 B; for example (1, 2, 3) gives 1 + 512 + 196608 = 197121,
// and NumberColour reverses it byte by byte.
qint32 ColourNumber(const QColor& c) {
  return c.red() + 256 * c.green() + 65536 * c.blue();
}

QColor NumberColour(qint64 n) {
  return QColor(static_cast<int>(n & 0xff), static_cast<int>((n >> 8) & 0xff),
                static_cast<int>((n >> 16) & 0xff));
}

QFont ArialFont(double points, double scale, bool bold) {
  QFont font(QStringLiteral("Arial"));
  // Never below 4 points, so text stays drawable at the smallest scale.
  font.setPointSizeF(std::max(4.0, points * scale));
  font.setBold(bold);
  return font;
}

// Makes `font` small enough for `lines` lines to fit in `height`; font
// heights do not follow the size exactly, so it steps down until they fit.
void ShrinkToHeight(QFont& font, double height, int lines) {
  // At most 40 steps, stopping at 1 point. Each step scales by 0.97 of the needed ratio, but never
  // by less than half. For example, a height of 20 with two 12-high lines gives 0.97 × 20 / 24 ≈
  // 0.81.
  for (int step = 0; step < 40 && lines * QFontMetricsF(font).height() > height && font.pointSizeF() > 1;
       ++step)
    font.setPointSizeF(font.pointSizeF() *
                       std::max(0.5, 0.97 * height / (lines * QFontMetricsF(font).height())));
}

// The group label above column `column` (1-18); columns 8-10 share one "8B".
QString GroupLabel(int column) {
  static const char* const kLabels[] = {"1A", "2A", "3B", "4B", "5B", "6B", "7B", "8B", "8B",
                                        "8B", "1B", "2B", "3A", "4A", "5A", "6A", "7A", "8A"};
  // `column` must be 1 to 18; there is no range check.
  return QString::fromLatin1(kLabels[column - 1]);
}

}  // namespace

// Used whenever a class has no valid stored value.
ClassColours DefaultClassColours() {
  return {QColor(148, 242, 248), QColor(153, 251, 192), QColor(249, 249, 166)};
}

ClassColours ReadClassColours() {
  ClassColours colours = DefaultClassColours();
  for (int i = 0; i < kColourClassCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    bool ok = false;
    const qint64 n =
        ReadSettingString(kColourSection, QString::fromLatin1(kClassColourNames[k])).toLongLong(&ok);
    // Only numbers that parse and fit in 24 bits replace the default, and each class is checked on
    // its own.
    if (ok && n >= 0 && n <= 0xffffff) colours[k] = NumberColour(n);
  }
  return colours;
}

void WriteClassColours(const ClassColours& colours) {
  for (std::size_t k = 0; k < colours.size(); ++k) {
    WriteSettingString(kColourSection, QString::fromLatin1(kClassColourNames[k]),
                       QString::number(ColourNumber(colours[k])));
  }
}

// Starts on the built-in records until setElements replaces them.
ElementTable::ElementTable(QWidget* parent) : QWidget(parent), m_elements(PeriodicElements()) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);  // the table's colours are fixed, so is its paper
  setPalette(palette);
  m_colours = DefaultClassColours();
  m_blink.setInterval(1000);
  // The timer ticks every second, but it advances only if a full second has passed since the last
  // advance. A direct advanceHighlight call restarts m_lastBlink, so the next timer tick is
  // skipped rather than doubling up.
  connect(&m_blink, &QTimer::timeout, this, [this] {
    if (!m_lastBlink.isValid() || m_lastBlink.elapsed() >= 1000) advanceHighlight();
  });
}

void ElementTable::setElements(std::span<const PeriodicElement> elements) {
  // The old highlight holds indices into the previous records, so it is cleared before the span
  // changes.
  stopHighlight();
  m_elements = elements;
  m_selected = kNoElement;
  m_hovered = kNoElement;
  update();
}

void ElementTable::selectIndex(int index) {
  // Indices below kNoElement or past the end are ignored. Reselecting the current index emits
  // nothing.
  if (index < kNoElement || index >= static_cast<int>(m_elements.size()) || index == m_selected) return;
  m_selected = index;
  update();
  emit selectionChanged(index);
}

void ElementTable::setClassColours(const ClassColours& colours) {
  m_colours = colours;
  update();
}

void ElementTable::startHighlight(Classification set) {
  m_set = set;
  m_highlighting = true;
  // Steps run from 1 to the set's cycle length.
  m_step = 1;
  m_highlight = HighlightSet(m_elements, set, m_step);
  m_blinkOn = true;
  m_lastBlink.start();
  m_blink.start();
  for (const ClassificationInfo& info : Classifications()) {
    // Emits the status text of every Classifications() entry that matches `set`.
    if (info.set == set) emit statusText(QString::fromLatin1(info.statusText));
  }
  update();
}

void ElementTable::stopHighlight() {
  m_blink.stop();
  m_highlighting = false;
  m_highlight.clear();
  m_blinkOn = false;
  update();
}

void ElementTable::advanceHighlight() {
  if (!m_highlighting) return;
  // For a cycling set that is being shown, the step wraps; with a cycle of 3, step 3 becomes 3 % 3
  // + 1 = 1. Sets with no cycle, or a hidden phase, just toggle visibility.
  if (const int cycle = CycleLength(m_set); cycle > 0 && m_blinkOn) {
    // The set moves on when it has been shown, so each step shows once and blinks off.
    m_step = m_step % cycle + 1;
    m_highlight = HighlightSet(m_elements, m_set, m_step);
  } else {
    m_blinkOn = !m_blinkOn;
  }
  m_lastBlink.start();
  update();
}

CellGeometry ElementTable::cellGeometry() const {
  // The smaller ratio keeps the design's proportions, floored at 0.5. For example, 939 × 444 gives
  // min(1.5, 1.0) = 1.0.
  const double scale = std::max(0.5, std::min(width() / kDesignWidth, height() / kDesignHeight));
  return CellGeometry{}.Scaled(scale);
}

QSize ElementTable::sizeHint() const {
  // 1.3 times the design size gives 813 × 577; the minimum below is half, 313 × 222.
  return {static_cast<int>(kDesignWidth * 1.3), static_cast<int>(kDesignHeight * 1.3)};
}

QSize ElementTable::minimumSizeHint() const {
  return {static_cast<int>(kDesignWidth / 2), static_cast<int>(kDesignHeight / 2)};
}

void ElementTable::paintCell(QPainter& painter, const CellGeometry& g, int index, bool highlighted) const {
  const PeriodicElement& e = m_elements[static_cast<std::size_t>(index)];
  const CellBox box = CellOf(g, e);
  const QRectF r(box.x, box.y, box.width, box.height);
  // The scale is recovered as the ratio to the default cell width.
  const double scale = g.cellWidth / CellGeometry{}.cellWidth;
  const bool selected = index == m_selected;
  QColor fill = highlighted ? kHighlight : m_colours[static_cast<std::size_t>(e.colourClass)];
  QColor text = highlighted || selected ? QColor(255, 0, 0) : QColor(Qt::black);
  // The selected look overrides highlighting. The fill is kHighlight (0, 255, 255) inverted to
  // (255, 0, 0), and the red text is inverted to (0, 255, 255).
  if (selected) {
    fill = kHighlight;
    // The selected cell is shown inverted.
    fill = QColor(255 - fill.red(), 255 - fill.green(), 255 - fill.blue());
    text = QColor(255 - text.red(), 255 - text.green(), 255 - text.blue());
  }
  painter.fillRect(r, fill);
  painter.setPen(kGrey);
  painter.drawRect(r);
  // A one-pixel bevel inside the border: lighter on the top and left, darker on the bottom and
  // right.
  painter.setPen(fill.lighter(130));
  painter.drawLine(r.topLeft() + QPointF(1, 1), r.topRight() + QPointF(-1, 1));
  painter.drawLine(r.topLeft() + QPointF(1, 1), r.bottomLeft() + QPointF(1, -1));
  painter.setPen(fill.darker(140));
  painter.drawLine(r.bottomLeft() + QPointF(1, -1), r.bottomRight() + QPointF(-1, -1));
  painter.drawLine(r.topRight() + QPointF(-1, 1), r.bottomRight() + QPointF(-1, -1));

  painter.setPen(text);
  const QRectF inner = r.adjusted(2 * scale, 1 * scale, -2 * scale, -1 * scale);
  painter.setFont(ArialFont(6, scale, false));
  // The atomic number is the index plus one.
  painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(index + 1));
  painter.setFont(ArialFont(8.5, scale, true));
  // The symbol is right-aligned, 4.8 design pixels in from the right edge.
  painter.drawText(r.adjusted(0, 0, -8 * scale * 0.6, 0), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(e.symbol));
  painter.setFont(ArialFont(4.3, scale, false));
  painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, QString::asprintf("%3.4f", e.atomicMass));
}

std::vector<ElementTable::HeadingText> ElementTable::headingTexts() const {
  const CellGeometry g = cellGeometry();
  const double scale = g.cellWidth / CellGeometry{}.cellWidth;
  const CellBox frame = TableFrame(g);
  std::vector<HeadingText> texts;
  // The title keeps between the labels of columns 1 and 18, which share its band.
  const QString title = QStringLiteral("PERIODIC TABLE OF THE ELEMENTS");
  // The title spans from the left of column 2 to the right of column 17 in row 1. Its height is
  // the frame top minus 12.1 scaled pixels, but at least 1.
  const CellBox second = CellAt(g, 1, 2);
  const CellBox seventeenth = CellAt(g, 1, 17);
  const QRectF titleBox(second.x, 0, seventeenth.x + seventeenth.width - second.x,
                        std::max(1.0, frame.y - 22 * scale * 0.55));
  QFont titleFont = ArialFont(12, scale, true);
  // The title is fitted to the width proportionally first, then shrunk to fit the height.
  if (const double wide = QFontMetricsF(titleFont).horizontalAdvance(title); wide > titleBox.width())
    titleFont.setPointSizeF(titleFont.pointSizeF() * titleBox.width() / wide);
  ShrinkToHeight(titleFont, titleBox.height(), 1);
  texts.push_back({title, titleBox, titleFont, true});

  // Each column's number sits just above its top cell and its group label just
  // above the number; columns 1 and 18 reach row 1, so theirs stand above the
  // frame, beside the title. Two lines must fit there at every size.
  QFont labelFont = ArialFont(6.5, scale, true);
  ShrinkToHeight(labelFont, frame.y - scale, 2);
  const double line = QFontMetricsF(labelFont).height();
  for (int column = 1; column <= 18; ++column) {
    // Columns 1 and 18 start at row 1, columns 2 and 13–17 at row 2, and columns 3–12 at row 4.
    const int topRow = column == 1 || column == 18 ? 1 : (column == 2 || column >= 13 ? 2 : 4);
    const CellBox cell = CellAt(g, topRow, column);
    // Row-1 columns put their labels above the frame; the others sit just above their top cell,
    // one scaled pixel up.
    const double bottom = (topRow == 1 ? frame.y : cell.y) - scale;
    texts.push_back({QString::number(column), QRectF(cell.x, bottom - line, cell.width, line), labelFont});
    // Columns 8 to 10 get numbers only; their shared label is added below.
    if (column < 8 || column > 10)
      texts.push_back({GroupLabel(column), QRectF(cell.x, bottom - 2 * line, cell.width, line), labelFont});
  }
  // One "8B" over columns 8 to 10, with room for a bracket above their numbers.
  const CellBox left = CellAt(g, 4, 8);
  const CellBox right = CellAt(g, 4, 10);
  // The shared label's box ends kBracketHeight scaled pixels above this line, leaving room for the
  // bracket. It must be pushed last, because paintLabels takes headings.back() as the 8B box.
  const double bracketBottom = left.y - 2 * scale - line;
  texts.push_back(
      {GroupLabel(8),
       QRectF(left.x, bracketBottom - kBracketHeight * scale - line, right.x + right.width - left.x, line),
       labelFont});
  return texts;
}

void ElementTable::paintLabels(QPainter& painter, const CellGeometry& g) const {
  const double scale = g.cellWidth / CellGeometry{}.cellWidth;
  const std::vector<HeadingText> headings = headingTexts();
  for (const HeadingText& heading : headings) {
    // The title is red and every other heading is blue.
    painter.setPen(heading.title ? QColor(255, 0, 0) : QColor(0, 0, 255));
    painter.setFont(heading.font);
    painter.drawText(heading.box, Qt::AlignHCenter | Qt::AlignBottom, heading.text);
  }
  // The bracket under "8B", the last heading, spanning columns 8 to 10.
  const QRectF eightB = headings.back().box;
  // The bracket hangs from the bottom of the 8B box down by kBracketHeight, inset 3 scaled pixels
  // at each end.
  const double top = eightB.bottom();
  const double bottom = top + kBracketHeight * scale;
  const double x0 = eightB.left() + 3 * scale;
  const double x1 = eightB.right() - 3 * scale;
  painter.setPen(QColor(0, 0, 255));
  painter.drawLine(QPointF(x0, top), QPointF(x1, top));
  painter.drawLine(QPointF(x0, top), QPointF(x0, bottom));
  painter.drawLine(QPointF(x1, top), QPointF(x1, bottom));

  // Period numbers; the lanthanide and actinide rows are numbered 6 and 7 beside their first cell.
  painter.setPen(Qt::black);
  for (int row = 1; row <= 9; ++row) {
    // Rows 8 and 9 are the lanthanide and actinide rows. They start at column 5 and are labelled 6
    // and 7.
    const int column = row <= 7 ? 1 : 5;
    const CellBox cell = CellAt(g, row, column);
    // Drawn in the left margin, ending 2 pixels before the cell.
    const QRectF r(cell.x - g.leftMargin, cell.y, g.leftMargin - 2, cell.height);
    painter.drawText(r, Qt::AlignRight | Qt::AlignVCenter, QString::number(row <= 7 ? row : row - 2));
  }
}

void ElementTable::paintLegendAndInfo(QPainter& painter, const CellGeometry& g) const {
  const double scale = g.cellWidth / CellGeometry{}.cellWidth;
  const CellBox frame = TableFrame(g);
  // The legend sits 6 scaled pixels below the frame.
  double y = frame.y + frame.height + 6 * scale;
  const double swatch = 12 * scale;
  double x = frame.x;
  painter.setFont(ArialFont(7, scale, true));
  for (std::size_t k = 0; k < m_colours.size(); ++k) {
    painter.fillRect(QRectF(x, y, swatch, swatch), m_colours[k]);
    painter.setPen(kGrey);
    painter.drawRect(QRectF(x, y, swatch, swatch));
    painter.setPen(QColor(0, 0, 255));
    const QString name = QString::fromLatin1(kClassColourNames[k]);
    painter.drawText(QPointF(x + swatch + 4 * scale, y + swatch - 2 * scale), name);
    // Advances past the swatch, the gap and the label. The label is measured with the bold 7-point
    // font set above.
    x += swatch + 12 * scale + painter.fontMetrics().horizontalAdvance(name);
  }

  y += swatch + 6 * scale;
  const QRectF info(frame.x, y, frame.width, 3 * g.lineHeight);
  // The box is drawn even when no element is shown.
  painter.fillRect(info, Qt::white);
  painter.setPen(kGrey);
  painter.drawRect(info);
  // The hovered element takes precedence over the selected one.
  const int shown = m_hovered != kNoElement ? m_hovered : m_selected;
  if (shown == kNoElement) return;
  const PeriodicElement& e = m_elements[static_cast<std::size_t>(shown)];
  const QFont font = ArialFont(7, scale, false);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // Each arg call fills the lowest remaining placeholders, so the chain fills %1–%2, then %3, then
  // %4–%5, then %6.
  const QString line =
      QStringLiteral("%1 (%2)   Atomic number %3   Atomic mass %4   %5   Density %6 g/cc")
          .arg(QString::fromStdString(e.name), QString::fromStdString(e.symbol))
          .arg(shown + 1)
          .arg(QString::asprintf("%3.4f", e.atomicMass), QString::fromStdString(e.elementType))
          .arg(e.density);
  painter.drawText(QPointF(info.x() + 6 * scale, info.y() + g.lineHeight), line);
  const QString label = QStringLiteral("Electron configuration: ");
  const QPointF at(info.x() + 6 * scale, info.y() + 2 * g.lineHeight);
  painter.drawText(at, label);
  // Marked text size is 80% of the font height, at least 7.
  const MarkedTextPainter marked(font, std::max(7, static_cast<int>(QFontMetricsF(font).height() * 0.8)));
  marked.draw(painter, at + QPointF(painter.fontMetrics().horizontalAdvance(label), 0),
              MarkupToKinds(e.electronConfiguration), {});
}

void ElementTable::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const CellGeometry g = cellGeometry();
  const CellBox frame = TableFrame(g);
  painter.setPen(kGrey);
  painter.drawRect(QRectF(frame.x, frame.y, frame.width, frame.height));
  // Cells are lit only while highlighting is on and in the visible blink phase. binary_search
  // assumes m_highlight is sorted ascending.
  const bool shown = m_highlighting && m_blinkOn;
  for (int i = 0; i < static_cast<int>(m_elements.size()); ++i) {
    const bool lit = shown && std::binary_search(m_highlight.begin(), m_highlight.end(), i);
    paintCell(painter, g, i, lit);
  }
  paintLabels(painter, g);
  paintLegendAndInfo(painter, g);
}

void ElementTable::setHovered(int index) {
  // Moving within the same cell causes no repaint or cursor change.
  if (index == m_hovered) return;
  m_hovered = index;
  if (index == kNoElement)
    unsetCursor();
  else
    setCursor(Qt::PointingHandCursor);
  update();
}

void ElementTable::mouseMoveEvent(QMouseEvent* event) {
  setHovered(HitTest(m_elements, cellGeometry(), event->position().x(), event->position().y()));
}

void ElementTable::mousePressEvent(QMouseEvent* event) {
  const int index = HitTest(m_elements, cellGeometry(), event->position().x(), event->position().y());
  // Clicks outside any cell leave the selection as it is.
  if (index != kNoElement) selectIndex(index);
  QWidget::mousePressEvent(event);
}

void ElementTable::leaveEvent(QEvent* event) {
  setHovered(kNoElement);
  QWidget::leaveEvent(event);
}

void ElementTable::keyPressEvent(QKeyEvent* event) {
  // Only these six keys move the selection; every other key goes to QWidget.
  TableKey key;
  switch (event->key()) {
    case Qt::Key_Home:
      key = TableKey::kHome;
      break;
    case Qt::Key_End:
      key = TableKey::kEnd;
      break;
    case Qt::Key_Left:
      key = TableKey::kLeft;
      break;
    case Qt::Key_Right:
      key = TableKey::kRight;
      break;
    case Qt::Key_Up:
      key = TableKey::kUp;
      break;
    case Qt::Key_Down:
      key = TableKey::kDown;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  const int moved = MoveSelection(m_elements, m_selected, key);
  // When MoveSelection returns kBeep, the selection stays and only the beep and the beeped signal
  // follow.
  if (moved == kBeep) {
    QApplication::beep();
    emit beeped();
  } else {
    selectIndex(moved);
  }
}

}  // namespace tavilor::ui
