/*
 * Holds one line of marked text with its caret, anchor, input mode and undo history, and applies
 * typing, deletion, pasting and undo to it. Every content change runs through edit, which emits
 * updateNeeded and records a snapshot only when the content really changed. Typing combines the
 * user's chosen mode with the automatic rule through m_normalChosen, m_charge and m_raisedSign.
 * forgetTyping clears these on caret moves and on the other edits.
 */
#include "ui/widgets/marked_text_editor.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QMimeData>

#include "engine/notation/plain_formula.h"
#include "ui/equation/equation_render.h"
#include "ui/widgets/marked_text_qt.h"
#include "ui/widgets/text_package.h"

namespace tavilor::ui {

using tavilor::DrawnKind;
using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;
using tavilor::MarkedText;

namespace {

// At most this many undo steps are kept, and the oldest goes first.
constexpr std::size_t kUndoDepth = 100;

bool IsTypable(QChar c) {
  // Printable ASCII only: tabs, line breaks and non-ASCII characters are refused.
  return c.unicode() >= 32 && c.unicode() <= 126;
}

}  // namespace

MarkedTextEditor::MarkedTextEditor(QObject* parent) : QObject(parent) {}

MarkedTextEditor::~MarkedTextEditor() = default;

QString MarkedTextEditor::markup() const {
  return ToMarkup(m_content);
}

void MarkedTextEditor::setContent(const MarkedText& content) {
  forgetTyping();
  edit([&] {
    m_content = content;
    m_caret = m_anchor = 0;
  });
  // A new content starts a new history, as in a line edit.
  m_undoSteps.clear();
  m_redoSteps.clear();
}

void MarkedTextEditor::setMarkup(const QString& marked, bool append) {
  MarkedText text = FromMarkup(marked);
  if (append) {
    // Appending joins text and kinds with no length check, like setContent.
    MarkedText joined = m_content;
    joined.text += text.text;
    joined.kinds.insert(joined.kinds.end(), text.kinds.begin(), text.kinds.end());
    text = std::move(joined);
  }
  setContent(text);
}

void MarkedTextEditor::setInputMode(int kind) {
  changeMode(kind);
  // Only an explicit choice of normal mode counts as chosen, so the automatic rule leaves the next
  // character alone. A raised or lowered mode is kept by typedKind anyway.
  m_normalChosen = m_mode == KIND_NORMAL;
  m_charge = false;
}

void MarkedTextEditor::changeMode(int kind) {
  kind = DrawnKind(kind);
  // The value is compared as DrawnKind reads it, so setting the mode the editor already has emits
  // nothing.
  if (kind == m_mode) return;
  m_mode = kind;
  emit inputModeChanged(m_mode);
  emit updateNeeded();  // the caret's height shows the mode
}

void MarkedTextEditor::raiseInputMode() {
  setInputMode(m_mode == KIND_SUBSCRIPT ? KIND_NORMAL : KIND_SUPERSCRIPT);
}

void MarkedTextEditor::lowerInputMode() {
  setInputMode(m_mode == KIND_SUPERSCRIPT ? KIND_NORMAL : KIND_SUBSCRIPT);
}

int MarkedTextEditor::kindBeforeCaret() const {
  // At caret 0 there is no character before the caret, so the mode falls back to normal.
  return m_caret > 0 ? DrawnKind(m_content.kinds[static_cast<std::size_t>(m_caret - 1)]) : KIND_NORMAL;
}

MarkedText MarkedTextEditor::selectedOrAll() const {
  if (!hasSelection()) return m_content;
  const auto from = static_cast<std::size_t>(selectionStart());
  const auto count = static_cast<std::size_t>(selectionEnd() - selectionStart());
  const auto first = m_content.kinds.begin() + selectionStart();
  // Text and kinds are cut at the same offsets, so the copy keeps one kind per character.
  return MarkedText{m_content.text.substr(from, count),
                    std::vector<int>(first, first + static_cast<std::ptrdiff_t>(count))};
}

void MarkedTextEditor::forgetTyping() {
  m_normalChosen = false;
  m_charge = false;
  m_raisedSign = -1;
}

void MarkedTextEditor::placeCaret(int position, bool extend) {
  forgetTyping();  // the typing state belongs to the place it was typed at
  // Positions out of range are clamped, so Left at 0 or Right at the end stays put.
  m_caret = std::clamp(position, 0, size());
  if (!extend) m_anchor = m_caret;
  emit updateNeeded();
}

void MarkedTextEditor::setCaretPosition(int position, bool extend) {
  placeCaret(position, extend);
}

void MarkedTextEditor::moveTo(int position, bool extend) {
  placeCaret(position, extend);
  modeFromCaret();
}

void MarkedTextEditor::moveLeft(bool extend) {
  // A selection from 2 to 5 collapses to 2 on Left without extending. Otherwise the caret steps
  // one place and placeCaret clamps it.
  moveTo(hasSelection() && !extend ? selectionStart() : m_caret - 1, extend);
}

void MarkedTextEditor::moveRight(bool extend) {
  moveTo(hasSelection() && !extend ? selectionEnd() : m_caret + 1, extend);
}

void MarkedTextEditor::moveHome(bool extend) {
  moveTo(0, extend);
}

void MarkedTextEditor::moveEnd(bool extend) {
  moveTo(size(), extend);
}

void MarkedTextEditor::selectTermAt(int position) {
  const std::string& text = m_content.text;
  int from = std::clamp(position, 0, size());
  int to = from;
  while (from > 0 && text[static_cast<std::size_t>(from - 1)] != ' ') --from;
  while (to < size() && text[static_cast<std::size_t>(to)] != ' ') ++to;
  placeCaret(from, false);
  // Anchoring at the start and extending to the end leaves the caret after the term, so the mode
  // follows the term's last character.
  moveTo(to, true);
}

void MarkedTextEditor::selectAll() {
  m_anchor = 0;
  m_caret = size();
  emit updateNeeded();
}

// Runs an edit and records it when it changed the content.
template <typename Change>
void MarkedTextEditor::edit(Change&& change) {
  // Only the caret is saved, and undo restores it with the selection collapsed.
  Snapshot before{m_content, m_caret};
  change();
  // Characters the change added without kinds become normal, which keeps one kind per character.
  m_content.kinds.resize(m_content.size(), KIND_NORMAL);
  m_caret = std::clamp(m_caret, 0, size());
  m_anchor = std::clamp(m_anchor, 0, size());
  emit updateNeeded();
  // A change that altered nothing, such as Backspace at position 0, records no undo step, keeps
  // the redo stack and emits no contentChanged.
  if (m_content == before.content) return;
  m_undoSteps.push_back(std::move(before));
  if (m_undoSteps.size() > kUndoDepth) m_undoSteps.erase(m_undoSteps.begin());
  m_redoSteps.clear();
  emit contentChanged(!m_content.empty());
}

void MarkedTextEditor::removeRange(int from, int to) {
  m_content.text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  m_content.kinds.erase(m_content.kinds.begin() + from, m_content.kinds.begin() + to);
  // Both helpers collapse the selection at the edit point, so a later step in the same change
  // works from the new caret.
  m_caret = m_anchor = from;
}

void MarkedTextEditor::insertAt(int at, const MarkedText& text) {
  m_content.text.insert(static_cast<std::size_t>(at), text.text);
  m_content.kinds.insert(m_content.kinds.begin() + at, text.kinds.begin(), text.kinds.end());
  m_caret = m_anchor = at + static_cast<int>(text.size());
}

// "^" switches to superscript for a charge, and back when typed again.
void MarkedTextEditor::typeCaret() {
  const bool raise = m_mode != KIND_SUPERSCRIPT;
  changeMode(raise ? KIND_SUPERSCRIPT : KIND_NORMAL);
  m_charge = raise;
  m_normalChosen = false;
  m_raisedSign = -1;
}

int MarkedTextEditor::typedKind(char c) {
  // Without the automatic rule, the mode alone decides.
  if (!m_automatic) return m_mode;
  if (m_charge) {
    if (tavilor::IsChargeCharacter(c)) return KIND_SUPERSCRIPT;
    // Falling through lets the automatic rule place the character that ended the charge, even
    // though the mode is still superscript.
    m_charge = false;  // the charge ends at a blank, a letter or any other character
  } else if (m_mode != KIND_NORMAL || m_normalChosen) {
    return m_mode;
  }
  const auto before = static_cast<std::size_t>(selectionStart());
  // The rule sees only the text before the selection start, since the selection is about to be
  // replaced.
  return tavilor::AutomaticKind(std::string_view(m_content.text).substr(0, before),
                                std::span<const int>(m_content.kinds).first(before), c);
}

void MarkedTextEditor::type(char c) {
  if (m_readOnly) return;
  const std::size_t after =
      m_content.size() - static_cast<std::size_t>(selectionEnd() - selectionStart()) + 1;
  if (c == '^' && m_automatic) {
    typeCaret();
    return;
  }
  // Backtick and caret are the markers of marked text; typed into the
  // content they would turn into sub/superscript switches when read back.
  if (c == '`' || c == '^' || !IsTypable(QLatin1Char(c)) || after > tavilor::kMarkedTextLimit) {
    emit inputRefused();
    return;
  }
  // Read before typedKind, which may end the charge. byRule then tells whether the automatic rule
  // alone set this character's kind.
  const bool byRule = m_automatic && !m_charge && m_mode == KIND_NORMAL && !m_normalChosen;
  const int kind = typedKind(c);
  // A sign the rule raised is a separator after all when a formula follows.
  const int lowered =
      !hasSelection() && m_raisedSign >= 0 && m_raisedSign == m_caret - 1 && tavilor::SignTurnsSeparator(c)
          ? m_raisedSign
          : -1;
  edit([&] {
    if (hasSelection()) removeRange(selectionStart(), selectionEnd());
    if (lowered >= 0) m_content.kinds[static_cast<std::size_t>(lowered)] = KIND_NORMAL;
    MarkedText one;
    one.push_back(c, kind);
    insertAt(m_caret, one);
  });
  m_normalChosen = false;
  // m_caret - 1 is the character just inserted. Remembering it lets the next character lower a
  // sign the rule raised.
  m_raisedSign = byRule && kind == KIND_SUPERSCRIPT ? m_caret - 1 : -1;
  if (m_charge) {
    changeMode(KIND_SUPERSCRIPT);
  } else if (c == '.') {
    // Here the character before the caret is the full stop itself, so the mode keeps the kind the
    // stop just got.
    modeFromCaret();
  } else {
    changeMode(KIND_NORMAL);
  }
}

void MarkedTextEditor::backspace() {
  if (m_readOnly) return;
  forgetTyping();
  edit([&] {
    if (hasSelection()) {
      removeRange(selectionStart(), selectionEnd());
    } else if (m_caret > 0) {
      removeRange(m_caret - 1, m_caret);
    }
  });
  modeFromCaret();
}

void MarkedTextEditor::deleteForward() {
  if (m_readOnly) return;
  forgetTyping();
  edit([&] {
    if (hasSelection()) {
      removeRange(selectionStart(), selectionEnd());
    } else if (m_caret < size()) {
      removeRange(m_caret, m_caret + 1);
    }
  });
  modeFromCaret();
}

void MarkedTextEditor::removeSelectedOrAll() {
  // Nothing to cut, so the method returns before edit and emits nothing.
  if (m_readOnly || m_content.empty()) return;
  forgetTyping();
  edit([&] {
    if (hasSelection()) {
      removeRange(selectionStart(), selectionEnd());
    } else {
      removeRange(0, size());
    }
  });
  modeFromCaret();
}

// Pasted text replaces the selection, or the whole content when nothing is
// selected. Refused as a whole when the result would not fit.
void MarkedTextEditor::replaceSelectedOrAll(const MarkedText& text) {
  if (m_readOnly) return;
  forgetTyping();
  const int from = hasSelection() ? selectionStart() : 0;
  const int to = hasSelection() ? selectionEnd() : size();
  // The check is on the result. With 10 characters, 3 selected and 5 pasted, the new length is 12.
  if (m_content.size() - static_cast<std::size_t>(to - from) + text.size() > tavilor::kMarkedTextLimit) {
    emit inputRefused();
    return;
  }
  edit([&] {
    removeRange(from, to);
    insertAt(from, text);
  });
  modeFromCaret();
}

void MarkedTextEditor::pasteMarkup(const QString& text) {
  if (m_readOnly) return;
  QString line = text;
  // A line copied from elsewhere often carries its line break.
  while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r'))) line.chop(1);
  // Checked after the trailing breaks are removed, so a break inside the line still refuses the
  // paste.
  if (!isTypable(line)) {
    emit inputRefused();
    return;
  }
  // toLatin1 loses nothing here, because every character passed the 32 to 126 check.
  replaceSelectedOrAll(m_automatic ? tavilor::PlainFormulaToKinds(line.toLatin1().toStdString())
                                   : FromMarkup(line));
}

void MarkedTextEditor::pasteContent(const MarkedText& text) {
  // Only the length is checked, in replaceSelectedOrAll. The characters of a decoded record or
  // package are taken as they are.
  replaceSelectedOrAll(text);
}

void MarkedTextEditor::paste(const QMimeData& mime) {
  if (m_readOnly) return;
  // An equation from the editor carries its text in its record; a record that
  // fails the checks falls through to the formats below.
  if (const auto record = RecordFromMimeData(mime)) {
    pasteContent(record->text);
    return;
  }
  const QString packageType = QString::fromLatin1(kTextPackageMimeType);
  if (mime.hasFormat(packageType)) {
    // A package that fails to decode falls through to the plain text.
    if (const auto package = DecodeTextPackage(mime.data(packageType))) {
      pasteContent(*package);
      return;
    }
  }
  if (mime.hasText()) pasteMarkup(mime.text());
}

void MarkedTextEditor::appendMarkup(const QString& marked) {
  if (m_readOnly) return;
  const MarkedText added = FromMarkup(marked);
  // Markers count as typable, so the raw marked text is checked, while the limit applies to the
  // decoded length.
  if (!isTypable(marked) || m_content.size() + added.size() > tavilor::kMarkedTextLimit) {
    emit inputRefused();
    return;
  }
  forgetTyping();
  edit([&] { insertAt(size(), added); });
  modeFromCaret();
}

std::unique_ptr<QMimeData> MarkedTextEditor::mimeData() const {
  // Highlight bits are left out of everything copied.
  const MarkedText part = WithoutHighlight(selectedOrAll());
  if (part.empty()) return nullptr;
  const std::string marked = tavilor::KindsToMarkup(part);
  auto mime = std::make_unique<QMimeData>();
  mime->setText(QString::fromLatin1(marked));
  // The marked text is user text: escape it so "<" or "&" stay characters.
  mime->setHtml(QString::fromLatin1(tavilor::MarkupToHtml(tavilor::HtmlEscape(marked))));
  // Text and HTML are always set, and the package only when EncodeTextPackage yields one.
  if (const auto package = EncodeTextPackage(part)) {
    mime->setData(QString::fromLatin1(kTextPackageMimeType), *package);
  }
  return mime;
}

bool MarkedTextEditor::canPaste(const QMimeData* mime) {
  return mime && (mime->hasText() || mime->hasFormat(QString::fromLatin1(kTextPackageMimeType)) ||
                  mime->hasFormat(QString::fromLatin1(kEquationMimeType)));
}

bool MarkedTextEditor::isTypable(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return IsTypable(c); });
}

// Undo (or redo) one edit: the other stack gets the present state.
void MarkedTextEditor::step(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
  if (m_readOnly || from.empty()) return;
  forgetTyping();
  // The present state goes onto the other stack before the saved one replaces it, so an undo
  // followed by a redo returns to the same content and caret.
  to.push_back({m_content, m_caret});
  m_content = std::move(from.back().content);
  // The saved caret is clamped to the restored content, and the selection collapses onto it.
  m_caret = m_anchor = std::clamp(from.back().caret, 0, size());
  from.pop_back();
  emit updateNeeded();
  emit contentChanged(!m_content.empty());
  modeFromCaret();
}

void MarkedTextEditor::undo() {
  step(m_undoSteps, m_redoSteps);
}

void MarkedTextEditor::redo() {
  step(m_redoSteps, m_undoSteps);
}

}  // namespace tavilor::ui
