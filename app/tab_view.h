#pragma once
// A tabbed module: one tab per record of its sub-page table, each tab's form
// made the first time the tab is chosen.

#include <QVector>

#include "module_page.h"

class QTabWidget;

class CTabCtrlView : public CModulePage {
  Q_OBJECT

 public:
  explicit CTabCtrlView(const tavilor::app::ModuleRecord& module, QWidget* parent = nullptr);

  bool hasSubPages() const override { return true; }
  QString currentSubPageName() const override;
  // Chooses the tab whose name matches (case, blanks and "_" not minded).
  bool selectSubPage(const QString& name) override;
  CWebBrowserCtrl* activePageView() const override;
  QMenu* moduleMenu() override;
  bool printsPage() const override;
  void pictureCopied() override;
  void pageActivated() override;

  QTabWidget* tabs() const { return m_tabs; }
  // The form of tab `index`, made now if needed.
  CModulePage* subPage(int index);
  CModulePage* currentSubPage() const;

 private:
  QTabWidget* m_tabs = nullptr;
  QVector<tavilor::app::ModuleRecord> m_records;
  QVector<CModulePage*> m_pages;
};
