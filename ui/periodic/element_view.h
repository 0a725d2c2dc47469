#pragma once
// The periodic-table module: its tabs, with the chart tab plotting the
// periodicity sheet's elements and property columns, and the sheet's plot
// command opening the chart's plot dialog.

#include "ui/framework/tabbed_module.h"

namespace tavilor::ui {

class PeriodicityChartPage;
class PeriodicitySheetPage;

class ElementView : public TabbedModule {
  Q_OBJECT

 public:
  ElementView(const ModuleRecord& module, const QVector<ModuleRecord>& subPages, PageMaker makePage,
              QWidget* parent = nullptr);

  // The sheet and chart tabs' pages, made now if needed; nullptr when the
  // module has no such tab.
  PeriodicitySheetPage* sheetPage();
  PeriodicityChartPage* chartPage();

  // The sheet's "P&lot Chart": the plot dialog over the sheet's columns;
  // "&Plot" shows the chart tab.
  void plotFromSheet();
  void showChartTab();

 private:
  int m_sheetTab = -1;
  int m_chartTab = -1;
};

}  // namespace tavilor::ui
