#pragma once
// The widget-free half of the formula edit control: one line of marked text
// with its caret, selection, input mode and undo history, and the rules for
// typing and pasting into it. The control maps keys and the mouse onto it and
// paints what it holds; tests drive it without events. Uses QtCore only.

#include <algorithm>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "engine/notation/marked_text.h"

class QMimeData;

namespace tavilor::ui {

class MarkedTextEditor : public QObject {
  Q_OBJECT

 public:
  explicit MarkedTextEditor(QObject* parent = nullptr);
  ~MarkedTextEditor() override;

  // Content as text and kinds (highlight bits kept, one kind per character),
  // or as marked text ("H`2`O", highlight dropped).
  const tavilor::MarkedText& content() const { return m_content; }
  QString markup() const;
  // Replaces the content with no length check, caret to the start; starts a
  // new history. The input mode stays.
  void setContent(const tavilor::MarkedText& content);
  void setMarkup(const QString& marked, bool append = false);
  bool isEmpty() const { return m_content.empty(); }
  int size() const { return static_cast<int>(m_content.size()); }

  // KIND_NORMAL, KIND_SUBSCRIPT or KIND_SUPERSCRIPT: the kind the next typed
  // character gets (in normal mode, the automatic rule may lower or raise
  // it). Any other value is read as DrawnKind reads it. Setting a mode is
  // the user's choice and wins over the automatic rule for the next
  // character, a chosen normal mode too.
  int inputMode() const { return m_mode; }
  void setInputMode(int kind);
  void raiseInputMode();  // subscript to normal, else superscript
  void lowerInputMode();  // superscript to normal, else subscript

  // The automatic rule for typing and pasting (AutomaticKind and
  // PlainFormulaToKinds): "H2O" typed gives H`2`O, "^" raises the charge
  // that follows, "Na+" raises the sign. On unless switched off.
  bool isAutomatic() const { return m_automatic; }
  void setAutomatic(bool on) { m_automatic = on; }

  // A read-only editor moves and selects but refuses every edit and undo.
  bool isReadOnly() const { return m_readOnly; }
  void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

  // The caret sits between characters, 0 to size(); the selection runs from
  // the anchor to the caret.
  int caretPosition() const { return m_caret; }
  int anchorPosition() const { return m_anchor; }
  bool hasSelection() const { return m_caret != m_anchor; }
  int selectionStart() const { return std::min(m_caret, m_anchor); }
  int selectionEnd() const { return std::max(m_caret, m_anchor); }
  // What copy takes: the selection, or everything when nothing is selected.
  tavilor::MarkedText selectedOrAll() const;

  // Moves the caret (extending the selection or not); the input mode stays.
  void setCaretPosition(int position, bool extend = false);
  // Moves the caret; the input mode follows the character before it.
  void moveTo(int position, bool extend);
  // Left and Right collapse a selection to its near end unless extending.
  void moveLeft(bool extend);
  void moveRight(bool extend);
  void moveHome(bool extend);
  void moveEnd(bool extend);
  // Selects the run of non-blank characters around `position`: one term of
  // an equation.
  void selectTermAt(int position);
  void selectAll();

  // Types one character over the selection in the input mode, which then
  // goes back to normal (a full stop keeps it, for a decimal: "C`1.5`"). Refused
  // for the markers, characters outside codes 32 to 126 and past the length
  // limit. With the automatic rule a character typed in normal mode takes
  // its AutomaticKind, a sign raised by it drops back when a formula follows
  // ("H2+O2"), and "^" switches to superscript for the charge that follows,
  // until a character that is no digit or sign, or "^" again.
  void type(char c);
  void backspace();
  void deleteForward();
  // What cut takes away: the selection, or everything.
  void removeSelectedOrAll();
  // Text from the clipboard: trailing line breaks dropped, markers read as
  // kinds and, with the automatic rule, plain text converted as typing
  // converts it (PlainFormulaToKinds); it replaces the selection, or
  // everything when nothing is selected. Refused whole for characters
  // outside codes 32 to 126 or when the result would pass the length limit.
  void pasteMarkup(const QString& text);
  void pasteContent(const tavilor::MarkedText& text);
  // The equation record first, the text package next, plain text last;
  // other data is left alone.
  void paste(const QMimeData& mime);
  // A molecule list entry goes at the end; refused like a paste.
  void appendMarkup(const QString& marked);

  // The selection (or all) as marked text, HTML and the text package; null
  // when there is nothing to copy.
  std::unique_ptr<QMimeData> mimeData() const;
  static bool canPaste(const QMimeData* mime);
  // Every character one a user can type, codes 32 to 126.
  static bool isTypable(const QString& text);

  bool isUndoAvailable() const { return !m_readOnly && !m_undoSteps.empty(); }
  bool isRedoAvailable() const { return !m_readOnly && !m_redoSteps.empty(); }
  void undo();
  void redo();

 signals:
  void contentChanged(bool nonEmpty);
  void inputModeChanged(int kind);
  // The caret, the selection or the content moved (also on an edit that
  // changed nothing): the view repaints and shows the caret again.
  void updateNeeded();
  // Typed or pasted text was refused; the view beeps.
  void inputRefused();

 private:
  // Content and caret before an edit, for undo and redo.
  struct Snapshot {
    tavilor::MarkedText content;
    int caret;
  };

  int kindBeforeCaret() const;
  // A mode change of the editor's own, not the user's choice.
  void changeMode(int kind);
  void modeFromCaret() { changeMode(kindBeforeCaret()); }
  // The kind a character typed now gets, by the mode or the automatic rule.
  int typedKind(char c);
  void typeCaret();
  void forgetTyping();
  void placeCaret(int position, bool extend);
  template <typename Change>
  void edit(Change&& change);
  void step(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
  void removeRange(int from, int to);
  void insertAt(int at, const tavilor::MarkedText& text);
  void replaceSelectedOrAll(const tavilor::MarkedText& text);

  tavilor::MarkedText m_content;
  int m_caret = 0;
  int m_anchor = 0;
  int m_mode = tavilor::KIND_NORMAL;
  bool m_readOnly = false;
  bool m_automatic = true;
  bool m_normalChosen = false;  // the user chose normal mode for the next character
  bool m_charge = false;        // "^" typed: superscript while a charge is typed
  int m_raisedSign = -1;        // a sign the rule raised, while the caret stands after it
  std::vector<Snapshot> m_undoSteps;
  std::vector<Snapshot> m_redoSteps;
};

}  // namespace tavilor::ui
