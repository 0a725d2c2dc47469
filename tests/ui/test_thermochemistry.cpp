// The Thermochemistry tabs as a student uses them: balance an equation into
// rows, type the values, calculate; edit the equation and see the old rows
// go; Hess's law with its list of reactions; the reference list.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "app/main_view.h"
#include "app/main_window.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "ui/forms/hess_law_form.h"
#include "ui/forms/reaction_thermo_form.h"
#include "ui/forms/thermodynamic_form.h"
#include "ui/framework/tabbed_module.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

using namespace tavilor::app;
using namespace tavilor::ui;

// A QtTest fixture: every private slot is a test, with init before it and cleanup after it, so
// each test begins from a newly shown main window.
class ThermochemistryTest : public QObject {
  Q_OBJECT

 private slots:
  // If the QVERIFY fails here, QtTest skips the test function that would have followed.
  void init() {
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
  }
  // When init failed, m_frame is still null, and deleting a null pointer does nothing.
  void cleanup() { delete m_frame; }

  // Data table for reactionPages. The test runs once per newRow, and QFETCH reads the columns by
  // these exact names and types. The values hold one entry per species in equation order, so their
  // count is the number of rows that Balance must produce.
  void reactionPages_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("balanced");
    QTest::addColumn<QStringList>("values");  // column by column
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("pageText");
    // The answer is products minus reactants, each weighed by its balanced coefficient: (-393.5 +
    // 2×-285.8) - (-74.8 + 2×0) = -965.1 + 74.8 = -890.3.
    QTest::newRow("Enthalpies") << "Enthalpies"
                                << "CH`4`(g) + O`2`(g) = CO`2`(g) + H`2`O(l)"
                                << "CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l)"
                                << QStringList{"-74.8", "0", "-393.5", "-285.8"} << "-890.3"
                                << "Standard Enthalpies of Formation";
    // 2×192.5 - (191.6 + 3×130.7) = 385.0 - 583.7 = -198.7.
    QTest::newRow("Entropy") << "Entropy"
                             << "N`2`(g) + H`2`(g) = NH`3`(g)"
                             << "N`2`(g) + 3H`2`(g) = 2NH`3`(g)" << QStringList{"191.6", "130.7", "192.5"}
                             << "-198.7"
                             << "Entropy Changes in Chemical Reactions";
    // (-394.4 + 2×-237.2) - (-50.8) = -868.8 + 50.8 = -818.0.
    QTest::newRow("Energy") << "Energy"
                            << "CH`4`(g) + O`2`(g) = CO`2`(g) + H`2`O(l)"
                            << "CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l)"
                            << QStringList{"-50.8", "0", "-394.4", "-237.2"} << "-818.0"
                            << "Free Energies and Chemical Reaction";
  }

  // Balance, fill, calculate, read the page; then edit the equation and the rows go.
  void reactionPages() {
    QFETCH(QString, tab);
    QFETCH(QString, equation);
    QFETCH(QString, balanced);
    QFETCH(QStringList, values);
    QFETCH(QString, answer);
    QFETCH(QString, pageText);
    auto* form = openTab<ReactionThermoForm>(tab);
    QVERIFY(form);
    // With no equation typed, both Balance and Calculate start disabled.
    QVERIFY(!form->balanceButton()->isEnabled() && !form->calculateButton()->isEnabled());
    form->equationEdit()->setMarkup(equation);
    QVERIFY(form->balanceButton()->isEnabled());
    form->equationEdit()->setFocus();
    QTest::keyClick(form->equationEdit(), Qt::Key_Return);  // Enter balances
    // Balancing rewrites the edit's own markup with the coefficients filled in.
    QCOMPARE(form->equationEdit()->markup(), balanced);
    QTableWidget* list = form->valueList();
    QCOMPARE(list->rowCount(), values.size());
    // Column 0 holds each species as it appears in the balanced equation. section(' ', 0, 0) keeps
    // the text before the first space, here "CH`4`(g)".
    QCOMPARE(list->item(0, 0)->text(), balanced.section(u' ', 0, 0));
    // Only column 1 takes input; the species names cannot be edited.
    QVERIFY(!(list->item(0, 0)->flags() & Qt::ItemIsEditable));
    // The check comes before each setText, so it shows Calculate stays disabled while any cell,
    // even the last, is still empty.
    for (int row = 0; row < values.size(); ++row) {
      QVERIFY(!form->calculateButton()->isEnabled());  // every cell first
      list->item(row, 1)->setText(values[row]);
    }
    QVERIFY(form->calculateButton()->isEnabled());
    form->calculateButton()->click();
    QCOMPARE(form->answerField()->markup(), answer);
    QVERIFY(form->pageView()->toPlainText().contains(pageText));

    // Any edit of the equation takes the rows of the old one away.
    form->equationEdit()->setFocus();
    // End then Backspace removes the final character. A single edit of that kind is enough to drop
    // the rows.
    QTest::keyClick(form->equationEdit(), Qt::Key_End);
    QTest::keyClick(form->equationEdit(), Qt::Key_Backspace);
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(!form->balanced() && !form->calculateButton()->isEnabled());
  }

  // A value that is not a number: the message, the cell marked, no answer,
  // the page as it was.
  void badValueShowsItsCell() {
    // Calls balance() directly on an equation that is already balanced, instead of pressing Enter.
    auto* form = openTab<ReactionThermoForm>("Enthalpies");
    QVERIFY(form);
    form->equationEdit()->setMarkup(QStringLiteral("CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l)"));
    form->balance();
    QTableWidget* list = form->valueList();
    const QStringList good{"-74.8", "0", "-393.5", "-285.8"};
    for (int row = 0; row < 4; ++row) list->item(row, 1)->setText(good[row]);
    form->calculateButton()->click();
    QCOMPARE(form->answerField()->markup(), QStringLiteral("-890.3"));
    // Kept so the test can show that a failed calculation leaves the page unchanged.
    const QString page = form->pageView()->shownPath();

    // A decimal comma in row 2 is treated as an illegal character, not as a number.
    list->item(2, 1)->setText(QStringLiteral("-393,5"));
    SeenBox seen;
    // Armed before the click, so the message box raised by the calculation is recorded in seen.
    CloseNextMessageBox(&seen);
    form->calculateButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Illegal character in number input."));
    QVERIFY(form->answerField()->isEmpty());
    // The whole table is the marked field, and its current row points at the bad cell.
    QCOMPARE(form->markedField(), list);
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(form->pageView()->shownPath(), page);

    // Clear Data: no rows, no answer, Calculate stays closed until a new Balance.
    form->clearDataButton()->click();
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(!form->calculateButton()->isEnabled());
    // After Clear Data the view shows this tab's own page again.
    QVERIFY(form->pageView()->shownPath().endsWith(QStringLiteral("thermochemistry-enthalpies.htm")));
    // Reset also empties the equation, which disables Balance.
    form->resetButton()->click();
    QVERIFY(form->equationEdit()->isEmpty() && !form->balanceButton()->isEnabled());
  }

  // The free energy from enthalpies and entropies: two value columns and a temperature.
  void energyFromEnthalpyAndEntropy() {
    auto* form = openTab<ReactionThermoForm>("Energy");
    QVERIFY(form);
    // In the default free-energy mode the temperature is hidden and the table has one value
    // column.
    QVERIFY(form->temperatureEdit()->isHidden());
    form->equationEdit()->setMarkup(QStringLiteral("N`2`(g) + 3H`2`(g) = 2NH`3`(g)"));
    form->balance();
    QTableWidget* list = form->valueList();
    QCOMPARE(list->columnCount(), 2);
    form->fromEnthalpyButton()->click();
    QCOMPARE(list->columnCount(), 3);
    QVERIFY(!form->temperatureEdit()->isHidden());
    // Each row holds ΔHf then S, in the order N2, H2, NH3.
    const char* values[3][2] = {{"0", "191.6"}, {"0", "130.7"}, {"-46.1", "192.5"}};
    for (int row = 0; row < 3; ++row)
      for (int c = 0; c < 2; ++c) list->item(row, c + 1)->setText(QString::fromLatin1(values[row][c]));
    QVERIFY(!form->calculateButton()->isEnabled());  // the temperature is missing
    form->temperatureEdit()->setText(QStringLiteral("298"));
    // Engine input is column 1 in row order, then column 2, then the temperature, each followed by
    // ';'.
    QCOMPARE(form->engineData(), std::string("0;0;-46.1;191.6;130.7;192.5;298;"));
    form->calculateButton()->click();
    // ΔH = 2×-46.1 = -92.2 kJ and ΔS = -198.7 J/K, so ΔG = -92.2 - 298×(-0.1987) = -92.2 + 59.2 =
    // -33.0.
    QCOMPARE(form->answerField()->markup(), QStringLiteral("-33.0"));

    SeenBox seen;
    // Zero is refused as not positive. The temperature edit is marked, not the table.
    form->temperatureEdit()->setText(QStringLiteral("0"));
    CloseNextMessageBox(&seen);
    form->calculateButton()->click();
    QCOMPARE(seen.text, QStringLiteral("You must input positive number."));
    QCOMPARE(form->markedField(), form->temperatureEdit());

    // Going back drops the extra column and hides the temperature, but the three balanced rows
    // stay.
    form->fromFreeEnergyButton()->click();
    QCOMPARE(list->columnCount(), 2);
    QVERIFY(form->temperatureEdit()->isHidden());
    QCOMPARE(list->rowCount(), 3);
  }

  void hessLaw() {
    auto* form = openTab<HessLawForm>("Hess Law");
    QVERIFY(form);
    // Add and Delete start disabled: the row edit is empty and no row is selected.
    QVERIFY(!form->addRowButton()->isEnabled() && !form->deleteRowButton()->isEnabled());
    form->targetEdit()->setMarkup(QStringLiteral("C(s) + 2H`2`(g) = CH`4`(g)"));
    // The expected -74.8 is -393.5 + 2×(-285.8) + 890.3, with the combustion reversed. The
    // vaporisation row must cancel out, since its 44.0 would change the sum.
    const char* rows[][2] = {{"C(s) + O`2`(g) = CO`2`(g)", "-393.5"},
                             {"H`2`(g) + 1/2O`2`(g) = H`2`O(l)", "-285.8"},
                             {"CH`4`(g) + 2O`2`(g) = CO`2`(g) + 2H`2`O(l)", "-890.3"},
                             {"H`2`O(l) = H`2`O(g)", "44.0"}};
    QTableWidget* list = form->reactionList();
    for (const auto& row : rows) {
      form->rowEdit()->setMarkup(QString::fromLatin1(row[0]));
      QVERIFY(form->addRowButton()->isEnabled());
      form->addRowButton()->click();
      // Adding a row moves the reaction into the list and empties the row edit.
      QVERIFY(form->rowEdit()->isEmpty());
      QVERIFY(!form->calculateButton()->isEnabled());  // the new row's enthalpy is empty
      list->item(list->rowCount() - 1, HessLawForm::kDeltaH)->setText(QString::fromLatin1(row[1]));
    }
    QCOMPARE(list->rowCount(), 4);
    QVERIFY(form->calculateButton()->isEnabled());
    form->calculateButton()->click();
    QCOMPARE(form->answerField()->markup(), QStringLiteral("-74.8 kJ"));
    QVERIFY(form->pageView()->toPlainText().contains(QStringLiteral("Hess's Law")));

    // Without the methane row the target cannot be made.
    list->setCurrentCell(2, HessLawForm::kReaction);
    QVERIFY(form->deleteRowButton()->isEnabled());
    form->deleteRowButton()->click();
    QCOMPARE(list->rowCount(), 3);
    SeenBox seen;
    CloseNextMessageBox(&seen);
    form->calculateButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Input function error in Hess's Law."));
    QVERIFY(form->answerField()->isEmpty());

    // A bad enthalpy marks its cell.
    list->item(1, HessLawForm::kDeltaH)->setText(QStringLiteral("-285.8;kg"));
    CloseNextMessageBox(&seen);
    form->calculateButton()->click();
    QCOMPARE(seen.text, QStringLiteral("Illegal character in number input."));
    QCOMPARE(form->markedField(), list);
    QCOMPARE(list->currentRow(), 1);

    // Reset empties the list and the target, and Add and Delete go back to disabled.
    form->resetButton()->click();
    QCOMPARE(list->rowCount(), 0);
    QVERIFY(form->targetEdit()->isEmpty() && !form->calculateButton()->isEnabled());
    QVERIFY(!form->addRowButton()->isEnabled() && !form->deleteRowButton()->isEnabled());
  }

  void referenceList() {
    auto* form = openTab<ThermodynamicForm>("Thermodynamic");
    QVERIFY(form);
    QTableWidget* list = form->dataList();
    // The reference table is loaded in full when the tab opens; "N/A" stands in cells that have no
    // value.
    QCOMPARE(list->rowCount(), 222);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Al(s)"));
    QCOMPARE(list->item(2, 3)->text(), QStringLiteral("N/A"));
    list->selectRow(0);
    // A selected row is copied as tab-separated columns ending in a newline.
    QCOMPARE(form->selectedText(), QStringLiteral("Al(s)\t0\t0\t28.3\n"));
  }

 private:
  // Opens a tab of the Thermochemistry module in this test's window and returns it as Form, or
  // null.
  template <class Form>
  Form* openTab(const QString& tab) {
    return OpenTab<Form>(m_frame, QStringLiteral("Thermochemistry"), tab);
  }

  MainWindow* m_frame = nullptr;
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class sits in a .cpp file.
QTEST_MAIN(ThermochemistryTest)
#include "test_thermochemistry.moc"
