#pragma once
// Module pages that are a page view and little else: the front page, and the
// stand-in for a module whose calculator is not built yet.

#include "ui/framework/module_page.h"

class QLabel;

namespace tavilor::ui {

// A page whose whole area is one page view showing one file.
class HtmlPageModule : public ModulePage {
  Q_OBJECT

 public:
  HtmlPageModule(const ModuleRecord& module, const ModuleRecord* subPage, const QString& path,
                 QWidget* parent = nullptr);

  HtmlView* activePageView() const override { return m_view; }
  bool printsPage() const override { return true; }
  QString pagePath() const { return m_path; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  HtmlView* m_view = nullptr;
  QString m_path;
  bool m_shown = false;
};

// Catalogue entry 0: the front page, the way into every module.
class FrontPage : public HtmlPageModule {
  Q_OBJECT

 public:
  explicit FrontPage(const ModuleRecord& module, QWidget* parent = nullptr);
};

// A module (or sub-page) whose form comes later: says so, and shows its guide.
class PendingModule : public ModulePage {
  Q_OBJECT

 public:
  // `menu` is the module's own pop-up, shown with its items disabled; an
  // empty title means none.
  PendingModule(const ModuleRecord& module, const ModuleRecord* subPage, ModuleMenuText menu = {},
                QWidget* parent = nullptr);

  HtmlView* activePageView() const override { return m_view; }
  QMenu* moduleMenu() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  HtmlView* m_view = nullptr;
  ModuleMenuText m_menuText;
  QMenu* m_menu = nullptr;
  bool m_shown = false;
};

}  // namespace tavilor::ui
