// The formula edit control: input modes, typing limits, the molecule list and
// the clipboard formats.

#include <cstdint>
#include <cstring>

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QtEndian>

#include "ui/widgets/formula_edit.h"
#include "ui/widgets/text_package.h"

using namespace tavilor::ui;

using tavilor::KIND_HIGHLIGHT;
using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;
using tavilor::MarkedText;

namespace {

// MIME type under which the edit's fixed-size text package travels on the clipboard.
// PutOnClipboard writes under this key and copyPutsThreeFormats reads under it, so both sides use
// the same one.
const QString kPackageType = QString::fromLatin1(tavilor::ui::kTextPackageMimeType);

// Types a key script: plain characters as typed, special keys in braces,
// e.g. "H{Down}2O{Backspace}".
void Press(QWidget* widget, const QString& script) {
  static const QHash<QString, Qt::Key> keys = {{"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
                                               {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
                                               {"Home", Qt::Key_Home},     {"End", Qt::Key_End},
                                               {"Delete", Qt::Key_Delete}, {"Backspace", Qt::Key_Backspace},
                                               {"Return", Qt::Key_Return}, {"PageDown", Qt::Key_PageDown}};
  for (qsizetype i = 0; i < script.size(); ++i) {
    // A '{' starts a key name that runs to the next '}', and i jumps to that brace so the loop
    // resumes after it. For "H{Down}2O" this clicks H, Down, 2, O. An unknown name fails QVERIFY2,
    // which returns from Press and leaves the rest of the script untyped.
    if (script[i] == QLatin1Char('{')) {
      const qsizetype close = script.indexOf(QLatin1Char('}'), i);
      const QString name = script.mid(i + 1, close - i - 1);
      QVERIFY2(keys.contains(name), qPrintable(name));
      QTest::keyClick(widget, keys.value(name));
      i = close;
    } else {
      // Plain characters go through the char overload of keyClick, so scripts hold Latin-1
      // characters only.
      QTest::keyClick(widget, script[i].toLatin1());
    }
  }
}

// Builds content from a string and one kind per character without parsing markup. Tests can then
// use kinds that markup cannot express, such as highlight bits.
MarkedText Marked(std::string text, std::vector<int> kinds) {
  return MarkedText{std::move(text), std::move(kinds)};
}

// Builds a raw package by hand in the layout textPackageLayout checks. Up to 256 text bytes sit at
// the front, everything else is zero, and each kind is a little-endian 32-bit integer from byte
// 256 on, 4 bytes apiece. A 256-character text leaves no NUL terminator, which one pasteRules row
// relies on.
QByteArray PackageBytes(const std::string& text, const std::vector<int>& kinds) {
  QByteArray bytes(tavilor::ui::kTextPackageSize, '\0');
  std::memcpy(bytes.data(), text.data(), std::min<std::size_t>(text.size(), 256));
  for (std::size_t i = 0; i < kinds.size(); ++i)
    qToLittleEndian<std::int32_t>(kinds[i], bytes.data() + 256 + 4 * i);
  return bytes;
}

// A null text or null package is left out of the MIME data, so a test can offer the package alone
// or the text alone. The clipboard takes ownership of the new QMimeData.
void PutOnClipboard(const QString& text, const QByteArray& package = {}) {
  auto* mime = new QMimeData;
  if (!text.isNull()) mime->setText(text);
  if (!package.isNull()) mime->setData(kPackageType, package);
  QGuiApplication::clipboard()->setMimeData(mime);
}

// Event filter that only counts Paint events reaching the watched widget. Returning false passes
// each event on, so the widget still paints.
struct PaintCounter : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
};

}  // namespace

// Lets MarkedText be a QTest data column and be read back with QFETCH in copyPutsThreeFormats.
Q_DECLARE_METATYPE(MarkedText)

class TestSuperEdit : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test function; clearing the clipboard keeps one test's copy or paste from
  // feeding the next.
  void init() { QGuiApplication::clipboard()->clear(); }

