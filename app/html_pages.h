#pragma once
// Module pages that are a page view and little else: the front page, and the
// stand-in for a module whose calculator is not built yet.

#include "module_page.h"

class QLabel;

// A page whose whole area is one page view showing one file.
class CHTMLView : public CModulePage {
  Q_OBJECT

 public:
  CHTMLView(const tavilor::app::ModuleRecord& module, const tavilor::app::ModuleRecord* subPage,
            const QString& path, QWidget* parent = nullptr);

  CWebBrowserCtrl* activePageView() const override { return m_view; }
  bool printsPage() const override { return true; }
  QString pagePath() const { return m_path; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  CWebBrowserCtrl* m_view = nullptr;
  QString m_path;
  bool m_shown = false;
};

// Catalogue entry 0: the front page, the way into every module.
class CFrontView : public CHTMLView {
  Q_OBJECT

 public:
  explicit CFrontView(const tavilor::app::ModuleRecord& module, QWidget* parent = nullptr);
};

// A module (or sub-page) whose form comes later: says so, and shows its guide.
class CPendingModuleView : public CModulePage {
  Q_OBJECT

 public:
  CPendingModuleView(const tavilor::app::ModuleRecord& module, const tavilor::app::ModuleRecord* subPage,
                     QWidget* parent = nullptr);

  CWebBrowserCtrl* activePageView() const override { return m_view; }
  QMenu* moduleMenu() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  CWebBrowserCtrl* m_view = nullptr;
  QMenu* m_menu = nullptr;
  bool m_shown = false;
};
