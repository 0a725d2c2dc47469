/*
 * Draws one or two properties of a list of elements as a line or bar chart, each series on its own
 * value axis. Every setter that changes what is drawn leads to rebuild, which discards all series
 * and axes and builds them again from the element list, the series styles and the kind and display
 * flags. For each series, addSeries reads the values from the sheet, flags those that are missing,
 * and builds a nine-label axis, the drawn series and, when needed, markers for the missing values.
 * applyPalette runs after each rebuild and on palette changes, and recolours the background, axis
 * titles and value labels.
 */
#include "ui/periodic/periodicity_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QEvent>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSet>

#include <algorithm>
#include <vector>

#include "engine/periodic/periodicity_sheet.h"
#include "ui/widgets/chart_palette.h"

namespace tavilor::ui {

namespace {

// Qt's axes key their labels by text and drop a repeated one. A sheet may
// hold an element twice, and a span under 0.08 prints equal axis labels, so
// repeats are told apart by invisible marks.
constexpr QChar kInvisibleMark(0x200B);

// Appends one more mark per repeat, e.g. "Fe","Fe","Fe" become "Fe", "Fe"+1 mark, "Fe"+2 marks;
// the while loop also skips a form that is already taken.
QStringList DistinctLabels(const QStringList& labels) {
  QStringList distinct;
  QSet<QString> seen;
  for (QString label : labels) {
    while (seen.contains(label)) label += kInvisibleMark;
    seen.insert(label);
    distinct.append(label);
  }
  return distinct;
}

// Below this many categories the element names stand upright.
constexpr int kUprightCategoryLimit = 10;
// Diameter of the hollow ring drawn for a value the table lacks.
constexpr qreal kNotAvailableMarkerSize = 10;

}  // namespace

ChartSeriesStyle DefaultSeriesStyle(int index, const QString& property) {
  if (index == 0) return {property, QColor(255, 0, 0), 1, 0};
  return {property, QColor(0, 0, 255), 1, 3};
}

Qt::PenStyle ChartPenStyle(int style) {
  static constexpr Qt::PenStyle kStyles[kChartPenStyleCount] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                                Qt::DashDotLine, Qt::DashDotDotLine};
  // Out-of-range indices fall back to solid rather than reading past the table; index 3 is the
  // dash-dot of the second default series.
  return style >= 0 && style < kChartPenStyleCount ? kStyles[style] : Qt::SolidLine;
}

PeriodicityChart::PeriodicityChart(QWidget* parent) : QChartView(parent) {
  m_chart = new QChart;
  // Each value axis is titled with its property in its series' colour.
  m_chart->legend()->hide();
  m_chart->setPlotAreaBackgroundVisible(false);
  setChart(m_chart);
  setRenderHint(QPainter::Antialiasing);
  setFrameShape(QFrame::NoFrame);
  // Leaves an empty chart with the palette applied, before anything is plotted.
  rebuild();
}

void PeriodicityChart::plot(const QStringList& elements, const QList<ChartSeriesStyle>& series) {
  m_elements = elements;
  // Series past the limit are dropped, e.g. three styles plot only the first two.
  m_series = series.mid(0, kChartSeriesLimit);
  rebuild();
}

void PeriodicityChart::setKind(Kind kind) {
  // An unchanged value returns before the costly full rebuild.
  if (kind == m_kind) return;
  m_kind = kind;
  rebuild();
}

void PeriodicityChart::setValuesShown(bool on) {
  if (on == m_valuesShown) return;
  m_valuesShown = on;
  rebuild();
}

void PeriodicityChart::setGridShown(bool on) {
  if (on == m_gridShown) return;
  m_gridShown = on;
  rebuild();
}

void PeriodicityChart::setBackgroundColour(const QColor& colour) {
  m_background = colour;
  // Only colours change, so no rebuild is needed.
  applyPalette();
}

QCategoryAxis* PeriodicityChart::valueAxis(int index) const {
  return index >= 0 && index < m_plotted.size() ? m_plotted[index].axis : nullptr;
}

QStringList PeriodicityChart::axisLabels(int index) const {
  QCategoryAxis* axis = valueAxis(index);
  if (axis == nullptr) return {};
  QStringList labels = axis->categoriesLabels();
  // Strips the marks DistinctLabels added, so callers see the plain text.
  for (QString& label : labels) label.remove(kInvisibleMark);
  return labels;
}

QList<double> PeriodicityChart::values(int index) const {
  return index >= 0 && index < m_plotted.size() ? m_plotted[index].values : QList<double>();
}

QList<bool> PeriodicityChart::notAvailable(int index) const {
  return index >= 0 && index < m_plotted.size() ? m_plotted[index].notAvailable : QList<bool>();
}

void PeriodicityChart::rebuild() {
  m_chart->removeAllSeries();
  const auto axes = m_chart->axes();
  for (QAbstractAxis* axis : axes) {
    // removeAxis hands ownership back, so each axis is deleted here to avoid piling up detached
    // axes.
    m_chart->removeAxis(axis);
    delete axis;
  }
  m_plotted.clear();
  // Cleared before the rebuild, so accessors never return an axis deleted above.
  m_categoryAxis = nullptr;
  if (!m_elements.isEmpty() && !m_series.isEmpty()) {
    m_categoryAxis = new QBarCategoryAxis(m_chart);
    m_categoryAxis->append(DistinctLabels(m_elements));
    // More than ten elements turn the names vertical: 10 stay upright, 11 are rotated.
    m_categoryAxis->setLabelsAngle(m_elements.size() > kUprightCategoryLimit ? -90 : 0);
    m_categoryAxis->setGridLineVisible(m_gridShown);
    m_chart->addAxis(m_categoryAxis, Qt::AlignBottom);
    for (int index = 0; index < m_series.size(); ++index) {
      m_plotted.append(Plotted{});
      // addSeries fills the entry just appended, keeping m_plotted index-aligned with m_series.
      addSeries(index, m_plotted.last());
    }
  }
  applyPalette();
}

