// The equation module as a student uses it: balance, the Balance Wizard page
// by page (Back drops pages, the medium choice swaps them, Finish hands the
// equation back), and the list with its file: add, comment, save, reopen,
// and the failures that must leave the list alone.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "app/main_view.h"
#include "app/main_window.h"
#include "message_box_probe.h"
#include "module_tab.h"
#include "test_files.h"
#include "ui/forms/balance_wizard.h"
#include "ui/forms/equation_form.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/marked_text_qt.h"
#include "ui/widgets/step_formula_box.h"

using namespace tavilor::app;
using namespace tavilor::ui;
using tavilor::WizardMethod;

namespace {

// Gives marked text back as the markup string the expectations are written in, where backticks
// enclose subscripts and carets enclose charges, as in C`2`H`6` and Fe^2+^.
QString Markup(const tavilor::MarkedText& text) {
  return ToMarkup(text);
}

// Returns null when the page is not a StepPage, so callers pass indexes from 1 up; index 0 is the
// method page.
StepPage* Step(BalanceWizard& wizard, int index) {
  return qobject_cast<StepPage*>(wizard.page(index));
}

}  // namespace

// Each test drives the Balance Reaction module of a newly shown main window, or a BalanceWizard
// built on the stack, and checks what a student would see: page counts, step labels, message
// texts, list rows and the saved file.
class EquationTest : public QObject {
  Q_OBJECT

