// The marked-text editor on its own, without widgets or events: typing, input
// modes, caret and selection, deletion, paste rules, undo and the clipboard
// formats it builds.

#include <QHash>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "ui/widgets/marked_text_editor.h"
#include "ui/widgets/text_package.h"

using tavilor::KIND_HIGHLIGHT;
using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;
using tavilor::MarkedText;
using tavilor::ui::MarkedTextEditor;

namespace {

// Runs an operation script: plain characters are typed, names in braces are
// operations ("S-" extends the selection), e.g. "H{Down}2O{S-Left}{BS}".
void Run(MarkedTextEditor& editor, const QString& script) {
  using Op = void (*)(MarkedTextEditor&);
  // Built once and shared by every call; each name maps to one editor call, and the "S-" names
  // pass true so the move extends the selection from the anchor instead of collapsing it.
  static const QHash<QString, Op> ops = {
      {"Up", [](MarkedTextEditor& e) { e.raiseInputMode(); }},
      {"Down", [](MarkedTextEditor& e) { e.lowerInputMode(); }},
      {"Left", [](MarkedTextEditor& e) { e.moveLeft(false); }},
      {"Right", [](MarkedTextEditor& e) { e.moveRight(false); }},
      {"Home", [](MarkedTextEditor& e) { e.moveHome(false); }},
      {"End", [](MarkedTextEditor& e) { e.moveEnd(false); }},
      {"S-Left", [](MarkedTextEditor& e) { e.moveLeft(true); }},
      {"S-Right", [](MarkedTextEditor& e) { e.moveRight(true); }},
      {"S-Home", [](MarkedTextEditor& e) { e.moveHome(true); }},
      {"S-End", [](MarkedTextEditor& e) { e.moveEnd(true); }},
      {"BS", [](MarkedTextEditor& e) { e.backspace(); }},
      {"Del", [](MarkedTextEditor& e) { e.deleteForward(); }},
      {"All", [](MarkedTextEditor& e) { e.selectAll(); }},
      {"Cut", [](MarkedTextEditor& e) { e.removeSelectedOrAll(); }},
      {"Undo", [](MarkedTextEditor& e) { e.undo(); }},
      {"Redo", [](MarkedTextEditor& e) { e.redo(); }},
  };
  // The index jumps to the closing brace after an operation, so the loop's increment resumes on
  // the character after it; for "H{Down}2" the steps are type H, lowerInputMode, type 2.
  for (qsizetype i = 0; i < script.size(); ++i) {
    // Any character outside braces goes to type() as its Latin-1 byte, so a script can carry only
    // single-byte characters.
    if (script[i] != QLatin1Char('{')) {
      editor.type(script[i].toLatin1());
      continue;
    }
    // Finds the first closing brace at or after the opening one; with i at 1 in "H{Down}2", close
    // is 6 and mid(2, 4) yields "Down".
    const qsizetype close = script.indexOf(QLatin1Char('}'), i);
    const QString name = script.mid(i + 1, close - i - 1);
    // An unknown name fails the test with the name as its message and leaves Run before any later
    // step of the script runs.
    QVERIFY2(ops.contains(name), qPrintable(name));
    ops.value(name)(editor);
    i = close;
  }
}

}  // namespace

// Runs under a core application (see the main macro at the end), so every check drives the editor
// through its methods and signals alone.
class TestMarkedTextEditor : public QObject {
  Q_OBJECT

