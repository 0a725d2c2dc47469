// The periodicity chart tab: what one and two series draw (values, axes and
// their labels), equal values, no elements, values the table lacks, the bar
// and line commands, the plot dialog, the chart kept in the settings, and
// the chart following the periodicity sheet.

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QComboBox>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "module_tab.h"
#include "private_settings.h"
#include "ui/framework/settings.h"
#include "ui/periodic/element_view.h"
#include "ui/periodic/periodicity_chart.h"
#include "ui/periodic/periodicity_chart_page.h"
#include "ui/periodic/periodicity_sheet.h"
#include "ui/periodic/periodicity_sheet_page.h"
#include "ui/periodic/plot_dialog.h"

using namespace tavilor::ui;

namespace {

// These property texts are compared exactly with the property names the chart, the dialog and the
// stored settings use.
const QString kDensity = QStringLiteral("Density (g/cc)");
const QString kAtomicNumber = QStringLiteral("Atomic Number");
const QString kMeltingPoint = QStringLiteral("Melting Point (C)");
// The values of these four elements drive the expected axis labels below.
const QStringList kFourElements = {"Hydrogen", "Lithium", "Sodium", "Iron"};

// Only the name is filled; the page constructors take a module record and a tab record.
ModuleRecord Record(const char* name) {
  ModuleRecord record;
  record.name = QString::fromLatin1(name);
  return record;
}

// The series of the chart of the given type, in the order drawn.
template <class Series>
QList<Series*> Drawn(const PeriodicityChart& chart) {
  // qobject_cast filters by type, so one chart holding lines, gap marks or bars can be checked per
  // kind, in drawing order.
  QList<Series*> found;
  const auto all = chart.chart()->series();
  for (QAbstractSeries* series : all)
    if (auto* typed = qobject_cast<Series*>(series)) found.append(typed);
  return found;
}

// Runs `answer` on the plot dialog as soon as it opens (looking for it a
// bounded number of times, so a dialog that never comes cannot answer a later one).
void AnswerPlotDialog(std::function<void(PlotDialog*)> answer, int tries = 500) {
  // The single shot fires inside the event loop of the modal dialog the caller is about to open,
  // which is why the answer is queued before the blocking call. If no modal PlotDialog is active
  // yet, it queues itself again with one try fewer; at zero it gives up.
  QTimer::singleShot(0, [answer, tries] {
    auto* dialog = qobject_cast<PlotDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
      if (tries > 0) AnswerPlotDialog(answer, tries - 1);
      return;
    }
    answer(dialog);
  });
}

QStringList Selected(const PlotDialog& dialog) {
  QStringList names;
  // The dialog's series list gives the chosen properties in order.
  for (const ChartSeriesStyle& style : dialog.series()) names.append(style.property);
  return names;
}

}  // namespace

class PeriodicityChartTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }
  // Each case starts with no chart stored.
  void init() {
    // Clearing both keys means a page made in any case starts with no stored chart, whatever an
    // earlier case saved.
    WriteSettingString("Element Chart", "Row", {});
    WriteSettingString("Element Chart", "Column", {});
  }

  void plotsSeriesOnTheirOwnAxes() {
    const struct {
      const char* name;
      QStringList elements;
      QList<ChartSeriesStyle> series;
      QList<QStringList> labels;  // per series
      // firstValues are the raw values of series 0, one per element in order.
      QList<double> firstValues;
    } cases[] = {
        {"one series",
         kFourElements,
         {DefaultSeriesStyle(0, kDensity)},
         {QString("0.08;1.05;2.03;3.00;3.97;4.94;5.92;6.89;7.86").split(';')},
         {0.0823, 0.534, 0.968, 7.86}},
        {"two series",
         kFourElements,
         {DefaultSeriesStyle(0, kDensity), DefaultSeriesStyle(1, kAtomicNumber)},
         {QString("0.08;1.05;2.03;3.00;3.97;4.94;5.92;6.89;7.86").split(';'),
          QString("1.00;4.12;7.25;10.38;13.50;16.62;19.75;22.88;26.00").split(';')},
         {0.0823, 0.534, 0.968, 7.86}},
        {"a third series is not drawn",
         {"Iron"},
         {DefaultSeriesStyle(0, kAtomicNumber), DefaultSeriesStyle(1, kAtomicNumber),
          DefaultSeriesStyle(1, kDensity)},
         {QString("25.00;25.25;25.50;25.75;26.00;26.25;26.50;26.75;27.00").split(';'),
          QString("25.00;25.25;25.50;25.75;26.00;26.25;26.50;26.75;27.00").split(';')},
         {26}},
    };
    // Axis labels split the span from the smallest to the largest value into eight equal steps,
    // nine labels with two decimals: density runs from 0.0823 to 7.86, a step of about 0.972,
    // giving 0.08, 1.05, 2.03 and so on. A single value, iron's atomic number 26 in the third
    // case, gets one unit each side, 25 to 27 in steps of 0.25. Only the first two styles are
    // drawn, so that case has two lines.
    for (const auto& c : cases) {
      PeriodicityChart chart;
      chart.resize(700, 450);
      chart.plot(c.elements, c.series);
      const QList<QLineSeries*> lines = Drawn<QLineSeries>(chart);
      QCOMPARE(lines.size(), c.labels.size());
      QVERIFY2(chart.categoryAxis() != nullptr, c.name);
      QCOMPARE(chart.categoryAxis()->categories(), c.elements);
      QCOMPARE(chart.values(0), c.firstValues);
      for (int s = 0; s < c.labels.size(); ++s) {
        QCOMPARE(chart.axisLabels(s), c.labels[s]);
        // The first value axis sits on the left and the second on the right; each line is attached
        // to its own axis, which is titled with its property and coloured like the line.
        QCOMPARE(chart.valueAxis(s)->alignment(), s == 0 ? Qt::AlignLeft : Qt::AlignRight);
        QVERIFY2(lines[s]->attachedAxes().contains(chart.valueAxis(s)), c.name);
        QCOMPARE(lines[s]->pen().color(), c.series[s].colour);
        QCOMPARE(chart.valueAxis(s)->titleText(), c.series[s].property);
        QCOMPARE(chart.valueAxis(s)->titleBrush().color(), c.series[s].colour);
        QCOMPARE(lines[s]->pen().style(), ChartPenStyle(c.series[s].style));
        QCOMPARE(lines[s]->count(), c.elements.size());
      }
      QVERIFY(!chart.grab().isNull());
    }
  }

  void equalValuesSitAtMidHeight() {
    PeriodicityChart chart;
    chart.resize(600, 400);
    chart.show();
    // The plot area has a real size only once the chart is shown and laid out, which the position
    // check below needs.
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Every noble gas here has an electron affinity of 0.
    chart.plot({"Helium", "Neon", "Argon"}, {DefaultSeriesStyle(0, QStringLiteral("Electron Affinity"))});
    // With all values equal the span would be zero, so the axis runs one unit either side: -1 to 1
    // in steps of 0.25, with 0 in the middle.
    QCOMPARE(chart.axisLabels(0), QString("-1.00;-0.75;-0.50;-0.25;0.00;0.25;0.50;0.75;1.00").split(';'));
    QLineSeries* line = Drawn<QLineSeries>(chart).value(0);
    QVERIFY(line);
    const QRectF area = chart.chart()->plotArea();
    QVERIFY(area.height() > 0);
    // The middle point, neon's 0, maps to the vertical centre of the plot area, compared after
    // rounding to whole pixels.
    QCOMPARE(qRound(chart.chart()->mapToPosition(line->at(1), line).y()), qRound(area.center().y()));
  }

  void noElementsOrNoSeriesDrawNothing() {
    const struct {
      QStringList elements;
      QList<ChartSeriesStyle> series;
    } cases[] = {{{}, {DefaultSeriesStyle(0, kDensity)}}, {kFourElements, {}}, {{}, {}}};
    for (const auto& c : cases) {
      PeriodicityChart chart;
      // A full plot comes first, so each case checks that the second plot removes the earlier
      // series and axes.
      chart.plot(kFourElements, {DefaultSeriesStyle(0, kDensity)});
      chart.plot(c.elements, c.series);
      QVERIFY(chart.chart()->series().isEmpty());
      QVERIFY(chart.chart()->axes().isEmpty());
      // With nothing drawn, the labels for series 0 come back empty.
      QCOMPARE(chart.axisLabels(0), QStringList());
      QVERIFY(!chart.grab().isNull());
    }
  }

  void missingValuesCountAsZeroAndLookDifferent() {
    // Carbon has no melting point in the table; "Unobtainium" is no element.
    PeriodicityChart chart;
    const QStringList elements = {"Sodium", "Carbon", "Unobtainium", "Iron"};
    // Line and bar charts treat gaps the same way; the same chart is replotted after each kind
    // change.
    for (const auto kind : {PeriodicityChart::Kind::kLine, PeriodicityChart::Kind::kBar}) {
      chart.setKind(kind);
      chart.plot(elements, {DefaultSeriesStyle(1, kMeltingPoint)});
      // A missing value is plotted as 0 and flagged in notAvailable; sodium and iron keep their
      // melting points.
      QCOMPARE(chart.values(0), (QList<double>{97.72, 0.0, 0.0, 1537.85}));
      QCOMPARE(chart.notAvailable(0), (QList<bool>{false, true, true, false}));
      const QList<QScatterSeries*> marks = Drawn<QScatterSeries>(chart);
      QCOMPARE(marks.size(), 1);
      // One scatter series marks the gaps, at category positions 1 and 2 with value 0, with no
      // fill and a dashed pen one pixel wide, in the same blue the second bar set gets in the bar
      // test.
      QCOMPARE(marks[0]->points(), (QList<QPointF>{{1, 0}, {2, 0}}));
      QCOMPARE(marks[0]->brush().style(), Qt::NoBrush);
      QCOMPARE(marks[0]->pen().style(), Qt::DashLine);
      QCOMPARE(marks[0]->pen().width(), 1);
      QCOMPARE(marks[0]->pen().color(), QColor(0, 0, 255));
    }
    // A property the table does not know: every point is missing, the axis still stands.
    chart.plot(elements, {DefaultSeriesStyle(0, QStringLiteral("Colour"))});
    QCOMPARE(chart.notAvailable(0), (QList<bool>{true, true, true, true}));
    QCOMPARE(chart.axisLabels(0).first(), QStringLiteral("-1.00"));
    // Without gaps there are no marks.
    chart.plot(kFourElements, {DefaultSeriesStyle(0, kDensity)});
    QVERIFY(Drawn<QScatterSeries>(chart).isEmpty());
  }

  void repeatedNamesAndCrowdedLabelsStayApart() {
    // A sheet may list an element twice, and a narrow span prints equal labels.
    PeriodicityChart chart;
    chart.plot({"Iron", "Cobalt", "Iron"}, {DefaultSeriesStyle(0, QStringLiteral("Atomic Radii"))});
    // The repeated iron still gets its own category and its own point, so three of each, and all
    // nine axis labels are kept.
    QCOMPARE(chart.categoryAxis()->count(), 3);
    QCOMPARE(chart.axisLabels(0).size(), 9);
    QCOMPARE(Drawn<QLineSeries>(chart).value(0)->count(), 3);
  }

  void menuSwitchesBarsLinesValuesAndGrid() {
    PeriodicityChartPage page(Record("Periodic Table"), Record("Periodicity Chart"));
    // The page gets fixed lists here, and plot draws the two styles without the dialog.
    page.setSource(kFourElements, {kDensity, kAtomicNumber});
    page.plot({DefaultSeriesStyle(0, kDensity), DefaultSeriesStyle(1, kAtomicNumber)});
    PeriodicityChart* chart = page.chart();
    // Line is the starting kind.
    QVERIFY(page.plotLineAction()->isChecked());
    QCOMPARE(Drawn<QLineSeries>(*chart).size(), 2);

    // Bar and line are an exclusive pair: checking one unchecks the other and the chart is redrawn
    // in that kind, one bar series per property, each on its own value axis.
    page.plotBarAction()->trigger();
    QVERIFY(page.plotBarAction()->isChecked());
    QVERIFY(!page.plotLineAction()->isChecked());
    QVERIFY(Drawn<QLineSeries>(*chart).isEmpty());
    const QList<QBarSeries*> bars = Drawn<QBarSeries>(*chart);
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars[1]->barSets().value(0)->color(), QColor(0, 0, 255));
    QVERIFY(bars[1]->attachedAxes().contains(chart->valueAxis(1)));

    // Showing values turns on labels for bars, and the setting carries over when switching back to
    // lines.
    page.showValueAction()->trigger();
    QVERIFY(Drawn<QBarSeries>(*chart).value(0)->isLabelsVisible());
    page.plotLineAction()->trigger();
    QCOMPARE(Drawn<QLineSeries>(*chart).size(), 2);
    QVERIFY(Drawn<QLineSeries>(*chart).value(0)->pointLabelsVisible());

    // The grid starts on; turning it off hides the grid lines on both axes and leaves the value
    // labels on.
    QVERIFY(page.showGridAction()->isChecked());
    page.showGridAction()->trigger();
    QVERIFY(!chart->valueAxis(0)->isGridLineVisible());
    QVERIFY(!chart->categoryAxis()->isGridLineVisible());
    QVERIFY(Drawn<QLineSeries>(*chart).value(0)->pointLabelsVisible());
  }

  void backgroundAndTextFollowThePaletteOrTheChosenColour() {
    const QColor darkBase(0x1e, 0x1e, 0x1e), darkText(0xee, 0xee, 0xee);
    const struct {
      QColor chosen;  // invalid: none chosen
      QColor background;
      QColor text;
    } cases[] = {
        {QColor(), darkBase, darkText},                                     // the dark palette itself
        {QColor(20, 20, 40), QColor(20, 20, 40), QColor(Qt::white)},        // a dark colour of the user's
        {QColor(255, 255, 200), QColor(255, 255, 200), QColor(Qt::black)},  // a light one on a dark desktop
    };
    for (const auto& c : cases) {
      PeriodicityChart chart;
      // A dark palette is set on each chart so the cases can tell palette colours from chosen
      // ones.
      QPalette dark = chart.palette();
      dark.setColor(QPalette::Base, darkBase);
      dark.setColor(QPalette::Text, darkText);
      chart.setPalette(dark);
      // An invalid colour means none chosen: the background and text come from the palette's Base
      // and Text. A chosen colour becomes the background, and the text turns white on a dark
      // choice and black on a light one, whatever the palette.
      chart.setBackgroundColour(c.chosen);
      // Plotting after the colours are set keeps them.
      chart.plot(kFourElements, {DefaultSeriesStyle(0, kDensity)});
      QCOMPARE(chart.chart()->backgroundBrush().color(), c.background);
      QCOMPARE(chart.valueAxis(0)->labelsBrush().color(), c.text);
      QCOMPARE(chart.categoryAxis()->labelsBrush().color(), c.text);
      // Axis titles keep the series colour, red for style 0, in every case.
      QCOMPARE(chart.valueAxis(0)->titleBrush().color(), QColor(255, 0, 0));
    }
  }

  void dialogStartsWithDefaultsAndKeepsChoices() {
    const QStringList properties = {kAtomicNumber, kDensity, kMeltingPoint};
    // An empty second list means nothing is plotted yet, so the dialog preselects the first
    // property with style 0: red, width 1, solid.
    PlotDialog dialog(properties, {});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select One of Properties to Plot"));
    QCOMPARE(Selected(dialog), QStringList{kAtomicNumber});
    QCOMPARE(dialog.series().front(), DefaultSeriesStyle(0, kAtomicNumber));
    QCOMPARE(dialog.colourBox()->currentText(), QStringLiteral("Red"));
    QCOMPARE(dialog.widthBox()->currentText(), QStringLiteral("1"));
    QCOMPARE(dialog.styleBox()->currentText(), QStringLiteral("Solid"));

    // A second property is the blue dash-dot series; the lists show it.
    QListWidget* list = dialog.propertyList();
    // Select adds to the selection; the new property gets style 1, and the boxes show the
    // attributes of the property just made current.
    list->setCurrentItem(list->item(1), QItemSelectionModel::Select);
    QCOMPARE(Selected(dialog), (QStringList{kAtomicNumber, kDensity}));
    QCOMPARE(dialog.series()[1], DefaultSeriesStyle(1, kDensity));
    QCOMPARE(dialog.styleBox()->currentText(), QStringLiteral("Dash-Dot"));
    // The boxes edit only the current property: width index 2 gives width 3, since widths start at
    // 1, and style index 2 gives style 2; series 0 keeps its defaults.
    dialog.colourBox()->setCurrentIndex(dialog.colourBox()->findText(QStringLiteral("Green")));
    dialog.widthBox()->setCurrentIndex(2);
    dialog.styleBox()->setCurrentIndex(2);
    QCOMPARE(dialog.series()[1], (ChartSeriesStyle{kDensity, QColor(0, 160, 0), 3, 2}));
    QCOMPARE(dialog.series()[0], DefaultSeriesStyle(0, kAtomicNumber));

    // A third choice lets the oldest go; going back to a property shows its own attributes.
    list->setCurrentItem(list->item(2), QItemSelectionModel::Select);
    // At most two properties are kept; the third choice drops the one selected earliest.
    QCOMPARE(Selected(dialog), (QStringList{kDensity, kMeltingPoint}));
    // NoUpdate makes density current without touching the selection, so the boxes show the green
    // and width 3 kept for it.
    list->setCurrentItem(list->item(1), QItemSelectionModel::NoUpdate);
    QCOMPARE(dialog.colourBox()->currentText(), QStringLiteral("Green"));
    QCOMPARE(dialog.widthBox()->currentText(), QStringLiteral("3"));

    // Nothing chosen: nothing to plot.
    list->clearSelection();
    // Plot is disabled with nothing selected, and also when there are no properties at all.
    QVERIFY(!dialog.plotButton()->isEnabled());
    QVERIFY(!PlotDialog({}, {}).plotButton()->isEnabled());
  }

  void dialogStartsFromWhatIsPlotted() {
    const ChartSeriesStyle custom{kDensity, QColor(10, 20, 30), 4, 1};
    // The dialog starts from the given series, dropping any whose property is not offered; the
    // boxes show the custom colour and style 1, "Dash".
    PlotDialog dialog({kAtomicNumber, kDensity}, {custom, DefaultSeriesStyle(1, kMeltingPoint)});
    QCOMPARE(dialog.series(), QList<ChartSeriesStyle>{custom});  // melting point is no column now
    QCOMPARE(dialog.colourBox()->currentData().value<QColor>(), QColor(10, 20, 30));
    QCOMPARE(dialog.styleBox()->currentText(), QStringLiteral("Dash"));
  }

  void showingTheTabReplotsOrAsks() {
    PeriodicityChartPage page(Record("Periodic Table"), Record("Periodicity Chart"));
    QStringList elements = kFourElements;
    QStringList properties = {kDensity, kAtomicNumber};
    // The sources are lambdas over these locals, so each refresh reads the lists as they are at
    // that moment.
    page.setSource([&] { return elements; }, [&] { return properties; });
    QSignalSpy plotted(&page, &PeriodicityChartPage::plotted);

    // Nothing plotted yet: the dialog asks; Plot plots over the source.
    AnswerPlotDialog([](PlotDialog* dialog) { dialog->plotButton()->click(); });
    // With nothing plotted, refresh opens the dialog; Plot takes its default choice, the first
    // property.
    page.refresh();
    // plotted counts only the plot chosen in the dialog; the replot without asking below leaves it
    // at 1.
    QCOMPARE(plotted.count(), 1);
    QCOMPARE(page.chart()->series().value(0).property, kDensity);
    QCOMPARE(page.chart()->elements(), kFourElements);

    // The sheet changed rows; the property is still a column: replotted without asking.
    elements.append(QStringLiteral("Carbon"));
    // Density is still a column, so refresh replots the five elements without asking.
    page.refresh();
    QCOMPARE(page.chart()->elements().size(), 5);
    QCOMPARE(plotted.count(), 1);

    // An empty sheet leaves the chart as it is.
    elements.clear();
    // An empty element list is ignored, and the chart keeps its five elements.
    page.refresh();
    QCOMPARE(page.chart()->elements().size(), 5);

    // The column went away: the dialog asks again; Cancel keeps the chart.
    elements = kFourElements;
    properties = {kAtomicNumber};
    // Density is no longer a property, so refresh asks again; rejecting keeps the density series
    // and emits nothing.
    AnswerPlotDialog([](PlotDialog* dialog) { dialog->reject(); });
    page.refresh();
    QCOMPARE(plotted.count(), 1);
    QCOMPARE(page.chart()->series().value(0).property, kDensity);
  }

  void chartComesBackFromTheSettings() {
    {
      PeriodicityChartPage page(Record("Periodic Table"), Record("Periodicity Chart"));
      page.setSource({"Sodium", "Iron"}, {kDensity, kMeltingPoint});
      // Leaving the scope destroys the page, which stores rows and series as names joined with
      // '|', in plot order.
      page.plot({DefaultSeriesStyle(0, kMeltingPoint), DefaultSeriesStyle(1, kDensity)});
    }
    QCOMPARE(ReadSettingString("Element Chart", "Row"), QStringLiteral("Sodium|Iron"));
    QCOMPARE(ReadSettingString("Element Chart", "Column"), kMeltingPoint + "|" + kDensity);
    {
      // Made but never shown: the stored chart stays.
      PeriodicityChartPage unseen(Record("Periodic Table"), Record("Periodicity Chart"));
    }
    // A page that was never shown writes nothing when destroyed, so the stored texts survive.
    QCOMPARE(ReadSettingString("Element Chart", "Row"), QStringLiteral("Sodium|Iron"));
    {
      // Asked to plot before it was shown: the dialog starts from the stored series.
      PeriodicityChartPage unseen(Record("Periodic Table"), Record("Periodicity Chart"));
      unseen.setSource({"Sodium"}, {kDensity, kAtomicNumber, kMeltingPoint});
      QStringList offered;
      AnswerPlotDialog([&offered](PlotDialog* dialog) {
        offered = Selected(*dialog);
        dialog->reject();
      });
      // modifyChart returns false when the dialog is cancelled; the offer follows the stored
      // series order, melting point then density, though the page was never shown.
      QVERIFY(!unseen.modifyChart());
      QCOMPARE(offered, (QStringList{kMeltingPoint, kDensity}));
    }
    {
      PeriodicityChartPage page(Record("Periodic Table"), Record("Periodicity Chart"));
      // Showing reads the stored chart back, giving the series styles 0 and 1 by position.
      page.show();
      QCOMPARE(page.chart()->elements(), (QStringList{"Sodium", "Iron"}));
      QCOMPARE(page.chart()->series(), (QList<ChartSeriesStyle>{DefaultSeriesStyle(0, kMeltingPoint),
                                                                DefaultSeriesStyle(1, kDensity)}));
    }
    // Damaged text: what can be read is rebuilt.
    WriteSettingString("Element Chart", "Row", " Iron ||Unobtainium|Sodium|");
    WriteSettingString("Element Chart", "Column",
                       "Colour|" + kDensity + "|" + kDensity + "|" + kAtomicNumber + "|" + kMeltingPoint);
    PeriodicityChartPage page(Record("Periodic Table"), Record("Periodicity Chart"));
    page.show();
    QCOMPARE(page.chart()->elements(), (QStringList{"Iron", "Sodium"}));
    QCOMPARE(page.chart()->series(), (QList<ChartSeriesStyle>{DefaultSeriesStyle(0, kDensity),
                                                              DefaultSeriesStyle(1, kAtomicNumber)}));
  }

  void theViewShowsTheChartTab() {
    // The window is owned here and destroyed at the end of the case.
    std::unique_ptr<tavilor::app::MainWindow> frame(ShowMainWindow(QSize(1000, 700)));
    QVERIFY(frame);
    auto* page = OpenTab<PeriodicityChartPage>(frame.get(), "Periodic Table", "Periodicity Chart");
    QVERIFY(page);
    QVERIFY(page->moduleMenu());
    QCOMPARE(page->moduleMenu()->title(), QStringLiteral("Periodicity &Chart"));
  }

  void theChartPlotsTheSheetAndFollowsIt() {
    // Turned off first, so showing the empty sheet does not open the wizard.
    PeriodicitySheetPage::setWizardOnFirstShow(false);
    std::unique_ptr<tavilor::app::MainWindow> frame(ShowMainWindow(QSize(1000, 700)));
    QVERIFY(frame);
    auto* sheetPage = OpenTab<PeriodicitySheetPage>(frame.get(), "Periodic Table", "Periodicity Sheet");
    QVERIFY(sheetPage);
    auto* view = qobject_cast<ElementView*>(frame->mainView()->currentPage());
    QVERIFY(view);
    PeriodicitySheet* sheet = sheetPage->sheet();
    // Column 0 is Element, so atomic number is column 1 and density column 2.
    sheet->rebuild({"Sodium", "Iron"}, {kAtomicNumber, kDensity});

    // The sheet's plot command: the dialog offers the sheet's columns; Plot shows the chart.
    QStringList offered;
    AnswerPlotDialog([&offered](PlotDialog* dialog) {
      QListWidget* list = dialog->propertyList();
      for (int i = 0; i < list->count(); ++i) offered.append(list->item(i)->text());
      // ClearAndSelect replaces the default choice with density alone.
      list->setCurrentItem(list->item(1), QItemSelectionModel::ClearAndSelect);
      dialog->plotButton()->click();
    });
    // The sheet's plot action opens the dialog with the sheet's columns, and Plot switches the
    // view to the chart tab.
    sheetPage->plotAction()->trigger();
    QCOMPARE(offered, (QStringList{kAtomicNumber, kDensity}));
    QCOMPARE(view->currentSubPageName(), QStringLiteral("Periodicity Chart"));
    PeriodicityChart* chart = view->chartPage()->chart();
    QCOMPARE(chart->elements(), (QStringList{"Sodium", "Iron"}));
    QCOMPARE(chart->series(), QList<ChartSeriesStyle>{DefaultSeriesStyle(0, kDensity)});

    // A row added on the sheet is on the chart when it is shown again.
    view->selectSubPage(QStringLiteral("Periodicity Sheet"));
    sheet->addElement(QStringLiteral("Carbon"));
    view->selectSubPage(QStringLiteral("Periodicity Chart"));
    // QTRY_COMPARE polls, since the chart may replot only after the tab switch is processed.
    QTRY_COMPARE(chart->elements(), (QStringList{"Sodium", "Iron", "Carbon"}));

    // The plotted column deleted: showing the chart asks again.
    view->selectSubPage(QStringLiteral("Periodicity Sheet"));
    // Column 2 is density, the plotted property, so the next show of the chart has to ask.
    sheet->deletePropertyColumn(2);
    bool asked = false;
    AnswerPlotDialog([&asked](PlotDialog* dialog) {
      asked = true;
      dialog->reject();
    });
    view->selectSubPage(QStringLiteral("Periodicity Chart"));
    QTRY_VERIFY(asked);

    // An empty sheet leaves the chart as it was.
    view->selectSubPage(QStringLiteral("Periodicity Sheet"));
    sheet->clearSheet();
    view->selectSubPage(QStringLiteral("Periodicity Chart"));
    // Nothing can be polled for here, so a short wait lets any deferred refresh run before the
    // chart is checked for its three elements.
    QTest::qWait(50);
    QCOMPARE(chart->elements().size(), 3);
  }

 private:
  std::unique_ptr<PrivateSettings> m_settings;
};

QTEST_MAIN(PeriodicityChartTest)
#include "test_periodicity_chart.moc"
