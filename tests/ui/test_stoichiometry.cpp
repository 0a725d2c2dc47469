// Reaction stoichiometry and binary ionic compounds as a student uses them:
// balance, fill a row, calculate, read the locked red answers and the page; a
// failed Balance or Calculate changes nothing; pick two ions or find a
// compound by its name or formula.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "app/main_view.h"
#include "app/main_window.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "private_settings.h"
#include "ui/forms/binary_ion_form.h"
#include "ui/forms/form_fields.h"
#include "ui/forms/stoichiometry_form.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/marked_text_combo.h"

using namespace tavilor::app;
using namespace tavilor::ui;

// Each case opens a module in a new main window built by init, and cleanup deletes it again.
class StoichiometryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }
  void init() {
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
  }
  void cleanup() { delete m_frame; }

  void balanceCalculateAndClear() {
    // The helper open, below, returns null when the module cannot be picked, is not shown in time
    // or is another form, and QVERIFY then stops the case.
    auto* form = open<StoichiometryForm>("Stoichiometry");
    QVERIFY(form);
    QTableWidget* list = form->speciesList();
    QVERIFY(!form->balanceButton()->isEnabled() && !form->calculateButton()->isEnabled());
    form->equationEdit()->setMarkup(QStringLiteral("Fe`2`O`3` + CO = Fe + CO`2`"));
    QVERIFY(form->balanceButton()->isEnabled());
    form->equationEdit()->setFocus();
    QTest::keyClick(form->equationEdit(), Qt::Key_Return);  // Enter balances
    // Balancing rewrites the equation with its coefficients, 3CO, 2Fe and 3CO`2`, and puts the
    // cursor in the mass cell of the first row.
    QCOMPARE(form->equationEdit()->markup(), QStringLiteral("Fe`2`O`3` + 3CO = 2Fe + 3CO`2`"));
    QCOMPARE(list->rowCount(), 4);
    QCOMPARE(list->item(3, StoichiometryForm::kMolecule)->text(), QStringLiteral("CO`2`"));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->currentColumn(), int(StoichiometryForm::kMass));
    QVERIFY(!form->calculateButton()->isEnabled() && !form->clearDataButton()->isEnabled());

    list->item(0, StoichiometryForm::kMass)->setText(QStringLiteral("100."));
    list->item(1, StoichiometryForm::kMass)->setText(QStringLiteral("50.0"));
    QVERIFY(form->calculateButton()->isEnabled() && form->clearDataButton()->isEnabled());
    // The engine gets one entry per row, each ended by a semicolon: the value with "g" for a mass,
    // and an empty entry for a row with nothing typed.
    QCOMPARE(form->engineInput(), std::string("100.g;50.0g;;;"));
    form->calculateButton()->click();
    // Columns 1 and 2 hold mass then moles: 50.0 g of CO is 1.79 mol and limits the reaction,
    // using 1.79 / 3 = 0.595 mol (95.0 g) of the 100. g of iron oxide and giving 1.19 mol of Fe
    // and 1.79 mol of CO`2`.
    const char* expected[4][2] = {{"95.0", "0.595"}, {"50.0", "1.79"}, {"66.5", "1.19"}, {"78.6", "1.79"}};
    // Answers must be drawn in the colour AnswerColour takes from the list's own palette.
    const QColor red = AnswerColour(list->palette());
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 2; ++c) {
        QTableWidgetItem* item = list->item(r, c + 1);
        QCOMPARE(item->text(), QString::fromLatin1(expected[r][c]));
        QVERIFY(!(item->flags() & Qt::ItemIsEditable));
        QCOMPARE(item->foreground().color(), red);
      }
    }
    QVERIFY(!form->calculateButton()->isEnabled());
    // The page view now shows the solution, which names the limiting reagent.
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("Limit reagent")));

    // A failed Balance keeps the rows, the answers and the record.
    form->equationEdit()->setMarkup(QStringLiteral("Fe + O`2` = H`2`O"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    form->balanceButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Missing element type on one side."));
    // The equation field is the one marked for the failed balance.
    QCOMPARE(form->markedField(), static_cast<QWidget*>(form->equationEdit()));
    QCOMPARE(list->rowCount(), 4);
    QCOMPARE(list->item(1, StoichiometryForm::kMoles)->text(), QStringLiteral("1.79"));

    // Clear Data opens the cells; moles win over a mass in the same row.
    form->clearDataButton()->click();
    QVERIFY(list->item(1, StoichiometryForm::kMoles)->text().isEmpty());
    QVERIFY(list->item(0, StoichiometryForm::kMass)->flags() & Qt::ItemIsEditable);
    QVERIFY(!form->clearDataButton()->isEnabled() && !form->calculateButton()->isEnabled());
    list->item(0, StoichiometryForm::kMass)->setText(QStringLiteral("5"));
    // The blanks around the moles are dropped, and with both mass and moles in row 0 the entry is
    // "1.00m", the mass being ignored.
    list->item(0, StoichiometryForm::kMoles)->setText(QStringLiteral(" 1.00 "));
    QCOMPARE(form->engineInput(), std::string("1.00m;;;;"));

    // A bad amount: the message, its row marked, the cells still open.
    list->item(0, StoichiometryForm::kMoles)->setText(QString());
    // Row 0 is cleared first so that row 2's "5k" is the only entry left to check.
    list->item(2, StoichiometryForm::kMass)->setText(QStringLiteral("5k"));
    CloseNextMessageBox(&seen);
    form->calculateButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Illegal character in number input."));
    QCOMPARE(form->markedField(), static_cast<QWidget*>(list));
    // The row of the bad amount becomes current, and its cells stay open for correction.
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(list->item(2, StoichiometryForm::kMass)->flags() & Qt::ItemIsEditable);

    // Reset empties the equation and all rows, so Balance and Calculate both close.
    form->resetButton()->click();
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(form->equationEdit()->isEmpty());
    QVERIFY(!form->balanceButton()->isEnabled() && !form->calculateButton()->isEnabled());
  }

  void ionsNamedAndFound() {
    auto* form = open<BinaryIonForm>("Binary Ion");
    QVERIFY(form);
    // With the first cation Li^+^ and the first anion selected, Calculate works at once and gives
    // LiH, lithium hydride.
    QCOMPARE(form->cationList()->count(), 46);
    QCOMPARE(form->anionList()->count(), 52);
    QCOMPARE(form->cationList()->currentMarkup(), QStringLiteral("Li^+^"));
    QVERIFY(form->calculateButton()->isEnabled());
    form->calculateButton()->click();
    QCOMPARE(form->formulaField()->markup(), QStringLiteral("LiH"));
    QCOMPARE(form->nameField()->markup(), QStringLiteral("Lithium hydride"));

    form->cationList()->setCurrentIndex(28);  // iron(III)
    form->anionList()->setCurrentIndex(18);   // sulfate
    form->calculateButton()->click();
    // Two iron(III) ions balance three sulfate ions, so the formula reads Fe`2`(SO`4`)`3`.
    QCOMPARE(form->formulaField()->markup(), QStringLiteral("Fe`2`(SO`4`)`3`"));
    QCOMPARE(form->nameField()->markup(), QStringLiteral("Iron(III) sulfate"));

    QTest::keyClicks(form->queryEdit(), QStringLiteral("PbO2"));
    // A formula query picks both ions of the first compound it matches, and lists any other
    // compound with the same formula, here lead(IV) oxide.
    QTest::keyClick(form->queryEdit(), Qt::Key_Return);
    QCOMPARE(form->cationList()->currentMarkup(), QStringLiteral("Pb^2+^"));
    QCOMPARE(form->anionList()->currentMarkup(), QStringLiteral("O`2`^2-^"));
    QCOMPARE(form->nameField()->markup(), QStringLiteral("Lead(II) peroxide"));
    QCOMPARE(form->otherMatchesField()->markup(), QStringLiteral("PbO`2` Lead(IV) oxide"));

    // Nothing found: the message, the query marked, the lists as they were.
    form->queryEdit()->setText(QStringLiteral("iron sulfate"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    form->findButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Can't find input ions."));
    QCOMPARE(form->markedField(), static_cast<QWidget*>(form->queryEdit()));
    QCOMPARE(form->cationList()->currentMarkup(), QStringLiteral("Pb^2+^"));
    QVERIFY(form->formulaField()->isEmpty());

    form->resetButton()->click();
    // Reset selects the first ion in both lists again.
    QCOMPARE(form->cationList()->currentIndex(), 0);
    QCOMPARE(form->anionList()->currentIndex(), 0);
    QVERIFY(form->formulaField()->isEmpty() && form->nameField()->isEmpty());
  }

 private:
  template <class Form>
  Form* open(const char* module) {
    MainView* view = m_frame->mainView();
    if (!view->selectModuleByName(QString::fromLatin1(module))) return nullptr;
    ModulePage* page = view->currentPage();
    if (!QTest::qWaitFor([page] { return page->isVisible(); })) return nullptr;
    return qobject_cast<Form*>(page);
  }

  // Created once in initTestCase and kept for every case.
  std::unique_ptr<PrivateSettings> m_settings;
  // Created in init and deleted in cleanup for each case.
  MainWindow* m_frame = nullptr;
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(StoichiometryTest)
#include "test_stoichiometry.moc"
