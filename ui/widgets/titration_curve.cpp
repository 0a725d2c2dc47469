/*
 * Plots a titration curve from the engine's pH function and shows a tip with the volume and pH
 * while the pointer is near the curve. showCurve samples TitrationPh along the volume range and
 * keeps the kind, record and range, which tipTextAt reuses to work out the exact pH at the
 * pointer's volume. Pointer positions go from widget to scene to chart values and back. showTip
 * places a child label beside the pointer, and palette changes recolour the chart, title and tip
 * through applyPalette.
 */
#include "ui/widgets/titration_curve.h"

#include <QChart>
#include <QEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "ui/widgets/chart_palette.h"

namespace tavilor::ui {

namespace {

// Volume divisions and pH divisions of the grid.
constexpr int kVolumeDivisions = 6;
constexpr int kPhDivisions = 7;
// How far (pixels) the pointer may be above or below the curve for its tip.
constexpr double kTipReach = 4;
// The drawn curve: steps of 0.5 % of the range, the last one ending at the range.
constexpr int kDrawnSteps = 200;

}  // namespace

TitrationCurveView::TitrationCurveView(QWidget* parent) : QChartView(parent) {
  // setChart below passes ownership of the chart to the view.
  m_chart = new QChart;
  m_chart->setTitle(tr("Titration Curve"));
  m_chart->legend()->hide();
  m_chart->setPlotAreaBackgroundVisible(false);

  m_series = new QLineSeries(m_chart);
  QPen pen(Qt::red);
  pen.setWidth(2);
  m_series->setPen(pen);
  m_chart->addSeries(m_series);

  m_volumeAxis = new QValueAxis(m_chart);
  m_volumeAxis->setTickCount(kVolumeDivisions + 1);
  m_volumeAxis->setLabelFormat(QStringLiteral("%5.1f"));
  m_volumeAxis->setTitleText(QStringLiteral("V(ml)"));
  m_phAxis = new QValueAxis(m_chart);
  m_phAxis->setTickCount(kPhDivisions + 1);
  m_phAxis->setLabelFormat(QStringLiteral("%5.1f"));
  m_phAxis->setTitleText(QStringLiteral("pH"));
  m_chart->addAxis(m_volumeAxis, Qt::AlignBottom);
  m_chart->addAxis(m_phAxis, Qt::AlignLeft);
  m_series->attachAxis(m_volumeAxis);
  m_series->attachAxis(m_phAxis);

  setChart(m_chart);
  setRenderHint(QPainter::Antialiasing);
  setMouseTracking(true);
  // Tracking is set on the viewport as well because it receives the mouse events, so the tip
  // follows moves made with no button pressed.
  viewport()->setMouseTracking(true);
  setFrameShape(QFrame::NoFrame);

  m_tip = new QLabel(this);
  m_tip->setAutoFillBackground(true);
  m_tip->setFrameShape(QFrame::Box);
  m_tip->setMargin(2);
  // The tip lets mouse events through, so moving over it still updates the curve beneath.
  m_tip->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_tip->hide();

  applyPalette();
  // The view starts with no curve, hidden axes and no tip.
  clearCurve();
}

void TitrationCurveView::showCurve(tavilor::TitrationKind kind, const tavilor::TitrationRecord& record,
                                   double range, double largestPh) {
  m_kind = kind;
  m_record = record;
  m_range = range;
  QList<QPointF> points;
  points.reserve(kDrawnSteps + 1);
  for (int i = 0; i <= kDrawnSteps; ++i) {
    // The last point uses range itself rather than range*200/200, which could round away from it.
    // With range 25 each step is 0.125 ml.
    const double volume = i == kDrawnSteps ? range : range * i / kDrawnSteps;
    const double ph = tavilor::TitrationPh(kind, volume, record);
    // Volumes with a non-finite pH are left out, so the line joins their finite neighbours.
    if (std::isfinite(ph)) points.append(QPointF(volume, ph));
  }
  m_series->replace(points);
  m_volumeAxis->setRange(0, range);
  m_phAxis->setRange(0, largestPh);
  m_volumeAxis->setVisible(true);
  m_phAxis->setVisible(true);
  m_hasCurve = true;
  // Hiding the tip drops text that belonged to the previous curve.
  showTip({}, {});
}

void TitrationCurveView::clearCurve() {
  m_series->clear();
  m_volumeAxis->setVisible(false);
  m_phAxis->setVisible(false);
  m_hasCurve = false;
  m_range = 0;
  showTip({}, {});
}

QPoint TitrationCurveView::curvePosition(double volume) const {
  const double ph = tavilor::TitrationPh(m_kind, volume, m_record);
  const QPointF onChart = m_chart->mapToPosition(QPointF(volume, ph), m_series);
  return mapFromScene(m_chart->mapToScene(onChart));
}

QString TitrationCurveView::tipTextAt(const QPoint& position) const {
  if (!m_hasCurve) return {};
  const QPointF pointer = mapToScene(position);
  const QPointF onChart = m_chart->mapFromScene(pointer);
  // Only the x of the mapped point is used; the pH always comes from TitrationPh at that volume.
  double volume = m_chart->mapToValue(onChart, m_series).x();
  // Written as a negated range test so that a NaN volume also returns no text.
  if (!(volume >= 0 && volume <= m_range)) return {};
  double ph = tavilor::TitrationPh(m_kind, volume, m_record);
  if (!std::isfinite(ph)) return {};
  const QPointF curve = m_chart->mapToScene(m_chart->mapToPosition(QPointF(volume, ph), m_series));
  // This compares scene pixels vertically: more than 4 pixels between the pointer and the curve at
  // its volume falls back to the drawn segments.
  if (std::fabs(curve.y() - pointer.y()) > kTipReach) {
    // Where the curve climbs steeply the pointer's own volume is a pixel away
    // from the point it shows; the nearest point of the drawn curve counts too.
    if (!nearestOnCurve(pointer, volume)) return {};
    ph = tavilor::TitrationPh(m_kind, volume, m_record);
  }
  // The volume to as many figures, and the pH to as many decimals, as the pH results have.
  const int decimals = std::clamp(m_record.decimals, 0, 15);
  return QString::asprintf("V(ml)=%.*g, pH=%.*f", decimals, volume, decimals, ph);
}

bool TitrationCurveView::nearestOnCurve(const QPointF& pointer, double& volume) const {
  const QList<QPointF> points = m_series->points();
  QPointF previous;
  // The search starts at kTipReach, so only segments within 4 pixels count. Using <= lets a later
  // segment win a tie.
  double best = kTipReach;
  bool found = false;
  for (qsizetype i = 0; i < points.size(); ++i) {
    const QPointF here = m_chart->mapToScene(m_chart->mapToPosition(points[i], m_series));
    if (i > 0) {
      const QPointF segment = here - previous;
      const double length2 = QPointF::dotProduct(segment, segment);
      // The pointer is projected onto each scene segment, with t clamped to the segment. A
      // zero-length segment uses its start point.
      const double t = length2 > 0
                           ? std::clamp(QPointF::dotProduct(pointer - previous, segment) / length2, 0.0, 1.0)
                           : 0.0;
      const QPointF nearest = previous + t * segment;
      const double distance = std::hypot(pointer.x() - nearest.x(), pointer.y() - nearest.y());
      if (distance <= best) {
        best = distance;
        // The volume is interpolated at the same fraction t between the segment's two data points.
        volume = points[i - 1].x() + t * (points[i].x() - points[i - 1].x());
        found = true;
      }
    }
    previous = here;
  }
  return found;
}

QString TitrationCurveView::tipText() const {
  return m_tip->isVisible() ? m_tip->text() : QString();
}

QSize TitrationCurveView::sizeHint() const {
  return QSize(320, 260);
}

void TitrationCurveView::mouseMoveEvent(QMouseEvent* event) {
  QChartView::mouseMoveEvent(event);
  const QPoint position = event->position().toPoint();
  showTip(tipTextAt(position), position);
}

void TitrationCurveView::leaveEvent(QEvent* event) {
  QChartView::leaveEvent(event);
  showTip({}, {});
}

void TitrationCurveView::changeEvent(QEvent* event) {
  QChartView::changeEvent(event);
  // Palette changes, dark themes included, recolour the chart through applyPalette.
  if (event->type() == QEvent::PaletteChange) applyPalette();
}

void TitrationCurveView::showTip(const QString& text, const QPoint& position) {
  if (text.isEmpty()) {
    m_tip->hide();
    m_tip->clear();
    return;
  }
  m_tip->setText(text);
  m_tip->adjustSize();
  // Beside the pointer, turned to the other side near the right or bottom edge.
  QPoint at = position + QPoint(12, 12);
  // The tip flips to the other side of the pointer when it would overflow the view. With width
  // 320, x 250 and a tip width of 100, 262+100 exceeds 320, so x becomes 250-12-100=138.
  if (at.x() + m_tip->width() > width()) at.setX(position.x() - 12 - m_tip->width());
  if (at.y() + m_tip->height() > height()) at.setY(position.y() - 12 - m_tip->height());
  m_tip->move(at);
  m_tip->show();
  // Raising the tip keeps it above the chart's viewport.
  m_tip->raise();
}

// The chart follows the window's palette, dark themes included; the curve stays red.
void TitrationCurveView::applyPalette() {
  const QPalette pal = palette();
  setBackgroundBrush(pal.base());
  ApplyChartPalette(m_chart, pal);
  QFont title = font();
  title.setBold(true);
  m_chart->setTitleFont(title);
  QPalette tip = m_tip->palette();
  // The tip takes the palette's tooltip colours, so it matches the system's tooltips.
  tip.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
  m_tip->setPalette(tip);
}

}  // namespace tavilor::ui
