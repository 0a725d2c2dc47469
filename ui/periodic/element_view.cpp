#include "ui/periodic/element_view.h"

#include <QTabWidget>

#include "ui/periodic/periodicity_chart_page.h"
#include "ui/periodic/periodicity_sheet_page.h"

namespace tavilor::ui {

namespace {

// The tab captions of the catalogue's sub-page table.
const QString kSheetTab = QStringLiteral("Periodicity Sheet");
const QString kChartTab = QStringLiteral("Periodicity Chart");

ElementView* ViewHolding(QWidget* from) {
  for (QWidget* w = from; w; w = w->parentWidget())
    if (auto* view = qobject_cast<ElementView*>(w)) return view;
  return nullptr;
}

// The sheet's lists as the chart reads them, looked up at each read: the
// tabs are made when first chosen, in any order.
QStringList SheetList(QWidget* chart, QStringList (PeriodicitySheetPage::*list)() const) {
  ElementView* view = ViewHolding(chart);
  PeriodicitySheetPage* sheet = view ? view->sheetPage() : nullptr;
  return sheet ? (sheet->*list)() : QStringList();
}

// Joins the sheet and chart pages to the view as they are made. The tabbed
// module makes its first tab while it is built, so the joins are made by
// the pages' place in the view, found when they are used.
TabbedModule::PageMaker LinkedPages(TabbedModule::PageMaker make) {
  return [make = std::move(make)](const ModuleRecord& module, const ModuleRecord& subPage,
                                  QWidget* parent) -> ModulePage* {
    ModulePage* page = make(module, subPage, parent);
    if (auto* sheet = qobject_cast<PeriodicitySheetPage*>(page)) {
      QObject::connect(sheet, &PeriodicitySheetPage::plotRequested, sheet, [sheet] {
        if (ElementView* view = ViewHolding(sheet)) view->plotFromSheet();
      });
    }
    if (auto* chart = qobject_cast<PeriodicityChartPage*>(page)) {
      chart->setSource([chart] { return SheetList(chart, &PeriodicitySheetPage::elementNames); },
                       [chart] { return SheetList(chart, &PeriodicitySheetPage::propertyNames); });
      QObject::connect(chart, &PeriodicityChartPage::plotted, chart, [chart] {
        if (ElementView* view = ViewHolding(chart)) view->showChartTab();
      });
    }
    return page;
  };
}

}  // namespace

ElementView::ElementView(const ModuleRecord& module, const QVector<ModuleRecord>& subPages,
                         PageMaker makePage, QWidget* parent)
    : TabbedModule(module, subPages, LinkedPages(std::move(makePage)), parent) {
  for (int i = 0; i < subPages.size(); ++i) {
    if (subPages[i].name == kSheetTab) m_sheetTab = i;
    if (subPages[i].name == kChartTab) m_chartTab = i;
  }
}

PeriodicitySheetPage* ElementView::sheetPage() {
  return qobject_cast<PeriodicitySheetPage*>(subPage(m_sheetTab));
}

PeriodicityChartPage* ElementView::chartPage() {
  return qobject_cast<PeriodicityChartPage*>(subPage(m_chartTab));
}

void ElementView::plotFromSheet() {
  if (PeriodicityChartPage* chart = chartPage()) chart->modifyChart();
}

void ElementView::showChartTab() {
  if (m_chartTab >= 0) tabs()->setCurrentIndex(m_chartTab);
}

}  // namespace tavilor::ui
