#pragma once
// The "Periodicity Chart" tab: the chart of one or two properties across the
// elements of a source (the periodicity sheet of the view), its menu, and its
// state kept in the settings store from one run to the next.

#include <functional>

#include <QStringList>

#include "ui/framework/calculator_form.h"
#include "ui/periodic/periodicity_chart.h"

class QAction;
class QMenu;

namespace tavilor::ui {

class PeriodicityChartPage : public PlainTab {
  Q_OBJECT

 public:
  PeriodicityChartPage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
  // Keeps the chart's elements and plotted properties in the store.
  ~PeriodicityChartPage() override;

  // Where the chart takes its elements and the properties it may plot, read
  // whenever it replots. Without a source the chart keeps its own elements
  // and offers every property of the ELEMENTS table.
  using ListReader = std::function<QStringList()>;
  void setSource(ListReader elements, ListReader properties);
  void setSource(const QStringList& elements, const QStringList& properties);

  PeriodicityChart* chart() const { return m_chart; }
  QMenu* moduleMenu() override { return m_menu; }
  QAction* plotLineAction() const { return m_line; }
  QAction* plotBarAction() const { return m_bar; }
  QAction* showValueAction() const { return m_values; }
  QAction* showGridAction() const { return m_grid; }

  // Plots `series` over the source's elements.
  void plot(const QList<ChartSeriesStyle>& series);
  // "Select One of Properties to Plot" over the source's properties; "&Plot"
  // plots. True when it plotted.
  bool modifyChart();
  // What showing the tab does: the plotted properties the source still has
  // are replotted over its elements; when it has none of them the plot dialog
  // opens; a source without elements leaves the chart as it is.
  void refresh();
  void changeBackgroundColour();

 signals:
  // The plot dialog plotted (the view then shows this tab).
  void plotted();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Replots from the source as showing the tab does; false when none of the
  // plotted properties is left there and the plot dialog has to ask.
  bool replot();
  void loadSettings();
  void saveSettings() const;
  QStringList sourceElements() const;
  QStringList sourceProperties() const;

  PeriodicityChart* m_chart = nullptr;
  QMenu* m_menu = nullptr;
  QAction* m_line = nullptr;
  QAction* m_bar = nullptr;
  QAction* m_values = nullptr;
  QAction* m_grid = nullptr;
  ListReader m_sourceElements;
  ListReader m_sourceProperties;
  // Whether the state was read from the store or set since: a page made but
  // never shown must not overwrite the stored chart with an empty one.
  bool m_loaded = false;
};

}  // namespace tavilor::ui
