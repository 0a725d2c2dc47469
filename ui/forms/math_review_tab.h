#pragma once
// What the math-review tabs share. MathReviewTab: a tab whose Calculate
// writes no solution page (the guide stays in the page view); a refused
// input is marked, with the focus in it. DrillSheet: a worksheet of rows, each one exercise with its
// boxes, its button and its result fields, computed at once by the button or
// by Enter in the row's last box.

#include <functional>
#include <string>
#include <string_view>

#include <QString>
#include <QVector>

#include "engine/mathreview/drill.h"
#include "ui/framework/calculator_form.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavilor::ui {

class MathReviewTab : public CalculatorTab {
  Q_OBJECT

 public:
  MathReviewTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  // Clears the outputs and runs callEngine without a page; on failure shows
  // the engine's message and marks the field it names.
  void calculate() override;

 protected:
  // The form's message (or the engine's) with `field` marked and focused;
  // a box has its text selected, to be typed over.
  void refuse(QWidget* field, const QString& message);
  void refuseWithEngineMessage(QWidget* field);
  // A box's text for the engine.
  static std::string BoxText(const QLineEdit* box);
};

class DrillSheet : public MathReviewTab {
  Q_OBJECT

 public:
  // Hides Calculate: each row has its own button.
  DrillSheet(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent = nullptr);

  // The pieces of a row, left to right after its caption.
  struct Piece {
    enum Kind { kText, kBox, kButton, kResult, kCount } kind;
    QString text;  // of a text or a button
  };
  static Piece Text(const QString& text) { return {Piece::kText, text}; }
  static Piece Box() { return {Piece::kBox, {}}; }
  static Piece Button(const QString& text) { return {Piece::kButton, text}; }
  static Piece Result() { return {Piece::kResult, {}}; }
  static Piece Count() { return {Piece::kCount, {}}; }  // a narrow result field for a small whole number

  struct Row {
    QLabel* caption = nullptr;
    QVector<QLabel*> texts;
    QVector<QLineEdit*> boxes;
    QPushButton* button = nullptr;
    QVector<FormulaEdit*> results;
  };
  int rowCount() const { return static_cast<int>(m_rows.size()); }
  const Row& row(int index) const { return m_rows[index]; }
  // What the row's button does: the row's answers and any message shown are
  // cleared first, so no answer stands beside boxes it did not come from.
  void runRow(int index);

  void resetInputs() override;
  void clearOutputs() override;

 protected:
  using RowAction = std::function<void(int row)>;
  int addRow(const QString& caption, const QVector<Piece>& pieces, RowAction action);
  // Above the rows, for a page's own controls.
  QHBoxLayout* topBar() const { return m_top; }

  // False, after showing `message` with the first empty box marked, when one
  // of the row's boxes is empty.
  bool rowFilled(int index, const QString& message);
  // The engine's message with the row's box it names marked (the row's
  // fields are its boxes in order), the first box when it names none.
  void refuseRowWithEngineMessage(int index);
  std::string boxText(int index, int box) const;
  void showResult(int index, int field, const std::string& marked);

  // A one-box row: the box must hold text, `compute` gives the answer.
  using SingleCompute = std::function<int(std::string_view box, std::string& answer)>;
  void runSingle(int index, const QString& emptyMessage, const SingleCompute& compute);
  // A two-number row of the significant-figure or notation sheet: a box, the
  // operation's sign, a box, "=" and the answer (and, for the significant-figure
  // products and quotients, the count of figures).
  void addPairRow(const QString& caption, tavilor::DrillOperation operation, const QString& emptyMessage);
  void runPair(int index, tavilor::DrillOperation operation, const QString& emptyMessage);

  int callEngine(const std::string& pagePath) override;
  bool inputsReady() const override { return true; }

 private:
  QGridLayout* m_grid = nullptr;
  QHBoxLayout* m_top = nullptr;
  QVector<Row> m_rows;
  QVector<RowAction> m_actions;
};

}  // namespace tavilor::ui
