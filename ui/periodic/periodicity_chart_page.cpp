/*
 * Hosts the periodicity chart in a tab with a menu for kind, value labels, grid, background and
 * the plot dialog. Elements and plottable properties come from reader functions set by setSource,
 * read afresh at each replot; without them the chart keeps its own elements and offers every sheet
 * property. The chart's element and property names persist in the settings store, loaded lazily on
 * first use and saved on destruction only if loaded or plotted since. Showing the tab replots from
 * the source, and opens the plot dialog when none of the plotted properties survives.
 */
#include "ui/periodic/periodicity_chart_page.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QMenu>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "engine/periodic/periodicity_sheet.h"
#include "engine/periodic/sheet_lists.h"
#include "ui/framework/settings.h"
#include "ui/periodic/plot_dialog.h"

namespace tavilor::ui {

namespace {

const QString kSection = QStringLiteral("Element Chart");
const QString kRowKey = QStringLiteral("Row");
const QString kColumnKey = QStringLiteral("Column");

std::vector<std::string> StdNames(const QStringList& names) {
  std::vector<std::string> converted;
  converted.reserve(static_cast<std::size_t>(names.size()));
  for (const QString& name : names) converted.push_back(name.toStdString());
  return converted;
}

QStringList QtNames(const std::vector<std::string>& names) {
  QStringList converted;
  for (const std::string& name : names) converted.append(QString::fromStdString(name));
  return converted;
}

}  // namespace

PeriodicityChartPage::PeriodicityChartPage(const ModuleRecord& module, const ModuleRecord& subPage,
                                           QWidget* parent)
    : PlainTab(module, subPage, parent) {
  pageLayout()->setContentsMargins(0, 0, 0, 0);
  m_chart = new PeriodicityChart(this);
  pageLayout()->addWidget(m_chart);

  m_menu = new QMenu(tr("Periodicity &Chart"), this);
  auto* kinds = new QActionGroup(this);
  m_line =
      m_menu->addAction(tr("Plot &Line"), this, [this] { m_chart->setKind(PeriodicityChart::Kind::kLine); });
  m_bar =
      m_menu->addAction(tr("Plot &Bar"), this, [this] { m_chart->setKind(PeriodicityChart::Kind::kBar); });
  // The action group makes Line and Bar exclusive; Line starts checked to match the chart's
  // default kind.
  for (QAction* kind : {m_line, m_bar}) {
    kind->setCheckable(true);
    kinds->addAction(kind);
  }
  m_line->setChecked(true);
  m_menu->addSeparator();
  m_values = m_menu->addAction(tr("Show &Value"), m_chart, &PeriodicityChart::setValuesShown);
  m_values->setCheckable(true);
  // Check states are taken from the chart, so menu and chart start in step.
  m_values->setChecked(m_chart->valuesShown());
  m_grid = m_menu->addAction(tr("&Show Grid"), m_chart, &PeriodicityChart::setGridShown);
  m_grid->setCheckable(true);
  m_grid->setChecked(m_chart->gridShown());
  m_menu->addAction(tr("&Change Background Color"), this, &PeriodicityChartPage::changeBackgroundColour);
  m_menu->addSeparator();
  m_menu->addAction(tr("&Modify Chart"), this, &PeriodicityChartPage::modifyChart);
}

PeriodicityChartPage::~PeriodicityChartPage() {
  // A page never loaded or plotted skips the save, so an empty chart does not overwrite the stored
  // one.
  if (m_loaded) saveSettings();
}

void PeriodicityChartPage::setSource(ListReader elements, ListReader properties) {
  m_sourceElements = std::move(elements);
  m_sourceProperties = std::move(properties);
}

void PeriodicityChartPage::setSource(const QStringList& elements, const QStringList& properties) {
  // The lists are copied into the readers, so later changes to the caller's lists are not seen.
  setSource([elements] { return elements; }, [properties] { return properties; });
}

QStringList PeriodicityChartPage::sourceElements() const {
  return m_sourceElements ? m_sourceElements() : m_chart->elements();
}

QStringList PeriodicityChartPage::sourceProperties() const {
  if (m_sourceProperties) return m_sourceProperties();
  QStringList all;
  for (const std::string& property : SheetProperties()) all.append(QString::fromStdString(property));
  return all;
}

void PeriodicityChartPage::plot(const QList<ChartSeriesStyle>& series) {
  // Marks the state as set, so the destructor saves this plot.
  m_loaded = true;
  m_chart->plot(sourceElements(), series);
}

bool PeriodicityChartPage::modifyChart() {
  // Asked before the tab was first shown: the dialog starts from the stored chart.
  if (!m_loaded) loadSettings();
  PlotDialog dialog(sourceProperties(), m_chart->series(), this);
  // A cancelled dialog or an empty choice returns false and leaves the chart as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.series().isEmpty()) return false;
  plot(dialog.series());
  emit plotted();
  return true;
}

void PeriodicityChartPage::refresh() {
  if (!replot()) modifyChart();
}

bool PeriodicityChartPage::replot() {
  if (!m_loaded) loadSettings();
  const QStringList elements = sourceElements();
  if (elements.isEmpty()) {
    // With no elements, nothing is replotted but true is still returned, so no dialog opens.
    m_chart->update();
    return true;
  }
  const QStringList properties = sourceProperties();
  QList<ChartSeriesStyle> kept = m_chart->series();
  kept.removeIf(
      [&properties](const ChartSeriesStyle& style) { return !properties.contains(style.property); });
  if (kept.isEmpty()) return false;
  plot(kept);
  return true;
}

void PeriodicityChartPage::changeBackgroundColour() {
  const QColor start =
      m_chart->backgroundColour().isValid() ? m_chart->backgroundColour() : palette().color(QPalette::Base);
  const QColor picked = QColorDialog::getColor(start, this, tr("Background Color"));
  if (picked.isValid()) m_chart->setBackgroundColour(picked);
}

void PeriodicityChartPage::showEvent(QShowEvent* event) {
  PlainTab::showEvent(event);
  // Spontaneous shows, such as a window restored by the system, do not replot; a replot that
  // succeeds needs no dialog.
  if (event->spontaneous() || replot()) return;
  // After the tab is on screen, so the dialog sits over it.
  QTimer::singleShot(0, this, [this] {
    // The tab may be hidden again before the queued call runs, so the dialog opens only while it
    // is visible.
    if (isVisible()) modifyChart();
  });
}

void PeriodicityChartPage::loadSettings() {
  // Set first, so the store is read at most once even if a later step returns early.
  m_loaded = true;
  const std::vector<std::string> elements =
      ReadSheetElements(ReadSettingString(kSection, kRowKey).toStdString());
  std::vector<std::string> properties =
      ReadSheetProperties(ReadSettingString(kSection, kColumnKey).toStdString());
  // Stored properties beyond two are dropped, matching what the chart can plot.
  if (properties.size() > static_cast<std::size_t>(kChartSeriesLimit)) properties.resize(kChartSeriesLimit);
  QList<ChartSeriesStyle> series;
  for (const std::string& property : properties)
    series.append(DefaultSeriesStyle(static_cast<int>(series.size()), QString::fromStdString(property)));
  m_chart->plot(QtNames(elements), series);
}

void PeriodicityChartPage::saveSettings() const {
  QStringList properties;
  for (const ChartSeriesStyle& style : m_chart->series()) properties.append(style.property);
  WriteSettingString(kSection, kRowKey,
                     QString::fromStdString(JoinSheetNames(StdNames(m_chart->elements()))));
  WriteSettingString(kSection, kColumnKey, QString::fromStdString(JoinSheetNames(StdNames(properties))));
}

}  // namespace tavilor::ui
