#pragma once
// The periodicity chart: one or two properties of the ELEMENTS table plotted
// across a list of elements, as lines or bars. The first series reads off
// the left value axis, the second off the right one; each axis carries nine
// labels from its series' least to greatest value. A value the table does
// not have ("N/A") is drawn at 0 with a hollow, dashed marker.

#include <QChartView>
#include <QColor>
#include <QList>
#include <QStringList>

class QBarCategoryAxis;
class QCategoryAxis;

namespace tavilor::ui {

// One plotted property and how it is drawn. `style` 0 to 4: solid, dash,
// dot, dash-dot, dash-dot-dot.
struct ChartSeriesStyle {
  QString property;
  QColor colour;
  int width = 1;
  int style = 0;

  friend bool operator==(const ChartSeriesStyle&, const ChartSeriesStyle&) = default;
};
// At most this many properties are plotted at once.
inline constexpr qsizetype kChartSeriesLimit = 2;
inline constexpr int kChartPenStyleCount = 5;
inline constexpr int kChartWidestPen = 5;
// The attributes series `index` starts with: red, width 1, solid for the
// first; blue, width 1, dash-dot for the second.
ChartSeriesStyle DefaultSeriesStyle(int index, const QString& property = {});
Qt::PenStyle ChartPenStyle(int style);

class PeriodicityChart : public QChartView {
  Q_OBJECT

 public:
  enum class Kind { kLine, kBar };

  explicit PeriodicityChart(QWidget* parent = nullptr);

  // Plots `series` (at most the first two) over `elements`, values from the
  // ELEMENTS table. No elements or no series: an empty chart.
  void plot(const QStringList& elements, const QList<ChartSeriesStyle>& series);
  const QStringList& elements() const { return m_elements; }
  const QList<ChartSeriesStyle>& series() const { return m_series; }

  Kind kind() const { return m_kind; }
  void setKind(Kind kind);
  bool valuesShown() const { return m_valuesShown; }
  void setValuesShown(bool on);
  bool gridShown() const { return m_gridShown; }
  void setGridShown(bool on);
  // An invalid colour follows the palette.
  QColor backgroundColour() const { return m_background; }
  void setBackgroundColour(const QColor& colour);

  // What is drawn, for the menu and tests.
  QBarCategoryAxis* categoryAxis() const { return m_categoryAxis; }
  // The value axis of series `index` (0 left, 1 right), nullptr when none.
  QCategoryAxis* valueAxis(int index) const;
  // Its nine labels as shown.
  QStringList axisLabels(int index) const;
  // The plotted values of series `index`, and which of them were "N/A".
  QList<double> values(int index) const;
  QList<bool> notAvailable(int index) const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  struct Plotted {
    QList<double> values;
    QList<bool> notAvailable;
    QCategoryAxis* axis = nullptr;
  };
  void rebuild();
  void addSeries(int index, Plotted& plotted);
  void applyPalette();

  QChart* m_chart = nullptr;
  QStringList m_elements;
  QList<ChartSeriesStyle> m_series;
  QList<Plotted> m_plotted;
  QBarCategoryAxis* m_categoryAxis = nullptr;
  Kind m_kind = Kind::kLine;
  bool m_valuesShown = false;
  bool m_gridShown = true;
  QColor m_background;
};

}  // namespace tavilor::ui
