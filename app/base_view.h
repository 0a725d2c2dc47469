#pragma once
// The form framework. A calculator form derives from CBaseView (or
// CBaseViewPage inside a tabbed module), lays out its fields in formArea(),
// and overrides the form operations below plus CallEngine and ShowOutputs;
// Calculate, Reset, the page view, the formula input mode buttons, Enter to
// calculate and the failure message are done here once for all forms.

#include <string>

#include "module_page.h"
#include "notation/marked_text.h"

class CSuperEdit;
class CWebBrowserCtrl;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;

class CBaseView : public CModulePage {
  Q_OBJECT

 public:
  CBaseView(const tavilor::app::ModuleRecord& module, const tavilor::app::ModuleRecord* subPage = nullptr,
            QWidget* parent = nullptr);
  ~CBaseView() override;

  // The form operations, in this order in every form.
  virtual void ResetInputs() {}
  virtual void Calculate();
  virtual void ClearOutputs() {}
  virtual void SetInputMode(int kind);
  virtual void EnableCalculate(bool enable);
  virtual void ForwardEnableRequest(bool enable);
  virtual void SetFormula(const tavilor::MarkedText& formula);
  // Flag 0: a new solution-page path; flag 1: the form's guide page.
  virtual QString GetPagePath(int flag);
  virtual void PageShown() {}
  virtual void SetupResultColumns() {}
  virtual void FillResultList() {}

  // Reset inputs and outputs and show the guide page ("&Reset", and once at first show).
  void Reset();
  bool ShowPage(const QString& path);
  // What the first show does; later calls do nothing.
  void InitialUpdate();

  QPushButton* calculateButton() const { return m_calculate; }
  QPushButton* resetButton() const { return m_reset; }
  CWebBrowserCtrl* pageView() const { return m_page; }
  CWebBrowserCtrl* activePageView() const override { return m_page; }
  CSuperEdit* formulaEdit() const { return m_formula; }
  // The checked input mode button (KIND_NORMAL, KIND_SUBSCRIPT, KIND_SUPERSCRIPT).
  int inputModeButton() const;

 protected:
  // Runs the form's engine entry with the inputs and `pagePath`. 0 on success
  // (the form keeps the results for ShowOutputs); non-zero after the engine
  // recorded its status, and then nothing on the form changes.
  virtual int CallEngine(const std::string& pagePath) = 0;
  virtual void ShowOutputs() {}
  // Calculate is enabled while this holds: by default, while the formula edit
  // (when the form has one) is not empty.
  virtual bool InputsReady() const;

  // The form's own fields go here.
  QWidget* formArea() const { return m_formArea; }
  // A result list below the form area, made on first use.
  QTreeWidget* resultList();
  // Keeps the mode buttons and Calculate in step with the formula edit.
  void AttachFormulaEdit(CSuperEdit* edit);
  // Enter in `edit` runs Calculate; a change re-checks InputsReady.
  void WatchInput(QLineEdit* edit);
  void UpdateCalculateEnabled();
  // The engine's message in a "Tavilor" warning box.
  void ShowEngineMessage();
  // A form's own prompt in the same kind of box.
  void ShowFormMessage(const QString& text);

  void showEvent(QShowEvent* event) override;

 private:
  QWidget* m_formArea = nullptr;
  QVBoxLayout* m_formColumn = nullptr;
  QPushButton* m_calculate = nullptr;
  QPushButton* m_reset = nullptr;
  QGroupBox* m_modeBox = nullptr;
  QButtonGroup* m_modeButtons = nullptr;
  CSuperEdit* m_formula = nullptr;
  QTreeWidget* m_results = nullptr;
  CWebBrowserCtrl* m_page = nullptr;
  bool m_initialised = false;
};

// A calculator form that is one tab of a tabbed module.
class CBaseViewPage : public CBaseView {
  Q_OBJECT

 public:
  CBaseViewPage(const tavilor::app::ModuleRecord& module, const tavilor::app::ModuleRecord& subPage,
                QWidget* parent = nullptr)
      : CBaseView(module, &subPage, parent) {}
};

// A plain form used as a tab, without the calculator frame.
class CFormViewPage : public CModulePage {
  Q_OBJECT

 public:
  CFormViewPage(const tavilor::app::ModuleRecord& module, const tavilor::app::ModuleRecord& subPage,
                QWidget* parent = nullptr);

 protected:
  QVBoxLayout* pageLayout() const { return m_layout; }

 private:
  QVBoxLayout* m_layout = nullptr;
};

// A calculator form that also keeps child forms in tabs of its own.
class CSubPagesForm : public CBaseView {
  Q_OBJECT

 public:
  CSubPagesForm(const tavilor::app::ModuleRecord& module, QWidget* parent = nullptr);

  void ForwardEnableRequest(bool enable) override;

  bool hasSubPages() const override { return true; }
  QString currentSubPageName() const override;
  bool selectSubPage(const QString& name) override;
  QMenu* moduleMenu() override;

  QVector<CModulePage*> childForms() const { return m_children; }

 protected:
  void addChildForm(CModulePage* form);
  QTabWidget* childTabs() const { return m_tabs; }

 private:
  QTabWidget* m_tabs = nullptr;
  QVector<CModulePage*> m_children;
};