 private slots:
  // One row a script: start content and caret, the operations, then the
  // content, caret, anchor and input mode they leave.
  void scripts_data() {
    // The row values below must follow this column order and these types, since QFETCH reads them
    // back by name and type.
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("expectedCaret");
    QTest::addColumn<int>("expectedAnchor");
    QTest::addColumn<int>("mode");

    // Typing and input modes.
    QTest::newRow("water") << "" << 0 << "H{Down}2O"
                           << "H`2`O" << 3 << 3 << KIND_NORMAL;
    // The lowered mode lasts for one typed character and then drops back to normal.
    QTest::newRow("a typed subscript returns to normal") << "" << 0 << "{Down}2"
                                                         << "`2`" << 1 << 1 << KIND_NORMAL;
    // Each raise lasts one character, so the charge needs Up before both 2 and -; adjacent
    // superscripts share one ^...^ pair, and caret 5 counts the plain text "SO42-", not the
    // markers.
    QTest::newRow("sulfate ion") << "" << 0 << "SO{Down}4{Up}2{Up}-"
                                 << "SO`4`^2-^" << 5 << 5 << KIND_NORMAL;
    // Raising is capped: a second Up from superscript changes nothing.
    QTest::newRow("up twice stays superscript") << "" << 0 << "{Up}{Up}"
                                                << "" << 0 << 0 << KIND_SUPERSCRIPT;
    // Modes are ordered subscript, normal, superscript, so one step down and one up lands back on
    // normal.
    QTest::newRow("down then up is normal") << "" << 0 << "{Down}{Up}"
                                            << "" << 0 << 0 << KIND_NORMAL;
    // The full stop is the exception to the one-character rule: it keeps subscript mode, so the 5
    // after it is lowered too and the three characters merge into one `1.5` run.
    QTest::newRow("full stop keeps the mode: a decimal subscript") << "" << 0 << "C{Down}1{Down}.5"
                                                                   << "C`1.5`" << 4 << 4 << KIND_NORMAL;
    QTest::newRow("full stop keeps a superscript") << "" << 0 << "{Up}."
                                                   << "^.^" << 1 << 1 << KIND_SUPERSCRIPT;
    // Caret 1 sits between H and O, so the subscript 2 goes in there and the caret ends just after
    // it, at 2.
    QTest::newRow("typing inserts at the caret") << "HO" << 1 << "{Down}2"
                                                 << "H`2`O" << 2 << 2 << KIND_NORMAL;

    // Caret moves set the mode from the character before the caret.
    QTest::newRow("left onto a subscript") << "H`2`O" << 3 << "{Left}"
                                           << "H`2`O" << 2 << 2 << KIND_SUBSCRIPT;
    // After the move the character before the caret is the superscript 3, so the mode becomes
    // superscript.
    QTest::newRow("right past a superscript") << "Fe^3+^" << 2 << "{Right}"
                                              << "Fe^3+^" << 3 << 3 << KIND_SUPERSCRIPT;
    // A move that goes nowhere still resets the mode; with no character before the caret it is
    // normal, which undoes the earlier Up.
    QTest::newRow("left at the start stays") << "H`2`O" << 0 << "{Up}{Left}"
                                             << "H`2`O" << 0 << 0 << KIND_NORMAL;
    QTest::newRow("right at the end stays") << "NaCl" << 4 << "{Right}"
                                            << "NaCl" << 4 << 4 << KIND_NORMAL;
    // End lands after the subscript 4, so the mode follows it to subscript.
    QTest::newRow("end after a subscript") << "CH`4`" << 0 << "{End}"
                                           << "CH`4`" << 3 << 3 << KIND_SUBSCRIPT;
    QTest::newRow("home") << "CH`4`" << 3 << "{Home}"
                          << "CH`4`" << 0 << 0 << KIND_NORMAL;

    // Selection.
    QTest::newRow("shift-left selects") << "NaCl" << 4 << "{S-Left}{S-Left}"
                                        << "NaCl" << 2 << 4 << KIND_NORMAL;
    // Shift moves keep the anchor at 4 while the caret goes to 2; a plain Left then collapses to
    // the selection's start rather than moving one more place.
    QTest::newRow("left collapses to the start") << "NaCl" << 4 << "{S-Left}{S-Left}{Left}"
                                                 << "NaCl" << 2 << 2 << KIND_NORMAL;
    // Shift-Home selects 0..4 with the caret at 0, and a plain Right collapses to the selection's
    // end, 4.
    QTest::newRow("right collapses to the end") << "NaCl" << 4 << "{S-Home}{Right}"
                                                << "NaCl" << 4 << 4 << KIND_NORMAL;
    QTest::newRow("typing replaces the selection") << "NaCl" << 4 << "{S-Left}{S-Left}Br"
                                                   << "NaBr" << 4 << 4 << KIND_NORMAL;
    // Selecting the subscript 2 leaves the caret after it, so the mode is subscript and the typed
    // 3 replaces it as a subscript; the mode then drops back to normal.
    QTest::newRow("selecting sets the mode for the replacement") << "H`2`O" << 1 << "{S-Right}3"
                                                                 << "H`3`O" << 2 << 2 << KIND_NORMAL;
    // Select all puts the anchor at 0 and the caret at the end, 4.
    QTest::newRow("select all") << "NaCl" << 2 << "{All}"
                                << "NaCl" << 4 << 0 << KIND_NORMAL;

    // Deletion.
    QTest::newRow("backspace onto a subscript") << "H`2`O" << 3 << "{BS}"
                                                << "H`2`" << 2 << 2 << KIND_SUBSCRIPT;
    // Nothing is deleted at the start, yet the mode set by Up is still reset to normal.
    QTest::newRow("backspace at the start") << "H`2`O" << 0 << "{Up}{BS}"
                                            << "H`2`O" << 0 << 0 << KIND_NORMAL;
    // Del at caret 1 removes the subscript 2 with its kind; the caret stays at 1 after H, so the
    // mode is normal.
    QTest::newRow("delete removes the kind too") << "H`2`O" << 1 << "{Del}"
                                                 << "HO" << 1 << 1 << KIND_NORMAL;
    QTest::newRow("delete at the end") << "HO" << 2 << "{Del}"
                                       << "HO" << 2 << 2 << KIND_NORMAL;
    // With a selection, Backspace removes only the selected "Na" and leaves the caret at its
    // start.
    QTest::newRow("backspace takes the selection") << "NaCl" << 0 << "{S-Right}{S-Right}{BS}"
                                                   << "Cl" << 0 << 0 << KIND_NORMAL;
    // Caret 5 with two Shift-Lefts selects "2-"; after Del the caret at 3 follows the subscript 4,
    // so the mode is subscript.
    QTest::newRow("delete takes the selection") << "SO`4`^2-^" << 5 << "{S-Left}{S-Left}{Del}"
                                                << "SO`4`" << 3 << 3 << KIND_SUBSCRIPT;
    QTest::newRow("cut without selection takes all") << "NaCl" << 2 << "{Cut}"
                                                     << "" << 0 << 0 << KIND_NORMAL;
    // The plain text is "CuSO45H2O" with the full stop, ten characters; caret 5 follows the 4, so
    // Shift-End selects ".5H2O" and Cut leaves the caret after the subscript 4.
    QTest::newRow("cut takes the selection") << "CuSO`4`.5H`2`O" << 5 << "{S-End}{Cut}"
                                             << "CuSO`4`" << 5 << 5 << KIND_SUBSCRIPT;

    // Undo and redo, with the caret where the edit was.
    QTest::newRow("undo a typed character") << "Na" << 2 << "{Down}2{Undo}"
                                            << "Na" << 2 << 2 << KIND_NORMAL;
    // Undo restores the content and caret from before the Backspace, so the subscript 2 returns
    // with the caret at 3 and the mode subscript.
    QTest::newRow("undo steps back one edit each") << "Na" << 2 << "{Down}2{BS}{Undo}"
                                                   << "Na`2`" << 3 << 3 << KIND_SUBSCRIPT;
    QTest::newRow("redo") << "Na" << 2 << "{Down}2{Undo}{Redo}"
                          << "Na`2`" << 3 << 3 << KIND_SUBSCRIPT;
    // Typing x after the undo clears the redo history, so the following Redo does nothing.
    QTest::newRow("a new edit drops the redo") << "Na" << 2 << "{Down}2{Undo}x{Redo}"
                                               << "Nax" << 3 << 3 << KIND_NORMAL;
    // Backspace at caret 0 changes nothing, so it must not be recorded and Undo has nothing to
    // take back.
    QTest::newRow("an edit that changed nothing is no step") << "Na" << 0 << "{BS}{Undo}"
                                                             << "Na" << 0 << 0 << KIND_NORMAL;
    // Undoing a whole-content cut brings the caret back to where it was, 0.
    QTest::newRow("undo a cut") << "NaCl" << 0 << "{Cut}{Undo}"
                                << "NaCl" << 0 << 0 << KIND_NORMAL;
    // With empty histories both calls leave content and caret untouched.
    QTest::newRow("undo with nothing to undo") << "Na" << 1 << "{Undo}{Redo}"
                                               << "Na" << 1 << 1 << KIND_NORMAL;
  }

