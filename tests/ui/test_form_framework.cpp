// The calculator frame every module form stands on, exercised through a
// small form with a formula edit, an amount field and a stand-in engine.
#include <memory>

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
#include "private_settings.h"
#include "ui/framework/calculator_form.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/settings.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

using namespace tavilor::ui;

using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;

namespace {

// Module 6; firstShowResets expects its name to give the guide file mole_weight.htm.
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
    result->setFocusPolicy(Qt::ClickFocus);  // as the forms' result fields
    layout->addRow(QStringLiteral("Formula:"), formula);
    layout->addRow(QStringLiteral("Amount:"), amount);
    layout->addRow(QStringLiteral("Result:"), result);
    // The formula edit is attached and the amount watched, so that edits in either refresh
    // Calculate and clear a marked fault.
    attachFormulaEdit(formula);
    watchInput(amount);
    // The order given here is the engine's field numbering: a fault place with field 0 means the
    // formula and field 1 the amount.
    setInputFields({formula, amount});
  }

  // Called by the frame on first show and on Reset; firstShowResets and resetReturnsToTheGuide
  // depend on the amount coming back as 36.
  void resetInputs() override {
    formula->clear();
    amount->setText(QStringLiteral("36"));
  }
  void clearOutputs() override { result->clear(); }

  // A nonzero status makes the next callEngine fail at failAt instead of writing a page.
  tavilor::EngineStatus failWithStatus = tavilor::kStatusNone;
  tavilor::FaultPlace failAt;
  int engineCalls = 0;
  FormulaEdit* formula;
  QLineEdit* amount;
  QLineEdit* result;

 protected:
  // Counts every call, failed ones too, so tests can tell whether the frame reached the engine.
  int callEngine(const std::string& pagePath) override {
    ++engineCalls;
    if (failWithStatus) return tavilor::FailAt(failWithStatus, failAt);
    QFile page(QString::fromStdString(pagePath));
    if (!page.open(QIODevice::WriteOnly)) return tavilor::Fail(tavilor::kStatusPageNotWritten);
    // The call number goes into the page so each calculation's page can be told apart in the view.
    page.write("<html><body><p>Solution " + QByteArray::number(engineCalls) + "</p></body></html>");
    // The answer joins the formula markup and the amount with a semicolon, for example "H`2`O;36",
    // and is shown only once showOutputs runs.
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
  // The View menu's switch is kept in the settings store: a private one here.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }
  // illegalFormulaCharacterTellsHowToType leaves automatic scripts off, so the switch is turned
  // back on after the last test.
  void cleanupTestCase() { tavilor::ui::SetAutomaticScripts(true); }

  // Each test gets a new form that has been shown and exposed, so first-show resetting, focus and
  // key clicks all work.
  void init() {
    m_form = new TestForm;
    m_form->resize(700, 500);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
  }
  void cleanup() { delete m_form; }

  void firstShowResets() {
    QCOMPARE(m_form->amount->text(), QStringLiteral("36"));
    // Calculate stays off even though the amount has a value, because the formula is empty.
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
    // Neither the disabled button nor Enter reaches the engine.
    QCOMPARE(m_form->engineCalls, 0);
  }

  void modeButtonsFollowTheEdit() {
    auto button = [this](const char* text) {
      for (QRadioButton* b : m_form->findChildren<QRadioButton*>()) {
        if (b->text() == QLatin1String(text)) return b;
      }
      return static_cast<QRadioButton*>(nullptr);
    };
    // The frame adds Normal, Subscript and Superscript buttons, and they follow the edit's input
    // mode in both directions.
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
    // Enter in the amount field runs the calculation with the formula and the reset amount of 36.
    QCOMPARE(m_form->result->text(), QStringLiteral("H`2`O;36"));
    const QString first = m_form->pageView()->shownPath();
    QVERIFY(first.startsWith(QFileInfo(QString::fromStdString(tavilor::GetTempFolder())).absoluteFilePath()));
    QVERIFY(m_form->pageView()->toPlainText().contains(QStringLiteral("Solution 1")));
    // Enter in the formula edit too; every calculation gets its own page.
    m_form->formula->setFocus();
    QTest::keyClick(m_form->formula, Qt::Key_Return);
    QCOMPARE(m_form->engineCalls, 2);
    QVERIFY(m_form->pageView()->shownPath() != first);
    // The first page stays on disk after a second calculation shows a new one.
    QVERIFY(QFileInfo::exists(first));
  }

  // A failure clears the outputs, never the inputs, and leaves the page;
  // its message shows in the box and beside the fields.
  void failureClearsTheOutputsAndKeepsInputsAndPage() {
    m_form->setFormula(tavilor::MarkupToKinds("NaCl"));
    m_form->calculate();
    const QString page = m_form->pageView()->shownPath();
    QVERIFY(!m_form->result->text().isEmpty());
    QVERIFY(m_form->faultText().isEmpty());

    m_form->failWithStatus = tavilor::kStatusInvalidElementSymbol;
    SeenBox seen;
    CloseNextMessageBox(&seen);
    m_form->calculate();
    // The failing calculation still calls the engine, making two calls in all.
    QCOMPARE(m_form->engineCalls, 2);
    QCOMPARE(seen.title, QStringLiteral("Tavilor"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.text, QString::fromLatin1(tavilor::GetEngineMessage()));
    QVERIFY(!seen.text.trimmed().isEmpty());
    // The message shown beside the fields is the same text as the box, taken from the engine's
    // message.
    QCOMPARE(m_form->faultText(), seen.text);
    QVERIFY(m_form->result->text().isEmpty());
    QCOMPARE(m_form->formula->markup(), QStringLiteral("NaCl"));
    QCOMPARE(m_form->amount->text(), QStringLiteral("36"));
    QCOMPARE(m_form->pageView()->shownPath(), page);
    QVERIFY(!m_form->markedField());  // the engine named no field

    // The next calculation that succeeds takes the message away.
    m_form->failWithStatus = tavilor::kStatusNone;
    m_form->calculate();
    QVERIFY(m_form->faultText().isEmpty());
    QVERIFY(!m_form->result->text().isEmpty());
  }

  // The field the engine names is marked, with its caret at the character;
  // editing it takes the mark and the message away.
  void failureMarksTheFieldItNames() {
    struct Case {
      tavilor::FaultPlace place;
      QWidget* field;
      int caret;
    } cases[] = {
        {{1, 2}, m_form->amount, 2},   {{0, 1}, m_form->formula, 1},
        {{0, 99}, m_form->formula, 4},  // past the end: at the end
        {{1, -1}, m_form->amount, -1},  // the field without a character
        {{2, 0}, nullptr, -1},          // no such field
    };
    // "3x6" stays in the amount throughout; only the fault place changes between cases.
    m_form->setFormula(tavilor::MarkupToKinds("NaCl"));
    m_form->amount->setText(QStringLiteral("3x6"));
    m_form->failWithStatus = tavilor::kStatusIllegalNumber;
    for (const Case& c : cases) {
      // Carets go back to 0 before each case so a caret left by the previous case cannot pass the
      // check.
      m_form->amount->setCursorPosition(0);
      m_form->formula->setCaretPosition(0);
      m_form->failAt = c.place;
      SeenBox seen;
      CloseNextMessageBox(&seen);
      m_form->calculate();
      QCOMPARE(m_form->markedField(), c.field);
      if (!c.field) continue;
      // Waits, since focus may move to the marked field only after events are processed.
      QTRY_VERIFY(c.field->hasFocus());
      const int caret =
          c.field == m_form->amount ? m_form->amount->cursorPosition() : m_form->formula->caretPosition();
      // A case of -1 names the field without a character, so its caret is not checked.
      if (c.caret >= 0) QCOMPARE(caret, c.caret);
      // The marked field carries the fault message as its accessible description.
      QCOMPARE(c.field->accessibleDescription(), m_form->faultText());
    }
    m_form->failAt = {1, 1};
    SeenBox seen;
    CloseNextMessageBox(&seen);
    m_form->calculate();
    QCOMPARE(m_form->markedField(), m_form->amount);
    // Moving in another field keeps the mark; only an edit in the marked field clears it and the
    // message.
    QTest::keyClick(m_form->formula, Qt::Key_End);  // moving elsewhere keeps it
    QCOMPARE(m_form->markedField(), m_form->amount);
    QTest::keyClick(m_form->amount, Qt::Key_Backspace);
    QVERIFY(!m_form->markedField());
    QVERIFY(m_form->faultText().isEmpty());
  }

  // A character the formula check refused: the message says how to type
  // subscripts and charges, the way the automatic rule stands.
  void illegalFormulaCharacterTellsHowToType() {
    m_form->setFormula(tavilor::MarkupToKinds("H2O"));
    m_form->failWithStatus = tavilor::kStatusIllegalFormulaChar;
    m_form->failAt = {0, 1};
    // The message differs with the automatic rule, so both settings are run; the caret goes to
    // character 1 each time.
    for (bool automatic : {true, false}) {
      tavilor::ui::SetAutomaticScripts(automatic);
      SeenBox seen;
      CloseNextMessageBox(&seen);
      m_form->calculate();
      QVERIFY(seen.text.startsWith(QStringLiteral("Illegal character in input formula.\n")));
      QVERIFY(seen.text.contains(automatic ? QStringLiteral("H2O, Ca(OH)2") : QStringLiteral("Arrow Down")));
      QCOMPARE(m_form->faultText(), seen.text);
      QCOMPARE(m_form->formula->caretPosition(), 1);
    }
  }

  void resetResetsTheInputMode() {
    m_form->setFormula(tavilor::MarkupToKinds("H"));
    m_form->setInputMode(KIND_SUBSCRIPT);
    // Reset sets the input mode back to Normal on both the buttons and the edit.
    QTest::mouseClick(m_form->resetButton(), Qt::LeftButton);
    QCOMPARE(m_form->inputModeButton(), KIND_NORMAL);
    QCOMPARE(m_form->formula->inputMode(), KIND_NORMAL);
  }

  // Tab reaches the inputs in the engine's order, the option buttons,
  // Calculate and Reset.
  void tabOrder() {
    m_form->setFormula(tavilor::MarkupToKinds("H"));
    m_form->formula->setFocus();
    QStringList reached;
    // Five Tab presses from the formula; each stop is named after the field or button it reaches,
    // or after its class.
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* w = QApplication::focusWidget();
      reached << (w == m_form->amount              ? QStringLiteral("amount")
                  : w == m_form->calculateButton() ? QStringLiteral("calculate")
                  : w == m_form->resetButton()     ? QStringLiteral("reset")
                  : qobject_cast<QRadioButton*>(w) ? qobject_cast<QRadioButton*>(w)->text()
                  : w == m_form->formula           ? QStringLiteral("formula")
                                                   : w->metaObject()->className());
    }
    // Only one option button, Normal, is a stop in the chain; after Reset the page view is
    // reached.
    QCOMPARE(reached, QStringList({"amount", "Normal", "calculate", "reset", "tavilor::ui::HtmlView"}));
    // The option buttons are there for the keyboard; a click leaves the focus in the formula.
    auto* subscript = qobject_cast<QRadioButton*>(m_form->findChildren<QRadioButton*>().at(1));
    QTest::mouseClick(subscript, Qt::LeftButton);
    QVERIFY(m_form->formula->hasFocus());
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
    // A tab's guide name joins the module name and the tab name, each lowercased with spaces as
    // underscores, using a hyphen: Math View and Significant Figures give
    // math_view-significant_figures.
    PlainTab page(math, tab);
    QCOMPARE(page.guideName(), QStringLiteral("math_view-significant_figures"));
  }

 private:
  // Kept for the whole run so automatic scripts are stored in a private store for every test.
  std::unique_ptr<PrivateSettings> m_settings;
  TestForm* m_form = nullptr;
};

QTEST_MAIN(FormFrameworkTest)
#include "test_form_framework.moc"
