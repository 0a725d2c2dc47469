// The math-review tabs as a student uses them: type into a row, press its
// button or Enter, read the row's answer; an empty or bad box shows its
// message and puts the focus back in the row's first box with the text
// selected; the unit list converts, remembers its colours and grid, and the
// constants table copies.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/main_view.h"
#include "app/main_window.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "private_settings.h"
#include "ui/forms/list_options.h"
#include "ui/forms/logarithms_form.h"
#include "ui/forms/physical_constants_form.h"
#include "ui/forms/quadratic_form.h"
#include "ui/forms/scientific_notation_form.h"
#include "ui/forms/significant_figures_form.h"
#include "ui/forms/unit_conversion_form.h"
#include "ui/framework/settings.h"
#include "ui/framework/tabbed_module.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"

using namespace tavilor::app;
using namespace tavilor::ui;

namespace {

// Types the row's boxes (an empty text leaves a box empty) and presses Enter
// in the last one.
void TypeRow(const DrillSheet::Row& row, const QStringList& texts) {
  // Every box is cleared first, so text from an earlier call never remains. Boxes beyond the end
  // of texts, and boxes given an empty string, are left empty.
  for (int i = 0; i < row.boxes.size(); ++i) {
    row.boxes[i]->clear();
    if (i < texts.size() && !texts[i].isEmpty()) QTest::keyClicks(row.boxes[i], texts[i]);
  }
  // Return in the last box is what makes the row compute.
  QTest::keyClick(row.boxes.last(), Qt::Key_Return);
}

QStringList Results(const DrillSheet::Row& row) {
  QStringList texts;
  // The results are collected in the row's own order, as markup, so superscripts read as ^...^.
  for (const FormulaEdit* field : row.results) texts << field->markup();
  return texts;
}

// The box has its window's focus (the window itself becomes active again
// after the message box, a little later) and all its text is selected.
bool FocusedAndSelected(QLineEdit* box) {
  // The selection has to equal the whole text, so a partly selected box does not count.
  return box->window()->focusWidget() == box && box->selectedText() == box->text();
}

// The box is marked as the failed field, focused and its text selected.
bool Refused(const DrillSheet* sheet, QLineEdit* box) {
  // A box counts as refused only when it is marked on the sheet and also has the focus with all of
  // its text selected.
  return sheet->markedField() == box && FocusedAndSelected(box);
}

}  // namespace

class MathReviewTest : public QObject {
  Q_OBJECT

