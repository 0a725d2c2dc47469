#pragma once
// The form framework. A calculator form derives from CalculatorForm (or
// CalculatorTab inside a tabbed module), lays out its fields in formArea(),
// and overrides the form operations below plus callEngine and showOutputs;
// Calculate, Reset, the page view, the formula input mode buttons, Enter to
// calculate and the failure message are done here once for all forms.

#include <functional>
#include <string>

#include "engine/notation/marked_text.h"
#include "ui/framework/module_page.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QVBoxLayout;

namespace tavilor::ui {

class FormulaEdit;
class HtmlView;

class CalculatorForm : public ModulePage {
  Q_OBJECT

 public:
  CalculatorForm(const ModuleRecord& module, const ModuleRecord* subPage = nullptr,
                 QWidget* parent = nullptr);
  ~CalculatorForm() override;

  // The form operations, in this order in every form.
  virtual void resetInputs() {}
  virtual void calculate();
  virtual void clearOutputs() {}
  virtual void setInputMode(int kind);
  virtual void enableCalculate(bool enable);
  virtual void forwardEnableRequest(bool enable);
  virtual void setFormula(const tavilor::MarkedText& formula);
  // A new solution-page file in the private temporary folder.
  virtual QString newSolutionPagePath();
  // The form's guide page, shown before the first calculation and on Reset.
  virtual QString guidePagePath() const;
  virtual void pageShown() {}
  virtual void setupResultColumns() {}
  virtual void fillResultList() {}

  // Resets inputs and outputs and show the guide page ("&Reset", and once at first show).
  void reset();
  bool showPage(const QString& path);
  // What the first show does; later calls do nothing.
  void initialUpdate();

  QPushButton* calculateButton() const { return m_calculate; }
  QPushButton* resetButton() const { return m_reset; }
  HtmlView* pageView() const { return m_page; }
  HtmlView* activePageView() const override { return m_page; }
  FormulaEdit* formulaEdit() const { return m_formula; }
  // The checked input mode button (KIND_NORMAL, KIND_SUBSCRIPT, KIND_SUPERSCRIPT).
  int inputModeButton() const;

 protected:
  // Runs the form's engine entry with the inputs and `pagePath`. 0 on success
  // (the form keeps the results for showOutputs); non-zero after the engine
  // recorded its status, and then nothing on the form changes.
  virtual int callEngine(const std::string& pagePath) = 0;
  virtual void showOutputs() {}
  // Calculate is enabled while this holds: by default, while the formula edit
  // (when the form has one) is not empty.
  virtual bool inputsReady() const;

  // The form's own fields go here.
  QWidget* formArea() const { return m_formArea; }
  // A result list below the form area, made on first use.
  QTreeWidget* resultList();
  // Keeps the mode buttons and calculate in step with the formula edit. A
  // form may attach several: the mode buttons work on the one that had the
  // focus last.
  void attachFormulaEdit(FormulaEdit* edit);
  // One calculation into the page at `pagePath`: `engine` with the path,
  // then on success `show` and the page; on failure the engine's message and
  // nothing else changes. Calculate runs it with a new page path; a form's
  // second step (its own button pair) runs it too. True on success.
  bool runCalculation(const QString& pagePath, const std::function<int(const std::string&)>& engine,
                      const std::function<void()>& show);
  // Shows `companion` at the left of the page view (a plot that goes with the page).
  void setPageCompanion(QWidget* companion);
  // Enter in `edit` runs calculate; a change re-checks inputsReady.
  void watchInput(QLineEdit* edit);
  void updateCalculateEnabled();
  // The engine's message in a "Tavilor" warning box.
  void showEngineMessage();
  // A form's own prompt in the same kind of box.
  void showFormMessage(const QString& text);

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_formArea = nullptr;
  QVBoxLayout* m_formColumn = nullptr;
  QPushButton* m_calculate = nullptr;
  QPushButton* m_reset = nullptr;
  QGroupBox* m_modeBox = nullptr;
  QButtonGroup* m_modeButtons = nullptr;
  FormulaEdit* m_formula = nullptr;
  QTreeWidget* m_results = nullptr;
  QSplitter* m_splitter = nullptr;
  HtmlView* m_page = nullptr;
  bool m_initialised = false;
};

// A calculator form that is one tab of a tabbed module.
class CalculatorTab : public CalculatorForm {
  Q_OBJECT

 public:
  CalculatorTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr)
      : CalculatorForm(module, &subPage, parent) {}
};

// A plain form used as a tab, without the calculator frame.
class PlainTab : public ModulePage {
  Q_OBJECT

 public:
  PlainTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

 protected:
  QVBoxLayout* pageLayout() const { return m_layout; }

 private:
  QVBoxLayout* m_layout = nullptr;
};

}  // namespace tavilor::ui