 private slots:
  // Both the native and the INI user-scope settings are sent to a temporary folder, so the tests
  // never touch the user's own settings; addCommentSaveAndReopen reads the saved file name back
  // from there.
  void initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
  }

  // Every test starts from a fresh window with the sample list loaded, and the form's file dialog
  // is replaced by a lambda that records whether it was asked to save and from which folder, then
  // answers m_chosen.
  void init() {
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
    QVERIFY(m_frame->mainView()->selectModuleByName(QStringLiteral("Balance Reaction")));
    m_form = qobject_cast<EquationForm*>(m_frame->mainView()->currentPage());
    QVERIFY(m_form);
    // An empty m_chosen means the user chose nothing, so a path left by an earlier test cannot
    // reach this one.
    m_chosen.clear();
    m_form->setFileChooser([this](bool save, const QString& folder) {
      m_chooserAskedToSave = save;
      m_chooserFolder = folder;
      return m_chosen;
    });
  }
  // Deleting the window makes the next init build a new form, so rows and flags never carry from
  // one test to the next.
  void cleanup() {
    delete m_frame;
    m_frame = nullptr;
  }

  // ---- The wizard ----------------------------------------------------------

  void wizardNumbersItsStepsAndBackDropsThem() {
    BalanceWizard wizard(tavilor::MarkupToKinds("C`2`H`6` + O`2` = CO`2` + H`2`O"));
    wizard.show();
    // Before Next only the method page exists, and neither Back nor Finish can be used there.
    QCOMPARE(wizard.pageCount(), 1);
    QVERIFY(!wizard.backButton()->isEnabled());
    QVERIFY(!wizard.finishButton()->isEnabled());
    // One Next builds every step page at once, taking the count from 1 to 5.
    wizard.next();
    // 100, 200, 200 and the finish page 999.
    QCOMPARE(wizard.pageCount(), 5);
    QCOMPARE(wizard.currentIndex(), 1);
    QCOMPARE(Step(wizard, 1)->code(), 100);
    QCOMPARE(Step(wizard, 1)->stepLabel(), QStringLiteral("Step 1:"));
    QCOMPARE(Step(wizard, 2)->stepLabel(), QStringLiteral("Description:"));  // numbered when first shown
    // The first step shows its partial result with "->": the 6 hydrogens of C`2`H`6` give 3 H`2`O,
    // and the coefficient 1 is written out.
    QCOMPARE(Markup(Step(wizard, 1)->formulaBoxes().front()->text()),
             QStringLiteral("1C`2`H`6` + O`2` -> CO`2` + 3H`2`O"));
    wizard.next();
    wizard.next();
    // Page 3 gets its "Step 3:" label once it is shown, like page 2 in the check above.
    QCOMPARE(Step(wizard, 3)->stepLabel(), QStringLiteral("Step 3:"));
    wizard.next();
    StepPage* finish = Step(wizard, 4);
    QVERIFY(finish->isFinish());
    // The finish page's formula box is drawn entirely in red.
    QVERIFY(finish->formulaBoxes().front()->allRed());
    QCOMPARE(wizard.currentPage()->caption(), QStringLiteral("Equation Balance Wizard (Finish)"));

    // Back to the method page drops every step page; Next numbers from 1 again.
    for (int i = 0; i < 4; ++i) wizard.back();
    // Four Backs from index 4 reach the method page, and the built pages go with it.
    QCOMPARE(wizard.currentIndex(), 0);
    QCOMPARE(wizard.pageCount(), 1);
    // The acidic half-reaction method is chosen to check its help topic and its refusal of this
    // equation.
    wizard.methodPage()->setMethod(WizardMethod::kHalfReactionAcidic);
    QSignalSpy help(&wizard, &BalanceWizard::helpRequested);
    // F1 only reaches the wizard once it is the active window, hence the wait before the key
    // click.
    wizard.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wizard));
    QTest::keyClick(&wizard, Qt::Key_F1);
    QCOMPARE(help.size(), 1);
    // The signal's first argument is the help page of the method that is chosen, not of the first
    // method.
    QCOMPARE(help.front().front().toString(), QStringLiteral("half_reaction.htm"));
    SeenBox seen;
    // The next message box is closed automatically and its text lands in seen, so next() returns
    // instead of waiting for the user.
    CloseNextMessageBox(&seen);
    wizard.next();
    QCOMPARE(seen.text, QStringLiteral("Can't balance using the Half reaction method."));
    QCOMPARE(wizard.currentIndex(), 0);  // a method that cannot balance stays on the method page
    wizard.methodPage()->setMethod(WizardMethod::kInspection);
    wizard.next();
    // After a refused Next and a change of method, numbering starts again from Step 1.
    QCOMPARE(Step(wizard, 1)->stepLabel(), QStringLiteral("Step 1:"));
  }

  void mediumChoiceSwapsThePagesAfterIt() {
    BalanceWizard wizard(tavilor::MarkupToKinds("MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^"));
    wizard.show();
    // The oxidation-number method builds step pages of the oxidation kind and stops at the choice
    // page 250.
    wizard.methodPage()->setMethod(WizardMethod::kOxidationNumber);
    wizard.next();
    // 201, 202, 204 and the choice page 250; no finish page yet.
    QCOMPARE(wizard.pageCount(), 5);
    QCOMPARE(Step(wizard, 1)->kind(), tavilor::StepPageKind::kOxidation);
    QCOMPARE(Step(wizard, 4)->code(), 250);
    while (wizard.currentIndex() < 4) wizard.next();
    QCOMPARE(Step(wizard, 4)->stepLabel(), QStringLiteral("Step 4:"));
    // Next from the choice page adds the acidic pages 217 and 218, taking the count from 5 to 7;
    // 218 is the finish page.
    wizard.next();
    QCOMPARE(wizard.pageCount(), 7);
    QCOMPARE(Step(wizard, 5)->code(), 217);
    QCOMPARE(Step(wizard, 6)->code(), 218);
    QVERIFY(Step(wizard, 6)->isFinish());

    // Back to the choice page, so that the medium can be changed.
    wizard.back();
    Step(wizard, 4)->chooseBasic(true);
    wizard.next();
    QCOMPARE(wizard.pageCount(), 7);  // the acidic pages are replaced, not kept
    // Pages 5 and 6 now carry the basic codes 227 and 228, and the new page 5 is labelled on its
    // own first showing.
    QCOMPARE(Step(wizard, 5)->code(), 227);
    QCOMPARE(Step(wizard, 5)->stepLabel(), QStringLiteral("Step 5:"));
    QCOMPARE(Step(wizard, 6)->code(), 228);
    wizard.next();
    wizard.next();
    // In basic medium the charges match: left −1 + 5×2 = 9, right 2 + 5×3 − 8 = 9.
    QCOMPARE(Markup(wizard.result()),
             QStringLiteral("MnO`4`^-^ + 5Fe^2+^ + 4H`2`O = Mn^2+^ + 5Fe^3+^ + 8OH^-^"));
  }

  void redoxPagesDrawOverTheEquation() {
    BalanceWizard wizard(tavilor::MarkupToKinds("MnO`4`^-^ + Fe^2+^ = Mn^2+^ + Fe^3+^"));
    wizard.show();
    // With the acidic half-reaction method, page 2 (code 302) holds one formula box for each half
    // reaction.
    wizard.methodPage()->setMethod(WizardMethod::kHalfReactionAcidic);
    wizard.next();
    StepPage* halves = Step(wizard, 2);
    QCOMPARE(halves->code(), 302);
    QCOMPARE(halves->formulaBoxes().size(), std::size_t{2});
    QCOMPARE(Markup(halves->formulaBoxes()[0]->text()), QStringLiteral("Fe^2+^->Fe^3+^"));
    // The second half reaction is still drawn entirely in red on this page.
    QVERIFY(halves->formulaBoxes()[1]->allRed());
    StepPage* multiplied = nullptr;
    // The 308 page is looked up by its code rather than by a fixed index.
    for (int i = 1; i < wizard.pageCount(); ++i) {
      if (Step(wizard, i)->code() == 308) multiplied = Step(wizard, i);
    }
    QVERIFY(multiplied);
    // The oxidation half is multiplied by 5, matching the 5Fe^2+^ of the balanced equation.
    QCOMPARE(Markup(multiplied->formulaBoxes()[0]->text()), QStringLiteral("5 * Fe^2+^->Fe^3+^ + e^-^"));
    // Masking the first character's kinds with KIND_HIGHLIGHT shows that this character is
    // highlighted.
    QCOMPARE(multiplied->formulaBoxes()[0]->text().kinds.front() & tavilor::KIND_HIGHLIGHT,
             tavilor::KIND_HIGHLIGHT);
    QVERIFY(!multiplied->formulaBoxes()[0]->allRed());
  }

  void finishWritesTheSummaryAndHandsTheEquationOver() {
    std::optional<tavilor::MarkedText> handed;
    QString summaryPath;
    QStringList pictures;
    QTemporaryDir saved;
    bool savedOk = false;
    // The zero timer runs once balance() has opened the modal wizard; it steps to the summary
    // page, records the paths, saves a copy, and presses Finish so that balance() can return.
    QTimer::singleShot(0, [&] {
      auto* wizard = qobject_cast<BalanceWizard*>(QApplication::activeModalWidget());
      QVERIFY(wizard);
      while (!qobject_cast<SummaryPage*>(wizard->currentPage())) wizard->next();
      auto* summary = qobject_cast<SummaryPage*>(wizard->currentPage());
      summaryPath = summary->summaryPath();
      // pageCount() − 1 leaves out the summary page itself: method page, 100 step and finish page
      // make 4 − 1 = 3 pictures.
      for (int i = 0; i < wizard->pageCount() - 1; ++i) pictures << wizard->page(i)->picturePath();
      // The target name contains a space, so the save must handle such names.
      savedOk = summary->saveTo(saved.filePath(QStringLiteral("my summary.htm")));
      QVERIFY(wizard->finishButton()->isEnabled());
      wizard->finishButton()->click();
    });
    // balance() blocks until the wizard closes and returns the equation only when Finish was
    // pressed.
    handed = BalanceWizard::balance(tavilor::MarkupToKinds("Fe + O`2` = Fe`2`O`3`"), m_frame);
    QVERIFY(handed);
    // 4 iron and 6 oxygen atoms on each side.
    QCOMPARE(Markup(*handed), QStringLiteral("4Fe + 3O`2` = 2Fe`2`O`3`"));

    // Method page, the 100 step and the finish page: three blocks, each with its picture.
    QCOMPARE(pictures.size(), 3);
    const QByteArray page = ReadFile(summaryPath);
    QVERIFY(page.contains("<title>The Equation Balance Summary</title>"));
    QVERIFY(page.contains("1. Your original equation to be balanced"));
    // Three numbered blocks, one for each picture: "3. " is present and "4. " is absent.
    QVERIFY(page.contains("3. "));
    QVERIFY(!page.contains("4. "));
    for (const QString& picture : pictures) {
      QVERIFY(page.contains(QFileInfo(picture).fileName().toLatin1()));
      // Every picture is written as a PNG, recognised by its signature bytes.
      QVERIFY(ReadFile(picture).startsWith("\x89PNG"));
    }
    QVERIFY(savedOk);
    QVERIFY(QFileInfo::exists(saved.filePath(QStringLiteral("my summary.htm"))));
    // The saved copy takes its pictures along, under the same file names, into the folder it was
    // saved to.
    for (const QString& picture : pictures)
      QVERIFY2(QFileInfo::exists(saved.filePath(QFileInfo(picture).fileName())), qPrintable(picture));
  }

  void cancelHandsNothingOver() {
    QTimer::singleShot(0, [] {
      auto* wizard = qobject_cast<BalanceWizard*>(QApplication::activeModalWidget());
      QVERIFY(wizard);
      // One Next first, so Cancel comes after the step pages are built and still hands nothing
      // back.
      wizard->next();
      wizard->cancelButton()->click();
    });
    // Cancel makes balance() return an empty optional.
    QVERIFY(!BalanceWizard::balance(tavilor::MarkupToKinds("Fe + O`2` = Fe`2`O`3`"), m_frame));
  }

  void stepSubtitlesComeFromTheGuidePages() {
    BalanceWizard wizard(tavilor::MarkupToKinds("C`2`H`6` + O`2` = CO`2` + H`2`O"));
    // The wizard is never shown; Next builds the step pages all the same.
    wizard.next();
    for (int i = 1; i < wizard.pageCount(); ++i) {
      StepPage* step = Step(wizard, i);
      // A failing check reports the step code that has an empty subtitle.
      QVERIFY2(!step->subtitle().isEmpty(), qPrintable(QString::number(step->code())));
      // Each subtitle must appear in the text of its own guide view.
      QVERIFY(step->guideView()->toPlainText().contains(step->subtitle()));
    }
  }

  // ---- The equation view ---------------------------------------------------

  void firstDisplayLoadsTheSampleWithoutMakingItTheFile() {
    // The sample has at least 12 rows, with one tree item for each row.
    QVERIFY(m_form->rows().size() >= 12);
    QCOMPARE(m_form->list()->topLevelItemCount(), static_cast<int>(m_form->rows().size()));
    QCOMPARE(m_form->list()->topLevelItem(0)->text(0), QStringLiteral("1"));
    // The sample is shown without becoming the current file and without the modified flag, so Save
    // has no file and must ask for a name.
    QVERIFY(m_form->currentFile().isEmpty());
    QVERIFY(!m_form->isModified());
    QVERIFY(!m_form->calculateButton()->isEnabled());
    QVERIFY(m_form->itemButton()->isEnabled());  // the first row is selected
    QVERIFY(!m_form->menuCommand(QStringLiteral("actionSave"))->isEnabled());
    // Save asks for a name: nothing chosen, nothing written.
    m_chooserAskedToSave = false;
    // The chooser answers with the empty m_chosen, so save() fails and writes nothing.
    QVERIFY(!m_form->save());
    QVERIFY(m_chooserAskedToSave);
    // The save dialog starts in the user's documents folder, or with no folder.
    QVERIFY(m_chooserFolder.contains(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) ||
            m_chooserFolder.isEmpty());
  }

  void balanceShowsTheResultAndAnEditEmptiesIt() {
    m_form->inputEdit()->setMarkup(QStringLiteral("Fe + O`2` = Fe`2`O`3`"));
    QVERIFY(m_form->wizardButton()->isEnabled());
    // Return in the input field balances.
    QTest::keyClick(m_form->inputEdit(), Qt::Key_Return);
    QCOMPARE(m_form->resultField()->markup(), QStringLiteral("4Fe + 3O`2` = 2Fe`2`O`3`"));
    QTest::keyClick(m_form->inputEdit(), Qt::Key_End);
    QTest::keyClicks(m_form->inputEdit(), QStringLiteral(" "));
    QVERIFY(m_form->resultField()->isEmpty());  // a stale result would be stored by Add

    // An equation that cannot be balanced leads to the Input Error message and an empty result.
    m_form->inputEdit()->setMarkup(QStringLiteral("H`2`O = H`2`O`2`"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    m_form->calculate();
    QCOMPARE(seen.text, QStringLiteral("Input Error."));
    QVERIFY(m_form->resultField()->isEmpty());
    // The failure stands beside the input and marks it until the next balance.
    QCOMPARE(m_form->faultText(), QStringLiteral("Input Error."));
    QCOMPARE(m_form->markedField(), static_cast<QWidget*>(m_form->inputEdit()));
    // A successful balance clears both the message beside the input and the mark on it.
    m_form->inputEdit()->setMarkup(QStringLiteral("Fe + O`2` = Fe`2`O`3`"));
    m_form->calculate();
    QVERIFY(m_form->faultText().isEmpty());
    QCOMPARE(m_form->markedField(), nullptr);

    // Clear empties the input, and Add is off with nothing to add.
    m_form->resetButton()->click();
    QVERIFY(m_form->inputEdit()->isEmpty());
    QVERIFY(!m_form->addButton()->isEnabled());
    QVERIFY(m_form->list()->topLevelItemCount() > 0);  // Clear leaves the list
  }

  void wizardResultGoesIntoTheResultBox() {
    // The runner stands in for the wizard: it balances only this exact input and returns nothing
    // for any other.
    m_form->setWizardRunner([](const tavilor::MarkedText& equation) -> std::optional<tavilor::MarkedText> {
      if (ToMarkup(equation) != QStringLiteral("H`2` + O`2` = H`2`O")) return std::nullopt;
      return tavilor::MarkupToKinds("2H`2` + O`2` = 2H`2`O");
    });
    m_form->inputEdit()->setMarkup(QStringLiteral("H`2` + O`2` = H`2`O"));
    m_form->wizardButton()->click();
    QCOMPARE(m_form->resultField()->markup(), QStringLiteral("2H`2` + O`2` = 2H`2`O"));
  }

  void addCommentSaveAndReopen() {
    QTemporaryDir dir;
    m_form->newTable();  // the sample is not modified: no question
    QCOMPARE(m_form->list()->topLevelItemCount(), 0);
    // With an empty new table, Save As is off.
    QVERIFY(!m_form->menuCommand(QStringLiteral("actionSaveAs"))->isEnabled());
    m_form->inputEdit()->setMarkup(QStringLiteral("Fe + O`2` = Fe`2`O`3`"));
    m_form->calculate();
    m_form->addButton()->click();
    // The second row keeps the "->" form as it was typed.
    m_form->inputEdit()->setMarkup(QStringLiteral("H`2` + O`2` -> H`2`O"));
    m_form->calculate();
    m_form->addButton()->click();
    QCOMPARE(m_form->list()->topLevelItemCount(), 2);
    QVERIFY(m_form->isModified());
    QVERIFY(m_form->menuCommand(QStringLiteral("actionSave"))->isEnabled());

    // The same equation again, written without blanks: asked, and No keeps one row.
    m_form->inputEdit()->setMarkup(QStringLiteral("H`2`+O`2`->H`2`O"));
    m_form->calculate();
    SeenBox seen;
    // This time the box is answered with No instead of being closed.
    AnswerNextMessageBox(&seen, QMessageBox::No);
    m_form->addButton()->click();
    QCOMPARE(seen.text,
             QStringLiteral(
                 "This equation had already been added to the list. Do you want to add it again anyway?"));
    // Answering No keeps the two rows the list already had.
    QCOMPARE(m_form->list()->topLevelItemCount(), 2);

    // A comment typed in place, with a comma and quotes.
    QTreeWidgetItem* first = m_form->list()->topLevelItem(0);
    // Column 3 is the Comment column, the fourth field of each CSV line.
    m_form->list()->setCurrentItem(first, 3);
    m_form->list()->editItem(first, 3);
    // The QLineEdit is the editor the tree opens in place for the cell.
    auto* editor = m_form->list()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("rust, \"slow\""));
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE waits, since the row may take the comment only after later events are
    // processed.
    QTRY_COMPARE(m_form->rows()[0].comment, std::string("rust, \"slow\""));

    m_chosen = dir.filePath(QStringLiteral("mine.equ"));
    // The chooser returns m_chosen; a successful save makes it the current file, clears the flag,
    // and stores the name under EQUATION/FILENAME in the redirected settings.
    QVERIFY(m_form->save());
    QCOMPARE(m_form->currentFile(), m_chosen);
    QVERIFY(!m_form->isModified());
    QCOMPARE(QSettings(QStringLiteral("Orlendo Products"), QStringLiteral("Tavilor"))
                 .value(QStringLiteral("EQUATION/FILENAME"))
                 .toString(),
             m_chosen);
    // Every field is quoted and inner quotes are doubled, so rust, "slow" is written as "rust,
    // ""slow""", and the line ends in CRLF.
    QVERIFY(
        ReadFile(m_chosen).contains("\"1\",\"Fe + O`2` = Fe`2`O`3`\",\"4Fe + 3O`2` = 2Fe`2`O`3`\",\"rust, "
                                    "\"\"slow\"\"\"\r\n"));

    // The list was just saved, so New Table clears it without asking.
    m_form->newTable();
    QCOMPARE(m_form->list()->topLevelItemCount(), 0);
    // Open gets m_chosen from the chooser again and reads back both rows unmodified.
    m_form->open();
    QCOMPARE(m_form->list()->topLevelItemCount(), 2);
    QCOMPARE(m_form->list()->topLevelItem(0)->text(3), QStringLiteral("rust, \"slow\""));
    QCOMPARE(m_form->list()->topLevelItem(1)->text(1), QStringLiteral("H`2` + O`2` -> H`2`O"));
    QVERIFY(!m_form->isModified());

    // Item To Balance brings the equation back into the input.
    m_form->list()->setCurrentItem(m_form->list()->topLevelItem(1));
    // Item To Balance puts the selected row's original equation into the input and enables
    // Balance.
    m_form->itemButton()->click();
    QCOMPARE(m_form->inputEdit()->markup(), QStringLiteral("H`2` + O`2` -> H`2`O"));
    QVERIFY(m_form->calculateButton()->isEnabled());
  }

  void failedSavesAndBadFilesChangeNothing() {
    QTemporaryDir dir;
    m_form->inputEdit()->setMarkup(QStringLiteral("N`2` + H`2` = NH`3`"));
    m_form->addButton()->click();
    QVERIFY(m_form->isModified());
    // The row count after the Add is the value every failure below must leave in place.
    const std::size_t rows = m_form->rows().size();

    // A place that cannot be written (a file stands where the folder should be,
    // which stops any user): the message, and the list stays modified.
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    // A plain file named plain means plain/list.equ cannot be created.
    WriteFile(notAFolder, "x");
    m_chosen = notAFolder + QStringLiteral("/list.equ");
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // saveAs() fails with a message naming the path, and the file name is not taken over.
    QVERIFY(!m_form->saveAs());
    QCOMPARE(seen.text, QStringLiteral("Could not create file -- %1").arg(m_chosen));
    QVERIFY(m_form->isModified());
    QVERIFY(m_form->currentFile().isEmpty());

    // Open: the question offers Cancel, and a save that fails stops the open.
    WriteFile(dir.filePath(QStringLiteral("bad.equ")),
              "Item,Original Equation,Balanced Equation,Comment\r\n");
    // The header written above differs from the quoted header a valid file starts with (see
    // aCellTooLongForTheInputIsRefused); Cancel to the save question stops the open before any
    // file is chosen.
    AnswerNextMessageBox(&seen, QMessageBox::Cancel);
    m_form->open();
    QCOMPARE(seen.text, QStringLiteral("Would you like to save these items?"));
    QCOMPARE(m_form->rows().size(), rows);

    // A file whose header is wrong: the message, the list as it was.
    m_chosen = dir.filePath(QStringLiteral("bad.equ"));
    CloseNextMessageBox(&seen);
    // Appending the badly headed file shows the format message and adds no rows.
    m_form->openAndAppend();
    QCOMPARE(seen.text, QStringLiteral("The format of file (%1) is wrong.").arg(m_chosen));
    QCOMPARE(m_form->rows().size(), rows);
    QVERIFY(m_form->isModified());
    QVERIFY(m_form->currentFile().isEmpty());

    // Closing the program with the list modified asks; Cancel keeps it open.
    AnswerNextMessageBox(&seen, QMessageBox::Cancel);
    // Cancel on the close question makes close() return false and leaves the window shown.
    QVERIFY(!m_frame->close());
    QCOMPARE(seen.text, QStringLiteral("The list has been modified. Would you like to save it?"));
    QVERIFY(m_frame->isVisible());
    AnswerNextMessageBox(&seen, QMessageBox::No);
    // No closes without saving.
    QVERIFY(m_frame->close());
  }

  void removingTheLastRowClearsTheFlag() {
    // The list is emptied first, so the single added row is the last one.
    m_form->newTable();
    m_form->inputEdit()->setMarkup(QStringLiteral("Fe + O`2` = Fe`2`O`3`"));
    m_form->addButton()->click();
    QVERIFY(m_form->removeButton()->isEnabled());
    SeenBox seen;
    AnswerNextMessageBox(&seen, QMessageBox::Yes);
    m_form->list()->setFocus();
    // Delete with the list focused asks for confirmation, and Yes removes the row.
    QTest::keyClick(m_form->list(), Qt::Key_Delete);
    QCOMPARE(seen.text, QStringLiteral("Are you sure you want to delete this row?"));
    QCOMPARE(m_form->list()->topLevelItemCount(), 0);
    QVERIFY(!m_form->removeButton()->isEnabled());
    QVERIFY(!m_form->itemButton()->isEnabled());
    // With no rows left the list counts as unmodified, so Save is off as well.
    QVERIFY(!m_form->isModified());
    QVERIFY(!m_form->menuCommand(QStringLiteral("actionSave"))->isEnabled());
  }

  void aCellTooLongForTheInputIsRefused() {
    QTemporaryDir dir;
    // 60 copies of the 7 characters "H`2` + " plus the 12 of "O`2` = H`2`O" give a 432-character
    // markup cell.
    const QByteArray longEquation = QByteArray("H`2` + ").repeated(60) + "O`2` = H`2`O";
    WriteFile(dir.filePath(QStringLiteral("long.equ")),
              "\"Item\",\"Original Equation\",\"Balanced Equation\",\"Comment\"\r\n\"1\",\"" + longEquation +
                  "\",\"\",\"\"\r\n");
    QVERIFY(m_form->loadFile(dir.filePath(QStringLiteral("long.equ")), false));
    // The input is set to Fe so that the refusal can be seen to leave it untouched.
    m_form->inputEdit()->setMarkup(QStringLiteral("Fe"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // The long row cannot go into the input, so the message shows and Fe stays.
    m_form->itemToBalance();
    QCOMPARE(seen.text, QStringLiteral("The input is too long."));
    QCOMPARE(m_form->inputEdit()->markup(), QStringLiteral("Fe"));
  }

  void balanceRequestFromAnotherWindow() {
    // Requests from other windows get the balanced equation back directly; here the charge is +2
    // on both sides.
    QCOMPARE(Markup(m_form->balanceRequest(tavilor::MarkupToKinds("Cu + Ag^+^ = Cu^2+^ + Ag"))),
             QStringLiteral("Cu + 2Ag^+^ = Cu^2+^ + 2Ag"));
    SeenBox seen;
    CloseNextMessageBox(&seen);
    // An unknown element symbol gives an empty result and its own message.
    QVERIFY(m_form->balanceRequest(tavilor::MarkupToKinds("Xx = Xx`2`")).empty());
    QCOMPARE(seen.text, QStringLiteral("Invalid element symbol entered, try again."));
  }

  void theModuleMenu() {
    QStringList texts;
    // The empty entry in the list below is the separator between the balance commands and the file
    // commands.
    for (QAction* a : m_form->moduleMenu()->actions()) texts << a->text();
    QCOMPARE(texts, QStringList({"&Balance", "&Clear", "Balance &Wizard...", "", "&New Table", "&Open...",
                                 "&Open and Append...", "&Save", "Save &As..."}));
    // Open uses the platform's standard Open shortcut.
    QCOMPARE(m_form->menuCommand(QStringLiteral("actionOpen"))->shortcut(), QKeySequence(QKeySequence::Open));
  }

 private:
  // The settings folder lives as long as the test object, so the path set in initTestCase stays
  // valid for every test.
  QTemporaryDir m_settings;
  MainWindow* m_frame = nullptr;
  EquationForm* m_form = nullptr;
  // What the replaced file dialog returns; empty means cancelled.
  QString m_chosen;
  // Both fields are written by the chooser lambda so tests can check how it was called.
  bool m_chooserAskedToSave = false;
  QString m_chooserFolder;
};

QTEST_MAIN(EquationTest)
#include "test_equation.moc"
