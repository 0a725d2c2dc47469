// The calculator frame every module form stands on, exercised through a
// small form with a formula edit, an amount field and a stand-in engine.
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "message_box_probe.h"
#include "ui/framework/calculator_form.h"
#include "ui/framework/data_folders.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

using namespace tavilor::ui;

using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;

namespace {

ModuleRecord MoleWeightRecord() {
  ModuleRecord r;
  r.id = 6;
  r.name = QStringLiteral("Mole Weight");
  r.title = QStringLiteral("The Mole and Molecular Weight");
  return r;
}

class TestForm : public CalculatorForm {
 public:
  TestForm() : CalculatorForm(MoleWeightRecord()) {
    auto* layout = new QFormLayout(formArea());
    formula = new FormulaEdit(formArea());
    amount = new QLineEdit(formArea());
    result = new QLineEdit(formArea());
    result->setReadOnly(true);
    layout->addRow(QStringLiteral("Formula:"), formula);
    layout->addRow(QStringLiteral("Amount:"), amount);
    layout->addRow(QStringLiteral("Result:"), result);
    attachFormulaEdit(formula);
    watchInput(amount);
  }

  void resetInputs() override {
    formula->clear();
    amount->setText(QStringLiteral("36"));
  }
  void clearOutputs() override { result->clear(); }

  tavilor::EngineStatus failWithStatus = tavilor::kStatusNone;
  int engineCalls = 0;
  FormulaEdit* formula;
  QLineEdit* amount;
  QLineEdit* result;

 protected:
  int callEngine(const std::string& pagePath) override {
    ++engineCalls;
    if (failWithStatus) return tavilor::Fail(failWithStatus);
    QFile page(QString::fromStdString(pagePath));
    if (!page.open(QIODevice::WriteOnly)) return tavilor::Fail(tavilor::kStatusPageNotWritten);
    page.write("<html><body><p>Solution " + QByteArray::number(engineCalls) + "</p></body></html>");
    m_answer = formula->markup() + u';' + amount->text();
    return 0;
  }
  void showOutputs() override { result->setText(m_answer); }

 private:
  QString m_answer;
};

}  // namespace

class FormFrameworkTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_form = new TestForm;
    m_form->resize(700, 500);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
  }
  void cleanup() { delete m_form; }

  void firstShowResets() {
    QCOMPARE(m_form->amount->text(), QStringLiteral("36"));
    QVERIFY(!m_form->calculateButton()->isEnabled());
    QCOMPARE(m_form->calculateButton()->text(), QStringLiteral("&Calculate"));
    QCOMPARE(m_form->resetButton()->text(), QStringLiteral("&Reset"));
    QVERIFY(m_form->guidePagePath().endsWith(QStringLiteral("guide/mole_weight.htm")));
    QCOMPARE(m_form->pageView()->shownPath(), QFileInfo(m_form->guidePagePath()).absoluteFilePath());
  }

  void calculateFollowsTheFormulaEdit() {
    m_form->formula->setFocus();
    QTest::keyClicks(m_form->formula, QStringLiteral("H"));
    QVERIFY(m_form->calculateButton()->isEnabled());
    QTest::keyClick(m_form->formula, Qt::Key_Backspace);
    QVERIFY(!m_form->calculateButton()->isEnabled());
    // Enter does nothing while there is nothing to calculate.
    QTest::keyClick(m_form->amount, Qt::Key_Return);
    QCOMPARE(m_form->engineCalls, 0);
  }

  void modeButtonsFollowTheEdit() {
    auto button = [this](const char* text) {
      for (QRadioButton* b : m_form->findChildren<QRadioButton*>()) {
        if (b->text() == QLatin1String(text)) return b;
      }
      return static_cast<QRadioButton*>(nullptr);
    };
    QVERIFY(button("Normal") && button("Subscript") && button("Superscript"));
    QVERIFY(button("Normal")->isChecked());
    m_form->formula->setFocus();
    QTest::keyClick(m_form->formula, Qt::Key_Down);
    QCOMPARE(m_form->formula->inputMode(), KIND_SUBSCRIPT);
    QVERIFY(button("Subscript")->isChecked());
    QTest::mouseClick(button("Superscript"), Qt::LeftButton);
    QCOMPARE(m_form->formula->inputMode(), KIND_SUPERSCRIPT);
    QCOMPARE(m_form->inputModeButton(), KIND_SUPERSCRIPT);
    m_form->setInputMode(KIND_NORMAL);
    QCOMPARE(m_form->formula->inputMode(), KIND_NORMAL);
    QVERIFY(button("Normal")->isChecked());
  }

  void enterCalculatesAndShowsThePage() {
    m_form->setFormula(tavilor::MarkupToKinds("H`2`O"));
    QVERIFY(m_form->calculateButton()->isEnabled());
    QTest::keyClick(m_form->amount, Qt::Key_Return);
    QCOMPARE(m_form->engineCalls, 1);
    QCOMPARE(m_form->result->text(), QStringLiteral("H`2`O;36"));
    const QString first = m_form->pageView()->shownPath();
    QVERIFY(first.startsWith(QFileInfo(QString::fromStdString(tavilor::GetTempFolder())).absoluteFilePath()));
    QVERIFY(m_form->pageView()->toPlainText().contains(QStringLiteral("Solution 1")));
    // Enter in the formula edit too; every calculation gets its own page.
    m_form->formula->setFocus();
    QTest::keyClick(m_form->formula, Qt::Key_Return);
    QCOMPARE(m_form->engineCalls, 2);
    QVERIFY(m_form->pageView()->shownPath() != first);
    QVERIFY(QFileInfo::exists(first));
  }

  void failureShowsTheMessageAndKeepsTheForm() {
    m_form->setFormula(tavilor::MarkupToKinds("NaCl"));
    m_form->calculate();
    const QString page = m_form->pageView()->shownPath();
    const QString result = m_form->result->text();

    m_form->failWithStatus = tavilor::kStatusInvalidElementSymbol;
    SeenBox seen;
    CloseNextMessageBox(&seen);
    m_form->calculate();
    QCOMPARE(m_form->engineCalls, 2);
    QCOMPARE(seen.title, QStringLiteral("Tavilor"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.text, QString::fromLatin1(tavilor::GetEngineMessage()));
    QVERIFY(!seen.text.trimmed().isEmpty());
    QCOMPARE(m_form->result->text(), result);
    QCOMPARE(m_form->pageView()->shownPath(), page);
  }

  void resetReturnsToTheGuide() {
    m_form->setFormula(tavilor::MarkupToKinds("CO`2`"));
    m_form->amount->setText(QStringLiteral("5"));
    m_form->calculate();
    QTest::mouseClick(m_form->resetButton(), Qt::LeftButton);
    QVERIFY(m_form->formula->isEmpty());
    QCOMPARE(m_form->amount->text(), QStringLiteral("36"));
    QVERIFY(m_form->result->text().isEmpty());
    QVERIFY(!m_form->calculateButton()->isEnabled());
    QCOMPARE(m_form->pageView()->shownPath(), QFileInfo(m_form->guidePagePath()).absoluteFilePath());
  }

  void tabFormsNameTheirGuideAfterModuleAndTab() {
    ModuleRecord math;
    math.name = QStringLiteral("Math View");
    ModuleRecord tab;
    tab.name = QStringLiteral("Significant Figures");
    PlainTab page(math, tab);
    QCOMPARE(page.guideName(), QStringLiteral("math_view-significant_figures"));
  }

 private:
  TestForm* m_form = nullptr;
};

QTEST_MAIN(FormFrameworkTest)
#include "test_form_framework.moc"
