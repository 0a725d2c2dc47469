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

#include "base_view.h"
#include "folders.h"
#include "html_view.h"
#include "message_box_probe.h"
#include "pages/engine_status.h"
#include "pages/temp_folder.h"
#include "widgets/super_edit.h"

using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;

namespace {

tavilor::app::ModuleRecord MoleWeightRecord() {
  tavilor::app::ModuleRecord r;
  r.id = 6;
  r.name = QStringLiteral("Mole Weight");
  r.title = QStringLiteral("The Mole and Molecular Weight");
  return r;
}

class CTestForm : public CBaseView {
 public:
  CTestForm() : CBaseView(MoleWeightRecord()) {
    auto* layout = new QFormLayout(formArea());
    formula = new CSuperEdit(formArea());
    amount = new QLineEdit(formArea());
    result = new QLineEdit(formArea());
    result->setReadOnly(true);
    layout->addRow(QStringLiteral("Formula:"), formula);
    layout->addRow(QStringLiteral("Amount:"), amount);
    layout->addRow(QStringLiteral("Result:"), result);
    AttachFormulaEdit(formula);
    WatchInput(amount);
  }

  void ResetInputs() override {
    formula->clear();
    amount->setText(QStringLiteral("36"));
  }
  void ClearOutputs() override { result->clear(); }

  int failWithStatus = 0;
  int engineCalls = 0;
  CSuperEdit* formula;
  QLineEdit* amount;
  QLineEdit* result;

 protected:
  int CallEngine(const std::string& pagePath) override {
    ++engineCalls;
    if (failWithStatus) return tavilor::Fail(1, failWithStatus);
    QFile page(QString::fromStdString(pagePath));
    if (!page.open(QIODevice::WriteOnly)) return tavilor::Fail(1, tavilor::kStatusPageNotWritten);
    page.write("<html><body><p>Solution " + QByteArray::number(engineCalls) + "</p></body></html>");
    m_answer = formula->markup() + u';' + amount->text();
    return 0;
  }
  void ShowOutputs() override { result->setText(m_answer); }

 private:
  QString m_answer;
};

}  // namespace

class FormFrameworkTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_form = new CTestForm;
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
    QVERIFY(m_form->GetPagePath(1).endsWith(QStringLiteral("guide/mole_weight.htm")));
    QCOMPARE(m_form->pageView()->shownPath(), QFileInfo(m_form->GetPagePath(1)).absoluteFilePath());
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
    m_form->SetInputMode(KIND_NORMAL);
    QCOMPARE(m_form->formula->inputMode(), KIND_NORMAL);
    QVERIFY(button("Normal")->isChecked());
  }

  void enterCalculatesAndShowsThePage() {
    m_form->SetFormula(tavilor::MarkupToKinds("H`2`O"));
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
    m_form->SetFormula(tavilor::MarkupToKinds("NaCl"));
    m_form->Calculate();
    const QString page = m_form->pageView()->shownPath();
    const QString result = m_form->result->text();

    m_form->failWithStatus = 1;
    SeenBox seen;
    CloseNextMessageBox(&seen);
    m_form->Calculate();
    QCOMPARE(m_form->engineCalls, 2);
    QCOMPARE(seen.title, QStringLiteral("Tavilor"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.text, QString::fromLatin1(tavilor::GetEngineMessage()));
    QVERIFY(!seen.text.trimmed().isEmpty());
    QCOMPARE(m_form->result->text(), result);
    QCOMPARE(m_form->pageView()->shownPath(), page);
  }

  void resetReturnsToTheGuide() {
    m_form->SetFormula(tavilor::MarkupToKinds("CO`2`"));
    m_form->amount->setText(QStringLiteral("5"));
    m_form->Calculate();
    QTest::mouseClick(m_form->resetButton(), Qt::LeftButton);
    QVERIFY(m_form->formula->isEmpty());
    QCOMPARE(m_form->amount->text(), QStringLiteral("36"));
    QVERIFY(m_form->result->text().isEmpty());
    QVERIFY(!m_form->calculateButton()->isEnabled());
    QCOMPARE(m_form->pageView()->shownPath(), QFileInfo(m_form->GetPagePath(1)).absoluteFilePath());
  }

  void tabFormsNameTheirGuideAfterModuleAndTab() {
    tavilor::app::ModuleRecord math;
    math.name = QStringLiteral("Math View");
    tavilor::app::ModuleRecord tab;
    tab.name = QStringLiteral("Significant Figures");
    CFormViewPage page(math, tab);
    QCOMPARE(page.guideName(), QStringLiteral("math_view-significant_figures"));
  }

 private:
  CTestForm* m_form = nullptr;
};

QTEST_MAIN(FormFrameworkTest)
#include "test_form_framework.moc"
