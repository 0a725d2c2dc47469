// The mole-weight and empirical-formula forms as a student uses them: type,
// calculate, read the outputs; bad input shows the engine message and leaves
// the outputs alone; a visit to another module keeps everything.
#include <memory>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "app/main_view.h"
#include "app/main_window.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "private_settings.h"
#include "ui/forms/formula_form.h"
#include "ui/forms/mole_weight_form.h"
#include "ui/framework/settings.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

using namespace tavilor::app;
using namespace tavilor::ui;

namespace {

// Types into the formula edit: "_" switches to subscript for the next
// character, as Arrow Down does.
void TypeFormula(FormulaEdit* edit, const QString& keys) {
  // The edit takes focus before any key arrives, as it would for a student typing; each character
  // is sent alone so an underscore can become Arrow Down between two characters.
  edit->setFocus();
  for (QChar c : keys) {
    if (c == u'_') {
      // "H_2O" is thus sent as H, Down, 2, O, and the test expects markup "H`2`O": the character
      // between backquotes is the subscripted one.
      QTest::keyClick(edit, Qt::Key_Down);
    } else {
      QTest::keyClicks(edit, QString(c));
    }
  }
}

}  // namespace

// Each slot gets a fresh main window opened on the Mole Weight module by init and deleted by
// cleanup, while one private settings store serves every slot.
class MoleFormsTest : public QObject {
  Q_OBJECT

 private slots:
  // The View menu's switch is kept in the settings store: a private one here.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  // Runs before every slot: the module must be found by name and its page must cast to
  // MoleWeightForm, or the slot fails here before m_weight is used.
  void init() {
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Mole Weight")));
    m_weight = qobject_cast<MoleWeightForm*>(m_frame->mainView()->currentPage());
    QVERIFY(m_weight);
  }
  // Only the frame is deleted; m_weight is left pointing at a dead page until the next init sets
  // it again.
  void cleanup() { delete m_frame; }