  // Each row sets markup, caret and input mode, types a key script, then checks mode and markup.
  // Backticks enclose subscript and carets enclose superscript, and caret positions count
  // characters, not markers. In these rows, moving or deleting leaves the mode at the kind of the
  // character left of the caret, or normal at position 0. Typing a character other than a full
  // stop returns the mode to normal.
  void keysSetModeAndContent_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("expectedMode");
    QTest::addColumn<QString>("expectedMarkup");

    QTest::newRow("up: normal to superscript") << "" << 0 << KIND_NORMAL << "{Up}" << KIND_SUPERSCRIPT << "";
    QTest::newRow("up: superscript stays") << "" << 0 << KIND_NORMAL << "{Up}{Up}" << KIND_SUPERSCRIPT << "";
    QTest::newRow("up: subscript to normal") << "" << 0 << KIND_SUBSCRIPT << "{Up}" << KIND_NORMAL << "";
    QTest::newRow("down: normal to subscript") << "" << 0 << KIND_NORMAL << "{Down}" << KIND_SUBSCRIPT << "";
    QTest::newRow("down: subscript stays")
        << "" << 0 << KIND_NORMAL << "{Down}{Down}" << KIND_SUBSCRIPT << "";
    QTest::newRow("down: superscript to normal")
        << "" << 0 << KIND_SUPERSCRIPT << "{Down}" << KIND_NORMAL << "";
    // "H`2`O" holds the characters H, 2, O, so caret 3 is the end; Left moves to 2, just after the
    // subscript 2.
    QTest::newRow("left onto a subscript")
        << "H`2`O" << 3 << KIND_NORMAL << "{Left}" << KIND_SUBSCRIPT << "H`2`O";
    QTest::newRow("left to the start")
        << "H`2`O" << 1 << KIND_SUPERSCRIPT << "{Left}" << KIND_NORMAL << "H`2`O";
    QTest::newRow("left at the start stays")
        << "H`2`O" << 0 << KIND_SUBSCRIPT << "{Left}" << KIND_NORMAL << "H`2`O";
    QTest::newRow("right past a superscript")
        << "Fe^3+^" << 2 << KIND_NORMAL << "{Right}" << KIND_SUPERSCRIPT << "Fe^3+^";
    QTest::newRow("end after a subscript")
        << "CH`4`" << 0 << KIND_NORMAL << "{End}" << KIND_SUBSCRIPT << "CH`4`";
    QTest::newRow("home") << "CH`4`" << 3 << KIND_SUBSCRIPT << "{Home}" << KIND_NORMAL << "CH`4`";
    QTest::newRow("water") << "" << 0 << KIND_NORMAL << "H{Down}2O" << KIND_NORMAL << "H`2`O";
    QTest::newRow("sulfate ion") << "" << 0 << KIND_NORMAL << "SO{Down}4{Up}2{Up}-" << KIND_NORMAL
                                 << "SO`4`^2-^";
    QTest::newRow("typing inserts at the caret")
        << "HO" << 1 << KIND_SUBSCRIPT << "2" << KIND_NORMAL << "H`2`O";
    QTest::newRow("full stop keeps the mode") << "" << 0 << KIND_SUBSCRIPT << "." << KIND_SUBSCRIPT << "`.`";
    // Backspace at 3 removes O and leaves the caret after the subscript 2, so the mode becomes
    // subscript.
    QTest::newRow("backspace onto a subscript")
        << "H`2`O" << 3 << KIND_NORMAL << "{Backspace}" << KIND_SUBSCRIPT << "H`2`";
    QTest::newRow("backspace at the start")
        << "H`2`O" << 0 << KIND_SUPERSCRIPT << "{Backspace}" << KIND_NORMAL << "H`2`O";
    // The content is F, e, 3, +, x, so Delete at 4 removes x and the character left of the caret
    // is the superscript +.
    QTest::newRow("delete after a superscript")
        << "Fe^3+^x" << 4 << KIND_NORMAL << "{Delete}" << KIND_SUPERSCRIPT << "Fe^3+^";
    QTest::newRow("delete removes the kind too")
        << "H`2`O" << 1 << KIND_NORMAL << "{Delete}" << KIND_NORMAL << "HO";
  }

  void keysSetModeAndContent() {
    QFETCH(QString, initial);
    QFETCH(int, caret);
    QFETCH(int, mode);
    QFETCH(QString, keys);
    QFETCH(int, expectedMode);
    QFETCH(QString, expectedMarkup);
    FormulaEdit edit;
    edit.setMarkup(initial);
    edit.setCaretPosition(caret);
    edit.setInputMode(mode);
    Press(&edit, keys);
    QCOMPARE(edit.inputMode(), expectedMode);
    QCOMPARE(edit.markup(), expectedMarkup);
  }

  // content() gives one kind per character; after three typed characters the caret sits at 3, the
  // end.
  void typedTextAsKinds() {
    FormulaEdit edit;
    Press(&edit, "H{Down}2O");
    QCOMPARE(edit.content(), Marked("H2O", {KIND_NORMAL, KIND_SUBSCRIPT, KIND_NORMAL}));
    QCOMPARE(edit.caretPosition(), 3);
  }

  void shiftSelectionIsReplacedByTyping() {
    FormulaEdit edit;
    edit.setMarkup("NaCl");
    edit.setCaretPosition(4);
    // Two Shift+Left clicks from the end select "Cl", and typing replaces the selection rather
    // than inserting before it.
    QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
    Press(&edit, "Br");
    QCOMPARE(edit.markup(), QString("NaBr"));
  }

  void signalsFollowTheChanges() {
    FormulaEdit edit;
    QSignalSpy modes(&edit, &FormulaEdit::inputModeChanged);
    QSignalSpy contents(&edit, &FormulaEdit::contentChanged);
    QSignalSpy returns(&edit, &FormulaEdit::returnPressed);

    // Down switches the mode to subscript, and typing the 2 switches it back to normal. Each typed
    // character gives one content change, and the flag is true while the content is non-empty.
    Press(&edit, "H{Down}2");
    QCOMPARE(modes.size(), 2);
    QCOMPARE(modes.at(0).at(0).toInt(), KIND_SUBSCRIPT);
    QCOMPARE(modes.at(1).at(0).toInt(), KIND_NORMAL);
    QCOMPARE(contents.size(), 2);
    QCOMPARE(contents.last().at(0).toBool(), true);

    Press(&edit, "{Left}{Home}{Backspace}");  // no content change at the start
    QCOMPARE(contents.size(), 2);
    // Two Deletes from position 0 remove H and 2, one signal each, and the second reports the edit
    // empty.
    Press(&edit, "{Delete}{Delete}");
    QCOMPARE(contents.size(), 4);
    QCOMPARE(contents.last().at(0).toBool(), false);

    // Return emits returnPressed and changes no content.
    Press(&edit, "{Return}");
    QCOMPARE(returns.size(), 1);
    QVERIFY(edit.isEmpty());

    // setMarkup and clear emit contentChanged too, not only typing.
    edit.setMarkup("CO`2`");
    QCOMPARE(contents.last().at(0).toBool(), true);
    edit.clear();
    QCOMPARE(contents.last().at(0).toBool(), false);
  }

  void undoAndRedo() {
    FormulaEdit edit;
    edit.setMarkup("Na");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.markup(), QString("Na"));  // a set content is not an edit

    // Two undoable edits are made here: inserting a subscript 2 after Na, then removing it. The
    // first Ctrl+Z brings back the 2 together with subscript mode. The second goes back to "Na",
    // and Ctrl+Shift+Z redoes the insertion.
    Press(&edit, "{End}{Down}2{Backspace}");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.markup(), QString("Na`2`"));
    QCOMPARE(edit.inputMode(), KIND_SUBSCRIPT);
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.markup(), QString("Na"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(edit.markup(), QString("Na`2`"));

    // A new edit drops what could be redone.
    Press(&edit, "{Up}x");
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Up from subscript gives normal, so x is plain text. It is a new edit, so the redo after it
    // does nothing.
    QCOMPARE(edit.markup(), QString("Na`2`x"));
  }

  void doubleClickSelectsOneTerm() {
    FormulaEdit edit;
    edit.resize(edit.sizeHint());
    edit.setMarkup("2H`2` + O`2`");
    // A point 8 pixels in lands in the first term; the copy shows the double click selected
    // "2H`2`" and stopped at the space.
    QTest::mouseDClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(8, edit.height() / 2));
    edit.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("2H`2`"));
  }

  // With drags on, a press on the selection and a move start a drag and keep
  // the selection; off (the default), the same move selects from the press.
  void dragFromTheSelection_data() {
    QTest::addColumn<bool>("source");
    QTest::newRow("drag source") << true;
    QTest::newRow("plain edit") << false;
  }
  void dragFromTheSelection() {
    QFETCH(bool, source);
    FormulaEdit edit;
    edit.resize(300, edit.sizeHint().height());
    edit.setMarkup("2H`2` + O`2`");
    edit.setDragSource(source);
    edit.selectAll();
    QSignalSpy started(&edit, &FormulaEdit::dragStarted);
    const int y = edit.height() / 2;
    QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(25, y));
    const QPointF to(25 + 2 * QApplication::startDragDistance(), y);
    // The move is built by hand so it carries the held left button. It travels twice the drag
    // distance, past the threshold.
    QMouseEvent move(QEvent::MouseMove, to, edit.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&edit, &move);
    QCOMPARE(started.count(), source ? 1 : 0);
    edit.copy();
    // Copying shows whether the full selection survived: a drag keeps it, while the plain edit's
    // move-select narrows it.
    QCOMPARE(QGuiApplication::clipboard()->text() == QString("2H`2` + O`2`"), source);
  }

  void setMarkupPlacesTheCaretAtTheStart() {
    FormulaEdit edit;
    edit.setMarkup("Na");
    // Passing true appends to the existing content, "Na" then "Cl^-^", and still leaves the caret
    // at 0.
    edit.setMarkup("Cl^-^", true);
    QCOMPARE(edit.markup(), QString("NaCl^-^"));
    QCOMPARE(edit.caretPosition(), 0);
  }

  // Rows are the two marker characters, a non-ASCII letter, the delete character and a control
  // character.
  void refusedTyping_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("backtick") << "`";
    QTest::newRow("caret") << "^";
    QTest::newRow("non-ASCII") << QString::fromUtf8("\u00e9");
    QTest::newRow("delete character") << QString(QChar(127));
    QTest::newRow("control character") << QString(QChar(7));
  }

  // Markers typed as characters would read back as sub/superscript switches.
  void refusedTyping() {
    QFETCH(QString, text);
    FormulaEdit edit;
    edit.setMarkup("H");
    edit.setCaretPosition(1);
    // Key_unknown with the row's text tests only the character, not any key binding; the markup
    // must stay "H".
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, text, Qt::NoModifier);
    QCOMPARE(edit.markup(), QString("H"));
  }

  void lengthLimit() {
    FormulaEdit edit;
    // Content is capped at 255 characters, so a 256th typed key is dropped.
    const QString full(255, QLatin1Char('a'));
    edit.setMarkup(full);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, 'b');
    QCOMPARE(edit.markup(), full);

    // Markers do not count: 255 characters with a subscript still take a 255th.
    edit.setMarkup("`" + QString(254, QLatin1Char('1')) + "`");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, 'x');
    // The markup holds 254 content characters, so x becomes the 255th and is accepted.
    QCOMPARE(edit.content().size(), std::size_t{255});

    // Typing over a selection frees its room.
    edit.setMarkup(full);
    QTest::keyClick(&edit, Qt::Key_End);
    // Shift+Left selects the last a, and typing b replaces it, so the length stays at 255.
    QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&edit, 'b');
    QCOMPARE(edit.markup(), QString(254, QLatin1Char('a')) + "b");
  }

  void readOnlyIgnoresEditing() {
    FormulaEdit edit;
    edit.setMarkup("H`2`O");
    edit.setReadOnly(true);
    QSignalSpy contents(&edit, &FormulaEdit::contentChanged);
    edit.setCaretPosition(1);
    // Typing, Delete, Backspace, paste, and Ctrl+A then Ctrl+X must all leave the content
    // unchanged and emit no contentChanged.
    Press(&edit, "x{Delete}{Backspace}");
    PutOnClipboard("NaCl");
    edit.paste();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit.markup(), QString("H`2`O"));
    QCOMPARE(contents.size(), 0);
    // Copying still works.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("NaCl"));
    // The clipboard still held "NaCl" after Ctrl+X, so the read-only cut copied nothing; an
    // explicit copy() does place the markup.
    edit.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("H`2`O"));
  }

  void moleculeList() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("molecules.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "  H`2`O  \n"
        "CO`2`(all)\r\n"
        "NaCl (ALL)\n"
        "\tNH`3` ( All ) ammonia\n"
        "C`6`H`12`O`6`(sugar)\n"
        "Fe(OH)`3`(all)\n"
        "(all)\n"
        "SO`4`^2-^\n"
        "   \n"
        "CH`4`\n");
    file.close();
    // The expected list shows the reading rules this file exercises. Blanks and a trailing CR are
    // trimmed. An "(all)" tag in any case or spacing is dropped along with text after it. Lines
    // tagged otherwise, "Fe(OH)`3`(all)", a bare "(all)" and the whitespace-only line give no
    // entry, and nothing after that line is listed.
    const QStringList expected = {"H`2`O", "CO`2`", "NaCl", "NH`3`", "SO`4`^2-^"};
    QCOMPARE(FormulaEdit::readMoleculeList(path), expected);
    // A missing file yields an empty list rather than an error.
    QCOMPARE(FormulaEdit::readMoleculeList(dir.filePath("missing.txt")), QStringList());
  }

  void moleculeListAppendsTheChoice() {
    QTemporaryDir dir;
    const QString path = dir.filePath("molecules.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The second entry has trailing words and is the longest, so it sets the width the list must
    // reach.
    file.write("H`2`O\nC`12`H`22`O`11` sucrose, a long entry name\n");
    file.close();

    QWidget window;
    auto* edit = new FormulaEdit(&window);
    edit->setGeometry(10, 10, 200, edit->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setMoleculeListPath(path);
    edit->setMarkup("2");
    QSignalSpy contents(edit, &FormulaEdit::contentChanged);

    // Page Down opens the list as a QListWidget child of the edit. It is at least 80 pixels wide
    // and wide enough for its longest entry. Its top lies at the edit's bottom edge in screen
    // coordinates.
    QTest::keyClick(edit, Qt::Key_PageDown);
    auto* list = edit->findChild<QListWidget*>();
    QVERIFY(list);
    QVERIFY(list->isVisible());
    QCOMPARE(list->count(), 2);
    QVERIFY(list->width() >= 80);
    QVERIFY(list->width() >= list->sizeHintForColumn(0));  // the long entry fits
    QCOMPARE(list->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y());

    // Return takes the current item, the first here. It appends its markup to "2", closes the list
    // and emits exactly one contentChanged.
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
    QCOMPARE(edit->markup(), QString("2H`2`O"));
    QCOMPARE(contents.size(), 1);

    // One click reported both as a click and an activation appends once.
    QTest::keyClick(edit, Qt::Key_PageDown);
    // The last QListWidget child is the newest list in case opening again created another.
    list = edit->findChildren<QListWidget*>().last();
    QVERIFY(list->isVisible());
    // Both signals arrive for the same item, yet "H`2`O" must be appended only once.
    emit list->itemClicked(list->item(0));
    emit list->itemActivated(list->item(0));
    QCOMPARE(edit->markup(), QString("2H`2`OH`2`O"));

    // A file that went missing opens no list and changes nothing.
    edit->setMoleculeListPath(dir.filePath("gone.txt"));
    // After the path points to a missing file, Page Down leaves every list hidden.
    QTest::keyClick(edit, Qt::Key_PageDown);
    for (const QListWidget* open : edit->findChildren<QListWidget*>()) QVERIFY(!open->isVisible());
    QCOMPARE(edit->markup(), QString("2H`2`OH`2`O"));
  }

  void copyPutsThreeFormats_data() {
    QTest::addColumn<MarkedText>("content");
    QTest::addColumn<int>("selectFrom");  // -1: no selection
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    // Rows give content, an optional selection in character positions, and the expected text and
    // HTML formats. The package is compared with the text decoded by MarkupToKinds.
    QTest::newRow("water") << tavilor::MarkupToKinds("H`2`O") << -1 << -1 << "H`2`O"
                           << "H<sub>2</sub>O";
    QTest::newRow("sulfate") << tavilor::MarkupToKinds("SO`4`^2-^") << -1 << -1 << "SO`4`^2-^"
                             << "SO<sub>4</sub><sup>2-</sup>";
    // "NH`4`^+^(aq)" holds N, H, 4, +, (, a, q, ), so positions 2 to 4 cover the subscript 4 and
    // the superscript +.
    QTest::newRow("selection only") << tavilor::MarkupToKinds("NH`4`^+^(aq)") << 2 << 4 << "`4`^+^"
                                    << "<sub>4</sub><sup>+</sup>";
    QTest::newRow("markup characters escaped in HTML")
        << tavilor::MarkupToKinds("A<B & C") << -1 << -1 << "A<B & C"
        << "A&lt;B &amp; C";
    // Copying drops the highlight bits: text, HTML and package all show the plain kinds.
    QTest::newRow("highlight kept as its base kind")
        << Marked("H2O", {KIND_NORMAL | KIND_HIGHLIGHT, KIND_SUBSCRIPT | KIND_HIGHLIGHT, KIND_NORMAL}) << -1
        << -1 << "H`2`O"
        << "H<sub>2</sub>O";
  }

  void copyPutsThreeFormats() {
    QFETCH(MarkedText, content);
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    QFETCH(QString, text);
    QFETCH(QString, html);
    FormulaEdit edit;
    edit.setContent(content);
    if (selectFrom >= 0) {
      edit.setCaretPosition(selectFrom);
      // One Shift+Right per character, starting at selectFrom, extends the selection to selectTo.
      for (int i = selectFrom; i < selectTo; ++i) QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    }
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->text(), text);
    QCOMPARE(mime->html(), html);
    const auto package = tavilor::ui::DecodeTextPackage(mime->data(kPackageType));
    QVERIFY(package);
    // The package must decode to exactly the content the text markup describes, so no highlight
    // bit reaches it.
    QCOMPARE(*package, tavilor::MarkupToKinds(text.toStdString()));

    // And back: pasting into an empty control gives the copied part.
    FormulaEdit target;
    target.paste();
    QCOMPARE(target.markup(), text);
  }

  void cutRemovesTheCopiedPart() {
    FormulaEdit edit;
    // The content is C, u, S, O, 4, ., 5, H, 2, O. Caret 5 is after the subscript 4, and Shift+End
    // selects ".5H`2`O". After the cut the caret follows the 4, so the mode is subscript.
    edit.setMarkup("CuSO`4`.5H`2`O");
    edit.setCaretPosition(5);
    QTest::keyClick(&edit, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit.markup(), QString("CuSO`4`"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(".5H`2`O"));
    QCOMPARE(edit.inputMode(), KIND_SUBSCRIPT);
  }

  // Each row starts from "ABC", optionally selects B, offers text and/or a raw package, and
  // presses Ctrl+V. A valid package wins over the text, bytes after a full record are ignored, and
  // a package the edit refuses falls back to the text.
  void pasteRules_data() {
    QTest::addColumn<QString>("clipboardText");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<bool>("selectMiddle");  // selects the second character of "ABC"
    QTest::addColumn<QString>("expected");

    const QByteArray none;
    const QByteArray water = PackageBytes("H2O", {4, 1, 4});
    QTest::newRow("plain text replaces all") << "CO`2`" << none << false << "CO`2`";
    QTest::newRow("plain text replaces the selection") << "`2`" << none << true << "A`2`C";
    QTest::newRow("package before text") << "NaCl" << water << false << "H`2`O";
    QTest::newRow("package longer than a record")
        << QString() << water + QByteArray(64, 'x') << false << "H`2`O";
    QTest::newRow("package with a bad kind: text used")
        << "NaCl" << PackageBytes("H2O", {4, 3, 4}) << false << "NaCl";
    QTest::newRow("package with a highlight kind: text used")
        << "NaCl" << PackageBytes("H2O", {4, 17, 4}) << false << "NaCl";
    QTest::newRow("package without terminator: text used")
        << "NaCl" << PackageBytes(std::string(256, 'A'), {}) << false << "NaCl";
    QTest::newRow("package with a marker character: text used")
        << "NaCl" << PackageBytes("H^2", {4, 4, 4}) << false << "NaCl";
    // The first 1000 bytes fall short of the 1280-byte record, and with no text offered "ABC"
    // stays.
    QTest::newRow("short package alone: nothing") << QString() << water.left(1000) << false << "ABC";
    QTest::newRow("trailing line break dropped") << "CH`4`\n" << none << false << "CH`4`";
    // With no selection a paste replaces all content, so only the pasted length counts: 255 fits,
    // and 256 is refused whole.
    QTest::newRow("255 characters fit") << QString(255, 'x') << none << false << QString(255, 'x');
    QTest::newRow("markers do not count")
        << "^" + QString(255, 'x') + "^" << none << false << "^" + QString(255, 'x') + "^";
    QTest::newRow("256 characters refused whole") << QString(256, 'x') << none << false << "ABC";
    QTest::newRow("too long with the rest refused")
        << QString(254, 'x') << none << true << "ABC";  // 2 kept + 254 = 256
    QTest::newRow("non-ASCII text refused") << QString::fromUtf8("H\u2082O") << none << false << "ABC";
    QTest::newRow("inner line break refused") << "H2\nO" << none << false << "ABC";
  }

  void pasteRules() {
    QFETCH(QString, clipboardText);
    QFETCH(QByteArray, package);
    QFETCH(bool, selectMiddle);
    QFETCH(QString, expected);
    FormulaEdit edit;
    edit.setMarkup("ABC");
    if (selectMiddle) {
      edit.setCaretPosition(1);
      QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    }
    PutOnClipboard(clipboardText, package);
    QSignalSpy contents(&edit, &FormulaEdit::contentChanged);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.markup(), expected);
    // An unchanged "ABC" must emit no contentChanged, and every accepted paste emits exactly one.
    QCOMPARE(contents.size(), expected == "ABC" ? 0 : 1);
  }

  void textPackageLayout() {
    const auto bytes = tavilor::ui::EncodeTextPackage(tavilor::MarkupToKinds("SO`4`^2-^"));
    QVERIFY(bytes);
    // 1280 = 256 text bytes + 256 kinds at 4 bytes each.
    QCOMPARE(bytes->size(), 1280);
    // The five content characters come first, NUL-terminated; bytes 5 through 255 are all zero.
    QCOMPARE(bytes->left(6), QByteArray("SO42-\0", 6));
    QVERIFY(bytes->mid(5, 251).count('\0') == 251);
    // The first five kinds, one per character, follow as little-endian 32-bit integers starting at
    // byte 256.
    QCOMPARE(bytes->mid(256, 20), QByteArray("\4\0\0\0\4\0\0\0\1\0\0\0\2\0\0\0\2\0\0\0", 20));

    MarkedText tooLong;
    tooLong.append(std::string(256, 'a'), KIND_NORMAL);
    // 256 characters fill all 256 text bytes with no room for a terminator, and encoding returns
    // an empty result.
    QVERIFY(!tavilor::ui::EncodeTextPackage(tooLong));
  }

  void highlightDrawsRed() {
    // Black background and white text mean any strongly red pixel (red above 200, green and blue
    // below 60) comes from highlight drawing.
    const auto redPixels = [](const MarkedText& content) {
      FormulaEdit edit;
      QPalette dark = edit.palette();
      dark.setColor(QPalette::Base, Qt::black);
      dark.setColor(QPalette::Text, Qt::white);
      edit.setPalette(dark);
      edit.resize(edit.sizeHint());
      edit.setContent(content);
      const QImage image = edit.grab().toImage();
      int count = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          count += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
      }
      return count;
    };
    // Plain content must paint no red pixel, while the same content with the 2 highlighted must
    // paint some.
    QCOMPARE(redPixels(Marked("H2O", {KIND_NORMAL, KIND_SUBSCRIPT, KIND_NORMAL})), 0);
    QVERIFY(redPixels(Marked("H2O", {KIND_NORMAL, KIND_SUBSCRIPT | KIND_HIGHLIGHT, KIND_NORMAL})) > 0);
  }

  void longTextScrollsToTheCaret() {
    QWidget window;
    auto* edit = new FormulaEdit(&window);
    edit->setGeometry(0, 0, 120, edit->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // 100 W characters are far wider than the 120-pixel edit, so only part of the text is visible.
    edit->setMarkup(QString(100, QLatin1Char('W')));
    QTest::keyClick(edit, Qt::Key_End);
    edit->repaint();
    // With the end in view, a click near the right edge lands near the end.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 6, edit->height() / 2));
    QVERIFY2(edit->caretPosition() > 90, qPrintable(QString::number(edit->caretPosition())));
    QTest::keyClick(edit, Qt::Key_Home);
    edit->repaint();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 6, edit->height() / 2));
    // After End, a click 6 pixels from the right edge maps past 90; after Home, the same click
    // maps below 20. This shows the view follows the caret.
    QVERIFY2(edit->caretPosition() < 20, qPrintable(QString::number(edit->caretPosition())));
  }

  // The caret's height shows the input mode, so a mode change must repaint
  // at once rather than at the next blink.
  void modeChangeRepaints() {
    QWidget window;
    auto* edit = new FormulaEdit(&window);
    edit->setGeometry(0, 0, 120, edit->sizeHint().height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Focus changes and the events they queue are handled before the counter is installed, so only
    // paints after Down are counted.
    edit->setFocus();
    QCoreApplication::processEvents();
    PaintCounter paints;
    edit->installEventFilter(&paints);
    QTest::keyClick(edit, Qt::Key_Down);
    QCoreApplication::processEvents();
    QCOMPARE(edit->inputMode(), KIND_SUBSCRIPT);
    QVERIFY(paints.count > 0);
  }

  void hoverTipShowsTheKeysAsPlainText() {
    FormulaEdit edit;
    const QString tip = edit.toolTip();
    // The tooltip holds four lines: a title in angle brackets, then one line per key for
    // subscript, superscript and the dropdown list.
    QCOMPARE(tip.split('\n'), QStringList({"<Formula Input Keys Guide>", "Arrow Down -- Subscript",
                                           "Arrow Up -- Superscript", "Page Down -- Dropdown List"}));
    QVERIFY(!Qt::mightBeRichText(tip));  // else the first line would be taken for a tag
  }
};

// QTEST_MAIN creates the application object that the clipboard and widgets need, then runs every
// private slot. The moc include supplies the meta-object for the Q_OBJECT test class.
QTEST_MAIN(TestSuperEdit)
#include "test_formula_edit.moc"
