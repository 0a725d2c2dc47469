/*
 * Draws a molecule's bonding steps on a 5 × 5 grid of atom cells and lets the user move atoms on
 * that grid by mouse drag or keyboard. The setters store the grid, the parsed description or a
 * special molecule, the caption and the step. preparePicture then loads the SVG picture and label
 * places the current step needs. paint maps a square of kDesignSize units onto the widget or an
 * image and hands it to the nested Painter, whose draw picks the drawing for the step. At step 0
 * with dragging on, presses, drags, drops and keys swap cells through SwapLewisCells and emit
 * cellsSwapped, and drags carry a random token so that only this drawing accepts them.
 */
#include "ui/widgets/lewis_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSvgRenderer>

#include "engine/bonding/bonding_pictures.h"
#include "ui/framework/data_folders.h"
#include "ui/widgets/marked_text_painter.h"
#include "ui/widgets/marked_text_qt.h"

namespace tavilor::ui {

using tavilor::LewisBond;
using tavilor::LewisDots;
using tavilor::LewisForm;
using tavilor::SpecialCell;
using tavilor::SpecialStructure;

namespace {

// The design square splits into 5 × 5 cells; cell n sits at column n % 5, row n / 5.
constexpr double kCell = LewisDrawing::kDesignSize / 5;
// Dots lie 18 units from their symbol's centre.
constexpr double kDotDistance = 18;
constexpr double kPairAngle = 13;
constexpr double kDotSize = 4;
const QColor kNormal(0, 0, 0);
const QColor kHighlight(255, 0, 0);
const QColor kBackground(255, 255, 255);
const QColor kGridLine(176, 176, 176);

// The area below the caption where pictures go.
constexpr double kCaptionHeight = 30;
// VSEPR pictures are fitted into a square of this many design units.
constexpr double kVseprSize = 170;  // the VSEPR pictures' own units

// Bold monospace symbols, 24 pixels unless a scaled size is passed.
QFont SymbolFont(int pixels = 24) {
  QFont font;
  font.setFamilies({QStringLiteral("monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setBold(true);
  font.setPixelSize(pixels);
  return font;
}

QFont TextFont(int pixels, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("sans-serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Each byte becomes one Latin-1 character.
QString Text(const std::string& s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The angle of each dot-mask bit, counter-clockwise from the right.
double MaskAngle(int bit) {
  // The eight bits follow a cell's neighbours in reading order, skipping the centre. Bits 1, 2 and
  // 4 run along the top from left to right, 8 is left, 16 is right, and 32, 64 and 128 run along
  // the bottom. 128 and any other value fall to 315 degrees.
  switch (bit) {
    case 1:
      return 135;
    case 2:
      return 90;
    case 4:
      return 45;
    case 8:
      return 180;
    case 16:
      return 0;
    case 32:
      return 225;
    case 64:
      return 270;
    default:
      return 315;
  }
}

QPointF AtAngle(QPointF centre, double degrees, double distance) {
  const double r = degrees * std::numbers::pi / 180.0;
  // Screen y grows downward, so the sine is negated: 90 degrees at distance 18 gives a point 18
  // units above the centre.
  return centre + QPointF(std::cos(r) * distance, -std::sin(r) * distance);
}

QPointF GridCentre(int cell) {
  // Cell 7 is column 2, row 1, so its centre is (2.5 kCell, 1.5 kCell).
  return {(cell % 5 + 0.5) * kCell, (cell / 5 + 0.5) * kCell};
}

int Sign(int v) {
  return (v > 0) - (v < 0);
}

// Columns and rows of the layout of n structures: 1 x 1 up to 3 x 3.
QSize StructureLayout(std::size_t n) {
  // Zero structures also get 1 × 1; five or six get 3 × 2; seven or more get 3 × 3.
  if (n <= 1) return {1, 1};
  if (n == 2) return {2, 1};
  if (n <= 4) return {2, 2};
  if (n <= 6) return {3, 2};
  return {3, 3};
}

// Marked text broken into lines no wider than `width`, at blanks.
std::vector<tavilor::MarkedText> WrapLines(const MarkedTextPainter& p, const tavilor::MarkedText& text,
                                           qreal width) {
  // Starts with one empty line, so empty text gives a single empty line.
  std::vector<tavilor::MarkedText> lines(1);
  tavilor::MarkedText word;
  auto flushWord = [&] {
    // A run of blanks leaves empty words, which are skipped, so the run shrinks to one blank.
    if (word.empty()) return;
    tavilor::MarkedText candidate = lines.back();
    if (!candidate.empty()) candidate.push_back(' ', tavilor::KIND_NORMAL);
    for (std::size_t i = 0; i < word.size(); ++i) candidate.push_back(word.text[i], word.kinds[i]);
    // A word moves to a new line only when the current line already holds something. A word wider
    // than `width` therefore stays whole on a line of its own.
    if (!lines.back().empty() && p.width(candidate) > width) {
      lines.push_back(word);
    } else {
      lines.back() = std::move(candidate);
    }
    word.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.text[i] == ' ') {
      flushWord();
    } else {
      // Where kinds are shorter than the text, characters count as normal.
      word.push_back(text.text[i], i < text.kinds.size() ? text.kinds[i] : tavilor::KIND_NORMAL);
    }
  }
  flushWord();
  return lines;
}

}  // namespace

// ---------------------------------------------------------------------------
// The painting, in design units.

struct LewisDrawing::Painter {
  // Reads the drawing's private state. paint has already set the painter's transform, so every
  // coordinate below is in design units.
  const LewisDrawing& d;
  QPainter& p;

  void symbol(QPointF centre, const QString& text, const QColor& colour, const QFont& font) {
    p.setFont(font);
    p.setPen(colour);
    const QFontMetricsF m(font);
    const qreal width = m.horizontalAdvance(text);
    // The text is centred on its advance horizontally and on its cap height vertically, so the
    // centre falls in the middle of capital letters.
    p.drawText(QPointF(centre.x() - width / 2, centre.y() + m.capHeight() / 2), text);
  }

  void dot(QPointF at, const QColor& colour, double size = kDotSize) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, size / 2, size / 2);
  }

  // Pairs as two dots 13 degrees either side of their direction.
  void dots(QPointF centre, int pairs, int singles, const QColor& colour) {
    // Each set bit of `pairs` draws two dots and each set bit of `singles` one. Pairs bit 2, for
    // example, puts dots at 77 and 103 degrees, 18 units above the centre.
    for (int bit = 1; bit <= 128; bit <<= 1) {
      const double angle = MaskAngle(bit);
      if (pairs & bit) {
        dot(AtAngle(centre, angle + kPairAngle, kDotDistance), colour);
        dot(AtAngle(centre, angle - kPairAngle, kDotDistance), colour);
      }
      if (singles & bit) dot(AtAngle(centre, angle, kDotDistance), colour);
    }
  }

  void dotsOf(const std::vector<LewisDots>& list, const QColor& colour) {
    for (const LewisDots& d : list) dots(GridCentre(d.cell), d.pairs, d.singles, colour);
  }

  // Parallel lines 4 units apart between two points (at `scale`).
  void lines(QPointF a, QPointF b, int count, const QColor& colour, double scale = 1.0) {
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    // Coinciding points draw nothing and avoid the division below.
    if (length <= 0) return;
    const QPointF across(-along.y() / length, along.x() / length);
    // The pen is 2 units wide times `scale`, never thinner than 1.
    p.setPen(QPen(colour, std::max(1.0, 2 * scale), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
      // The offsets centre the set on the axis: one line at 0, two at -2 and +2, three at -4, 0
      // and +4, each times `scale`.
      const QPointF shift = across * ((4.0 * i - 2.0 * (count - 1)) * scale);
      p.drawLine(a + shift, b + shift);
    }
  }

  // From the edge of one symbol to the edge of the other.
  void bond(const LewisBond& b, const QColor& colour) {
    const int dx = b.partner % 5 - b.cell % 5;
    const int dy = b.partner / 5 - b.cell / 5;
    // A bond to its own cell draws nothing.
    if (dx == 0 && dy == 0) return;
    // Only the signs of the steps count. The ends are pulled in 16 units along a row, 12 along a
    // column and 14 on each axis diagonally, so the line starts outside both symbols. Cells 7 and
    // 8, for example, give (16, 0).
    const QPointF offset(Sign(dx) * (dy != 0 ? 14.0 : 16.0), Sign(dy) * (dx != 0 ? 14.0 : 12.0));
    lines(GridCentre(b.cell) + offset, GridCentre(b.partner) - offset, b.order, colour);
  }

  void symbols(const QColor& colour) {
    const QFont font = SymbolFont();
    for (int cell = 0; cell < tavilor::kLewisCells; ++cell) {
      const std::string s = tavilor::LewisCellSymbol(d.m_grid[static_cast<std::size_t>(cell)]);
      // A zero entry is an empty cell; symbols are trimmed of their padding before drawing.
      if (d.m_grid[static_cast<std::size_t>(cell)] != 0)
        symbol(GridCentre(cell), Text(s).trimmed(), colour, font);
    }
  }

  void gridLines() {
    QPen pen(kGridLine, 1, Qt::DotLine);
    p.setPen(pen);
    // Four inner lines each way mark the cell borders.
    for (int i = 1; i < 5; ++i) {
      p.drawLine(QPointF(i * kCell, 0), QPointF(i * kCell, kDesignSize));
      p.drawLine(QPointF(0, i * kCell), QPointF(kDesignSize, i * kCell));
    }
  }

  // Steps 0 to 4: each adds to the last; what this step adds is red.
  void lewisSteps(int step) {
    const auto& s = d.m_sections;
    // The part that matches the step is red; earlier parts are black.
    auto colourOf = [step](int part) { return part == step ? kHighlight : kNormal; };
    if (step == 0) gridLines();
    symbols(colourOf(0));
    // Step 1 shows only the atoms' own dots, in red, and stops. Those dots are not carried into
    // steps 2 to 4.
    if (step == 1) {
      dotsOf(s.atoms, kHighlight);
      return;
    }
    if (step < 2) return;
    for (const LewisBond& b : s.skeleton.bonds) bond(b, colourOf(2));
    // Ring pairs appear from step 3 on, red only at step 3.
    if (step >= 3) dotsOf(s.skeleton.ringPairs, colourOf(3));
    // Central pairs appear at step 4, in red.
    if (step >= 4) dotsOf(s.skeleton.centralPairs, colourOf(4));
  }

  // One complete structure; raised bonds in red.
  void structure(const LewisForm& form) {
    symbols(kNormal);
    // Bonds of order 2 or more are red; single bonds are black.
    for (const LewisBond& b : form.bonds) bond(b, b.order > 1 ? kHighlight : kNormal);
    dotsOf(form.ringPairs, kNormal);
    dotsOf(form.centralPairs, kNormal);
  }

  // The cells the atoms take, in design units.
  QRectF atomBox() const {
    // The bounds start inverted so that the first atom sets all four; `right` stays -1 on an empty
    // grid.
    int left = 5, right = -1, top = 5, bottom = -1;
    for (int cell = 0; cell < tavilor::kLewisCells; ++cell) {
      if (d.m_grid[static_cast<std::size_t>(cell)] == 0) continue;
      left = std::min(left, cell % 5);
      right = std::max(right, cell % 5);
      top = std::min(top, cell / 5);
      bottom = std::max(bottom, cell / 5);
    }
    // An empty grid gives the whole square.
    if (right < 0) return {0, 0, kDesignSize, kDesignSize};
    // Atoms in cells 6, 7 and 8 (columns 1 to 3 of row 1) give the box from (kCell, kCell) to (4
    // kCell, 2 kCell).
    return QRectF(QPointF(left * kCell, top * kCell), QPointF((right + 1) * kCell, (bottom + 1) * kCell));
  }

  // Square brackets around the atoms of a charged species, the charge outside.
  void brackets(const QRectF& atoms, const QString& charge) {
    // The 4-unit inset keeps the brackets inside the outer cells; their 8-unit ticks turn inward.
    const QRectF box = atoms.adjusted(4, 4, -4, -4);
    p.setPen(QPen(kNormal, 2));
    const double tick = 8;
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.drawLine(box.topLeft(), box.topLeft() + QPointF(tick, 0));
    p.drawLine(box.bottomLeft(), box.bottomLeft() + QPointF(tick, 0));
    p.drawLine(box.topRight(), box.bottomRight());
    p.drawLine(box.topRight(), box.topRight() - QPointF(tick, 0));
    p.drawLine(box.bottomRight(), box.bottomRight() - QPointF(tick, 0));
    const MarkedTextPainter text(TextFont(20, true), 20);
    MarkedTextPainter::Options options;
    // The charge is marked text set just right of the top of the closing bracket.
    text.draw(p, box.topRight() + QPointF(3, 12), tavilor::MarkupToKinds(charge.toStdString()), options);
  }

  // Step 5: every structure in a grid of 1 x 1 up to 3 x 3, each as large
  // as its atoms allow (never larger than the single drawing).
  void resonance() {
    const auto& s = d.m_sections;
    const QSize layout = StructureLayout(s.structures.size());
    const double w = kDesignSize / layout.width();
    const double h = kDesignSize / layout.height();
    const bool charged = !s.charge.empty();
    const QRectF atoms = atomBox();
    // The 18 units around the atoms leave room for their dots. The right side gets 34 when
    // charged, room for the charge beside the bracket.
    const QRectF drawn = atoms.adjusted(-18, -18, charged ? 34 : 18, 18);
    // The scale fits the drawn box into one layout cell but never exceeds 1. Three atoms in a row
    // with two structures compare w = 2.5 kCell against a width of 3 kCell + 36, so both
    // structures shrink.
    const double scale = std::min({w / drawn.width(), h / drawn.height(), 1.0});
    for (std::size_t i = 0; i < s.structures.size(); ++i) {
      // Structure i takes layout cell i, filled row by row.
      const QPointF centre((static_cast<int>(i) % layout.width() + 0.5) * w,
                           (static_cast<int>(i) / layout.width() + 0.5) * h);
      p.save();
      p.translate(centre);
      p.scale(scale, scale);
      // Transforms apply last first: the drawn box's centre moves to the origin, is scaled, then
      // moves to the layout cell's centre.
      p.translate(-drawn.center());
      structure(s.structures[i]);
      if (charged) brackets(atoms, Text(s.charge));
      // Restoring the painter undoes this structure's transform before the next one.
      p.restore();
    }
  }

  // The formula above a picture: marked text, red on white, centred.
  void caption() {
    if (d.m_caption.isEmpty()) return;
    const MarkedTextPainter text(TextFont(18, true), 18);
    // The caption is kept as markup and converted on each paint.
    const tavilor::MarkedText marked = FromMarkup(d.m_caption);
    MarkedTextPainter::Options options;
    options.text = kHighlight;
    const qreal width = text.width(marked);
    // A baseline at 4 + ascent puts the caption's top 4 units below the drawing's top.
    text.draw(p, QPointF((kDesignSize - width) / 2, 4 + text.ascent()), marked, options);
  }

  // The picture drawn into `area` (design units), as large as fits at its own
  // proportions; returns the rectangle it took.
  QRectF picture(const QRectF& area, bool ownSize = false) {
    // Without a loaded picture the result is an empty rectangle, which labels and orbitals take as
    // nothing drawn.
    if (!d.m_svg || !d.m_svg->isValid()) return {};
    const QSizeF own = d.m_pictureSize;
    // Fits at the picture's own proportions; with `ownSize` the picture is never enlarged beyond
    // its own size.
    double scale = std::min(area.width() / own.width(), area.height() / own.height());
    if (ownSize) scale = std::min(scale, 1.0);
    const QSizeF size = own * scale;
    const QRectF target(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
    d.m_svg->render(&p, target);
    return target;
  }

  static QPointF InPicture(const QRectF& target, const QSizeF& own, QPointF at) {
    // Maps a point in the picture's own units into `target`. With a picture 170 wide drawn 85
    // wide, x 100 lands 50 units from the target's left.
    return target.topLeft() +
           QPointF(at.x() * target.width() / own.width(), at.y() * target.height() / own.height());
  }

  // A label readable on any part of the picture: a thin halo of the other colour.
  void label(QPointF centre, const QString& text, bool onCentre, double scale) {
    // The font scales with the picture, never below 8 pixels.
    const QFont font = TextFont(std::max(8, static_cast<int>(std::lround(18 * scale))), true);
    const QFontMetricsF m(font);
    const QPointF baseline(centre.x() - m.horizontalAdvance(text) / 2, centre.y() + m.capHeight() / 2);
    QPainterPath path;
    path.addText(baseline, font, text);
    // A label on the centre is white with a dark halo; others are black with a white halo.
    const QColor fill = onCentre ? Qt::white : kNormal;
    const QColor halo = onCentre ? QColor(40, 40, 40) : Qt::white;
    p.setPen(QPen(halo, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The outline is stroked first and filled over, so only the outer half of the 2.5-unit halo
    // shows around the letters.
    p.fillPath(path, fill);
  }

  void labels(const QRectF& target) {
    if (target.isEmpty()) return;
    // The picture's drawn width per unit of its own width.
    const double scale = target.width() / d.m_pictureSize.width();
    for (const Label& l : d.m_labels)
      label(InPicture(target, d.m_pictureSize, l.at), l.text, l.onCentre, scale);
  }

  void textLine(QPointF topLeft, const QString& text, const QFont& font, const QColor& colour = kNormal) {
    p.setFont(font);
    p.setPen(colour);
    // Turns the top-left corner into a baseline by adding the ascent.
    p.drawText(topLeft + QPointF(0, QFontMetricsF(font).ascent()), text);
  }

  // Step 6: the picture with its labels, the pair counts and the shape.
  void shape() {
    caption();
    const QRectF target =
        picture(QRectF((kDesignSize - kVseprSize) / 2, kCaptionHeight + 2, kVseprSize, kVseprSize));
    labels(target);
    const auto& g = d.m_sections.geometry;
    const QFont heading = TextFont(14, true);
    const QFont body = TextFont(13);
    // The text starts 10 units below the picture's square, at x 60, with rows 17 apart.
    double y = kCaptionHeight + kVseprSize + 10;
    const double x = 60;
    textLine({x, y}, QObject::tr("Central Atom"), heading);
    y += 20;
    // The counts and the name are strings taken from the parsed description.
    const QString rows[] = {QObject::tr("Total Electron Pair: %1").arg(Text(g.domains)),
                            QObject::tr("Bonding Pair: %1").arg(Text(g.bonded)),
                            QObject::tr("Non-Bonding Pair: %1").arg(Text(g.lonePairs)),
                            QObject::tr("Molecular Geometry: %1").arg(Text(g.name))};
    for (const QString& row : rows) {
      textLine({x, y}, row, body);
      y += 17;
    }
  }

  // Electronegativities at the left: symbol at x 25, value at x 75.
  void electronegativities(const std::vector<tavilor::LewisPolarity::Element>& rows) {
    textLine({6, 30}, QObject::tr("Electronegativity"), TextFont(14, true));
    const QFont body = TextFont(13);
    double y = 53;
    // At most five rows, 18 units apart from y 53.
    for (std::size_t i = 0; i < rows.size() && i < 5; ++i, y += 18) {
      textLine({25, y}, Text(rows[i].symbol), body);
      textLine({75, y}, Text(rows[i].electronegativity), body);
    }
  }

  // Step 7: the picture at the right, the electronegativities, the bond
  // polarities with arrows toward the more electronegative atom, the verdict.
  void dipole() {
    caption();
    const QRectF target =
        picture(QRectF(kDesignSize - kVseprSize - 4, kCaptionHeight + 2, kVseprSize, kVseprSize));
    labels(target);
    const auto& pol = d.m_sections.polarity;
    electronegativities(pol.elements);
    textLine({6, 145}, QObject::tr("Bond Polarity"), TextFont(14, true));
    const QFont body = TextFont(13);
    double y = 165;
    // At most seven bonds, 17 units apart from y 165.
    for (std::size_t i = 0; i < pol.bonds.size() && i < 7; ++i, y += 17) {
      const auto& b = pol.bonds[i];
      textLine({25, y}, Text(b.terminal), body);
      textLine({75, y}, Text(b.central), body);
      const double line = y + 8;
      p.setPen(QPen(kHighlight, 1.5));
      // The arrow line runs between the terminal atom's text at x 25 and the central atom's at x
      // 75.
      p.drawLine(QPointF(41, line), QPointF(65, line));
      if (b.toward != 0) {
        // A `toward` of 1 puts the head at x 65 on the central side; any other non-zero value puts
        // it at x 41 on the terminal side. A 0 leaves a plain line.
        const double tip = b.toward == 1 ? 65 : 41;
        const double back = b.toward == 1 ? -5 : 5;
        p.drawLine(QPointF(tip, line), QPointF(tip + back, line - 4));
        p.drawLine(QPointF(tip, line), QPointF(tip + back, line + 4));
      }
    }
    const QString verdict = pol.polar ? QObject::tr("Yes") : QObject::tr("No");
    // The verdict sits below the picture at the right.
    textLine({kDesignSize - kVseprSize, kCaptionHeight + kVseprSize + 16},
             QObject::tr("Dipole Moment: %1").arg(verdict), TextFont(14, true));
  }

  // One electron: an arrow up; two: up and down, 4 units either side.
  void electrons(QPointF at, int count, double scale) {
    // Arrows are 14 × scale long with heads of 4 × scale.
    const double half = 7 * scale;
    const double head = 4 * scale;
    p.setPen(QPen(kHighlight, std::max(1.0, 1.5 * scale), Qt::SolidLine, Qt::RoundCap));
    auto up = [&](double x) {
      p.drawLine(QPointF(x, at.y() + half), QPointF(x, at.y() - half));
      p.drawLine(QPointF(x, at.y() - half), QPointF(x - head * 0.8, at.y() - half + head));
    };
    auto down = [&](double x) {
      p.drawLine(QPointF(x, at.y() - half), QPointF(x, at.y() + half));
      p.drawLine(QPointF(x, at.y() + half), QPointF(x + head * 0.8, at.y() + half - head));
    };
    // One electron draws a single up arrow on the point. Two or more draw an up arrow 4 units left
    // and a down arrow 4 units right. Zero draws nothing.
    if (count == 1) up(at.x());
    if (count >= 2) {
      up(at.x() - 4 * scale);
      down(at.x() + 4 * scale);
    }
  }

  // Step 8: the hybrid-orbital picture, or the orbital diagram with its
  // electrons, the two atoms and the bond order.
  void orbitals() {
    caption();
    const auto& s = d.m_sections;
    // A hybridization takes precedence over the MO diagram.
    if (!s.hybridization.empty()) {
      const QRectF target = picture(QRectF(40, kCaptionHeight + 2, kDesignSize - 80, 220));
      // The text goes 12 units under the picture, or where a 220-unit picture would end when none
      // is loaded.
      const double y = (target.isEmpty() ? kCaptionHeight + 222 : target.bottom()) + 12;
      textLine({70, y}, QObject::tr("Hybrid Orbital:"), TextFont(14, true));
      const MarkedTextPainter text(TextFont(16, true), 16);
      MarkedTextPainter::Options options;
      options.text = kHighlight;
      text.draw(p, QPointF(190, y + text.ascent()), tavilor::MarkupToKinds(s.hybridization), options);
      return;
    }
    // With neither hybridization nor an MO part, only the caption is drawn.
    if (!s.mo.present) return;
    const tavilor::MoPicture* mo = tavilor::FindMoPicture(s.mo.type);
    const QRectF target =
        picture(QRectF(10, kCaptionHeight, kDesignSize - 20, kDesignSize - kCaptionHeight - 4));
    // Without MO data or a drawn picture, neither electrons nor atoms are placed.
    if (!mo || target.isEmpty()) return;
    const double scale = target.width() / d.m_pictureSize.width();
    const tavilor::MoPositions positions = tavilor::ReadMoPositions(mo->positions);
    // Each orbital is looked up by code among the picture's positions; an orbital with no position
    // gets no electrons.
    for (const tavilor::LewisOrbital& orbital : s.mo.orbitals) {
      const auto it = std::find_if(positions.orbitals.begin(), positions.orbitals.end(),
                                   [&](const auto& o) { return o.code == orbital.code; });
      if (it != positions.orbitals.end())
        electrons(InPicture(target, d.m_pictureSize, QPointF(it->at.x, it->at.y)), orbital.electrons, scale);
    }
    // The two atoms beside their own orbitals.
    static constexpr QPointF kSymbols[4][2] = {
        {{52, 136}, {160, 136}}, {{28, 126}, {204, 126}}, {{73, 112}, {169, 166}}, {{28, 126}, {204, 140}}};
    // Symbol font 16 × scale, never below 8 pixels.
    const MarkedTextPainter text(TextFont(std::max(8, static_cast<int>(std::lround(16 * scale))), true),
                                 std::max(8, static_cast<int>(std::lround(16 * scale))));
    MarkedTextPainter::Options options;
    const std::string* names[2] = {&s.mo.symbolA, &s.mo.symbolB};
    for (int i = 0; i < 2; ++i) {
      const tavilor::MarkedText marked = tavilor::MarkupToKinds(*names[i]);
      // kSymbols holds the two atoms' places for MO types 1 to 4 in picture units, indexed by type
      // - 1.
      const QPointF at = InPicture(target, d.m_pictureSize, kSymbols[s.mo.type - 1][i]);
      // Each symbol is centred horizontally on its place, half an ascent below it.
      text.draw(p, QPointF(at.x() - text.width(marked) / 2, at.y() + text.ascent() / 2), marked, options);
    }
    // The bond order centred on its place, standing on a line just above it.
    const QPointF order =
        InPicture(target, d.m_pictureSize, QPointF(positions.bondOrder.x, positions.bondOrder.y - 2));
    // Font 10 × scale, never below 7 pixels.
    const QFont font = TextFont(std::max(7, static_cast<int>(std::lround(10 * scale))), true);
    const QString orderText = QObject::tr("Bond Order: %1").arg(Text(s.mo.bondOrder));
    p.setFont(font);
    p.setPen(kNormal);
    // Centred horizontally on its place.
    p.drawText(QPointF(order.x() - QFontMetricsF(font).horizontalAdvance(orderText) / 2, order.y()),
               orderText);
  }

  // Steps 11 to 13: the caption and the picture at its own size; the
  // polarity step adds the electronegativities.
  void specialPicture() {
    caption();
    // Electronegativities appear only at the dipole step with rows set. The picture then starts at
    // x 110 to leave them room.
    if (d.m_step == kSpecialDipole && !d.m_electronegativities.empty()) {
      electronegativities(d.m_electronegativities);
      picture(QRectF(110, kCaptionHeight + 2, kDesignSize - 112, kDesignSize - kCaptionHeight - 4), true);
      return;
    }
    // Otherwise the picture takes the whole area below the caption, never enlarged.
    picture(QRectF(0, kCaptionHeight, kDesignSize, kDesignSize - kCaptionHeight), true);
  }

  // A special step: symbols with their dots and bond codes cell by cell,
  // several structures side by side, the caption below.
  void specialStep() {
    const auto& steps = d.m_special->steps;
    // A step number outside the molecule's steps draws nothing.
    if (d.m_step < 0 || d.m_step >= static_cast<int>(steps.size())) return;
    const tavilor::SpecialStep& step = steps[static_cast<std::size_t>(d.m_step)];
    const MarkedTextPainter text(TextFont(14), 14);
    // The caption wraps to the design width less 12 units.
    const auto lines = WrapLines(text, tavilor::MarkupToKinds(step.caption), kDesignSize - 12);
    // An empty caption takes no room; otherwise it takes its lines' height plus 8.
    const double captionHeight = step.caption.empty() ? 0 : lines.size() * text.lineHeight() + 8;
    const double areaHeight = kDesignSize - captionHeight;
    const QSize layout = StructureLayout(step.structures.size());
    const double w = kDesignSize / layout.width();
    const double h = areaHeight / layout.height();
    for (std::size_t i = 0; i < step.structures.size(); ++i) {
      // Structure i takes layout cell i of the area above the caption, row by row.
      const QRectF area((static_cast<int>(i) % layout.width()) * w,
                        (static_cast<int>(i) / layout.width()) * h, w, h);
      specialStructure(step.structures[i], area);
    }
    MarkedTextPainter::Options options;
    // The caption's first line starts 4 units below the structure area.
    double y = areaHeight + 4 + text.ascent();
    for (const auto& line : lines) {
      text.draw(p, QPointF((kDesignSize - text.width(line)) / 2, y), line, options);
      y += text.lineHeight();
    }
  }

  void specialStructure(const SpecialStructure& s, const QRectF& area) {
    // The largest square cell that lets columnCount × rowCount cells fit the area.
    const double cell = std::min(area.width() / s.columnCount, area.height() / s.rowCount);
    // The scale is relative to a special cell of kDesignSize / kSpecialGridSize units.
    const double scale = cell / (kDesignSize / tavilor::kSpecialGridSize);
    // Centres the structure's grid in its area.
    const QPointF origin = area.center() - QPointF(cell * s.columnCount / 2, cell * s.rowCount / 2);
    // Symbol font 22 × scale, never below 6 pixels.
    const QFont font = SymbolFont(std::max(6, static_cast<int>(std::lround(22 * scale))));
    for (int r = 0; r < s.rowCount; ++r) {
      for (int c = 0; c < s.columnCount; ++c) {
        const SpecialCell& sc = s.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
        const QRectF box(origin + QPointF(c * cell, r * cell), QSizeF(cell, cell));
        // Cells of any other kind draw nothing.
        if (sc.kind == SpecialCell::kAtom) {
          symbol(box.center(), Text(sc.symbol), kNormal, font);
          // Dots sit 15 × scale from the symbol.
          specialDots(box.center(), sc.pairs, sc.singles, 15 * scale, scale);
        } else if (sc.kind == SpecialCell::kBond) {
          specialBond(box, sc.bond, scale);
        }
      }
    }
  }

  // A pair as two dots 5 units apart.
  void specialDots(QPointF centre, int pairs, int singles, double distance, double scale) {
    for (int bit = 1; bit <= 128; bit <<= 1) {
      const QPointF at = AtAngle(centre, MaskAngle(bit), distance);
      const double r = MaskAngle(bit) * std::numbers::pi / 180.0;
      // `across` is perpendicular to the dot direction (cos r, -sin r) and 2.5 × scale long. A
      // pair's dots thus sit 5 × scale apart side by side rather than turned by a fixed angle as
      // in dots().
      const QPointF across(std::sin(r) * 2.5 * scale, std::cos(r) * 2.5 * scale);
      if (pairs & bit) {
        dot(at + across, kNormal, kDotSize * scale);
        dot(at - across, kNormal, kDotSize * scale);
      }
      if (singles & bit) dot(at, kNormal, kDotSize * scale);
    }
  }

  void specialBond(const QRectF& box, int code, double scale) {
    // Both ends are inset by 12% of the cell width.
    const double m = box.width() * 0.12;
    QPointF a;
    QPointF b;
    int count = 1;
    // Codes 1 to 3 draw a vertical bond with that many lines. Codes 4 to 6 draw a horizontal bond
    // with code - 3 lines. Codes 7 and 9 draw a falling diagonal, 9 doubled. Any other code draws
    // a rising diagonal, 10 doubled. Code 5 is thus a horizontal double bond.
    switch (code) {
      case 1:
      case 2:
      case 3:
        a = QPointF(box.center().x(), box.top() + m);
        b = QPointF(box.center().x(), box.bottom() - m);
        count = code;
        break;
      case 4:
      case 5:
      case 6:
        a = QPointF(box.left() + m, box.center().y());
        b = QPointF(box.right() - m, box.center().y());
        count = code - 3;
        break;
      case 7:
      case 9:
        a = box.topLeft() + QPointF(m, m);
        b = box.bottomRight() - QPointF(m, m);
        count = code == 9 ? 2 : 1;
        break;
      default:
        a = box.bottomLeft() + QPointF(m, -m);
        b = box.topRight() + QPointF(-m, m);
        count = code == 10 ? 2 : 1;
        break;
    }
    lines(a, b, count, kNormal, scale);
  }

  void focus() {
    // Drawn only on the widget itself: image() paints onto a QImage, so the device test keeps
    // focus marks out of copies.
    if (!d.hasFocus() || !d.atomsMovable() || p.device() != &d) return;
    p.setBrush(Qt::NoBrush);
    // A picked atom gets a solid blue square inset 3 units.
    if (d.m_pickedCell >= 0) {
      p.setPen(QPen(QColor(0, 120, 215), 2));
      p.drawRect(QRectF(GridCentre(d.m_pickedCell) - QPointF(kCell / 2 - 3, kCell / 2 - 3),
                        QSizeF(kCell - 6, kCell - 6)));
    }
    p.setPen(QPen(QColor(0, 120, 215), 1.5, Qt::DashLine));
    // The keyboard focus cell gets a dashed square inset 1 unit.
    p.drawRect(QRectF(GridCentre(d.m_focusCell) - QPointF(kCell / 2 - 1, kCell / 2 - 1),
                      QSizeF(kCell - 2, kCell - 2)));
  }

  void draw() {
    const int step = d.m_step;
    // Without a step only the background shows.
    if (step == kNoStep) return;
    if (d.m_special) {
      // Special steps below kSpecialShape are grid steps; from kSpecialShape on they are pictures.
      if (step >= kSpecialShape) {
        specialPicture();
      } else {
        specialStep();
      }
      return;
    }
    // Normal steps 0 to 8 each pick one drawing; any other number draws nothing.
    if (step >= 0 && step <= 4) lewisSteps(step);
    if (step == 5) resonance();
    if (step == 6) shape();
    if (step == 7) dipole();
    if (step == 8) orbitals();
    // Focus marks only at step 0, the one step where atoms can move.
    if (step == 0) focus();
  }
};

// ---------------------------------------------------------------------------

LewisDrawing::LewisDrawing(QWidget* parent) : QWidget(parent) {
  // Strong focus lets the keyboard reach the arrow and pick keys.
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  setAutoFillBackground(false);
  setAccessibleName(tr("Lewis structure drawing"));
  // A random 64-bit token written into every drag this drawing starts; dragSource accepts only
  // drags that carry it.
  m_token = QRandomGenerator::global()->generate64();
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

LewisDrawing::~LewisDrawing() = default;

QSize LewisDrawing::sizeHint() const {
  return {320, 320};
}

QSize LewisDrawing::minimumSizeHint() const {
  return {200, 200};
}

void LewisDrawing::clear() {
  m_grid.fill(0);
  m_description.clear();
  m_sections = {};
  m_special.reset();
  m_caption.clear();
  m_electronegativities.clear();
  // Nothing is drawn until a step is set.
  m_step = kNoStep;
  m_pickedCell = -1;
  preparePicture();
  update();
}

void LewisDrawing::setGrid(const tavilor::LewisGrid& grid) {
  m_grid = grid;
  // A new grid drops any half-done keyboard move. preparePicture runs again because the VSEPR
  // labels come from the grid.
  m_pickedCell = -1;
  preparePicture();
  update();
}

void LewisDrawing::setDescription(const std::string& description) {
  // A description leaves special mode.
  m_special.reset();
  m_description = description;
  m_sections = tavilor::ReadLewisDescription(m_description);
  preparePicture();
  update();
}

void LewisDrawing::setSpecial(const tavilor::SpecialMolecule& molecule) {
  m_description.clear();
  m_sections = {};
  // A special molecule is drawn only from its own steps and pictures.
  m_grid.fill(0);
  m_special = molecule;
  preparePicture();
  update();
}

void LewisDrawing::setCaption(const QString& markup) {
  // Only a repaint: no loaded picture depends on the caption.
  m_caption = markup;
  update();
}

void LewisDrawing::setElectronegativities(const std::vector<tavilor::LewisPolarity::Element>& rows) {
  m_electronegativities = rows;
  update();
}

void LewisDrawing::setStep(int step) {
  m_step = step;
  // A new step drops any pick and reloads the picture it needs.
  m_pickedCell = -1;
  preparePicture();
  update();
}

void LewisDrawing::setDragEnabled(bool enabled) {
  m_dragEnabled = enabled;
  m_pickedCell = -1;
  update();
}

bool LewisDrawing::atomsMovable() const {
  // Only step 0 of a normal molecule, with dragging enabled.
  return m_dragEnabled && m_step == 0 && !m_special;
}

// The picture and labels of the step, read once per change.
void LewisDrawing::preparePicture() {
  // Cleared first, so a step that needs no picture, or a load that fails, draws none.
  m_svg.reset();
  m_picturePath.clear();
  m_labels.clear();
  if (m_special) {
    if (!m_special->hasPicture) return;
    const QString stem = QString::fromLatin1(m_special->picture.c_str());
    // A special molecule's shape and dipole steps use the "vsepr" folder; its orbitals step uses
    // "mo".
    if (m_step == kSpecialShape || m_step == kSpecialDipole) loadPicture(QStringLiteral("vsepr"), stem);
    if (m_step == kSpecialOrbitals) loadPicture(QStringLiteral("mo"), stem);
    return;
  }
  // The shape and dipole steps use the VSEPR picture chosen by geometry, from the "lewis" folder.
  if (m_step == 6 || m_step == 7) {
    const tavilor::VseprPicture* picture = tavilor::FindVseprPicture(m_sections.geometry);
    if (!picture) return;
    loadPicture(QStringLiteral("lewis"),
                QString::fromLatin1(picture->stem.data(), static_cast<qsizetype>(picture->stem.size())));
    const std::vector<tavilor::PicturePoint> at = tavilor::LabelPositions(*picture);
    const std::vector<tavilor::VseprLabel> labels = tavilor::VseprLabels(m_grid, m_sections.twoAtoms);
    // As many labels as the picture has places for.
    for (std::size_t i = 0; i < labels.size() && i < at.size(); ++i)
      m_labels.push_back({Text(labels[i].symbol), QPointF(at[i].x, at[i].y), labels[i].onCentre});
  } else if (m_step == 8) {
    // A hybridization picture wins. Otherwise FindMoPicture gets the MO type, or 0 when no MO part
    // is present.
    if (!m_sections.hybridization.empty()) {
      loadPicture(QStringLiteral("lewis"), Text(tavilor::HybridPictureStem(m_sections.hybridization)));
    } else if (const tavilor::MoPicture* mo =
                   tavilor::FindMoPicture(m_sections.mo.present ? m_sections.mo.type : 0)) {
      loadPicture(QStringLiteral("mo"),
                  QString::fromLatin1(mo->stem.data(), static_cast<qsizetype>(mo->stem.size())));
    }
  }
}

void LewisDrawing::loadPicture(const QString& folder, const QString& stem) {
  const QString path = BondingPicturePath(folder, stem);
  if (!QFileInfo(path).isFile()) return;  // a missing picture leaves its area empty
  auto svg = std::make_unique<QSvgRenderer>(path);
  if (!svg->isValid()) return;
  // The view box gives the size, or else the default size; a picture with neither is dropped.
  m_pictureSize = svg->viewBoxF().size();
  if (m_pictureSize.isEmpty()) m_pictureSize = svg->defaultSize();
  if (m_pictureSize.isEmpty()) return;
  // Set only at the end, so any failure above leaves the picture cleared.
  m_svg = std::move(svg);
  m_picturePath = path;
}

void LewisDrawing::paintEvent(QPaintEvent* event) {
  Q_UNUSED(event);
  QPainter painter(this);
  paint(painter, size());
}

void LewisDrawing::paint(QPainter& painter, const QSize& area) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(QRect(QPoint(0, 0), area), kBackground);
  // The largest centred square: a 400 × 300 widget gives side 300, offset (50, 0) and scale 300 /
  // kDesignSize.
  const double side = std::min(area.width(), area.height());
  painter.translate((area.width() - side) / 2, (area.height() - side) / 2);
  painter.scale(side / kDesignSize, side / kDesignSize);
  Painter{*this, painter}.draw();
}

QImage LewisDrawing::image() const {
  // The copy is at least kDesignSize pixels a side, larger when the widget's shorter side is.
  const int side = std::max(static_cast<int>(kDesignSize), std::min(width(), height()));
  const qreal ratio = devicePixelRatioF();
  // Rendered at the screen's device-pixel ratio so copies stay sharp on high-density screens.
  QImage picture(QSize(side, side) * ratio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  QPainter painter(&picture);
  paint(painter, QSize(side, side));
  return picture;
}

// ---- Moving atoms ---------------------------------------------------------------

int LewisDrawing::cellAt(const QPointF& point) const {
  const double side = std::min(width(), height());
  if (side <= 0) return -1;
  // Undoes paint's centring and scaling to get design units.
  const QPointF at = (point - QPointF((width() - side) / 2, (height() - side) / 2)) * (kDesignSize / side);
  const int col = static_cast<int>(std::floor(at.x() / kCell));
  const int row = static_cast<int>(std::floor(at.y() / kCell));
  // Points outside the grid, or a widget without area, give -1.
  if (col < 0 || col > 4 || row < 0 || row > 4) return -1;
  return row * 5 + col;
}

QPointF LewisDrawing::cellCentre(int cell) const {
  const double side = std::min(width(), height());
  return QPointF((width() - side) / 2, (height() - side) / 2) + GridCentre(cell) * (side / kDesignSize);
}

bool LewisDrawing::canSwap(int from, int to) const {
  // The swap is tried on a copy, so the grid stays unchanged; SwapLewisCells decides.
  tavilor::LewisGrid trial = m_grid;
  return tavilor::SwapLewisCells(trial, from, to);
}

void LewisDrawing::swap(int from, int to) {
  // A refused swap neither repaints nor signals.
  if (!tavilor::SwapLewisCells(m_grid, from, to)) return;
  update();
  emit cellsSwapped(from, to);
}

void LewisDrawing::mousePressEvent(QMouseEvent* event) {
  // Each press forgets the previous one, so only a press on an atom can start a drag.
  m_pressCell = -1;
  if (event->button() == Qt::LeftButton && atomsMovable()) {
    const int cell = cellAt(event->position());
    // Empty cells cannot be dragged; pressing an atom also moves the keyboard focus onto it.
    if (cell >= 0 && m_grid[static_cast<std::size_t>(cell)] != 0) {
      m_pressCell = cell;
      m_pressAt = event->position().toPoint();
      m_focusCell = cell;
      update();
    }
  }
  QWidget::mousePressEvent(event);
}

void LewisDrawing::mouseMoveEvent(QMouseEvent* event) {
  // A drag starts only once the left button has moved past the platform's drag distance.
  if (m_pressCell < 0 || !(event->buttons() & Qt::LeftButton) ||
      (event->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
    return;
  const int from = m_pressCell;
  // Cleared before exec, so one press yields at most one drag.
  m_pressCell = -1;
  auto* drag = new QDrag(this);
  drag->setMimeData(dragData(from));
  // exec runs until the drop; a drop on this drawing swaps cells in dropEvent. Move is the default
  // action.
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void LewisDrawing::mouseReleaseEvent(QMouseEvent* event) {
  m_pressCell = -1;
  QWidget::mouseReleaseEvent(event);
}

// The symbol, the cell it comes from and this drawing's token: a drop is
// taken only from the drawing that started the drag.
QMimeData* LewisDrawing::dragData(int cell) const {
  auto* mime = new QMimeData;
  // An out-of-range cell yields data without the Lewis format, which dragSource refuses.
  if (cell < 0 || cell >= tavilor::kLewisCells) return mime;
  const std::string symbol = tavilor::LewisCellSymbol(m_grid[static_cast<std::size_t>(cell)]);
  // The data reads "symbol cell token", separated by blanks.
  mime->setData(
      QString::fromLatin1(kLewisMimeType),
      QByteArray::fromStdString(symbol) + ' ' + QByteArray::number(cell) + ' ' + QByteArray::number(m_token));
  return mime;
}

int LewisDrawing::dragSource(const QMimeData* mime) const {
  if (!atomsMovable() || !mime || !mime->hasFormat(QString::fromLatin1(kLewisMimeType))) return -1;
  const QByteArray data = mime->data(QString::fromLatin1(kLewisMimeType));
  // Fewer than six bytes cannot hold a two-byte symbol, a blank, a cell, a blank and a token.
  if (data.size() < 6) return -1;
  // The first two bytes are taken as the symbol and the blank after them is skipped; the rest must
  // split into exactly the cell and the token.
  const QList<QByteArray> parts = data.mid(3).split(' ');
  bool cellRead = false;
  bool tokenRead = false;
  if (parts.size() != 2) return -1;
  const int cell = parts[0].toInt(&cellRead);
  const quint64 token = parts[1].toULongLong(&tokenRead);
  // The token must be this drawing's, and the cell must lie on the grid.
  if (!cellRead || !tokenRead || token != m_token || cell < 0 || cell >= tavilor::kLewisCells) return -1;
  const std::string symbol = tavilor::LewisCellSymbol(m_grid[static_cast<std::size_t>(cell)]);
  // The symbol must still match the cell, so a drag whose atom has moved since is refused.
  return data.left(2) == QByteArray::fromStdString(symbol) ? cell : -1;
}

void LewisDrawing::dragEnterEvent(QDragEnterEvent* event) {
  if (dragSource(event->mimeData()) >= 0) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void LewisDrawing::dragMoveEvent(QDragMoveEvent* event) {
  // Accepting only over a cell the atom can swap into shows refusal everywhere else during the
  // drag.
  if (canSwap(dragSource(event->mimeData()), cellAt(event->position()))) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void LewisDrawing::dropEvent(QDropEvent* event) {
  const int from = dragSource(event->mimeData());
  const int to = cellAt(event->position());
  // Checked again at the drop, since the grid may have changed during the drag.
  if (!canSwap(from, to)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  swap(from, to);
}

void LewisDrawing::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    // Copying works at any step, even when atoms cannot move.
    QApplication::clipboard()->setImage(image());
    return;
  }
  if (!atomsMovable()) {
    QWidget::keyPressEvent(event);
    return;
  }
  // The arrow keys move the focus and stop at the grid's edges.
  int row = m_focusCell / 5;
  int col = m_focusCell % 5;
  switch (event->key()) {
    case Qt::Key_Left:
      col = std::max(0, col - 1);
      break;
    case Qt::Key_Right:
      col = std::min(4, col + 1);
      break;
    case Qt::Key_Up:
      row = std::max(0, row - 1);
      break;
    case Qt::Key_Down:
      row = std::min(4, row + 1);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The first press picks the focused atom, not an empty cell. The second swaps the picked
      // atom with the focus cell, and the pick is dropped even when the swap is refused.
      if (m_pickedCell < 0) {
        if (m_grid[static_cast<std::size_t>(m_focusCell)] != 0) m_pickedCell = m_focusCell;
      } else {
        const int from = m_pickedCell;
        m_pickedCell = -1;
        swap(from, m_focusCell);
      }
      update();
      return;
    case Qt::Key_Escape:
      // Escape with nothing picked is passed on to the parent widgets.
      if (m_pickedCell < 0) {
        QWidget::keyPressEvent(event);
        return;
      }
      m_pickedCell = -1;
      update();
      return;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  // Reached only from the arrow keys.
  m_focusCell = row * 5 + col;
  update();
}

void LewisDrawing::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Repainting shows the focus marks.
  update();
}

void LewisDrawing::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // Losing focus cancels a pick.
  m_pickedCell = -1;
  update();
}

}  // namespace tavilor::ui
