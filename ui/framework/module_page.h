#pragma once
// What the main view needs of every page it shows, and of every sub-page a
// tabbed module shows: its records, its page view, its sub-pages and menu.

#include <QWidget>

#include "ui/framework/module_record.h"

class QMenu;

namespace tavilor::ui {

class HtmlView;

class ModulePage : public QWidget {
  Q_OBJECT

 public:
  // `subPage` is the sub-page record when this page is a tab of a tabbed module.
  ModulePage(const ModuleRecord& module, const ModuleRecord* subPage, QWidget* parent = nullptr);

  const ModuleRecord& moduleRecord() const { return m_module; }
  const ModuleRecord* subPageRecord() const { return m_hasSubPage ? &m_subPage : nullptr; }
  // "mole_weight", "math_view-logarithms".
  QString guideName() const;

  // The page view that Print Guide and Select All work on (a tab's, for tab views).
  virtual HtmlView* activePageView() const { return nullptr; }

  // Pages made of sub-pages: the current one, and choosing one by name.
  virtual bool hasSubPages() const { return false; }
  virtual QString currentSubPageName() const { return {}; }
  virtual bool selectSubPage(const QString& name);

  // The pop-up the main window shows before "&Help", nullptr for none.
  virtual QMenu* moduleMenu() { return nullptr; }
  // A page that is the whole window (the equation editor) puts these menus in
  // place of the window's File, Edit and View; empty for the tutor's pages.
  virtual QList<QMenu*> windowMenus() { return {}; }
  // While true, Print prints the shown page instead of a picture of the window.
  virtual bool printsPage() const { return false; }
  // The picture of the module area went to the clipboard.
  virtual void pictureCopied() {}
  // The main view made this page the one shown.
  virtual void pageActivated() {}
  // Work that closing the program would lose (an unsaved list).
  virtual bool hasUnsavedChanges() const { return false; }
  // The program is closing and this page, now shown, has unsaved changes: it
  // asks the user; false keeps the program open.
  virtual bool queryClose() { return true; }

 signals:
  void moduleRequested(const QString& module, const QString& subPage);
  void moduleMenuChanged();
  // A help topic the page asks to show ("inspection.htm"), for a window of its own.
  void helpTopicRequested(const QString& topic);

 protected:
  // Hands the view's chapter links on to the main view.
  void routeChapterLinks(HtmlView* view);

 private:
  ModuleRecord m_module;
  ModuleRecord m_subPage;
  bool m_hasSubPage = false;
};

}  // namespace tavilor::ui