void PeriodicityChart::addSeries(int index, Plotted& plotted) {
  const ChartSeriesStyle& style = m_series[index];
  const std::string property = style.property.toStdString();
  std::vector<double> values;
  for (const QString& element : std::as_const(m_elements)) {
    bool missing = false;
    values.push_back(ChartValue(SheetValue(element.toStdString(), property), &missing));
    plotted.values.append(values.back());
    plotted.notAvailable.append(missing);
  }

  // Nine labels from the least value to the greatest, each at its value.
  const ChartRange range = ChartRangeOf(values);
  const std::array<std::string, 9> labels = ChartAxisLabels(range);
  QStringList texts;
  for (const std::string& label : labels) texts.append(QString::fromStdString(label));
  texts = DistinctLabels(texts);
  auto* axis = new QCategoryAxis(m_chart);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setRange(range.min, range.max);
  axis->setStartValue(range.min);
  // Eight equal steps span the nine labels: min 0 and max 80 place them at 0, 10, …, 80.
  const double step = (range.max - range.min) / static_cast<double>(labels.size() - 1);
  for (int k = 0; k < texts.size(); ++k)
    axis->append(texts[k], k == texts.size() - 1 ? range.max : range.min + k * step);
  axis->setTitleText(style.property);
  // Only the first series draws grid lines, so two value axes do not lay two grids over each
  // other.
  axis->setGridLineVisible(m_gridShown && index == 0);
  m_chart->addAxis(axis, index == 0 ? Qt::AlignLeft : Qt::AlignRight);
  plotted.axis = axis;

  // Width is held to 1..kChartWidestPen, whatever the style holds.
  const QPen pen(style.colour, std::clamp(style.width, 1, kChartWidestPen), ChartPenStyle(style.style));
  QAbstractSeries* drawn = nullptr;
  if (m_kind == Kind::kLine) {
    auto* line = new QLineSeries(m_chart);
    for (qsizetype i = 0; i < plotted.values.size(); ++i)
      line->append(static_cast<qreal>(i), plotted.values[i]);
    line->setPen(pen);
    line->setPointsVisible(true);
    line->setPointLabelsFormat(QStringLiteral("@yPoint"));
    line->setPointLabelsVisible(m_valuesShown);
    line->setPointLabelsClipping(false);
    drawn = line;
  } else {
    auto* set = new QBarSet(style.property);
    for (double value : std::as_const(plotted.values)) set->append(value);
    set->setColor(style.colour);
    set->setBorderColor(style.colour);
    auto* bars = new QBarSeries(m_chart);
    bars->append(set);
    bars->setLabelsVisible(m_valuesShown);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    drawn = bars;
  }
  drawn->setName(style.property);
  m_chart->addSeries(drawn);
  drawn->attachAxis(m_categoryAxis);
  drawn->attachAxis(axis);

  // With no missing value the N/A series is skipped entirely.
  if (!plotted.notAvailable.contains(true)) return;
  // The points the table has no value for: hollow dashed rings at 0.
  auto* missing = new QScatterSeries(m_chart);
  missing->setName(tr("N/A"));
  missing->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  missing->setMarkerSize(kNotAvailableMarkerSize);
  missing->setBrush(Qt::NoBrush);
  missing->setPen(QPen(style.colour, 1, Qt::DashLine));
  for (qsizetype i = 0; i < plotted.notAvailable.size(); ++i)
    if (plotted.notAvailable[i]) missing->append(static_cast<qreal>(i), 0.0);
  m_chart->addSeries(missing);
  missing->attachAxis(m_categoryAxis);
  missing->attachAxis(axis);
}

void PeriodicityChart::applyPalette() {
  const QPalette pal = palette();
  // An invalid background colour follows the palette's base brush.
  const QBrush background = m_background.isValid() ? QBrush(m_background) : pal.base();
  setBackgroundBrush(background);
  // The text colour returned for this background is reused for the value labels below.
  const QColor text = ApplyChartPalette(m_chart, pal, background);
  for (qsizetype index = 0; index < m_plotted.size(); ++index)
    m_plotted[index].axis->setTitleBrush(m_series[index].colour);
  const auto drawn = m_chart->series();
  for (QAbstractSeries* series : drawn) {
    if (auto* line = qobject_cast<QLineSeries*>(series)) line->setPointLabelsColor(text);
    if (auto* bars = qobject_cast<QBarSeries*>(series)) {
      const auto sets = bars->barSets();
      for (QBarSet* set : sets) set->setLabelColor(text);
    }
  }
}

void PeriodicityChart::changeEvent(QEvent* event) {
  QChartView::changeEvent(event);
  // Palette changes arrive after construction, so the colours taken from the palette are applied
  // again.
  if (event->type() == QEvent::PaletteChange) applyPalette();
}

}  // namespace tavilor::ui