 private slots:
  // Created once before the first test and kept until the test object is destroyed, so it spans
  // every window the tests open.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  void init() {
    // Each test gets a freshly shown main window, made active so that focus checks are meaningful.
    // cleanup() deletes it.
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
    QApplication::setActiveWindow(m_frame);
  }
  void cleanup() { delete m_frame; }

  // Every row answers its guide page's example.
  void guideExamples() {
    // Each entry names a tab, a row index on that tab, the text for each box and the expected
    // markup of each result field. For example, 1.5 × 2.00 gives 3.0, with 2 as its count of
    // significant figures, and Log 2.0 + Log 3.0 gives 0.30 + 0.48 = 0.78.
    const struct {
      const char* tab;
      int row;
      QStringList boxes;
      QStringList results;
    } rows[] = {
        {"Significant Figures", SignificantFiguresForm::kGetRow, {"0.00120"}, {"3"}},
        {"Significant Figures", SignificantFiguresForm::kRoundRow, {"3.14159", "3"}, {"3.14"}},
        {"Significant Figures", SignificantFiguresForm::kAddRow, {"12.52", "1.1"}, {"13.6"}},
        {"Significant Figures", SignificantFiguresForm::kSubtractRow, {"1200", "345"}, {"900"}},
        {"Significant Figures", SignificantFiguresForm::kMultiplyRow, {"1.5", "2.00"}, {"3.0", "2"}},
        {"Significant Figures", SignificantFiguresForm::kDivideRow, {"6.0", "2.000"}, {"3.0", "2"}},
        {"Scientific Notation", ScientificNotationForm::kToRow, {"1500."}, {"1.500x10^3^"}},
        {"Scientific Notation", ScientificNotationForm::kFromRow, {"2.50x10-3"}, {"0.00250"}},
        {"Scientific Notation", ScientificNotationForm::kAddRow, {"1.50e-2", "2.5e-3"}, {"1.75x10^-2^"}},
        {"Scientific Notation", ScientificNotationForm::kSubtractRow, {"9.8e2", "3.0e1"}, {"9.5x10^2^"}},
        {"Scientific Notation", ScientificNotationForm::kMultiplyRow, {"3.0e4", "2.00e-2"}, {"6.0x10^2^"}},
        {"Scientific Notation", ScientificNotationForm::kDivideRow, {"6.0e4", "2.00e-2"}, {"3.0x10^6^"}},
        {"Logarithms", LogarithmsForm::kCalculateRow, {"2.50"}, {"0.398"}},
        {"Logarithms", LogarithmsForm::kMultiplicationRow, {"2.0", "3.0"}, {"0.30", "0.48", "0.78"}},
        {"Logarithms", LogarithmsForm::kDivisionRow, {"2.0", "3.0"}, {"0.30", "0.48", "-0.18"}},
    };
    for (const auto& c : rows) {
      // open() is called for every entry, so consecutive rows also exercise switching back and
      // forth between tabs.
      auto* sheet = open<DrillSheet>(QString::fromLatin1(c.tab));
      QVERIFY(sheet);
      TypeRow(sheet->row(c.row), c.boxes);
      QCOMPARE(Results(sheet->row(c.row)), c.results);
    }

    auto* quadratic = open<QuadraticForm>(QStringLiteral("Quadratic Equation"));
    QVERIFY(quadratic);
    // a and b are set directly, while c is typed so that the Return key goes to the last box. For
    // 2x² + 3x − 5 the discriminant is 9 + 40 = 49, and the roots are (−3 ± 7)/4, which is 1.00
    // and −2.50.
    quadratic->aEdit()->setText(QStringLiteral("2"));
    quadratic->bEdit()->setText(QStringLiteral("3"));
    QTest::keyClicks(quadratic->cEdit(), QStringLiteral("-5"));
    QTest::keyClick(quadratic->cEdit(), Qt::Key_Return);
    QCOMPARE(quadratic->discriminantField()->markup(), QStringLiteral("49.00"));
    QCOMPARE(quadratic->x1Field()->markup(), QStringLiteral("1.00"));
    QCOMPARE(quadratic->x2Field()->markup(), QStringLiteral("-2.50"));
    // The guide stays: nothing is written to show.
    QCOMPARE(quadratic->pageView()->shownPath(), QFileInfo(quadratic->guidePagePath()).absoluteFilePath());
  }

  // The row buttons compute as Enter does; Enter in a first box moves on.
  void buttonsAndEnter() {
    // Pressing Return in the first box of a two-box row only moves the focus to the second box and
    // leaves the result empty. The button then computes the row: 12345 rounded to 2 figures is
    // 1.2x10^4^.
    auto* sig = open<SignificantFiguresForm>(QStringLiteral("Significant Figures"));
    QVERIFY(sig);
    const DrillSheet::Row& round = sig->row(SignificantFiguresForm::kRoundRow);
    QCOMPARE(round.button->text(), QStringLiteral("&Round"));
    QCOMPARE(sig->row(SignificantFiguresForm::kGetRow).button->text(), QStringLiteral("&Get"));
    round.boxes[0]->setFocus();
    QTest::keyClicks(round.boxes[0], QStringLiteral("12345"));
    QTest::keyClick(round.boxes[0], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), round.boxes[1]);
    QVERIFY(round.results[0]->isEmpty());
    QTest::keyClicks(round.boxes[1], QStringLiteral("2"));
    QTest::mouseClick(round.button, Qt::LeftButton);
    QCOMPARE(round.results[0]->markup(), QStringLiteral("1.2x10^4^"));
    // Drill sheets hide the page-wide calculate button, because each row has its own button.
    QVERIFY(!sig->calculateButton()->isVisible());
    // Reset empties both the boxes and the answers.
    QTest::mouseClick(sig->resetButton(), Qt::LeftButton);
    QVERIFY(round.boxes[0]->text().isEmpty());
    QVERIFY(round.results[0]->isEmpty());
  }

  // Rows are addressed by their number on the tab. The wording of the messages differs between
  // rows, so each row's exact text is checked.
  void emptyBoxesShowTheirMessage_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    const QString oneNumber = QStringLiteral("You must enter a number in the box on the left.");
    const QString someNumbers = QStringLiteral("You must enter some numbers in the boxes on the left.");
    QTest::newRow("get") << "Significant Figures" << 0 << oneNumber;
    QTest::newRow("round-off") << "Significant Figures" << 1 << oneNumber;
    QTest::newRow("sig addition") << "Significant Figures" << 2 << someNumbers;
    QTest::newRow("sig division") << "Significant Figures" << 5 << someNumbers;
    QTest::newRow("to scientific") << "Scientific Notation" << 0 << oneNumber;
    QTest::newRow("from scientific") << "Scientific Notation" << 1 << oneNumber;
    QTest::newRow("sci addition") << "Scientific Notation" << 2
                                  << "You have to enter some numbers in the boxes on the left.";
    QTest::newRow("sci subtraction") << "Scientific Notation" << 3
                                     << "You must enter some values in the boxes on the left.";
    QTest::newRow("sci multiplication") << "Scientific Notation" << 4 << someNumbers;
    QTest::newRow("sci division") << "Scientific Notation" << 5 << someNumbers;
    QTest::newRow("log") << "Logarithms" << 0 << oneNumber;
    QTest::newRow("log multiplication") << "Logarithms" << 1 << oneNumber;
    QTest::newRow("log division") << "Logarithms" << 2 << oneNumber;
  }

  // The message, the boxes unchanged, the empty box marked with the focus in it.
  void emptyBoxesShowTheirMessage() {
    QFETCH(QString, tab);
    QFETCH(int, row);
    QFETCH(QString, message);
    auto* sheet = open<DrillSheet>(tab);
    QVERIFY(sheet);
    const DrillSheet::Row& r = sheet->row(row);
    // Two-box rows get 2.5 in their first box so that the second box is the empty one. One-box
    // rows are left wholly empty, and the refused box is chosen to match.
    const QString first = r.boxes.size() > 1 ? QStringLiteral("2.5") : QString();
    SeenBox seen;
    // The closer is set up before the key press that raises the modal message, and it records the
    // message's text and title in seen.
    CloseNextMessageBox(&seen);
    TypeRow(r, {first});
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.title, QStringLiteral("Tavilor"));
    QCOMPARE(r.boxes.first()->text(), first);
    QVERIFY(Refused(sheet, r.boxes[first.isEmpty() ? 0 : 1]));
    for (const FormulaEdit* field : r.results) QVERIFY(field->isEmpty());
  }

  // An engine failure: its message, the row's earlier answer cleared, the
  // box at fault marked with the focus in it.
  void badNumbersShowTheEngineMessage() {
    auto* sig = open<SignificantFiguresForm>(QStringLiteral("Significant Figures"));
    QVERIFY(sig);
    const DrillSheet::Row& divide = sig->row(SignificantFiguresForm::kDivideRow);
    TypeRow(divide, {"1.5", "2.00"});
    // 1.5 / 2.00 gives 0.75 with 2 significant figures, so the later failures have an earlier
    // answer that they must clear.
    QCOMPARE(Results(divide), (QStringList{"0.75", "2"}));
    const struct {
      QStringList boxes;
      QString message;
      // Index of the box expected to be marked as the one at fault.
      int box;  // the one at fault
    } cases[] = {
        {{"4.0", "0"}, "Divided by zero.", 1},
        {{"1,000", "2"}, "Illegal character in number input.", 0},
        {{"5kg", "2"}, "Illegal character in number.", 0},
        {{"2.5", "2.5x10^3"}, "Illegal character in number input.", 1},
    };
    for (const auto& c : cases) {
      SeenBox seen;
      CloseNextMessageBox(&seen);
      TypeRow(divide, c.boxes);
      QCOMPARE(seen.text, c.message);
      QCOMPARE(Results(divide), (QStringList{"", ""}));
      // After every failure both result fields are empty again, and the focus is in the box at
      // fault.
      QVERIFY(Refused(sig, divide.boxes[c.box]));
    }
    auto* logs = open<LogarithmsForm>(QStringLiteral("Logarithms"));
    QVERIFY(logs);
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // Zero is refused here because the logarithm needs a number greater than zero.
    TypeRow(logs->row(LogarithmsForm::kCalculateRow), {"0"});
    QCOMPARE(seen.text, QStringLiteral("You must enter a number that is greater than zero."));
    QVERIFY(Refused(logs, logs->row(LogarithmsForm::kCalculateRow).boxes[0]));
  }

  // Ln relabels the rows and resets the page; Log sets them back.
  void logOrLn() {
    auto* logs = open<LogarithmsForm>(QStringLiteral("Logarithms"));
    QVERIFY(logs);
    const DrillSheet::Row& calculate = logs->row(LogarithmsForm::kCalculateRow);
    const DrillSheet::Row& product = logs->row(LogarithmsForm::kMultiplicationRow);
    TypeRow(calculate, {"100"});
    QCOMPARE(calculate.results[0]->markup(), QStringLiteral("2.0"));
    // The base buttons' ids are the LogBase values cast to int.
    QTest::mouseClick(logs->baseButtons()->button(static_cast<int>(tavilor::LogBase::kNatural)),
                      Qt::LeftButton);
    QCOMPARE(calculate.texts.first()->text(), QStringLiteral("Ln"));
    QCOMPARE(product.texts.first()->text(), QStringLiteral("Ln("));
    QVERIFY(calculate.boxes[0]->text().isEmpty());
    QVERIFY(calculate.results[0]->isEmpty());
    TypeRow(calculate, {"100"});
    // Log 100 is 2.0, while Ln 100 is 4.6. Ln 2.0 + Ln 3.0 gives 0.69 + 1.10 = 1.79.
    QCOMPARE(calculate.results[0]->markup(), QStringLiteral("4.6"));
    TypeRow(product, {"2.0", "3.0"});
    QCOMPARE(Results(product), (QStringList{"0.69", "1.10", "1.79"}));
    QTest::mouseClick(logs->baseButtons()->button(static_cast<int>(tavilor::LogBase::kCommon)),
                      Qt::LeftButton);
    QCOMPARE(calculate.texts.first()->text(), QStringLiteral("Log"));
    QCOMPARE(product.texts.first()->text(), QStringLiteral("Log("));
    // Switching the base back resets the page again, so the three-part answer is cleared.
    QVERIFY(product.results[2]->isEmpty());
  }

  void quadraticEmptyAndBadBoxes() {
    auto* quadratic = open<QuadraticForm>(QStringLiteral("Quadratic Equation"));
    QVERIFY(quadratic);
    QVERIFY(quadratic->calculateButton()->isEnabled());
    // The untouched boxes calculate as 1x² + 1x + 0: the discriminant is 1, and the roots are 0
    // and −1.
    QTest::mouseClick(quadratic->calculateButton(), Qt::LeftButton);  // 1 X^2 + 1 X + 0
    QCOMPARE(quadratic->discriminantField()->markup(), QStringLiteral("1.00"));
    QCOMPARE(quadratic->x2Field()->markup(), QStringLiteral("-1.00"));
    quadratic->aEdit()->setText(QStringLiteral("1"));
    quadratic->bEdit()->setText(QStringLiteral("0"));
    quadratic->cEdit()->setText(QStringLiteral("1"));
    quadratic->calculate();
    // With 1, 0 and 1 the discriminant is 0 − 4 = −4, which gives no real root.
    QCOMPARE(quadratic->x1Field()->markup(), QStringLiteral("No solution."));
    quadratic->cEdit()->setText(QStringLiteral("1,5"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    quadratic->calculate();
    QCOMPARE(seen.text, QStringLiteral("Illegal character in number input."));
    QVERIFY(quadratic->x1Field()->isEmpty());
    QCOMPARE(quadratic->markedField(), quadratic->cEdit());
    // In "1,5" the comma is at index 1, and that is where the cursor is put.
    QCOMPARE(quadratic->cEdit()->cursorPosition(), 1);  // at the comma
  }

  // 1 atm shows 760 mm Hg in the list and, with To on Torr, large.
  void unitConversion() {
    auto* units = open<UnitConversionForm>(QStringLiteral("Unit Conversion"));
    QVERIFY(units);
    // Category 0 lists 12 units, and calculate stays disabled until a value is typed.
    QCOMPARE(units->category(), 0);
    QCOMPARE(units->unitList()->rowCount(), 12);
    QCOMPARE(units->fromList()->currentText(), QStringLiteral("Meter"));
    QCOMPARE(units->toList()->currentText(), QStringLiteral("Centimeter"));
    QVERIFY(!units->calculateButton()->isEnabled());
    // Category button id 9 is pressure, which has 5 units. Choosing From unit 3 also selects row 3
    // of the list.
    QTest::mouseClick(units->categoryButtons()->button(9), Qt::LeftButton);  // &Pressure
    QCOMPARE(units->unitList()->rowCount(), 5);
    units->fromList()->setCurrentIndex(3);  // Atmosphere
    QCOMPARE(units->unitList()->currentRow(), 3);
    units->toList()->setCurrentIndex(1);  // Torr
    QTest::keyClicks(units->valueEdit(), QStringLiteral("1"));
    QVERIFY(units->calculateButton()->isEnabled());
    QTest::keyClick(units->valueEdit(), Qt::Key_Return);
    // 1 atm converts to 760 Torr, shown with four significant figures. Every row of the list is
    // filled in as well, from 1.013x10^5^ N m^-2^ in row 0 to 14.70 lbf in^-2^ in row 4.
    QCOMPARE(units->resultField()->markup(), QStringLiteral("7.600x10^2^(mm Hg)"));
    QCOMPARE(units->unitList()->item(0, 1)->text(), QStringLiteral("1.013x10^5^(N m^-2^)"));
    QCOMPARE(units->unitList()->item(4, 1)->text(), QStringLiteral("14.70(lbf in^-2^)"));
    // Choosing To converts again.
    units->toList()->setCurrentIndex(4);
    // Qt's activated signal comes only from user interaction, not from setCurrentIndex, so it is
    // emitted here by hand to act as a user's choice.
    emit units->toList()->activated(4);
    QCOMPARE(units->resultField()->markup(), QStringLiteral("14.70(lbf in^-2^)"));
    // Choosing From selects its row and the value's text.
    units->fromList()->setCurrentIndex(1);
    emit units->fromList()->activated(1);
    QCOMPARE(units->unitList()->currentRow(), 1);
    // Choosing From selects the value's text, ready to be typed over.
    QCOMPARE(units->valueEdit()->selectedText(), QStringLiteral("1"));

    // A refused value: no answer stays beside it, the value box is marked.
    units->valueEdit()->setText(QStringLiteral("0"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    units->calculate();
    QCOMPARE(seen.text, QStringLiteral("You must input positive number."));
    // A refused value clears both the list's value column and the result field.
    QVERIFY(units->unitList()->item(0, 1)->text().isEmpty());
    QVERIFY(units->resultField()->isEmpty());
    QCOMPARE(units->markedField(), units->valueEdit());

    // Temperatures carry their degree sign; the old failure goes with the old units.
    QTest::mouseClick(units->categoryButtons()->button(6), Qt::LeftButton);
    QVERIFY(!units->markedField());
    QVERIFY(units->faultText().isEmpty());
    QVERIFY(units->unitList()->item(0, 1)->text().isEmpty());
    units->fromList()->setCurrentIndex(1);
    units->valueEdit()->setText(QStringLiteral("100"));
    units->calculate();
    // 100 in From unit 1 shows 2.1200x10^2^°F in row 2. The degree sign takes the place of the
    // bracketed unit.
    QCOMPARE(units->unitList()->item(2, 1)->text(), QString::fromUtf8("2.1200x10^2^\u00B0F"));
  }

  // Typing into a Value cell converts from that row's unit.
  void typedValueCell() {
    auto* units = open<UnitConversionForm>(QStringLiteral("Unit Conversion"));
    QVERIFY(units);
    QTableWidget* list = units->unitList();
    list->setFocus();
    // Row 11, column 1 is the Value cell of Mile. A printable key starts the editor with that key
    // as its first character.
    list->setCurrentCell(11, 1);       // Mile
    QTest::keyClick(list, Qt::Key_1);  // a key starts editing the cell
    QLineEdit* editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral(".000000"));
    QCOMPARE(editor->text(), QStringLiteral("1.000000"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The conversion follows the commit of the edit, so the comparison polls until it shows up.
    // The seven significant figures of 1.000000 carry through to 5.280000x10^3^ ft.
    QTRY_COMPARE(list->item(9, 1)->text(), QStringLiteral("5.280000x10^3^(ft)"));
    QCOMPARE(list->item(0, 1)->text(), QStringLiteral("1.609344x10^3^(m)"));
    QCOMPARE(units->fromList()->currentIndex(), 11);
    QCOMPARE(units->valueEdit()->text(), QStringLiteral("1.000000"));
    // The typed cell also moves From to its row and copies the value into the value box, and the
    // result is converted to the To unit, Centimeter.
    QCOMPARE(units->resultField()->markup(), QStringLiteral("1.609344x10^5^(cm)"));
    // A bad cell: the message, and the list as it was.
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // A typed cell is refused without changing the list or From, and the list itself becomes the
    // marked field.
    units->convertTypedValue(0, QStringLiteral("-3"));
    QCOMPARE(seen.text, QStringLiteral("You must input positive number."));
    QCOMPARE(list->item(9, 1)->text(), QStringLiteral("5.280000x10^3^(ft)"));
    QCOMPARE(units->fromList()->currentIndex(), 11);
    QCOMPARE(units->markedField(), list);
  }

  // Colours and grid are read when the page is made and kept in the settings.
  void listSettingsRoundTrip() {
    const QString section = QStringLiteral("Unit Conversion");
    // The section is removed first so that the page starts from defaults no matter what an earlier
    // run stored.
    QSettings(QStringLiteral("Orlendo Products"), QStringLiteral("Tavilor")).remove(section);
    auto* units = open<UnitConversionForm>(section);
    QVERIFY(units);
    ListOptions* options = units->listOptions();
    QVERIFY(options->gridShown());
    QVERIFY(options->gridAction()->isChecked());
    QCOMPARE(units->moduleMenu(), options->menu());
    QCOMPARE(options->textColorAction()->text(), QStringLiteral("Change &Text Color"));
    QCOMPARE(options->backgroundColorAction()->text(), QStringLiteral("&Change &Background Color"));
    QCOMPARE(options->gridAction()->text(), QStringLiteral("&Show Grid"));
    // Colours never chosen are not written: they follow the desktop.
    QCOMPARE(ReadSettingNumber(section, QStringLiteral("Fore Color"), -1), -1);
    options->setTextColor(QColor(0x12, 0x34, 0x56));
    options->setBackgroundColor(QColor(0xFE, 0xDC, 0xBA));
    options->gridAction()->trigger();
    QVERIFY(!units->unitList()->showGrid());
    QVERIFY(!options->gridAction()->isChecked());
    delete m_frame;
    m_frame = nullptr;
    // Deleting the window is what writes the settings. Colours are stored with red in the low
    // byte, so 0x12, 0x34, 0x56 is saved as 0x563412.
    QCOMPARE(ReadSettingNumber(section, QStringLiteral("Fore Color"), -1), 0x563412);
    QCOMPARE(ReadSettingNumber(section, QStringLiteral("Back Color"), -1), 0xBADCFE);
    QCOMPARE(ReadSettingNumber(section, QStringLiteral("Grid Line"), -1), 0);

    // A new window reads the stored section when the page is made, so the colours and the hidden
    // grid come back.
    init();
    units = open<UnitConversionForm>(section);
    QVERIFY(units);
    QCOMPARE(units->listOptions()->textColor(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(units->listOptions()->backgroundColor(), QColor(0xFE, 0xDC, 0xBA));
    QVERIFY(!units->unitList()->showGrid());
    QVERIFY(!units->listOptions()->gridAction()->isChecked());
    // The constants list keeps its own section.
    auto* constants = open<PhysicalConstantsForm>(QStringLiteral("Physical Constants"));
    QVERIFY(constants);
    QVERIFY(constants->constantList()->showGrid());
    QVERIFY(constants->listOptions()->textColor() != QColor(0x12, 0x34, 0x56));
  }

  // A cancelled colour picker changes nothing.
  void cancelledColorPicker() {
    auto* constants = open<PhysicalConstantsForm>(QStringLiteral("Physical Constants"));
    QVERIFY(constants);
    const QColor before = constants->listOptions()->textColor();
    // The zero-delay timer fires once the picker's modal loop is running, and closing the picker
    // cancels it. Without the timer, trigger() would block.
    QTimer::singleShot(0, [] {
      if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    constants->listOptions()->textColorAction()->trigger();
    QCOMPARE(constants->listOptions()->textColor(), before);
  }

  void constantsTableAndCopy() {
    auto* constants = open<PhysicalConstantsForm>(QStringLiteral("Physical Constants"));
    QVERIFY(constants);
    QTableWidget* list = constants->constantList();
    // The table has 19 rows. Row 10 has no name and is only a further value, so its copied line
    // begins with two tabs.
    QCOMPARE(list->rowCount(), 19);
    QCOMPARE(list->item(6, 0)->text(), QStringLiteral("Electron volt"));
    QCOMPARE(list->item(6, 2)->text(), QStringLiteral("1.602176634 x 10^-19^ J"));
    QVERIFY(list->item(10, 0)->text().isEmpty());
    QApplication::clipboard()->clear();
    QTest::mouseClick(constants->copyButton(), Qt::LeftButton);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    // Each copied line holds the three columns separated by tabs. The HTML copy turns ^...^ markup
    // into sup tags.
    const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 19);
    QCOMPARE(lines[6], QStringLiteral("Electron volt\teV\t1.602176634 x 10^-19^ J"));
    QCOMPARE(lines[10], QStringLiteral("\t\t0.08205736608 L atm K^-1^ mol^-1^"));
    QVERIFY(data->html().contains(QStringLiteral("10<sup>-19</sup>")));
  }

 private:
  template <class Form>
  Form* open(const QString& tab) {
    // open() returns null if the module or tab is not found, if the page is not a TabbedModule, if
    // the sub-page is not a Form, or if it does not become visible within the default qWaitFor
    // timeout.
    MainView* view = m_frame->mainView();
    if (!view->selectModuleByName(QStringLiteral("Math View"), tab)) return nullptr;
    auto* tabs = qobject_cast<TabbedModule*>(view->currentPage());
    Form* form = tabs ? qobject_cast<Form*>(tabs->currentSubPage()) : nullptr;
    // A new tab's form is shown once events are processed.
    if (form && !QTest::qWaitFor([form] { return form->isVisible(); })) return nullptr;
    return form;
  }

  std::unique_ptr<PrivateSettings> m_settings;
  // Owned by the test through this raw pointer: it is replaced by init() and deleted by cleanup().
  MainWindow* m_frame = nullptr;
};

QTEST_MAIN(MathReviewTest)
#include "test_math_review.moc"
