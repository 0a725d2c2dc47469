#pragma once
// The Balance Wizard: teaches balancing an equation step by step. The user
// picks a method on the first page; each following page shows the equation
// after one step (what the step set drawn in red) with a guide page that
// explains it; the finish page shows the balanced equation and the summary
// page collects a picture of every page into one page to print or save.
//
// Any window may run it on an equation:
//   if (auto balanced = BalanceWizard::balance(equation, this)) show(*balanced);

#include <optional>
#include <vector>

#include <QDialog>
#include <QString>

#include "engine/equations/wizard_steps.h"
#include "engine/notation/marked_text.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QRadioButton;

namespace tavilor::ui {

class HtmlView;
class StepFormulaBox;

// A page of the wizard. Each page knows its title, the area whose picture
// goes into the summary and its line there.
class WizardPage : public QWidget {
  Q_OBJECT

 public:
  WizardPage(const QString& caption, QWidget* parent = nullptr);

  QString caption() const { return m_caption; }
  virtual QWidget* pictureArea() const = 0;
  virtual QString subtitle() const = 0;

  // The picture stored when the page was left with Next; empty before.
  QString picturePath() const { return m_picture; }
  bool storePicture();

 private:
  QString m_caption;
  QString m_picture;
};

// The first page: the equation and the four methods.
class MethodPage : public WizardPage {
  Q_OBJECT

 public:
  MethodPage(const tavilor::MarkedText& equation, QWidget* parent = nullptr);

  tavilor::WizardMethod method() const;
  void setMethod(tavilor::WizardMethod method);
  QWidget* pictureArea() const override;
  QString subtitle() const override;

 private:
  StepFormulaBox* m_box = nullptr;
  QButtonGroup* m_methods = nullptr;
};

// A page of one step: the equation (or the two half reactions) after it, the
// step's guide page and its number. The finish page and the page that asks
// for the medium are step pages too.
class StepPage : public WizardPage {
  Q_OBJECT

 public:
  StepPage(const tavilor::WizardStep& step, tavilor::StepPageKind kind, const std::string& notes, bool finish,
           QWidget* parent = nullptr);

  int code() const { return m_step.code; }
  const tavilor::WizardStep& step() const { return m_step; }
  tavilor::StepPageKind kind() const { return m_kind; }
  bool isFinish() const { return m_finish; }
  // "Description:" until first shown, then "Step N:" for a positive code.
  QString stepLabel() const;
  // The first showing takes the next step number.
  void number(int& counter);
  int stepNumber() const { return m_number; }

  // The choice page: true when "Basic solution" is chosen.
  bool basicChosen() const;
  void chooseBasic(bool basic);

  std::vector<StepFormulaBox*> formulaBoxes() const { return m_boxes; }
  HtmlView* guideView() const { return m_guide; }
  QWidget* pictureArea() const override { return m_picture; }
  QString subtitle() const override;

 private:
  tavilor::WizardStep m_step;
  tavilor::StepPageKind m_kind;
  bool m_finish;
  int m_number = 0;
  bool m_numbered = false;
  QLabel* m_label = nullptr;
  QWidget* m_picture = nullptr;
  std::vector<StepFormulaBox*> m_boxes;
  HtmlView* m_guide = nullptr;
  QRadioButton* m_acidic = nullptr;
  QRadioButton* m_basic = nullptr;
};

// The last page: every page's picture and title in one page to print or save.
class SummaryPage : public WizardPage {
  Q_OBJECT

 public:
  explicit SummaryPage(QWidget* parent = nullptr);

  // Writes the summary file of `pages` and shows it. False when it cannot be written.
  bool write(const std::vector<WizardPage*>& pages);
  QString summaryPath() const { return m_path; }
  // The summary saved as `target` with the pictures beside it.
  bool saveTo(const QString& target);

  HtmlView* view() const { return m_view; }
  QPushButton* previewButton() const { return m_preview; }
  QPushButton* printButton() const { return m_print; }
  QPushButton* saveButton() const { return m_save; }
  QWidget* pictureArea() const override { return nullptr; }
  QString subtitle() const override { return {}; }

 private:
  void saveAs();

  HtmlView* m_view = nullptr;
  QPushButton* m_preview = nullptr;
  QPushButton* m_print = nullptr;
  QPushButton* m_save = nullptr;
  QString m_path;
  QStringList m_pictures;
};

class BalanceWizard : public QDialog {
  Q_OBJECT

 public:
  explicit BalanceWizard(const tavilor::MarkedText& equation, QWidget* parent = nullptr);
  ~BalanceWizard() override;

  // Runs the wizard modally on `equation`: the balanced equation when the user
  // finishes, nothing when the wizard is cancelled.
  static std::optional<tavilor::MarkedText> balance(const tavilor::MarkedText& equation,
                                                    QWidget* parent = nullptr);

  // The finish page's equation (no highlighting); empty before the finish page is left.
  const tavilor::MarkedText& result() const { return m_result; }
  // The help topic of the chosen method ("inspection.htm").
  QString helpTopic() const;

  // The buttons, as pressed.
  void next();
  void back();
  QPushButton* backButton() const { return m_back; }
  QPushButton* nextButton() const { return m_next; }
  QPushButton* finishButton() const { return m_finish; }
  QPushButton* cancelButton() const { return m_cancel; }

  int pageCount() const { return static_cast<int>(m_pages.size()); }
  int currentIndex() const { return m_current; }
  WizardPage* page(int index) const;
  WizardPage* currentPage() const { return page(m_current); }
  MethodPage* methodPage() const { return m_method; }

  // The help topic of a method.
  static QString HelpTopicFor(tavilor::WizardMethod method);

 signals:
  // F1: the user asks for the help topic of the method.
  void helpRequested(const QString& topic);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void start();
  void chooseMedium(StepPage* choice);
  void addSummary();
  void insertPage(int index, WizardPage* page);
  void removePagesFrom(int index);
  void showPage(int index);

  tavilor::MarkedText m_equation;
  tavilor::MarkedText m_result;
  tavilor::WizardResult m_run;
  tavilor::WizardMethod m_chosen = tavilor::WizardMethod::kInspection;
  bool m_started = false;
  int m_counter = 1;
  std::vector<WizardPage*> m_pages;
  int m_current = 0;
  // The pages the choice page added for the medium it was left with.
  std::vector<WizardPage*> m_mediumPages;
  MethodPage* m_method = nullptr;
  QLabel* m_title = nullptr;
  QStackedWidget* m_stack = nullptr;
  QPushButton* m_back = nullptr;
  QPushButton* m_next = nullptr;
  QPushButton* m_finish = nullptr;
  QPushButton* m_cancel = nullptr;
};

}  // namespace tavilor::ui
