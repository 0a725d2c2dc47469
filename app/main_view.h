#pragma once
// The module area of the main window: the working list of modules and their
// pages, each made on its first selection and kept for the rest of the run.

#include <QStackedWidget>
#include <QVector>

#include "app/module_catalogue.h"

namespace tavilor::ui {
class ModulePage;
}

namespace tavilor::app {

using ui::ModulePage;

class MainView : public QStackedWidget {
  Q_OBJECT

 public:
  explicit MainView(bool embedded = false, QWidget* parent = nullptr);
  ~MainView() override;

  // The one main view of the process (nullptr before it is made).
  static MainView* instance();

  const QVector<ModuleRecord>& workingList() const { return m_records; }
  int moduleCount() const { return m_records.size(); }
  int currentModule() const { return m_current; }

  // Shows module `index` of the working list; false (and nothing changes)
  // when there is no such module.
  bool selectModule(int index);
  // The module of that catalogue name (case not minded), then its sub-page.
  bool selectModuleByName(const QString& name, const QString& subPage = {});

  ModulePage* page(int index) const;  // nullptr until first selected
  ModulePage* currentPage() const { return page(m_current); }

  // "Tavilor -- The Mole and Molecular Weight".
  QString captionFor(int index) const;
  // "mole_weight.htm", "math_view-logarithms.htm", "fronview.htm".
  QString currentHelpTopic() const;
  // Before the program closes: each page with unsaved changes is brought
  // forward and asked. False when one of them keeps the program open.
  bool queryClose();

 signals:
  void moduleSelected(int index);
  // The current page's pop-up menu may have changed (another tab was chosen).
  void moduleMenuChanged();
  // A page asks for a help topic.
  void helpTopicRequested(const QString& topic);

 private:
  QVector<ModuleRecord> m_records;
  QVector<ModulePage*> m_pages;
  int m_current = -1;
};

}  // namespace tavilor::app
