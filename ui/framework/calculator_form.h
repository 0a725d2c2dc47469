#pragma once
// The form framework. A calculator form derives from CalculatorForm (or
// CalculatorTab inside a tabbed module), lays out its fields in formArea(),
// names its input fields in the order of the engine's fields
// (setInputFields), and overrides the form operations below plus
// callEngine and showOutputs. Calculate, Reset, the page view, the formula
// input mode buttons, Enter to calculate, the tab order, the layout and the
// failure display (message box, message beside the fields, the failed
// field marked with the caret at the fault) are done here once for all forms.

#include <string>

#include <QList>

#include "engine/notation/marked_text.h"
#include "engine/pages/engine_status.h"
#include "ui/framework/module_page.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class QVBoxLayout;

namespace tavilor::ui {

class FaultFrame;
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
  // Clears the outputs and any failure shown, lets the form check its inputs
  // (missingInput), calls the engine and shows the outputs and the page; on
  // failure shows the engine's message and marks the field it names. The
  // inputs are never touched.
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

  // Resets inputs, input mode and outputs and shows the guide page ("&Reset",
  // and once at first show).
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
  // The failure shown beside the fields (empty when none) and the field marked.
  QString faultText() const;
  QWidget* markedField() const;
  // The part of the form above the page view, and the splitter between them.
  QWidget* upperPart() const;
  QSplitter* splitter() const { return m_splitter; }

 protected:
  // Runs the form's engine entry with the inputs and `pagePath`. 0 on success
  // (the form keeps the results for showOutputs); non-zero after the engine
  // recorded its status (and, where it can, the field and character of the
  // fault), and then nothing on the form changes but the cleared outputs.
  virtual int callEngine(const std::string& pagePath) = 0;
  virtual void showOutputs() {}
  // Calculate is enabled while this holds: by default, while the formula edit
  // (when the form has one) is not empty.
  virtual bool inputsReady() const;
  // A form's own check before the engine is called: the prompt for what is
  // missing and the field to mark, shown as a failure; no prompt when the
  // inputs can go.
  struct MissingInput {
    QString prompt;
    QWidget* field = nullptr;
  };
  virtual MissingInput missingInput() const { return {}; }

  // The form's input widgets in the order of the engine's ";"-separated
  // fields: a failure the engine places in field N marks the N-th one and
  // puts its caret (a FormulaEdit's or a QLineEdit's) at the character.
  // They come first in the tab order, followed by the input mode buttons,
  // Calculate and Reset.
  void setInputFields(const QList<QWidget*>& fields);
  const QList<QWidget*>& inputFields() const { return m_inputFields; }
  // The widget a failure at `place` belongs to, nullptr for none. By default
  // the place's field among the input fields; a form whose engine fields are
  // not one widget each (a list of rows) overrides it and selects the part.
  virtual QWidget* faultField(const tavilor::FaultPlace& place);

  // The form's own fields go here.
  QWidget* formArea() const { return m_formArea; }
  // A result list below the form area, made on first use: columns side by
  // side, sized to their contents.
  QTreeWidget* resultList();
  // Keeps the mode buttons and calculate in step with the formula edit.
  void attachFormulaEdit(FormulaEdit* edit);
  // Enter in `edit` runs calculate; a change re-checks inputsReady.
  void watchInput(QLineEdit* edit);
  void updateCalculateEnabled();
  // The engine's last failure: its message in a "Tavilor" warning box and
  // beside the fields, its field marked.
  void showEngineMessage();
  // A form's own prompt in the same kind of box, also shown beside the
  // fields, with `field` (if any) marked.
  void showFormMessage(const QString& text, QWidget* field = nullptr);
  // Removes the message beside the fields and the mark.
  void clearFault();

  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showFault(const QString& text, QWidget* field, int position);
  void orderTabs();
  void fitSplitter();

  QWidget* m_formArea = nullptr;
  QVBoxLayout* m_formColumn = nullptr;
  QScrollArea* m_upper = nullptr;
  QSplitter* m_splitter = nullptr;
  QPushButton* m_calculate = nullptr;
  QPushButton* m_reset = nullptr;
  QGroupBox* m_modeBox = nullptr;
  QButtonGroup* m_modeButtons = nullptr;
  FormulaEdit* m_formula = nullptr;
  QTreeWidget* m_results = nullptr;
  QWidget* m_faultBox = nullptr;
  QLabel* m_faultIcon = nullptr;
  QLabel* m_faultLabel = nullptr;
  FaultFrame* m_faultFrame = nullptr;
  HtmlView* m_page = nullptr;
  QList<QWidget*> m_inputFields;
  QMetaObject::Connection m_fieldEdited;  // the marked field's edits clear the mark
  bool m_initialised = false;
  bool m_splitChosen = false;  // the user moved the splitter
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