  // Every row starts from a fresh editor, so no mode or history carries over from the row before.
  void scripts() {
    QFETCH(QString, initial);
    QFETCH(int, caret);
    QFETCH(QString, script);
    QFETCH(QString, markup);
    QFETCH(int, expectedCaret);
    QFETCH(int, expectedAnchor);
    QFETCH(int, mode);
    MarkedTextEditor editor;
    editor.setMarkup(initial);
    editor.setCaretPosition(caret);
    Run(editor, script);
    QCOMPARE(editor.markup(), markup);
    // The content must hold exactly one kind per character after every script.
    QCOMPARE(editor.content().kinds.size(), editor.content().text.size());
    QCOMPARE(editor.caretPosition(), expectedCaret);
    QCOMPARE(editor.anchorPosition(), expectedAnchor);
    QCOMPARE(editor.inputMode(), mode);
  }

  // The automatic rule: what a student types, key by key, and the marked
  // text and input mode it leaves. Arrows and chosen modes win over it.
  void automaticRule_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("markup");
    QTest::addColumn<int>("mode");

    const QString none;
    // With the automatic rule, a digit typed straight after an element symbol is lowered, and the
    // mode is back to normal for the next character.
    QTest::newRow("water") << none << 0 << "H2O"
                           << "H`2`O" << KIND_NORMAL;
    QTest::newRow("two-letter symbol") << none << 0 << "Cl2"
                                       << "Cl`2`" << KIND_NORMAL;
    QTest::newRow("digits that follow") << none << 0 << "C12H22O11"
                                        << "C`12`H`22`O`11`" << KIND_NORMAL;
    QTest::newRow("after a bracket") << none << 0 << "Ca(OH)2"
                                     << "Ca(OH)`2`" << KIND_NORMAL;
    QTest::newRow("group first") << none << 0 << "(NH4)2SO4"
                                 << "(NH`4`)`2`SO`4`" << KIND_NORMAL;
    QTest::newRow("square group") << none << 0 << "[Cu(NH3)4]SO4"
                                  << "[Cu(NH`3`)`4`]SO`4`" << KIND_NORMAL;
    // A leading digit has no symbol before it, so it stays normal as a coefficient.
    QTest::newRow("coefficient") << none << 0 << "2H2O"
                                 << "2H`2`O" << KIND_NORMAL;
    QTest::newRow("equation") << none << 0 << "2Fe + 3Cl2"
                              << "2Fe + 3Cl`2`" << KIND_NORMAL;
    // The 4 follows the symbol O and is lowered; the 5 follows a full stop and stays normal as a
    // coefficient.
    QTest::newRow("hydrate") << none << 0 << "CuSO4.5H2O"
                             << "CuSO`4`.5H`2`O" << KIND_NORMAL;
    // The e is not read as a symbol here, so 23 stays normal; likewise E in the next row.
    QTest::newRow("number") << none << 0 << "1.5e23"
                            << "1.5e23" << KIND_NORMAL;
    QTest::newRow("number with E") << none << 0 << "5E3"
                                   << "5E3" << KIND_NORMAL;
    QTest::newRow("no symbol") << none << 0 << "Xx2"
                               << "Xx2" << KIND_NORMAL;
    // A typed caret is not stored: it raises what follows, and the mode is still superscript when
    // the row ends.
    QTest::newRow("charge after a caret") << none << 0 << "SO4^2-"
                                          << "SO`4`^2-^" << KIND_SUPERSCRIPT;
    QTest::newRow("Cu2+ with a caret") << none << 0 << "Cu^2+"
                                       << "Cu^2+^" << KIND_SUPERSCRIPT;
    // Without a caret the 2 after Cu is read as a count and lowered, and only the single sign
    // after it is raised.
    QTest::newRow("Cu2+ without: a count and one charge") << none << 0 << "Cu2+"
                                                          << "Cu`2`^+^" << KIND_NORMAL;
    QTest::newRow("a blank ends the charge") << none << 0 << "Cu^2+ + Ag"
                                             << "Cu^2+^ + Ag" << KIND_NORMAL;
    QTest::newRow("a bracket ends it") << none << 0 << "SO4^2-(aq)"
                                       << "SO`4`^2-^(aq)" << KIND_NORMAL;
    // The second caret ends superscript mode, yet the + that follows is still raised as a one-sign
    // charge, so both superscripts merge into one ^3+^ run.
    QTest::newRow("a second caret ends it") << none << 0 << "Fe^3^+"
                                            << "Fe^3+^" << KIND_NORMAL;
    QTest::newRow("one charge after a species") << none << 0 << "Na+ + Cl-"
                                                << "Na^+^ + Cl^-^" << KIND_NORMAL;
    QTest::newRow("electron") << none << 0 << "Cu^2+ + 2e-"
                              << "Cu^2+^ + 2e^-^" << KIND_NORMAL;
    // The + after H2 is first raised as a charge; typing the O after it marks it as a sign between
    // formulas and it is put back to normal (the undo row at the end shows the raised step).
    QTest::newRow("a sign before a formula separates") << none << 0 << "H2+O2"
                                                       << "H`2`+O`2`" << KIND_NORMAL;
    QTest::newRow("an arrow") << none << 0 << "Cu->"
                              << "Cu->" << KIND_NORMAL;
    // The rule reads the text before the caret, here H, so a 2 typed between H and O is lowered.
    QTest::newRow("typed in the middle: the text before counts") << "HO" << 1 << "2"
                                                                 << "H`2`O" << KIND_NORMAL;
    QTest::newRow("over a selection") << "NaCl" << 4 << "{S-Left}{S-Left}Br2"
                                      << "NaBr`2`" << KIND_NORMAL;
    // A mode chosen with the arrows, even normal, overrides the rule for the next character.
    QTest::newRow("a chosen normal mode wins") << none << 0 << "H{Down}{Up}2"
                                               << "H2" << KIND_NORMAL;
    // The chosen mode lasts one character: the 2 after H stays normal, but the 2 after O is
    // lowered by the rule again.
    QTest::newRow("for one character") << none << 0 << "H{Down}{Up}2O2"
                                       << "H2O`2`" << KIND_NORMAL;
    QTest::newRow("superscript mode wins") << none << 0 << "H{Up}2"
                                           << "H^2^" << KIND_NORMAL;
    QTest::newRow("a charge typed on after it") << none << 0 << "Fe{Up}3+"
                                                << "Fe^3+^" << KIND_NORMAL;
    QTest::newRow("subscript mode wins for a letter") << none << 0 << "{Down}x"
                                                      << "`x`" << KIND_NORMAL;
    // In superscript mode a typed caret ends the mode instead of raising anything, and is not
    // stored.
    QTest::newRow("a caret in superscript mode ends it") << none << 0 << "{Up}^2"
                                                         << "2" << KIND_NORMAL;
    // Moving the caret ends the charge run, but the + that follows is still raised as a single
    // sign after the raised 3.
    QTest::newRow("a caret move ends a charge") << none << 0 << "Fe^3{Left}{Right}+"
                                                << "Fe^3+^" << KIND_NORMAL;
    QTest::newRow("undo one character") << none << 0 << "H2{Undo}"
                                        << "H" << KIND_NORMAL;
    // Undo takes back the O together with the lowering of the + it caused, so the sign is raised
    // again and the mode is superscript.
    QTest::newRow("undo gives the raised sign back") << none << 0 << "H2+O{Undo}"
                                                     << "H`2`^+^" << KIND_SUPERSCRIPT;
  }

  void automaticRule() {
    QFETCH(QString, initial);
    QFETCH(int, caret);
    QFETCH(QString, script);
    QFETCH(QString, markup);
    QFETCH(int, mode);
    MarkedTextEditor editor;
    // The rule is switched on in a new editor; no row here may be refused, not even the typed
    // carets.
    QVERIFY(editor.isAutomatic());
    editor.setMarkup(initial);
    editor.setCaretPosition(caret);
    QSignalSpy refused(&editor, &MarkedTextEditor::inputRefused);
    Run(editor, script);
    QCOMPARE(editor.markup(), markup);
    QCOMPARE(editor.inputMode(), mode);
    QCOMPARE(refused.size(), 0);
  }

  // With the rule off, digits and signs are typed as plain normal characters, but pasted markup
  // still reads ^ as a marker: the unclosed one runs to the end.
  void automaticRuleSwitchedOff() {
    MarkedTextEditor editor;
    editor.setAutomatic(false);
    Run(editor, "H2O Na+");
    QCOMPARE(editor.markup(), QString("H2O Na+"));
    editor.pasteMarkup("SO4^2-");
    QCOMPARE(editor.markup(), QString("SO4^2-^"));  // marked text, as before
  }

  void refusedTyping_data() {
    QTest::addColumn<char>("c");
    QTest::newRow("backtick") << '`';
    // With the rule on, a caret is a command (see the rows above); with it off, it is refused like
    // the marker backtick.
    QTest::newRow("caret without the automatic rule") << '^';
    QTest::newRow("line break") << '\n';
    QTest::newRow("delete character") << '\x7f';
    QTest::newRow("Latin-1 letter") << '\xe9';
  }

  // A refused key must leave the content as it was, emit exactly one refusal and no change signal.
  void refusedTyping() {
    QFETCH(char, c);
    MarkedTextEditor editor;
    editor.setAutomatic(false);
    editor.setMarkup("H");
    editor.setCaretPosition(1);
    QSignalSpy refused(&editor, &MarkedTextEditor::inputRefused);
    QSignalSpy changed(&editor, &MarkedTextEditor::contentChanged);
    editor.type(c);
    QCOMPARE(editor.markup(), QString("H"));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(changed.size(), 0);
  }

  // The limit is 255 plain characters; markers do not count.
  void lengthLimit() {
    MarkedTextEditor editor;
    QSignalSpy refused(&editor, &MarkedTextEditor::inputRefused);
    editor.setMarkup(QString(255, 'a'));
    editor.moveEnd(false);
    // At the limit the extra key is refused and the size stays 255.
    editor.type('b');
    QCOMPARE(editor.size(), 255);
    QCOMPARE(refused.size(), 1);

    // Typing over a selection frees its room.
    editor.moveLeft(true);
    // The one selected a is replaced, so 255 - 1 + 1 fits and no refusal is added.
    editor.type('b');
    QCOMPARE(editor.markup(), QString(254, 'a') + "b");
    QCOMPARE(refused.size(), 1);

    // An entry from the molecule list must fit beside the rest.
    editor.setMarkup(QString(253, 'a'));
    // The entry adds 3 plain characters, and 253 + 3 = 256 exceeds the limit, so the whole entry
    // is refused, not cut short.
    editor.appendMarkup("H`2`O");
    QCOMPARE(editor.size(), 253);
    QCOMPARE(refused.size(), 2);
  }

  // Pasted text replaces the selection or, with none, everything.
  void pasteMarkup_data() {
    // Both ends are set with setCaretPosition, the second one extending, so 1..2 selects the B of
    // "ABC".
    QTest::addColumn<int>("selectFrom");  // in "ABC"; equal ends: no selection
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");
    QTest::addColumn<bool>("refused");

    // Equal ends mean no selection, so the paste replaces all of "ABC" and the caret ends after
    // the 3 plain characters.
    QTest::newRow("replaces all") << 1 << 1 << "CO`2`"
                                  << "CO`2`" << 3 << false;
    QTest::newRow("replaces the selection") << 1 << 2 << "`2`"
                                            << "A`2`C" << 2 << false;
    // Trailing CR and LF characters are stripped before the paste is read; an inner line break is
    // refused in a row below.
    QTest::newRow("trailing line breaks dropped") << 0 << 0 << "CH`4`\r\n\n"
                                                  << "CH`4`" << 3 << false;
    QTest::newRow("an unclosed marker runs to the end") << 0 << 0 << "Fe^3+"
                                                        << "Fe^3+^" << 4 << false;
    QTest::newRow("255 characters fit") << 0 << 0 << QString(255, 'x') << QString(255, 'x') << 255 << false;
    // 255 x plus two markers is still 255 plain characters, so it fits.
    QTest::newRow("markers do not count") << 0 << 0 << "^" + QString(255, 'x') + "^"
                                          << "^" + QString(255, 'x') + "^" << 255 << false;
    // A refused paste keeps the old content and the caret where it was set.
    QTest::newRow("256 characters refused whole") << 0 << 0 << QString(256, 'x') << "ABC" << 0 << true;
    // Replacing the B keeps A and C, and 2 + 254 = 256 exceeds the limit, so nothing changes and
    // the caret stays at 2.
    QTest::newRow("too long with the rest refused") << 1 << 2 << QString(254, 'x') << "ABC" << 2 << true;
    QTest::newRow("non-ASCII refused") << 0 << 0 << QString::fromUtf8("H\u2082O") << "ABC" << 0 << true;
    QTest::newRow("inner line break refused") << 0 << 0 << "H2\nO"
                                              << "ABC" << 0 << true;
    QTest::newRow("tab refused") << 0 << 0 << "H2\tO"
                                 << "ABC" << 0 << true;
    // An empty paste with no selection replaces everything with nothing and is not refused.
    QTest::newRow("empty text empties") << 0 << 0 << ""
                                        << "" << 0 << false;
    // The unmarked signs are raised by the automatic rule, as in typing; caret 20 is the plain
    // length of "Cu + Ag+ = Cu2+ + Ag".
    QTest::newRow("plain text converted") << 0 << 0 << "Cu + Ag+ = Cu^2+ + Ag"
                                          << "Cu + Ag^+^ = Cu^2+^ + Ag" << 20 << false;
    // The pasted text is converted alone, so the 2 has no symbol before it and stays normal,
    // though it lands after the A.
    QTest::newRow("converted on its own, not with the text around it") << 1 << 2 << "2"
                                                                       << "A2C" << 2 << false;
  }

  void pasteMarkup() {
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(int, expectedCaret);
    QFETCH(bool, refused);
    MarkedTextEditor editor;
    editor.setMarkup("ABC");
    editor.setCaretPosition(selectFrom);
    editor.setCaretPosition(selectTo, true);
    QSignalSpy refusals(&editor, &MarkedTextEditor::inputRefused);
    editor.pasteMarkup(pasted);
    QCOMPARE(editor.markup(), expected);
    QCOMPARE(editor.caretPosition(), expectedCaret);
    QCOMPARE(refusals.size(), refused ? 1 : 0);
  }

  // When the mime data holds both the package format and plain text, the package wins.
  void pasteTakesThePackageFirst() {
    MarkedTextEditor editor;
    QMimeData mime;
    mime.setText("NaCl");
    mime.setData(QString::fromLatin1(tavilor::ui::kTextPackageMimeType),
                 *tavilor::ui::EncodeTextPackage(tavilor::MarkupToKinds("H`2`O")));
    editor.paste(mime);
    QCOMPARE(editor.markup(), QString("H`2`O"));

    // A broken package falls back to the text.
    mime.setData(QString::fromLatin1(tavilor::ui::kTextPackageMimeType), QByteArray(20, 'x'));
    // Undecodable package bytes make paste fall back to the text part, so the content becomes
    // NaCl.
    editor.paste(mime);
    QCOMPARE(editor.markup(), QString("NaCl"));

    QMimeData other;
    other.setData("image/png", QByteArray("x"));
    // Data with neither text nor a package cannot be pasted, and paste leaves the content as it
    // was.
    QVERIFY(!MarkedTextEditor::canPaste(&other));
    editor.paste(other);
    QCOMPARE(editor.markup(), QString("NaCl"));
  }

  void mimeDataCarriesThreeFormats() {
    MarkedTextEditor editor;
    // An empty editor has nothing to copy and returns no mime data.
    QVERIFY(!editor.mimeData());  // nothing to copy

    // The highlight on < shows in neither the text nor the HTML form; the HTML escapes < and wraps
    // the subscript in sub tags.
    editor.setContent(
        MarkedText{"A<B2", {KIND_NORMAL, KIND_NORMAL | KIND_HIGHLIGHT, KIND_NORMAL, KIND_SUBSCRIPT}});
    // With no selection, the whole content is copied.
    std::unique_ptr<QMimeData> all = editor.mimeData();
    QVERIFY(all);
    QCOMPARE(all->text(), QString("A<B`2`"));
    QCOMPARE(all->html(), QString("A&lt;B<sub>2</sub>"));
    QVERIFY(MarkedTextEditor::canPaste(all.get()));

    // Caret 2 with a Shift-End selects "B2", so only that part is copied.
    editor.setCaretPosition(2);
    editor.moveEnd(true);
    std::unique_ptr<QMimeData> part = editor.mimeData();
    QCOMPARE(part->text(), QString("B`2`"));
    const auto package =
        tavilor::ui::DecodeTextPackage(part->data(QString::fromLatin1(tavilor::ui::kTextPackageMimeType)));
    QVERIFY(package);
    // The package keeps the per-character kinds of the selection, not its markup.
    QCOMPARE(*package, (MarkedText{"B2", {KIND_NORMAL, KIND_SUBSCRIPT}}));

    // And back into another editor.
    MarkedTextEditor other;
    // The copy round-trips: pasting the package into a new editor gives the same markup.
    other.paste(*part);
    QCOMPARE(other.markup(), QString("B`2`"));
  }

  // Stray kinds from a caller read as they are drawn; the mode is always one
  // of the three.
  void strayKinds() {
    MarkedTextEditor editor;
    editor.setContent(MarkedText{"abcd", {0, 3, KIND_HIGHLIGHT, KIND_SUBSCRIPT | KIND_NORMAL}});
    QCOMPARE(editor.content().kinds, std::vector<int>({0, 3, KIND_HIGHLIGHT, KIND_SUBSCRIPT | KIND_NORMAL}));
    // Kinds are kept as given, but drawn by the expected markup: 3 reads as superscript, 0 and a
    // lone highlight as normal, subscript combined with normal as subscript.
    QCOMPARE(editor.markup(), QString("a^b^c`d`"));
    editor.setCaretPosition(2);
    // Caret 2 moves to 1, after a, whose kind 0 gives a normal mode; moving right to 2 follows b,
    // so superscript.
    editor.moveLeft(false);
    QCOMPARE(editor.inputMode(), KIND_NORMAL);
    editor.moveRight(false);
    QCOMPARE(editor.inputMode(), KIND_SUPERSCRIPT);
    editor.setInputMode(0);
    QCOMPARE(editor.inputMode(), KIND_NORMAL);
    // A mode set with extra bits is reduced to one of the three modes.
    editor.setInputMode(KIND_SUBSCRIPT | KIND_HIGHLIGHT);
    QCOMPARE(editor.inputMode(), KIND_SUBSCRIPT);

    // Missing kinds are normal.
    editor.setContent(MarkedText{"ab", {KIND_SUBSCRIPT}});
    // Content with fewer kinds than characters is padded with normal.
    QCOMPARE(editor.content().kinds, std::vector<int>({KIND_SUBSCRIPT, KIND_NORMAL}));
  }

  void signalsFollowTheEdits() {
    MarkedTextEditor editor;
    QSignalSpy modes(&editor, &MarkedTextEditor::inputModeChanged);
    QSignalSpy contents(&editor, &MarkedTextEditor::contentChanged);

    // Down emits subscript, then typing 2 returns the mode to normal: two mode signals, and one
    // content signal per typed character.
    Run(editor, "H{Down}2");
    QCOMPARE(modes.size(), 2);
    QCOMPARE(modes.at(0).at(0).toInt(), KIND_SUBSCRIPT);
    QCOMPARE(modes.at(1).at(0).toInt(), KIND_NORMAL);
    QCOMPARE(contents.size(), 2);
    QCOMPARE(contents.last().at(0).toBool(), true);

    // Backspace and Left at the start change nothing, so no content signal is added.
    Run(editor, "{Home}{BS}{Left}");  // nothing changes at the start
    QCOMPARE(contents.size(), 2);
    // The two deletions empty the editor and add two signals; the flag they carry is now false.
    Run(editor, "{Del}{Del}");
    QCOMPARE(contents.size(), 4);
    QCOMPARE(contents.last().at(0).toBool(), false);

    // A set content is reported but is no edit.
    editor.setMarkup("CO`2`");
    // Setting content emits a change signal but leaves no step to undo.
    QCOMPARE(contents.size(), 5);
    QVERIFY(!editor.isUndoAvailable());
    // Setting the same markup again emits nothing.
    editor.setMarkup("CO`2`");
    QCOMPARE(contents.size(), 5);
    // With true the markup is appended after the current content; the caret stays at 0.
    editor.setMarkup("Na", true);
    QCOMPARE(editor.markup(), QString("CO`2`Na"));
    QCOMPARE(editor.caretPosition(), 0);
  }

  void readOnlyMovesButNeverEdits() {
    MarkedTextEditor editor;
    editor.setMarkup("H`2`O");
    editor.moveEnd(false);
    // This x is typed before read-only, so it is an undoable edit that read-only must keep.
    editor.type('x');
    editor.setReadOnly(true);
    // Undo is reported unavailable while the editor is read-only.
    QVERIFY(!editor.isUndoAvailable());
    QSignalSpy contents(&editor, &MarkedTextEditor::contentChanged);
    QSignalSpy refused(&editor, &MarkedTextEditor::inputRefused);
    // Every edit in the script is ignored, but select all still works: the selection spans all 4
    // plain characters of "H2Ox".
    Run(editor, "y{BS}{Left}{Del}{All}{Cut}{Undo}");
    editor.pasteMarkup("NaCl");
    editor.appendMarkup("NaCl");
    QCOMPARE(editor.markup(), QString("H`2`Ox"));
    QCOMPARE(contents.size(), 0);
    // Read-only edits are dropped silently, with no refusal signal.
    QCOMPARE(refused.size(), 0);  // silently, no beep
    QCOMPARE(editor.selectionEnd() - editor.selectionStart(), 4);
    // The input mode can still change while read-only.
    editor.lowerInputMode();
    QCOMPARE(editor.inputMode(), KIND_SUBSCRIPT);

    // The history survived read-only, so undo now removes the x typed earlier.
    editor.setReadOnly(false);
    editor.undo();
    QCOMPARE(editor.markup(), QString("H`2`O"));
  }

  void undoKeepsTheLastHundredEdits() {
    MarkedTextEditor editor;
    // One edit more than the history holds: after 101 undos the first a is left, since only the
    // last 100 edits are kept.
    for (int i = 0; i < 101; ++i) editor.type('a');
    for (int i = 0; i < 101; ++i) editor.undo();
    QCOMPARE(editor.size(), 1);
    for (int i = 0; i < 100; ++i) editor.redo();
    QCOMPARE(editor.size(), 101);
    QVERIFY(!editor.isRedoAvailable());
  }

  void selectTermAt_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // "2H`2` + O`2`": 2H2 at 0..3, + at 4, O2 at 6..8
    QTest::newRow("inside the first term") << 1 << 0 << 3;
    // A position at the end of a term still selects that term, 0..3.
    QTest::newRow("at the end of a term") << 3 << 0 << 3;
    // Position 5 is the blank after the plus sign, and selects the sign 4..5.
    QTest::newRow("the plus sign") << 5 << 4 << 5;
    QTest::newRow("the last term") << 8 << 6 << 8;
    // A position past the end picks the last term, 6..8.
    QTest::newRow("past the end") << 99 << 6 << 8;
  }

  // After the selection the caret sits at its end, with the anchor at its start.
  void selectTermAt() {
    QFETCH(int, position);
    QFETCH(int, from);
    QFETCH(int, to);
    MarkedTextEditor editor;
    editor.setMarkup("2H`2` + O`2`");
    editor.selectTermAt(position);
    QCOMPARE(editor.selectionStart(), from);
    QCOMPARE(editor.selectionEnd(), to);
    QCOMPARE(editor.caretPosition(), to);
  }
};

// A core application is enough here, since no widget is created.
QTEST_GUILESS_MAIN(TestMarkedTextEditor)
#include "test_marked_text_editor.moc"
