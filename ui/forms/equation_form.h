#pragma once
// The equation module: type an equation, balance it (or let the Balance
// Wizard teach it step by step), and keep equations in a list with comments
// that is saved in equation list files. Opens with the sample list.

#include <functional>
#include <optional>
#include <vector>

#include "engine/equations/equation_list.h"
#include "engine/notation/marked_text.h"
#include "ui/framework/calculator_form.h"

class QAction;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavilor::ui {

class EquationForm : public CalculatorForm {
  Q_OBJECT

 public:
  explicit EquationForm(const ModuleRecord& module, QWidget* parent = nullptr);
  ~EquationForm() override;

  // Balance: the input balanced into the result box, or the engine's message.
  void calculate() override;
  void resetInputs() override;
  void clearOutputs() override;
  void enableCalculate(bool enable) override;
  void setupResultColumns() override;
  QMenu* moduleMenu() override;
  bool hasUnsavedChanges() const override { return m_modified && !m_rows.empty(); }
  bool queryClose() override;

  // The commands of the buttons and the "&Equation" menu.
  void runWizard();
  void addItem();
  void updateItem();
  void removeItem();
  void itemToBalance();
  void newTable();
  void open();
  void openAndAppend();
  bool save();
  bool saveAs();

  // Another window's request: `equation` balanced, or empty after the
  // failure message was shown.
  tavilor::MarkedText balanceRequest(const tavilor::MarkedText& equation);

  // What Open and Save do after their dialogs. False after the message was shown.
  bool loadFile(const QString& path, bool append);
  bool saveFile(const QString& path);

  QString currentFile() const { return m_file; }
  bool isModified() const { return m_modified; }
  const std::vector<tavilor::EquationListRow>& rows() const { return m_rows; }

  // Chooses the file of Open (save false) or Save As (save true) in place of
  // the file dialog, starting in `folder`; an empty path cancels.
  using FileChooser = std::function<QString(bool save, const QString& folder)>;
  void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
  // Runs the wizard in place of the dialog (the balanced equation, or nothing).
  using WizardRunner = std::function<std::optional<tavilor::MarkedText>(const tavilor::MarkedText&)>;
  void setWizardRunner(WizardRunner runner) { m_runWizard = std::move(runner); }

  FormulaEdit* inputEdit() const { return formulaEdit(); }
  FormulaEdit* resultField() const { return m_result; }
  QTreeWidget* list() const { return m_list; }
  QPushButton* wizardButton() const { return m_wizard; }
  QPushButton* addButton() const { return m_add; }
  QPushButton* updateButton() const { return m_update; }
  QPushButton* removeButton() const { return m_remove; }
  QPushButton* itemButton() const { return m_item; }
  QAction* menuCommand(const QString& name) const;

 protected:
  int callEngine(const std::string& pagePath) override;
  void showOutputs() override;
  // The equation is the one field: every failure to balance belongs to it.
  QWidget* faultField(const tavilor::FaultPlace& place) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Answer { kYes, kNo, kCancel };
  Answer ask(const QString& question, bool withCancel);
  void message(const QString& text);
  // Offers to save the changed list; false when the user cancels or the save fails.
  bool saveBeforeLosing(const QString& question);
  QString chooseFile(bool save);
  void showBalanced(const tavilor::MarkedText& balanced);
  void fitResult();
  void fillList();
  void setModified(bool modified);
  void updateCommands();
  int selectedRow() const;
  void selectRow(int row);
  bool isDuplicate(const std::string& original, const std::string& balanced, int except) const;
  void showTypingHelp();

  FormulaEdit* m_result = nullptr;
  QScrollArea* m_resultArea = nullptr;
  QTreeWidget* m_list = nullptr;
  QPushButton* m_wizard = nullptr;
  QPushButton* m_add = nullptr;
  QPushButton* m_update = nullptr;
  QPushButton* m_remove = nullptr;
  QPushButton* m_item = nullptr;
  QMenu* m_menu = nullptr;
  std::vector<tavilor::EquationListRow> m_rows;
  tavilor::MarkedText m_balanced;
  QString m_file;
  bool m_modified = false;
  bool m_filling = false;
  bool m_sampleLoaded = false;
  FileChooser m_chooseFile;
  WizardRunner m_runWizard;
};

}  // namespace tavilor::ui
