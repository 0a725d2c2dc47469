// The mole-weight and empirical-formula forms as a student uses them: type,
// calculate, read the outputs; bad input shows the engine message and leaves
// the outputs alone; a visit to another module keeps everything.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "app/main_view.h"
#include "app/main_window.h"
#include "message_box_probe.h"
#include "ui/forms/formula_form.h"
#include "ui/forms/mole_weight_form.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

using namespace tavilor::app;
using namespace tavilor::ui;

namespace {

// Types into the formula edit: "_" switches to subscript for the next
// character, as Arrow Down does.
void TypeFormula(FormulaEdit* edit, const QString& keys) {
  edit->setFocus();
  for (QChar c : keys) {
    if (c == u'_') {
      QTest::keyClick(edit, Qt::Key_Down);
    } else {
      QTest::keyClicks(edit, QString(c));
    }
  }
}

}  // namespace

class MoleFormsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_frame = new MainWindow;
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Mole Weight")));
    m_weight = qobject_cast<MoleWeightForm*>(m_frame->mainView()->currentPage());
    QVERIFY(m_weight);
  }
  void cleanup() { delete m_frame; }

  void waterWithAnAmount() {
    QVERIFY(!m_weight->calculateButton()->isEnabled());
    TypeFormula(m_weight->formulaEdit(), QStringLiteral("H_2O"));
    QCOMPARE(m_weight->formulaEdit()->markup(), QStringLiteral("H`2`O"));
    m_weight->amountEdit()->setText(QStringLiteral("36"));
    QCOMPARE(m_weight->unitList()->currentText(), QStringLiteral("g"));
    QTest::keyClick(m_weight->amountEdit(), Qt::Key_Return);

    QCOMPARE(m_weight->weightField()->markup(), QStringLiteral("18.0153"));
    QCOMPARE(m_weight->massField()->markup(), QStringLiteral("36."));
    QCOMPARE(m_weight->molesField()->markup(), QStringLiteral("2.0"));
    QCOMPARE(m_weight->moleculesField()->markup(), QStringLiteral("1.2x10^24^"));
    QTreeWidget* list = m_weight->findChild<QTreeWidget*>();
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("H"));
    QCOMPARE(list->topLevelItem(1)->text(3), QStringLiteral("88.8102%"));
    QVERIFY(m_weight->pageView()->toPlainText().contains(QStringLiteral("Molecular Weight Calculations")));
  }

  void molesUnitAndNoAmount() {
    m_weight->setFormula(tavilor::MarkupToKinds("C`6`H`12`O`6`"));
    m_weight->amountEdit()->setText(QStringLiteral("1.000"));
    m_weight->unitList()->setCurrentIndex(1);  // mol
    m_weight->calculate();
    QCOMPARE(m_weight->weightField()->markup(), QStringLiteral("180.158"));
    QCOMPARE(m_weight->moleculesField()->markup(), QStringLiteral("6.022x10^23^"));
    m_weight->amountEdit()->clear();
    m_weight->calculate();
    QCOMPARE(m_weight->weightField()->markup(), QStringLiteral("180.158"));
    QVERIFY(m_weight->massField()->isEmpty());
  }

  void badInputShowsTheMessageAndChangesNothing() {
    struct Case {
      const char* formula;
      const char* amount;
      const char* message;
    } cases[] = {
        {"Xx", "", "Invalid element symbol entered, try again."},
        {"H2O", "", "Illegal character in input formula."},  // digits typed without subscript
        {"NaCl", "-5", "Mass/Moles should be greater than zero."},
        {"NaCl", "1,5", "Illegal character in number input."},
    };
    for (const Case& c : cases) {
      m_weight->setFormula(tavilor::MarkupToKinds(c.formula));
      m_weight->amountEdit()->setText(QString::fromLatin1(c.amount));
      const QString page = m_weight->pageView()->shownPath();
      SeenBox seen;
      CloseNextMessageBox(&seen);
      m_weight->calculate();
      QCOMPARE(seen.text, QString::fromLatin1(c.message));
      QVERIFY(m_weight->weightField()->isEmpty());
      QCOMPARE(m_weight->pageView()->shownPath(), page);
    }
  }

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
    QCOMPARE(m_weight->molesField()->markup(), QStringLiteral("1.000"));
    QCOMPARE(m_weight->pageView()->shownPath(), page);
  }

  void empiricalAndMolecularFormula() {
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Formula")));
    auto* form = qobject_cast<FormulaForm*>(m_frame->mainView()->currentPage());
    QVERIFY(form);
    QTableWidget* list = form->inputList();
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Weight (%)"));
    const char* rows[][2] = {{"C", "40.00"}, {"H", "6.71"}, {"O", "53.29"}};
    for (int r = 0; r < 3; ++r) {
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
    QCOMPARE(form->molecularFormulaField()->markup(), QStringLiteral("C`6`H`12`O`6`"));

    // The unit buttons rename the value column.
    form->unitButtons()->button(1)->click();
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Mass"));
  }

  void emptyListAsksForARow() {
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Formula")));
    auto* form = qobject_cast<FormulaForm*>(m_frame->mainView()->currentPage());
    QVERIFY(form);
    SeenBox seen;
    CloseNextMessageBox(&seen);
    form->calculate();
    QCOMPARE(seen.text, QStringLiteral("You must enter at least one row of input data."));
    QVERIFY(form->empiricalFormulaField()->isEmpty());
  }

 private:
  MainWindow* m_frame = nullptr;
  MoleWeightForm* m_weight = nullptr;
};

QTEST_MAIN(MoleFormsTest)
#include "test_mole_forms.moc"
