#pragma once
// The "Periodicity Sheet" tab: the sheet with its menu, the wizard, and the
// sheet's rows and columns kept in section "Element Table" of the settings.

#include <QPointer>
#include <QStringList>

#include "ui/framework/module_page.h"

class QAction;

namespace tavilor::ui {

class PeriodicitySheet;
class PeriodicityWizard;

class PeriodicitySheetPage : public ModulePage {
  Q_OBJECT

 public:
  PeriodicitySheetPage(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);
  // Writes the sheet's rows and columns to the settings once they have changed.
  ~PeriodicitySheetPage() override;

  PeriodicitySheet* sheet() const { return m_sheet; }
  QStringList elementNames() const;
  QStringList propertyNames() const;
  QMenu* moduleMenu() override;
  QAction* plotAction() const { return m_plot; }

  // Opens the wizard without waiting for it (PeriodicityWizard::Part flags):
  // for both parts OK rebuilds the sheet, for one part it adds to it.
  PeriodicityWizard* openWizard(int parts);
  // The wizard now open, or nullptr.
  PeriodicityWizard* wizard() const;
  void saveSettings() const;

  // Whether the first show of an empty sheet opens the wizard (tests turn it off).
  static void setWizardOnFirstShow(bool on);

 signals:
  // "P&lot Chart": the chart tab is to plot from this sheet.
  void plotRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void updateCommands();

  PeriodicitySheet* m_sheet = nullptr;
  QMenu* m_menu = nullptr;
  QAction* m_deleteProperty = nullptr;
  QAction* m_deleteElement = nullptr;
  QAction* m_sortAscending = nullptr;
  QAction* m_sortDescending = nullptr;
  QAction* m_grid = nullptr;
  QAction* m_plot = nullptr;
  QPointer<PeriodicityWizard> m_wizard;
  bool m_shown = false;
  bool m_changed = false;
};

// The sheet tab of the tabbed module holding `from` (made now if needed), or
// nullptr when `from` is not in one with such a tab.
PeriodicitySheetPage* FindPeriodicitySheet(QWidget* from);
// Switches that module to its sheet tab and appends `element` there; false
// when there is no sheet to switch to.
bool AddElementToSheet(QWidget* from, const QString& element);

}  // namespace tavilor::ui
