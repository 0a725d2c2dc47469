// The equation editor as a user meets it: the window of the editor mode,
// balancing and the wizard, restyling, a drag that keeps the style, the
// document file and its refusals, the file kept updated, and the rules that
// enable the commands.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/content_bar.h"
#include "app/main_view.h"
#include "app/main_window.h"
#include "engine/notation/formula_record.h"
#include "engine/notation/marked_text.h"
#include "message_box_probe.h"
#include "private_settings.h"
#include "test_files.h"
#include "ui/equation/equation_render.h"
#include "ui/forms/balance_wizard.h"
#include "ui/forms/equation_server_form.h"
#include "ui/framework/data_folders.h"
#include "ui/widgets/formula_edit.h"

using tavilor::FormulaRecord;
using tavilor::app::MainWindow;
using tavilor::app::WindowRole;
using tavilor::ui::BalanceWizard;
using tavilor::ui::EquationServerForm;

namespace {

// The KindsToMarkup result is a std::string, so it is turned into a QString for QCOMPARE.
QString Markup(const tavilor::MarkedText& text) {
  return QString::fromStdString(tavilor::KindsToMarkup(text));
}

// Returns the top-level menu titles in menu-bar order, mnemonics included.
QStringList MenuTitles(QMenuBar* bar) {
  QStringList titles;
  for (QAction* a : bar->actions()) titles << a->text();
  return titles;
}

// A failed encode gives an empty QByteArray, which matches the "empty" row of
// rejectedFileIsRefused rather than a real document.
QByteArray DocumentBytes(const FormulaRecord& record) {
  const auto bytes = tavilor::EncodeEquationDocument(record);
  return bytes
             ? QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()))
             : QByteArray();
}

// A record whose font, colours and opaque background all differ from a default FormulaRecord, so
// that round trips must carry every style field.
FormulaRecord StyledRecord(const char* marked) {
  FormulaRecord record;
  record.text = tavilor::MarkupToKinds(marked);
  record.font.face = "Liberation Serif";
  record.font.height = -20;
  record.font.weight = 700;
  record.textColor = 0x0000C0;
  record.backgroundMode = tavilor::kBackgroundOpaque;
  record.backgroundColor = 0xE0FFFF;
  return record;
}

// Finishes the Balance Wizard that opens next, as a user pressing Next to the
// end and then Finish would; `cancel` presses Cancel instead.
void FinishNextWizard(bool cancel) {
  // The zero timer lets the caller's click open the wizard before the lambda looks for it.
  QTimer::singleShot(0, [cancel] {
    BalanceWizard* wizard = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      // Only a visible BalanceWizard counts; if several were visible, the last one found is used.
      if (auto* found = qobject_cast<BalanceWizard*>(w); found && found->isVisible()) wizard = found;
    }
    // No wizard yet: a new zero timer is set up and the search runs again on a later pass of the
    // event loop.
    if (!wizard) return FinishNextWizard(cancel);
    if (cancel) {
      wizard->cancelButton()->click();
      return;
    }
    // At most 30 presses of Next, so a wizard that never enables Finish cannot loop without end;
    // Finish is clicked in either case.
    for (int i = 0; i < 30 && !wizard->finishButton()->isEnabled(); ++i) wizard->next();
    wizard->finishButton()->click();
  });
}

}  // namespace

