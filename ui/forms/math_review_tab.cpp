/*
 * Gives the math-review tabs a Calculate that runs the engine with an empty page path, and builds
 * a worksheet of exercise rows that each compute on their own. calculate() clears the fault and
 * outputs, calls callEngine and then either shows the engine's message or shows the outputs. The
 * DrillSheet constructor hides Calculate and lays a top bar over a grid. addRow turns a list of
 * pieces into one grid row and stores its widgets and its action in two parallel vectors under the
 * same index. Enter or the row's button reaches runRow. runRow clears that row's answers and calls
 * the action, which is often runSingle or runPair. On failure those refuse the box the engine's
 * fault place names.
 */
#include "ui/forms/math_review_tab.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/pages/engine_status.h"
#include "ui/forms/form_fields.h"
#include "ui/widgets/formula_edit.h"

namespace tavilor::ui {

MathReviewTab::MathReviewTab(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : CalculatorTab(module, subPage, parent) {}

void MathReviewTab::calculate() {
  // Returns early when the button is disabled, so a call that does not come from the button still
  // obeys the same enable rule.
  if (!calculateButton()->isEnabled()) return;
  clearFault();
  clearOutputs();
  // The empty path means no solution page is written. Any nonzero code counts as failure and
  // leaves the outputs cleared.
  if (callEngine({}) != 0) {
    showEngineMessage();
    return;
  }
  showOutputs();
}

void MathReviewTab::refuse(QWidget* field, const QString& message) {
  showFormMessage(message, field);
  // qobject_cast gives null for any widget that is not a QLineEdit, so such a widget is only
  // marked and has no text selected.
  if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
}

void MathReviewTab::refuseWithEngineMessage(QWidget* field) {
  // The engine's message is read as Latin-1 bytes.
  refuse(field, QString::fromLatin1(tavilor::GetEngineMessage()));
}

std::string MathReviewTab::BoxText(const QLineEdit* box) {
  // toStdString gives the text as UTF-8.
  return box->text().toStdString();
}

// ---------------------------------------------------------------------------

DrillSheet::DrillSheet(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : MathReviewTab(module, subPage, parent) {
  // Each row has its own button or Enter handling, so the form-wide button is not shown.
  calculateButton()->hide();
  auto* column = new QVBoxLayout(formArea());
  m_top = new QHBoxLayout;
  column->addLayout(m_top);
  m_grid = new QGridLayout;
  // Column 0 holds the captions at their natural width; column 1, with the row's pieces, takes the
  // spare width.
  m_grid->setColumnStretch(1, 1);
  column->addLayout(m_grid);
  column->addStretch(1);
}

int DrillSheet::addRow(const QString& caption, const QVector<Piece>& pieces, RowAction action) {
  // The row's number is its position before it is appended. The same number indexes m_rows and
  // m_actions and is captured by the row's lambdas, so both vectors must grow together.
  const int index = static_cast<int>(m_rows.size());
  Row row;
  row.caption = new QLabel(caption, formArea());
  auto* line = new QHBoxLayout;
  // Boxes and fields grow with the window from room for a short number; "="
  // buttons stay small.
  const QFontMetrics metrics(font());
  // The width of "0.0000" is the minimum for a box or result field; the wider sample string sets
  // the maximum they may grow to.
  const int narrow = metrics.horizontalAdvance(QStringLiteral("0.0000"));
  const int wide = metrics.horizontalAdvance(QStringLiteral("0.0000000x10-00"));
  // Expanding horizontally, fixed vertically: fields widen with the window between the two widths
  // but keep one line's height.
  auto sized = [&](QWidget* widget, int minimum) {
    widget->setMinimumWidth(minimum);
    widget->setMaximumWidth(wide);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  };
  for (const Piece& piece : pieces) {
    switch (piece.kind) {
      case Piece::kText: {
        auto* label = new QLabel(piece.text, formArea());
        row.texts.push_back(label);
        line->addWidget(label);
        break;
      }
      case Piece::kBox: {
        auto* box = new QLineEdit(formArea());
        sized(box, narrow);
        row.boxes.push_back(box);
        line->addWidget(box);
        break;
      }
      case Piece::kButton:
        row.button = new QPushButton(piece.text, formArea());
        row.button->setAutoDefault(false);
        // A one-character caption such as "=" gets its glyph width plus two line heights. For
        // example, a glyph 8 px wide at a line height of 16 px gives 40 px. Longer captions keep
        // the default size.
        if (piece.text.size() == 1)
          row.button->setFixedWidth(metrics.horizontalAdvance(piece.text) + metrics.height() * 2);
        line->addWidget(row.button);
        break;
      case Piece::kResult:
      case Piece::kCount: {
        FormulaEdit* field = MakeResultField(formArea());
        if (piece.kind == Piece::kCount) {
          // A count field is fixed at four digits' width, enough for a small whole number.
          field->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("0000")));
        } else {
          sized(field, narrow);
        }
        row.results.push_back(field);
        line->addWidget(field);
        break;
      }
    }
  }
  line->addStretch(1);
  // value(0) gives null for a row without boxes, so such a caption has no buddy.
  row.caption->setBuddy(row.boxes.value(0));
  m_grid->addWidget(row.caption, index, 0);
  m_grid->addLayout(line, index, 1);
  // Enter in a box moves to the row's next box; in its last box it computes.
  for (int b = 0; b < row.boxes.size(); ++b) {
    // The next box is captured by value when the row is built. The last box gets null and computes
    // instead of moving focus.
    QLineEdit* next = b + 1 < row.boxes.size() ? row.boxes[b + 1] : nullptr;
    connect(row.boxes[b], &QLineEdit::returnPressed, this, [this, index, next] {
      if (next) {
        next->setFocus();
        next->selectAll();
      } else {
        runRow(index);
      }
    });
  }
  if (row.button) connect(row.button, &QPushButton::clicked, this, [this, index] { runRow(index); });
  m_rows.push_back(row);
  m_actions.push_back(std::move(action));
  return index;
}

void DrillSheet::runRow(int index) {
  // An index outside the rows, or a row added with an empty action, does nothing and clears
  // nothing.
  if (index < 0 || index >= m_actions.size() || !m_actions[index]) return;
  clearFault();
  // Only this row's answers are cleared; other rows keep theirs.
  for (FormulaEdit* field : m_rows[index].results) field->clear();
  m_actions[index](index);
}

void DrillSheet::resetInputs() {
  for (const Row& row : m_rows)
    for (QLineEdit* box : row.boxes) box->clear();
}

void DrillSheet::clearOutputs() {
  for (const Row& row : m_rows)
    for (FormulaEdit* field : row.results) field->clear();
}

bool DrillSheet::rowFilled(int index, const QString& message) {
  for (QLineEdit* box : m_rows[index].boxes) {
    // Whitespace-only text counts as empty. The first empty box from the left is the one marked,
    // so with boxes "2", " " and "" the second is refused.
    if (box->text().trimmed().isEmpty()) {
      refuse(box, message);
      return false;
    }
  }
  return true;
}

void DrillSheet::refuseRowWithEngineMessage(int index) {
  const QVector<QLineEdit*>& boxes = m_rows[index].boxes;
  const int field = tavilor::GetFaultPlace().field;
  // A fault field outside the row's boxes, including a negative one, falls back to the first box.
  // For a row with no boxes value(0) gives null.
  refuseWithEngineMessage(field >= 0 && field < boxes.size() ? boxes[field] : boxes.value(0));
}

std::string DrillSheet::boxText(int index, int box) const {
  return BoxText(m_rows[index].boxes[box]);
}

void DrillSheet::showResult(int index, int field, const std::string& marked) {
  ShowResult(m_rows[index].results[field], marked);
}

void DrillSheet::runSingle(int index, const QString& emptyMessage, const SingleCompute& compute) {
  if (!rowFilled(index, emptyMessage)) return;
  std::string answer;
  // Only the first box is read and only the first result field is written.
  if (compute(boxText(index, 0), answer) != 0) return refuseRowWithEngineMessage(index);
  showResult(index, 0, answer);
}

void DrillSheet::addPairRow(const QString& caption, tavilor::DrillOperation operation,
                            const QString& emptyMessage) {
  using tavilor::DrillOperation;
  // Addition keeps "+". The scientific-notation and significant-figure versions of the same
  // operation share a sign.
  QString sign = QStringLiteral("+");
  if (operation == DrillOperation::kSciSubtract || operation == DrillOperation::kSigSubtract)
    sign = QStringLiteral("\u2212");
  if (operation == DrillOperation::kSciMultiply || operation == DrillOperation::kSigMultiply)
    sign = QStringLiteral("\u00D7");
  if (operation == DrillOperation::kSciDivide || operation == DrillOperation::kSigDivide)
    sign = QStringLiteral("\u00F7");
  QVector<Piece> pieces = {Box(), Text(sign), Box(), Button(QStringLiteral("=")), Result()};
  // Only significant-figure products and quotients get the count field, which becomes the row's
  // second result field.
  if (operation == DrillOperation::kSigMultiply || operation == DrillOperation::kSigDivide)
    pieces += {Text(tr("with")), Count(), Text(tr("figures"))};
  addRow(caption, pieces,
         [this, operation, emptyMessage](int row) { runPair(row, operation, emptyMessage); });
}

void DrillSheet::runPair(int index, tavilor::DrillOperation operation, const QString& emptyMessage) {
  if (!rowFilled(index, emptyMessage)) return;
  tavilor::DrillResult result;
  if (tavilor::ComputeDrill(operation, boxText(index, 0), boxText(index, 1), result) != 0)
    return refuseRowWithEngineMessage(index);
  showResult(index, 0, result.display);
  // The count is written only when the engine gives one (not negative) and the row has a count
  // field. For example, sigFigs 3 on a kSigMultiply row shows "3"; on an addition row the second
  // check drops it.
  if (result.sigFigs >= 0 && m_rows[index].results.size() > 1)
    showResult(index, 1, std::to_string(result.sigFigs));
}

int DrillSheet::callEngine(const std::string&) {
  return 0;  // the rows compute; the sheet has no Calculate of its own
}

}  // namespace tavilor::ui
