/*
 * LogarithmsForm builds a DrillSheet with three rows and a radio group that picks the base. The
 * Calculate row passes its box to ComputeLogarithm with the current base. The Multiplication and
 * Division rows pass both boxes to ComputeLogOfProduct and show the two logarithms and their sum
 * or difference. Changing the base renames the "Log"/"Ln" labels and resets the sheet.
 */
#include "ui/forms/logarithms_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace tavilor::ui {

using tavilor::LogBase;
using tavilor::LogCombination;

namespace {

const QString kLog = QStringLiteral("Log");
const QString kLn = QStringLiteral("Ln");

}  // namespace

LogarithmsForm::LogarithmsForm(const ModuleRecord& module, const ModuleRecord& subPage, QWidget* parent)
    : DrillSheet(module, subPage, parent) {
  const QString oneNumber = tr("You must enter a number in the box on the left.");
  addRow(tr("1. Calculate:"), {Text(kLog), Box(), Button(QStringLiteral("=")), Result()}, [=, this](int row) {
    // The callback returns 1 when the engine refuses the number, and 0 with the answer text
    // otherwise.
    runSingle(row, oneNumber, [this](std::string_view box, std::string& answer) {
      tavilor::LogResult result;
      if (tavilor::ComputeLogarithm(m_base, box, result) != 0) return 1;
      answer = result.text;
      return 0;
    });
  });
  // Each entry gives the caption (translated when used), the sign between the boxes, the sign
  // between the first two results, and whether the row is a quotient.
  const struct {
    const char* caption;
    QString sign, combined;
    bool quotient;
  } products[] = {
      {"2. Multiplication:", QStringLiteral("\u00D7"), QStringLiteral("+"), false},
      {"3. Division:", QStringLiteral("\u00F7"), QStringLiteral("\u2212"), true},
  };
  for (const auto& product : products) {
    // Three results per row: log of the first number, log of the second, then their combination.
    addRow(tr(product.caption),
           {Text(kLog + u'('), Box(), Text(product.sign), Box(), Text(QStringLiteral(")")),
            Button(QStringLiteral("=")), Result(), Text(product.combined), Result(),
            Text(QStringLiteral("=")), Result()},
           [this, quotient = product.quotient](int row) { runProduct(row, quotient); });
  }

  auto* method = new QGroupBox(tr("Calculate method:"), formArea());
  auto* buttons = new QHBoxLayout(method);
  m_baseButtons = new QButtonGroup(this);
  const std::pair<QString, LogBase> bases[] = {{kLog, LogBase::kCommon}, {kLn, LogBase::kNatural}};
  for (const auto& [text, base] : bases) {
    auto* button = new QRadioButton(text, method);
    // The button id is the LogBase value, so idClicked's id converts straight back to a base.
    m_baseButtons->addButton(button, static_cast<int>(base));
    buttons->addWidget(button);
  }
  // Common is checked to match m_base's initial value.
  m_baseButtons->button(static_cast<int>(LogBase::kCommon))->setChecked(true);
  topBar()->addWidget(method);
  topBar()->addWidget(new QLabel(tr("Enter only positive value"), formArea()));
  topBar()->addStretch(1);
  connect(m_baseButtons, &QButtonGroup::idClicked, this,
          [this](int id) { setBase(static_cast<LogBase>(id)); });
}

void LogarithmsForm::setBase(LogBase base) {
  m_base = base;
  // Checking the button here keeps the radio group in step when the base is set by code.
  if (QAbstractButton* button = m_baseButtons->button(static_cast<int>(base))) button->setChecked(true);
  const QString& from = base == LogBase::kCommon ? kLn : kLog;
  const QString& to = base == LogBase::kCommon ? kLog : kLn;
  for (int i = 0; i < rowCount(); ++i) {
    for (QLabel* label : row(i).texts) {
      // Only labels that begin with the old prefix change: switching to natural turns "Log(" into
      // "Ln(", while signs such as "×" are left alone.
      if (label->text().startsWith(from)) label->setText(to + label->text().mid(from.size()));
    }
  }
  reset();
}

void LogarithmsForm::runProduct(int index, bool quotient) {
  if (!rowFilled(index, tr("You must enter a number in the box on the left."))) return;
  const bool common = m_base == LogBase::kCommon;
  // The combination comes from base and row: natural with division gives kNaturalDifference, and
  // common with multiplication gives kCommonSum.
  const LogCombination combination =
      quotient ? (common ? LogCombination::kCommonDifference : LogCombination::kNaturalDifference)
               : (common ? LogCombination::kCommonSum : LogCombination::kNaturalSum);
  tavilor::LogProductResult result;
  if (tavilor::ComputeLogOfProduct(boxText(index, 0), boxText(index, 1), combination, result) != 0)
    return refuseRowWithEngineMessage(index);
  showResult(index, 0, result.logA.text);
  showResult(index, 1, result.logB.text);
  showResult(index, 2, result.combined.text);
}

}  // namespace tavilor::ui