// Each test uses a main window in the equation-editor role and checks its EquationServerForm
// through buttons, commands, replaced dialogs and the files it writes.
class EquationEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Created once and kept for the whole run, so every test uses the same PrivateSettings.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  // Every test gets a new editor window, shown and exposed, whose current page must be the
  // EquationServerForm; m_dir must be valid because the file tests write into it.
  void init() {
    m_frame = new MainWindow(WindowRole::kEquationEditor);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    m_form = qobject_cast<EquationServerForm*>(m_frame->mainView()->currentPage());
    QVERIFY(m_form);
    QVERIFY(m_dir.isValid());
  }
  void cleanup() {
    delete m_frame;
    m_frame = nullptr;
  }

  // ---- The window ----------------------------------------------------------

  void editorWindowAndTutorWindow_data() {
    // Each row gives the window's role, its module count, the name of the module shown first, and
    // its menu titles.
    QTest::addColumn<bool>("editor");
    QTest::addColumn<int>("modules");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("menus");
    // The editor has one module more than the tutor, shows EquServer first, and adds the Actions
    // and Format menus.
    QTest::newRow("editor") << true << 14 << "EquServer"
                            << QStringList{"&File", "&Edit", "&View", "&Actions", "F&ormat", "&Help"};
    QTest::newRow("tutor") << false << 13 << "FronView" << QStringList{"&File", "&Edit", "&View", "&Help"};
  }
  void editorWindowAndTutorWindow() {
    QFETCH(bool, editor);
    QFETCH(int, modules);
    QFETCH(QString, shown);
    QFETCH(QStringList, menus);
    // This window lives on the stack, apart from m_frame, and is destroyed when the test ends.
    MainWindow frame(editor ? WindowRole::kEquationEditor : WindowRole::kTutor);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    tavilor::app::MainView* view = frame.mainView();
    QCOMPARE(view->moduleCount(), modules);
    QCOMPARE(view->workingList()[view->currentModule()].name, shown);
    QCOMPARE(MenuTitles(frame.menuBar()), menus);
    // Neither role shows the content pane; the editor also hides the content bar, and Next is
    // enabled only in the tutor.
    QVERIFY(!frame.contentShown());
    if (editor) QVERIFY(!frame.contentBar()->isVisible());
    QCOMPARE(frame.command("actionNext")->isEnabled(), !editor);
  }

  void toolTipsAndStartState() {
    QCOMPARE(m_form->balanceButton()->toolTip(), QStringLiteral("Balance Equation"));
    QCOMPARE(m_form->clearButton()->toolTip(), QStringLiteral("Clear Input"));
    QCOMPARE(m_form->wizardButton()->toolTip(), QStringLiteral("Balance Wizards -- Step by Step"));
    QCOMPARE(m_form->edit()->toolTip(), QStringLiteral("Input Equation Area"));
    QCOMPARE(m_form->modeButton(tavilor::KIND_NORMAL)->toolTip(), QStringLiteral("Normal Character"));
    QCOMPARE(m_form->modeButton(tavilor::KIND_SUBSCRIPT)->toolTip(), QStringLiteral("Subscript Character"));
    QCOMPARE(m_form->modeButton(tavilor::KIND_SUPERSCRIPT)->toolTip(),
             QStringLiteral("Superscript Character"));
    // A new document holds the formula edit's defaults.
    QCOMPARE(m_form->document()->record(), FormulaRecord{});
    QVERIFY(!m_form->document()->isModified());
    // The edit has the focus from the start, so typing reaches it at once.
    QVERIFY(m_form->edit()->hasFocus());
    // The input option buttons and the edit's mode follow each other.
    m_form->modeButton(tavilor::KIND_SUPERSCRIPT)->click();
    QCOMPARE(m_form->edit()->inputMode(), tavilor::KIND_SUPERSCRIPT);
    m_form->edit()->setInputMode(tavilor::KIND_SUBSCRIPT);
    QVERIFY(m_form->modeButton(tavilor::KIND_SUBSCRIPT)->isChecked());
    // F1 has a topic to show.
    const QString topic = m_frame->mainView()->currentHelpTopic();
    QCOMPARE(topic, QStringLiteral("equserver.htm"));
    // The help topic must resolve to an existing file in the help folder.
    QVERIFY(QFileInfo::exists(tavilor::ui::ResolveDataPath(tavilor::ui::HelpFolder() + topic)));
    // The editor stays above other windows until the user lets it go.
    QAction* top = m_form->command("actionStayOnTop");
    QVERIFY(top->isChecked());
    QVERIFY(m_frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing window flags hides a Qt widget, so the check after this one makes sure the editor
    // is shown again.
    top->trigger();
    QVERIFY(!m_frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(m_frame->isVisible());
  }

  // The Actions items follow the edit's content; the buttons follow the
  // user's edits (and the document when first shown), not text the form puts in.
  void enablingRules() {
    auto actionsOn = [this] {
      return m_form->command("actionBalance")->isEnabled() && m_form->command("actionWizard")->isEnabled() &&
             m_form->command("actionClear")->isEnabled();
    };
    auto buttonsOn = [this] {
      return m_form->balanceButton()->isEnabled() && m_form->wizardButton()->isEnabled() &&
             m_form->clearButton()->isEnabled();
    };
    // At the start the commands are off, and so are the Balance and Clear buttons.
    QVERIFY(!actionsOn());
    QVERIFY(!m_form->balanceButton()->isEnabled() && !m_form->clearButton()->isEnabled());
    // Typing turns the commands and the buttons on.
    QTest::keyClicks(m_form->edit(), "H2");
    QVERIFY(actionsOn());
    QVERIFY(buttonsOn());
    // Clearing from the form empties both the edit and the record; the commands turn off but the
    // buttons stay on, because the form, not the user, changed the text.
    m_form->clearEquation();
    QVERIFY(m_form->edit()->isEmpty());
    QVERIFY(m_form->document()->record().text.empty());
    QVERIFY(!actionsOn());
    QVERIFY(buttonsOn());
    // A user edit that leaves the field empty turns the buttons off.
    QTest::keyClick(m_form->edit(), Qt::Key_A);
    QTest::keyClick(m_form->edit(), Qt::Key_Backspace);
    QVERIFY(!buttonsOn());
    // An empty edit balances nothing and shows nothing.
    m_form->balance();
    m_form->runWizard();
    QVERIFY(m_form->edit()->isEmpty());
    QVERIFY(!m_form->command("actionCopyEquation")->isEnabled());
  }

  // ---- Balance and the wizard ----------------------------------------------

  void balance_data() {
    // typed is entered as plain keys; the edit turns digits and charges into marked text.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("equation");  // afterwards, as marked text
    QTest::addColumn<QString>("message");   // shown, empty for none
    QTest::newRow("balanced") << "H2 + O2 = H2O"
                              << "2H`2` + O`2` = 2H`2`O"
                              << "";
    QTest::newRow("ions") << "Cu + Ag^+ = Cu^2+ + Ag"
                          << "Cu + 2Ag^+^ = Cu^2+^ + 2Ag"
                          << "";
    // A failing balance leaves the typed equation as it was and only shows the message.
    QTest::newRow("cannot balance") << "H2O = H2O2"
                                    << "H`2`O = H`2`O`2`"
                                    << "Input Error.";
  }
  void balance() {
    QFETCH(QString, typed);
    QFETCH(QString, equation);
    QFETCH(QString, message);
    QTest::keyClicks(m_form->edit(), typed);
    // Return in the edit balances; when a message is expected, BoxShownBy runs the press and
    // returns the box it caught.
    const auto enter = [this] { QTest::keyClick(m_form->edit(), Qt::Key_Return); };
    if (message.isEmpty()) {
      enter();
    } else {
      QCOMPARE(BoxShownBy(enter).text, message);
    }
    QCOMPARE(m_form->edit()->markup(), equation);
    QCOMPARE(Markup(m_form->document()->record().text), equation);
    // The typing itself modifies the document, so the flag is set even when balancing fails.
    QVERIFY(m_form->document()->isModified());
  }

  // A balanced equation past the 255 characters of an equation is refused
  // whole: neither the edit nor the document gets a cut copy.
  void overLongBalancedEquationIsRefused() {
    // 240 characters; balanced, the coefficients 10, 122, 299, 162, 5, 122, 60,
    // 60 and 188 make 262. Atoms in brackets and states only lengthen the text.
    const QString typed = QStringLiteral(
        "(K)(K)(K)(K)(Fe)(C)(C)(C)(C)(C)CNNNNNN + (K)(Mn)(O)(O)(O)(O)(aq) + (H)(H)(S)(O)(O)(O)(O)(aq) = "
        "(K)(H)(S)(O)(O)(O)(O)(aq) + (Fe)(Fe)(S)(S)(S)(O)(O)(O)(O)(O)OOOOOOO + (Mn)(S)(O)(O)(O)(O)(aq) + "
        "(H)(N)(O)(O)(O)(aq) + (C)(O)(O)(g) + (H)(H)(O)(l)");
    m_form->edit()->setMarkup(typed);
    // The record holds 240 characters before balancing.
    QCOMPARE(m_form->document()->record().text.size(), std::size_t{240});
    // The message names the 255 limit, and both the edit and the record keep the unbalanced 240
    // characters.
    const SeenBox seen = BoxShownBy([this] { m_form->balance(); });
    QVERIFY2(seen.text.contains(QStringLiteral("255")), qPrintable(seen.text));
    QCOMPARE(m_form->edit()->markup(), typed);
    QCOMPARE(m_form->document()->record().text.size(), std::size_t{240});
  }

  void wizardResult_data() {
    // Finishing hands back the balanced equation; cancelling leaves the input as it was.
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("equation");
    QTest::newRow("finished") << false << "2H`2` + O`2` = 2H`2`O";
    QTest::newRow("cancelled") << true << "H`2` + O`2` = H`2`O";
  }
  void wizardResult() {
    QFETCH(bool, cancel);
    QFETCH(QString, equation);
    m_form->edit()->setMarkup(QStringLiteral("H`2` + O`2` = H`2`O"));
    // The timer is set up before the click so that it is already waiting when the wizard opens.
    FinishNextWizard(cancel);
    m_form->wizardButton()->click();
    QCOMPARE(m_form->edit()->markup(), equation);
    QCOMPARE(Markup(m_form->document()->record().text), equation);
  }

  // ---- Style, drag and clipboard -------------------------------------------

  void fontAndColoursKeptAcrossADrag() {
    m_form->edit()->setMarkup(QStringLiteral("H`2`O"));
    QFont bold(QStringLiteral("Liberation Serif"));
    bold.setPixelSize(24);
    bold.setBold(true);
    QFont offered;
    // The chooser records the font it is offered and answers with bold Liberation Serif at 24
    // pixels.
    m_form->setFontChooser([&](const QFont& initial) {
      offered = initial;
      return std::optional<QFont>(bold);
    });
    // Every colour request is answered with pure blue.
    m_form->setColorChooser(
        [](const QColor&, const QString&) { return std::optional<QColor>(QColor(0, 0, 255)); });
    m_form->chooseFont();
    m_form->chooseBackground();
    // The dialog starts on the record's 14 pixels, in points.
    QCOMPARE(offered.pointSizeF(), 10.5);
    const FormulaRecord styled = m_form->document()->record();
    // Bold is stored as weight 700, and the 24-pixel size as height −24.
    QCOMPARE(styled.font.weight, 700);
    QCOMPARE(styled.font.height, -24);
    QCOMPARE(styled.backgroundMode, tavilor::kBackgroundOpaque);  // a chosen colour shows
    // QColor(0, 0, 255) is stored as 0xFF0000: red in the low byte, blue in the high byte.
    QCOMPARE(styled.backgroundColor, 0xFF0000u);

    // Typing after the styling keeps it; the drag carries the style and the equation.
    QTest::keyClick(m_form->edit(), Qt::Key_End);
    QTest::keyClicks(m_form->edit(), "2");
    // The caller owns the returned QMimeData, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(m_form->dragMimeData());
    QVERIFY(dragged);
    // The equation record is offered as the first format, ahead of any plain text.
    QCOMPARE(dragged->formats().value(0), QString::fromLatin1(tavilor::ui::kEquationMimeType));
    const std::optional<FormulaRecord> carried = tavilor::ui::RecordFromMimeData(*dragged);
    QVERIFY(carried);
    QCOMPARE(Markup(carried->text), QStringLiteral("H`2`O`2`"));
    QCOMPARE(carried->font, styled.font);
    QCOMPARE(carried->backgroundColor, styled.backgroundColor);
    // The drag left the document's style alone.
    QCOMPARE(m_form->document()->record().font, styled.font);

    // Copy Equation carries the same record.
    m_form->command("actionCopyEquation")->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    const std::optional<FormulaRecord> onClipboard = tavilor::ui::RecordFromMimeData(*copied);
    QVERIFY(onClipboard);
    QCOMPARE(*onClipboard, m_form->document()->record());
  }

  void cancelledDialogsChangeNothing() {
    m_form->edit()->setMarkup(QStringLiteral("O`2`"));
    const FormulaRecord before = m_form->document()->record();
    // Both choosers answer with an empty optional, which is what a cancelled dialog gives.
    m_form->setFontChooser([](const QFont&) { return std::optional<QFont>(); });
    m_form->setColorChooser([](const QColor&, const QString&) { return std::optional<QColor>(); });
    m_form->chooseFont();
    m_form->chooseTextColor();
    m_form->chooseBackground();
    QCOMPARE(m_form->document()->record(), before);
  }

  // The formula edit takes an equation dropped or pasted from the editor by
  // its record; a record that fails the checks leaves the plain text to paste.
  void formulaEditPastesTheEquationRecord_data() {
    // Each row gives the record bytes, the plain-text alternative and the markup the edit should
    // end with.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted");
    // A full record wins, and the plain text "ignored" is not used.
    QTest::newRow("record first") << DocumentBytes(StyledRecord("SO`4`^2-^")) << "ignored"
                                  << "SO`4`^2-^";
    // A record cut to its first 1300 bytes fails the checks, so the plain text is pasted.
    QTest::newRow("short record") << DocumentBytes(StyledRecord("SO`4`")).left(1300) << "NaCl"
                                  << "NaCl";
    QByteArray badKind = DocumentBytes(StyledRecord("SO`4`"));
    badKind[256] = 3;  // the first character's kind
    QTest::newRow("bad kind") << badKind << "KCl"
                              << "KCl";
  }
  void formulaEditPastesTheEquationRecord() {
    QFETCH(QByteArray, record);
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    // A fresh QMimeData is made each time because the clipboard takes ownership of the one it is
    // given, and the drop needs its own.
    const auto data = [&] {
      auto* mime = new QMimeData;
      mime->setData(QString::fromLatin1(tavilor::ui::kEquationMimeType), record);
      mime->setText(text);
      return mime;
    };
    QGuiApplication::clipboard()->setMimeData(data());
    tavilor::ui::FormulaEdit edit;
    edit.paste();
    QCOMPARE(edit.markup(), pasted);
    // A drop on a formula edit reads the same data the same way.
    tavilor::ui::FormulaEdit target;
    const std::unique_ptr<QMimeData> dropped(data());
    // The drag-enter must be accepted, otherwise a real drop would never be delivered.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dropped.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    QCOMPARE(target.markup(), pasted);
    QCOMPARE(target.markup(), pasted);
    // Its own Copy stays marked text.
    edit.selectAll();
    edit.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasFormat(
        QString::fromLatin1(tavilor::ui::kEquationMimeType)));
  }

  // ---- Files -----------------------------------------------------------------

  void saveAndOpenRoundTrip() {
    const QString path = m_dir.filePath(QStringLiteral("water.tveq"));
    // The chooser returns the same path for every use and every starting folder.
    m_form->setFileChooser([path](EquationServerForm::FileUse, const QString&) { return path; });
    m_form->edit()->setMarkup(QStringLiteral("2H`2` + O`2` = 2H`2`O"));
    m_form->setColorChooser(
        [](const QColor&, const QString&) { return std::optional<QColor>(QColor(200, 0, 0)); });
    // A red text colour makes the saved record differ from the defaults.
    m_form->chooseTextColor();
    const FormulaRecord saved = m_form->document()->record();
    QVERIFY(m_form->document()->isModified());
    QVERIFY(m_form->save());  // no file yet: Save asks for one
    QVERIFY(!m_form->document()->isModified());
    // The file holds exactly the encoder's bytes for the saved record.
    QCOMPARE(ReadFile(path), DocumentBytes(saved));

    // The document is changed before reopening, so only a correct load can bring back the saved
    // record.
    m_form->clearEquation();
    m_form->setColorChooser(
        [](const QColor&, const QString&) { return std::optional<QColor>(QColor(0, 0, 0)); });
    m_form->chooseTextColor();
    QString error;
    // On failure the main window fills error, which becomes the failure text.
    QVERIFY2(m_frame->openEquationDocument(path, &error), qPrintable(error));
    EquationServerForm* reopened = m_form;
    // Reopening restores the record and the markup, clears the modified flag, and makes the path
    // the document's file.
    QCOMPARE(reopened->document()->record(), saved);
    QCOMPARE(reopened->edit()->markup(), QStringLiteral("2H`2` + O`2` = 2H`2`O"));
    QVERIFY(!reopened->document()->isModified());
    QCOMPARE(reopened->document()->filePath(), path);
  }

  void rejectedFileIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = DocumentBytes(StyledRecord("NaCl"));
    // Every row must be refused: one byte too short or too long, a changed byte, a backtick in the
    // text, or a text file of marked text.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte short") << good.left(good.size() - 1);
    QTest::newRow("one byte long") << good + '\0';
    QByteArray count = good;
    count[1356] = 1;
    QTest::newRow("items after the record") << count;
    QByteArray marker = good;
    marker[1] = '`';
    QTest::newRow("marker in the text") << marker;
    QTest::newRow("text file") << QByteArray("2H`2` + O`2` = 2H`2`O\n");
  }
  // Each refusal must leave the document untouched: loadFile returns false, the message names the
  // file, and record, markup and file path stay as they were.
  void rejectedFileIsRefused() {
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("bad.tveq"));
    WriteFile(path, bytes);
    m_form->edit()->setMarkup(QStringLiteral("KCl"));
    const FormulaRecord before = m_form->document()->record();
    const SeenBox seen = BoxShownBy([&] { QVERIFY(!m_form->loadFile(path)); });
    QVERIFY2(seen.text.contains(QStringLiteral("bad.tveq")), qPrintable(seen.text));
    QCOMPARE(m_form->document()->record(), before);
    QCOMPARE(m_form->edit()->markup(), QStringLiteral("KCl"));
    QVERIFY(m_form->document()->filePath().isEmpty());
  }

  void unsavedChangesAreAskedAbout() {
    const QString path = m_dir.filePath(QStringLiteral("kept.tveq"));
    // kept.tveq holds a valid NaCl document.
    WriteFile(path, DocumentBytes(StyledRecord("NaCl")));
    bool asked = false;
    // asked shows whether the open ever got as far as choosing a file.
    m_form->setFileChooser([&](EquationServerForm::FileUse, const QString&) {
      asked = true;
      return path;
    });
    m_form->edit()->setMarkup(QStringLiteral("KCl"));
    SeenBox seen;
    // Cancel on the unsaved-changes question stops the open before the chooser is asked.
    AnswerNextMessageBox(&seen, QMessageBox::Cancel);
    m_form->open();
    QVERIFY(!seen.text.isEmpty());
    QVERIFY(!asked);
    QCOMPARE(m_form->edit()->markup(), QStringLiteral("KCl"));
    // Discard drops KCl, and the chosen file is opened.
    AnswerNextMessageBox(&seen, QMessageBox::Discard);
    m_form->open();
    QVERIFY(asked);
    QCOMPARE(m_form->edit()->markup(), QStringLiteral("NaCl"));

    // Quitting asks too; Cancel keeps the editor open.
    QTest::keyClicks(m_form->edit(), "2");
    AnswerNextMessageBox(&seen, QMessageBox::Cancel);
    QVERIFY(!m_frame->close());
    QVERIFY(m_frame->isVisible());
    AnswerNextMessageBox(&seen, QMessageBox::Discard);
    QVERIFY(m_frame->close());
  }

  // ---- Export ----------------------------------------------------------------

  void exportAndKeepUpdated() {
    const QString path = m_dir.filePath(QStringLiteral("linked.svg"));
    EquationServerForm::ExportChoice offered;
    // The chooser records what it is proposed and answers with path, the svg format and 2.
    m_form->setExportChooser([&](const EquationServerForm::ExportChoice& proposed) {
      offered = proposed;
      return std::optional<EquationServerForm::ExportChoice>({path, QStringLiteral("svg"), 2});
    });
    m_form->edit()->setMarkup(QStringLiteral("H`2`O"));
    QAction* keep = m_form->command("actionExportKeepUpdated");
    // Switching the link on exports at once and leaves the command checked.
    keep->trigger();
    QVERIFY(keep->isChecked());
    const QByteArray first = ReadFile(path);
    QVERIFY(first.contains("<svg"));
    QTest::keyClick(m_form->edit(), Qt::Key_End);
    // Every change to the equation rewrites the linked file.
    QTest::keyClicks(m_form->edit(), "2");  // H2O2
    const QByteArray second = ReadFile(path);
    QVERIFY(second.contains("<svg"));
    QVERIFY(second != first);
    m_form->setColorChooser(
        [](const QColor&, const QString&) { return std::optional<QColor>(QColor(9, 9, 9)); });
    // A style change rewrites the file too.
    m_form->chooseTextColor();
    QVERIFY(ReadFile(path) != second);
    // An emptied equation is a picture with nothing drawn, not a broken link.
    m_form->clearEquation();
    QVERIFY(keep->isChecked());
    QVERIFY(ReadFile(path).contains("<svg"));
    m_form->edit()->setMarkup(QStringLiteral("H`2`O`2`"));
    // Ended, the file stays as it was.
    keep->trigger();
    QVERIFY(!keep->isChecked());
    const QByteArray last = ReadFile(path);
    // Once the link has ended, typing no longer touches the file.
    QTest::keyClicks(m_form->edit(), "3");
    QCOMPARE(ReadFile(path), last);

    // The next export offers the folder, format and scale chosen last.
    m_form->exportEquation();
    QCOMPARE(offered.format, QStringLiteral("svg"));
    QCOMPARE(QFileInfo(offered.path).absolutePath(), m_dir.path());
  }

  // A kept file that can no longer be written ends the link with a message,
  // once, instead of failing silently on every change.
  void keptFileThatCannotBeWrittenEndsTheLink() {
    // A folder of its own, so it can be removed without touching m_dir.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gone.png"));
    m_form->setExportChooser([&](const EquationServerForm::ExportChoice&) {
      return std::optional<EquationServerForm::ExportChoice>({path, QStringLiteral("png"), 1});
    });
    m_form->edit()->setMarkup(QStringLiteral("NaCl"));
    QAction* keep = m_form->command("actionExportKeepUpdated");
    keep->trigger();
    QVERIFY(QFileInfo::exists(path));
    // Removing the folder makes the next write of the kept file fail.
    QVERIFY(folder.remove());
    // The typed character triggers the write; one message shows, and the link is ended both in the
    // command and in the document.
    const SeenBox seen = BoxShownBy([this] { QTest::keyClicks(m_form->edit(), "2"); });
    QVERIFY(!seen.text.isEmpty());
    QVERIFY(!keep->isChecked());
    QVERIFY(m_form->document()->linkedPath().isEmpty());
  }

  void exportFormats_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("png") << "png"
                         << "SO`4`^2-^" << QByteArray("\x89PNG");
    QTest::newRow("pdf") << "pdf"
                         << "SO`4`^2-^" << QByteArray("%PDF");
    // A tveq export starts with the equation's characters without the markup signs.
    QTest::newRow("tveq") << "tveq"
                          << "SO`4`^2-^" << QByteArray("SO4");
    // A kept file follows a cleared equation too.
    QTest::newRow("empty png") << "png"
                               << "" << QByteArray("\x89PNG");
  }
  void exportFormats() {
    QFETCH(QString, format);
    QFETCH(QString, equation);
    QFETCH(QByteArray, starts);
    // Any earlier file is removed first, so the check reads a fresh write.
    const QString path = m_dir.filePath(QStringLiteral("export.") + format);
    QFile::remove(path);
    QString error;
    m_form->edit()->setMarkup(equation);
    // linkExport writes straight away; on failure, error carries the reason that QVERIFY2 prints.
    QVERIFY2(m_form->document()->linkExport(path, format, 2, &error), qPrintable(error));
    QVERIFY(ReadFile(path).startsWith(starts));
  }

 private:
  // Kept in a unique_ptr so it is created in initTestCase and lives until the test object is
  // destroyed.
  std::unique_ptr<PrivateSettings> m_settings;
  // One temporary folder serves all the file tests; each writes under its own name or removes the
  // file first.
  QTemporaryDir m_dir;
  MainWindow* m_frame = nullptr;
  EquationServerForm* m_form = nullptr;
};

QTEST_MAIN(EquationEditorTest)
#include "test_equation_editor.moc"