  void waterWithAnAmount() {
    // With no formula yet, Calculate starts disabled.
    QVERIFY(!m_weight->calculateButton()->isEnabled());
    TypeFormula(m_weight->formulaEdit(), QStringLiteral("H_2O"));
    QCOMPARE(m_weight->formulaEdit()->markup(), QStringLiteral("H`2`O"));
    m_weight->amountEdit()->setText(QStringLiteral("36"));
    QCOMPARE(m_weight->unitList()->currentText(), QStringLiteral("g"));
    // Return in the amount edit calculates, the same path a student takes; grams is the unit
    // already selected.
    QTest::keyClick(m_weight->amountEdit(), Qt::Key_Return);

    // For 36 g of water, 36 / 18.0153 gives 2.0 moles, and 2.0 times about 6.022x10^23 gives
    // 1.2x10^24 molecules; carets in the markup enclose the superscript.
    QCOMPARE(m_weight->weightField()->markup(), QStringLiteral("18.0153"));
    QCOMPARE(m_weight->massField()->markup(), QStringLiteral("36."));
    QCOMPARE(m_weight->molesField()->markup(), QStringLiteral("2.0"));
    QCOMPARE(m_weight->moleculesField()->markup(), QStringLiteral("1.2x10^24^"));
    // The composition list has one row per element, with the symbol in column 1 and the weight
    // percent in column 3; oxygen's 88.8102% is about 16 / 18.0153.
    QTreeWidget* list = m_weight->findChild<QTreeWidget*>();
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("H"));
    QCOMPARE(list->topLevelItem(1)->text(3), QStringLiteral("88.8102%"));
    QVERIFY(m_weight->pageView()->toPlainText().contains(QStringLiteral("Molecular Weight Calculations")));
  }

  void molesUnitAndNoAmount() {
    // setFormula takes kinds built from markup and bypasses typing; unit index 1 is moles.
    m_weight->setFormula(tavilor::MarkupToKinds("C`6`H`12`O`6`"));
    m_weight->amountEdit()->setText(QStringLiteral("1.000"));
    m_weight->unitList()->setCurrentIndex(1);  // mol
    m_weight->calculate();
    // For 1.000 mol of glucose the molecule count equals Avogadro's number, 6.022x10^23.
    QCOMPARE(m_weight->weightField()->markup(), QStringLiteral("180.158"));
    QCOMPARE(m_weight->moleculesField()->markup(), QStringLiteral("6.022x10^23^"));
    // An empty amount is allowed: the weight is still calculated, and the mass field stays empty.
    m_weight->amountEdit()->clear();
    m_weight->calculate();
    QCOMPARE(m_weight->weightField()->markup(), QStringLiteral("180.158"));
    QVERIFY(m_weight->massField()->isEmpty());
  }

  // Bad input: the message, the field it is about marked with the caret at
  // the fault, the outputs of the last answer cleared, the page kept.
  void badInputShowsTheMessageAndMarksTheField() {
    // Each case gives the inputs, the start of the expected message, whether the formula edit
    // (true) or the amount edit should be marked, and the caret expected there; "NaC`l`" puts the
    // caret at 3, on the subscripted l.
    struct Case {
      const char* formula;
      const char* amount;
      const char* message;
      bool inFormula;
      int caret;
    } cases[] = {
        {"Xx", "", "Invalid element symbol entered, try again.", true, 0},
        {"NaC`l`", "", "Illegal formula or number input", true, 3},
        {"H2O", "", "Illegal character in input formula.", true, 1},  // set as is: no subscript
        {"NaCl", "-5", "Mass/Moles should be greater than zero.", false, 0},
        {"NaCl", "1,5", "Illegal character in number input.", false, 1},
    };
    // Every case first runs a good NaCl calculation, so there are outputs to clear and a shown
    // page whose path must survive the failure.
    for (const Case& c : cases) {
      m_weight->setFormula(tavilor::MarkupToKinds("NaCl"));
      m_weight->amountEdit()->setText(QStringLiteral("58.44"));
      m_weight->calculate();
      QVERIFY(!m_weight->weightField()->isEmpty());
      const QString page = m_weight->pageView()->shownPath();

      m_weight->setFormula(tavilor::MarkupToKinds(c.formula));
      m_weight->amountEdit()->setText(QString::fromLatin1(c.amount));
      // The box closer is armed before calculate, which shows the message box; its text lands in
      // seen.
      SeenBox seen;
      CloseNextMessageBox(&seen);
      m_weight->calculate();
      // Only the start of the message is checked, because a message can carry more text, as the
      // hint in typedAsANewUserWould shows.
      QVERIFY2(seen.text.startsWith(QString::fromLatin1(c.message)), qPrintable(seen.text));
      QCOMPARE(m_weight->faultText(), seen.text);
      for (FormulaEdit* output : {m_weight->weightField(), m_weight->massField(), m_weight->molesField(),
                                  m_weight->moleculesField()})
        QVERIFY(output->isEmpty());
      QCOMPARE(m_weight->findChild<QTreeWidget*>()->topLevelItemCount(), 0);
      QCOMPARE(m_weight->pageView()->shownPath(), page);
      // Both inputs are left exactly as entered, so the student can correct them in place.
      QCOMPARE(m_weight->formulaEdit()->markup(), QString::fromLatin1(c.formula));
      QCOMPARE(m_weight->amountEdit()->text(), QString::fromLatin1(c.amount));
      // "1,5" puts the caret at 1, on the comma; "-5" puts it at 0.
      if (c.inFormula) {
        QCOMPARE(m_weight->markedField(), m_weight->formulaEdit());
        QCOMPARE(m_weight->formulaEdit()->caretPosition(), c.caret);
      } else {
        QCOMPARE(m_weight->markedField(), m_weight->amountEdit());
        QCOMPARE(m_weight->amountEdit()->cursorPosition(), c.caret);
      }
    }
  }

  // As a new user: H2O, Tab, 36, Enter gives water; then Xx2 and Enter
  // clears the answer, marks the formula and says what to fix.
  void typedAsANewUserWould() {
    // Nothing is clicked: the formula edit must take focus by itself when the page shows, and
    // QTRY_VERIFY waits for it.
    FormulaEdit* formula = m_weight->formulaEdit();
    QTRY_VERIFY(formula->hasFocus());
    QTest::keyClicks(formula, QStringLiteral("H2O"));
    QTest::keyClick(formula, Qt::Key_Tab);
    QVERIFY(m_weight->amountEdit()->hasFocus());
    QTest::keyClicks(m_weight->amountEdit(), QStringLiteral("36"));
    QTest::keyClick(m_weight->amountEdit(), Qt::Key_Return);
    // Typed "H2O" becomes H`2`O through automatic subscripts, while setFormula("H2O") in the
    // bad-input cases stays plain.
    QCOMPARE(formula->markup(), QStringLiteral("H`2`O"));
    QCOMPARE(m_weight->weightField()->markup(), QStringLiteral("18.0153"));
    QCOMPARE(m_weight->molesField()->markup(), QStringLiteral("2.0"));

    formula->setFocus();
    // Select-all and then typing replaces the whole formula.
    formula->selectAll();
    QTest::keyClicks(formula, QStringLiteral("Xx2"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // Return in the formula edit also calculates; "Xx2" fails with the caret at 2, and the message
    // names H2O as an example of how to type a formula.
    QTest::keyClick(formula, Qt::Key_Return);
    QVERIFY(m_weight->weightField()->isEmpty());
    QVERIFY(m_weight->molesField()->isEmpty());
    QCOMPARE(m_weight->markedField(), formula);
    QCOMPARE(formula->caretPosition(), 2);
    QVERIFY(seen.text.startsWith(QStringLiteral("Illegal character in input formula.")));
    QVERIFY(seen.text.contains(QStringLiteral("H2O")));  // how to type it
    QCOMPARE(m_weight->faultText(), seen.text);
  }

  // After a visit to Gas Laws, Mole Weight must give back the same form object, with its inputs,
  // outputs and page path unchanged.
  void everythingSurvivesAVisitElsewhere() {
    TypeFormula(m_weight->formulaEdit(), QStringLiteral("NaCl"));
    m_weight->amountEdit()->setText(QStringLiteral("58.44"));
    m_weight->calculate();
    const QString page = m_weight->pageView()->shownPath();
    MainView* view = m_frame->mainView();
    QVERIFY(view->selectModuleByName(QStringLiteral("Gas Laws")));
    QVERIFY(view->selectModuleByName(QStringLiteral("Mole Weight")));
    QCOMPARE(view->currentPage(), m_weight);
    QCOMPARE(m_weight->formulaEdit()->markup(), QStringLiteral("NaCl"));
    QCOMPARE(m_weight->amountEdit()->text(), QStringLiteral("58.44"));
    // 58.44 g of NaCl gives 1.000 mol.
    QCOMPARE(m_weight->molesField()->markup(), QStringLiteral("1.000"));
    QCOMPARE(m_weight->pageView()->shownPath(), page);
  }

  // By weight, C 40.00%, H 6.71% and O 53.29% reduce to CH2O, which weighs 30.026; 180.16 / 30.026
  // is 6, so the molecular formula is C6H12O6.
  void empiricalAndMolecularFormula() {
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Formula")));
    auto* form = qobject_cast<FormulaForm*>(m_frame->mainView()->currentPage());
    QVERIFY(form);
    QTableWidget* list = form->inputList();
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Weight (%)"));
    const char* rows[][2] = {{"C", "40.00"}, {"H", "6.71"}, {"O", "53.29"}};
    for (int r = 0; r < 3; ++r) {
      // The table takes ownership of each new item.
      list->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(rows[r][0])));
      list->setItem(r, 1, new QTableWidgetItem(QString::fromLatin1(rows[r][1])));
    }
    form->molecularWeightEdit()->setText(QStringLiteral("180.16"));
    QTest::keyClick(form->molecularWeightEdit(), Qt::Key_Return);
    QCOMPARE(form->empiricalFormulaField()->markup(), QStringLiteral("CH`2`O"));
    QCOMPARE(form->empiricalWeightField()->markup(), QStringLiteral("30.026"));
    QCOMPARE(form->molecularFormulaField()->markup(), QStringLiteral("C`6`H`12`O`6`"));
    QCOMPARE(form->molecularWeightField()->markup(), QStringLiteral("180.16"));

    // A molar mass that is no whole multiple: the engine's message, nothing changed.
    form->molecularWeightEdit()->setText(QStringLiteral("180"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    form->calculate();
    QCOMPARE(seen.text, QStringLiteral("Input weight can't match the empirical formula."));
    QVERIFY(form->molecularFormulaField()->isEmpty());
    QCOMPARE(form->markedField(), form->molecularWeightEdit());

    // A bad value marks the list with the row's cell current.
    list->item(1, 1)->setText(QStringLiteral("6,71"));
    // The closer is armed once per box; seen is filled again with the new text.
    CloseNextMessageBox(&seen);
    form->calculate();
    QCOMPARE(seen.text, QStringLiteral("Illegal character in number input."));
    QCOMPARE(form->markedField(), list);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->currentColumn(), 1);

    // The unit buttons rename the value column.
    form->unitButtons()->button(1)->click();
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Mass"));
  }

  // Calculating with an untouched list asks for a row and marks the list itself.
  void emptyListAsksForARow() {
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Formula")));
    auto* form = qobject_cast<FormulaForm*>(m_frame->mainView()->currentPage());
    QVERIFY(form);
    SeenBox seen;
    CloseNextMessageBox(&seen);
    form->calculate();
    QCOMPARE(seen.text, QStringLiteral("You must enter at least one row of input data."));
    QVERIFY(form->empiricalFormulaField()->isEmpty());
    QCOMPARE(form->markedField(), form->inputList());
    QCOMPARE(form->faultText(), seen.text);
  }

  // View > Automatic Subscripts switches the rule for every formula edit,
  // and the choice is kept.
  void automaticSubscriptsSwitch() {
    // The action is found by its object name; it starts checkable and checked, so subscripts are
    // automatic at first.
    QAction* automatic = m_frame->command(QStringLiteral("actionAutomaticScripts"));
    QVERIFY(automatic && automatic->isCheckable() && automatic->isChecked());
    FormulaEdit* formula = m_weight->formulaEdit();
    formula->setFocus();
    // Unchecking turns off the global switch and writes 0 under View/Automatic Subscripts; the
    // default of -1 tells a missing entry apart from 0.
    automatic->trigger();
    QVERIFY(!tavilor::ui::AutomaticScripts());
    QCOMPARE(
        tavilor::ui::ReadSettingNumber(QStringLiteral("View"), QStringLiteral("Automatic Subscripts"), -1),
        0);
    QTest::keyClicks(formula, QStringLiteral("H2O"));
    QCOMPARE(formula->markup(), QStringLiteral("H2O"));
    // Triggering again restores the rule, so freshly typed "H2O" gets its subscript back.
    automatic->trigger();
    QVERIFY(tavilor::ui::AutomaticScripts());
    formula->clear();
    QTest::keyClicks(formula, QStringLiteral("H2O"));
    QCOMPARE(formula->markup(), QStringLiteral("H`2`O"));
  }

  // At 800 x 600 the page view keeps a third of the height and the
  // empirical-formula list six rows; a wide window widens the page, not the
  // fields.
  void layoutFitsTheWindow() {
    // QTRY_VERIFY retries because layout after a resize or a module switch is applied in later
    // events.
    auto pageAtLeastAThird = [this](CalculatorForm* form) {
      QTRY_VERIFY(form->pageView()->height() >= m_frame->height() / 3);
    };
    m_frame->resize(800, 600);
    QTRY_COMPARE(m_frame->size(), QSize(800, 600));
    pageAtLeastAThird(m_weight);
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Formula")));
    auto* formula = qobject_cast<FormulaForm*>(m_frame->mainView()->currentPage());
    pageAtLeastAThird(formula);
    QTableWidget* list = formula->inputList();
    // Row 5 is the sixth row, and its bottom edge must lie within the viewport.
    QVERIFY(list->rowViewportPosition(5) + list->rowHeight(5) <= list->viewport()->height());

    m_frame->resize(1600, 1000);
    QTRY_COMPARE(m_frame->size(), QSize(1600, 1000));
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Mole Weight")));
    pageAtLeastAThird(m_weight);
    QTRY_VERIFY(m_weight->pageView()->width() > 1500);
    // At 1600 x 1000 the page takes the extra width, while the formula edit stays under 800.
    QVERIFY(m_weight->formulaEdit()->width() < 800);
    // The form keeps the height it needs: no scrolling, and the rest is the page's.
    QVERIFY(m_weight->pageView()->height() > m_weight->upperPart()->height());
    // qobject_cast gives null unless the upper part is a scroll area, which fails the check.
    auto* upper = qobject_cast<QAbstractScrollArea*>(m_weight->upperPart());
    QVERIFY(upper && !upper->verticalScrollBar()->isVisible());
  }

 private:
  // Created once in initTestCase, it lives as long as the test object; m_frame and m_weight are
  // replaced by every init.
  std::unique_ptr<PrivateSettings> m_settings;
  MainWindow* m_frame = nullptr;
  MoleWeightForm* m_weight = nullptr;
};

// QTEST_MAIN creates the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(MoleFormsTest)
#include "test_mole_forms.moc"
