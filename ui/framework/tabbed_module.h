#pragma once
// A tabbed module: one tab per record of its sub-page table, each tab's form
// made by the given page maker the first time the tab is chosen.

#include <functional>

#include <QVector>

#include "ui/framework/module_page.h"

class QTabWidget;

namespace tavilor::ui {

class TabbedModule : public ModulePage {
  Q_OBJECT

 public:
  // Makes the form of one tab: the module, the tab's record, the parent.
  using PageMaker = std::function<ModulePage*(const ModuleRecord&, const ModuleRecord&, QWidget*)>;

  TabbedModule(const ModuleRecord& module, const QVector<ModuleRecord>& subPages, PageMaker makePage,
               QWidget* parent = nullptr);

  bool hasSubPages() const override { return true; }
  QString currentSubPageName() const override;
  // Chooses the tab whose name matches (case, blanks and "_" not minded).
  bool selectSubPage(const QString& name) override;
  HtmlView* activePageView() const override;
  QMenu* moduleMenu() override;
  bool printsPage() const override;
  void pictureCopied() override;
  void pageActivated() override;

  QTabWidget* tabs() const { return m_tabs; }
  // The form of tab `index`, made now if needed.
  ModulePage* subPage(int index);
  ModulePage* currentSubPage() const;

 private:
  QTabWidget* m_tabs = nullptr;
  QVector<ModuleRecord> m_records;
  QVector<ModulePage*> m_pages;
  PageMaker m_makePage;
};

}  // namespace tavilor::ui
