/*
 * A single-line formula field drawn by hand. A MarkedTextEditor in Private holds the text, caret,
 * selection, input mode and undo; this widget turns keys, mouse, clipboard and drops into editor
 * calls and paints what the editor holds. Painting and hit testing share one layout: a
 * MarkedTextPainter built from the font, fontHeight and dotAsBullet, plus a horizontal scroll
 * offset that scrollToCaret updates during painting. Editor signals restart the caret blink, are
 * forwarded as contentChanged and inputModeChanged, or beep on refused input. Page Down opens a
 * popup of entries read from moleculeListPath; the chosen entry is appended as markup.
 */
#include "ui/widgets/formula_edit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "ui/framework/settings.h"
#include "ui/widgets/marked_text_editor.h"
#include "ui/widgets/marked_text_painter.h"
#include "ui/widgets/molecule_list.h"

namespace tavilor::ui {

using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;
using tavilor::MarkedText;

namespace {

// One frame option serves painting, hit testing and size hints, so all three see the same frame;
// it is sunken, and marked read-only when the field is.
QStyleOptionFrame FrameOption(const QWidget* widget, bool readOnly) {
  QStyleOptionFrame opt;
  opt.initFrom(widget);
  opt.rect = widget->rect();
  opt.lineWidth = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, widget);
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (readOnly) opt.state |= QStyle::State_ReadOnly;
  opt.features = QStyleOptionFrame::None;
  return opt;
}

// Margins inside the style's content rectangle, as a line edit keeps them.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// The style's line-edit content area shrunk by the margins; text is drawn, clipped and hit-tested
// inside it.
QRect TextRect(const QWidget* widget, const QStyleOptionFrame& opt) {
  return widget->style()
      ->subElementRect(QStyle::SE_LineEditContents, &opt, widget)
      .adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

void Beep() {
  QApplication::beep();
}

// A context menu label with its key shown beside it.
QString WithKey(const QString& label, QKeySequence::StandardKey key) {
  // A key with no native text leaves the label bare; otherwise the key follows a tab, which QMenu
  // shows right-aligned.
  const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
  return keys.isEmpty() ? label : label + QLatin1Char('\t') + keys;
}

// Ctrl, Alt or Meta make a key a command, so it is neither typed nor claimed from shortcuts; Shift
// alone does not.
bool IsCommand(const QKeyEvent* key) {
  return key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

struct FormulaEdit::Private {
  FormulaEdit* q;
  MarkedTextEditor editor;
  bool dotAsBullet = true;
  int fontHeight = 14;
  QString moleculeListPath;
  // The scroll is the number of pixels of text hidden at the left; it is reset to 0 whenever the
  // content is replaced.
  qreal scroll = 0;
  // caretShown is toggled by the blink timer and forced on by restartBlink.
  bool caretShown = true;
  QTimer blink;
  // The QPointer becomes null once the popup is destroyed, so a stale popup is never closed twice.
  QPointer<QListWidget> popup;
  // When dragSource is set, a press inside the selection may start a drag; this widget only emits
  // dragStarted.
  bool dragSource = false;
  // Where a press on the selection was, while it may still become a drag.
  std::optional<QPoint> dragFrom;

  explicit Private(FormulaEdit* owner) : q(owner) {}

  // Built fresh on each use from the current font settings, so changes apply without any cached
  // layout.
  MarkedTextPainter painter() const { return MarkedTextPainter(q->font(), fontHeight, dotAsBullet); }
  QRect textRect() const { return TextRect(q, FrameOption(q, editor.isReadOnly())); }

  // Shows the caret and, while blinking, restarts the timer, so the caret stays visible right
  // after each edit or move.
  void restartBlink() {
    caretShown = true;
    if (blink.isActive()) blink.start();
    q->update();
  }

  // Keeps the caret inside the visible part of the text.
  void scrollToCaret(const std::vector<qreal>& xs, qreal visibleWidth) {
    // xs holds the x of each caret position, and xs.back() is the full text width.
    const qreal total = xs.back();
    const qreal caretX = xs[static_cast<std::size_t>(editor.caretPosition())];
    // One pixel is reserved for the caret, and room stays at least 1. Example: width 100, text
    // 300, caret at 250, scroll 0: 250 > 99, so scroll becomes 151, which is within 0..201.
    const qreal room = std::max<qreal>(visibleWidth - 1, 1);
    if (total <= room) {
      scroll = 0;
      return;
    }
    if (caretX - scroll > room) scroll = caretX - room;
    if (caretX < scroll) scroll = caretX;
    scroll = std::clamp<qreal>(scroll, 0, total - room);
  }

  // Maps a widget x to a caret index by removing the text rectangle's offset and adding back the
  // scroll.
  int positionAt(int x) const { return painter().hitTest(editor.content(), x - textRect().left() + scroll); }
};

FormulaEdit::FormulaEdit(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(this)) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  setBackgroundRole(QPalette::Base);
  // With input methods off, text arrives only through keyPressEvent.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAcceptDrops(true);
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  setToolTip(
      QStringLiteral("<Formula Input Keys Guide>\nArrow Down -- Subscript\nArrow Up -- Superscript\n"
                     "Page Down -- Dropdown List"));
  const int flash = QApplication::cursorFlashTime();
  // Toggling every half flash time gives one on-off cycle per flash period. A flash time of 0 or
  // less yields interval 0, which focusInEvent treats as no blinking.
  d->blink.setInterval(flash > 0 ? flash / 2 : 0);
  connect(&d->blink, &QTimer::timeout, this, [this] {
    d->caretShown = !d->caretShown;
    update();
  });
  connect(&d->editor, &MarkedTextEditor::contentChanged, this, &FormulaEdit::contentChanged);
  connect(&d->editor, &MarkedTextEditor::inputModeChanged, this, &FormulaEdit::inputModeChanged);
  // Any editor repaint request also shows the caret again and restarts its blink.
  connect(&d->editor, &MarkedTextEditor::updateNeeded, this, [this] { d->restartBlink(); });
  connect(&d->editor, &MarkedTextEditor::inputRefused, this, &Beep);
}

FormulaEdit::~FormulaEdit() = default;

tavilor::MarkedText FormulaEdit::content() const {
  return d->editor.content();
}

QString FormulaEdit::markup() const {
  return d->editor.markup();
}

// Resetting the scroll shows the new text from its start; the next paint scrolls the caret into
// view.
void FormulaEdit::setMarkup(const QString& marked, bool append) {
  d->scroll = 0;
  d->editor.setMarkup(marked, append);
}

void FormulaEdit::setContent(const tavilor::MarkedText& content) {
  d->scroll = 0;
  d->editor.setContent(content);
}

void FormulaEdit::clear() {
  setContent(MarkedText{});
}

bool FormulaEdit::isEmpty() const {
  return d->editor.isEmpty();
}

int FormulaEdit::inputMode() const {
  return d->editor.inputMode();
}

void FormulaEdit::setInputMode(int kind) {
  d->editor.setInputMode(kind);
}

void FormulaEdit::setReadOnly(bool readOnly) {
  if (d->editor.isReadOnly() == readOnly) return;
  d->editor.setReadOnly(readOnly);
  setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
  update();
}

bool FormulaEdit::isReadOnly() const {
  return d->editor.isReadOnly();
}

void FormulaEdit::setDotAsBullet(bool on) {
  d->dotAsBullet = on;
  update();
}

void FormulaEdit::setFontHeight(int pixels) {
  // Kept at 1 pixel or more; the size hints depend on it, hence updateGeometry.
  d->fontHeight = std::max(pixels, 1);
  updateGeometry();
  update();
}

void FormulaEdit::setDragSource(bool on) {
  d->dragSource = on;
}

void FormulaEdit::setMoleculeListPath(const QString& path) {
  d->moleculeListPath = path;
}

QStringList FormulaEdit::readMoleculeList(const QString& path) {
  return ReadMoleculeList(path);
}

int FormulaEdit::caretPosition() const {
  return d->editor.caretPosition();
}

void FormulaEdit::setCaretPosition(int position) {
  d->editor.setCaretPosition(position);
}

// Asks for the width of 17 advances of 'x' in normal text and one line height, plus the margins,
// sized by the style as a line edit. Example: an advance of 7 gives 119 pixels of text width.
QSize FormulaEdit::sizeHint() const {
  const MarkedTextPainter p = d->painter();
  const QFontMetricsF& fm = p.metrics(KIND_NORMAL);
  const QSize text(static_cast<int>(std::ceil(fm.horizontalAdvance(QLatin1Char('x')) * 17)),
                   static_cast<int>(p.lineHeight()));
  const QStyleOptionFrame opt = FrameOption(this, d->editor.isReadOnly());
  const QSize margins(2 * kHorizontalMargin, 2 * kVerticalMargin);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text + margins, this);
}

// The minimum leaves room for one widest character.
QSize FormulaEdit::minimumSizeHint() const {
  const MarkedTextPainter p = d->painter();
  const QSize text(static_cast<int>(std::ceil(p.metrics(KIND_NORMAL).maxWidth())),
                   static_cast<int>(p.lineHeight()));
  const QStyleOptionFrame opt = FrameOption(this, d->editor.isReadOnly());
  const QSize margins(2 * kHorizontalMargin, 2 * kVerticalMargin);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text + margins, this);
}

// Hands the editor's MIME data to the clipboard, which takes ownership, then reads it back and
// warns if the clipboard holds no text afterwards.
void FormulaEdit::copy() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) {
    QMessageBox::warning(this, QStringLiteral("Tavilor"), QStringLiteral("Unable to Open Clipboard."));
    return;
  }
  std::unique_ptr<QMimeData> mime = d->editor.mimeData();
  // A null MIME object leaves the clipboard untouched and shows no warning.
  if (!mime) return;
  clipboard->setMimeData(mime.release());
  const QMimeData* placed = clipboard->mimeData();
  if (!placed || !placed->hasText()) {
    QMessageBox::warning(this, QStringLiteral("Tavilor"),
                         QStringLiteral("Unable to Copy Text to Clipboard."));
  }
}

void FormulaEdit::cut() {
  if (d->editor.isReadOnly() || d->editor.isEmpty()) return;
  // Copy runs before removal so that the clipboard receives the text being removed.
  copy();
  d->editor.removeSelectedOrAll();
}

void FormulaEdit::paste() {
  if (d->editor.isReadOnly()) return;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) {
    QMessageBox::warning(this, QStringLiteral("Tavilor"), QStringLiteral("Unable to Open Clipboard."));
    return;
  }
  // AutomaticScripts() is read afresh before each paste, typed text and drop, so a change to it
  // applies to the next input.
  d->editor.setAutomatic(AutomaticScripts());
  if (const QMimeData* mime = clipboard->mimeData()) d->editor.paste(*mime);
}

void FormulaEdit::selectAll() {
  d->editor.selectAll();
}

void FormulaEdit::undo() {
  d->editor.undo();
}

void FormulaEdit::redo() {
  d->editor.redo();
}

// Paints the line-edit panel, then the text shifted left by the scroll and clipped to the text
// rectangle, then the caret. scrollToCaret runs here, so the view follows the caret on every
// repaint.
void FormulaEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QStyleOptionFrame opt = FrameOption(this, d->editor.isReadOnly());
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &painter, this);

  const QRect r = TextRect(this, opt);
  const MarkedTextPainter textPainter = d->painter();
  const MarkedTextEditor& editor = d->editor;
  const std::vector<qreal> xs = textPainter.caretPositions(editor.content());
  d->scrollToCaret(xs, r.width());
  painter.setClipRect(r);

  const qreal left = r.left() - d->scroll;
  // Centres the line vertically and rounds the baseline to a whole pixel. Example: top 3, height
  // 20, line height 16 and ascent 12 give 3 + 2 + 12 = 17.
  const qreal baseline =
      std::round(r.top() + (r.height() - textPainter.lineHeight()) / 2 + textPainter.ascent());
  const QPalette& pal = palette();
  MarkedTextPainter::Options options;
  options.text = pal.color(QPalette::Text);
  options.selectedText = pal.color(QPalette::HighlightedText);
  options.selectionBackground = pal.brush(QPalette::Highlight);
  options.selectionStart = editor.selectionStart();
  options.selectionEnd = editor.selectionEnd();
  textPainter.draw(painter, QPointF(left, baseline), editor.content(), options);

  if (hasFocus() && !editor.isReadOnly() && d->caretShown) {
    // The caret's height shows the input mode: full for normal text, the
    // small line at its place for subscript and superscript.
    const qreal width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    // The caret sits at the caret position's x on the baseline; caretRect sizes it for the input
    // mode.
    const QPointF at(left + xs[static_cast<std::size_t>(editor.caretPosition())], baseline);
    painter.fillRect(textPainter.caretRect(at, editor.inputMode(), width), options.text);
  }
}

// Standard editing shortcuts are checked first, then navigation and mode keys, then typable text;
// any other key goes to QWidget.
void FormulaEdit::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (event->matches(QKeySequence::Copy)) {
    copy();
    return;
  }
  if (event->matches(QKeySequence::Cut)) {
    cut();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    paste();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  if (event->matches(QKeySequence::Undo)) {
    undo();
    return;
  }
  if (event->matches(QKeySequence::Redo)) {
    redo();
    return;
  }
  MarkedTextEditor& editor = d->editor;
  // Up and Down change the input mode and never move the caret.
  switch (event->key()) {
    case Qt::Key_Up:
      editor.raiseInputMode();
      return;
    case Qt::Key_Down:
      editor.lowerInputMode();
      return;
    case Qt::Key_Left:
      editor.moveLeft(shift);
      return;
    case Qt::Key_Right:
      editor.moveRight(shift);
      return;
    case Qt::Key_Home:
      editor.moveHome(shift);
      return;
    case Qt::Key_End:
      editor.moveEnd(shift);
      return;
    case Qt::Key_Backspace:
      editor.backspace();
      return;
    case Qt::Key_Delete:
      editor.deleteForward();
      return;
    // Return and Enter are never inserted; they only emit returnPressed.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit returnPressed();
      return;
    case Qt::Key_PageDown:
      openMoleculeList();
      return;
    default:
      break;
  }
  const QString text = event->text();
  // Typable text from a key without command modifiers is consumed even when read-only, so it does
  // not reach the parent.
  if (!IsCommand(event) && !text.isEmpty() && MarkedTextEditor::isTypable(text)) {
    if (!editor.isReadOnly()) {
      editor.setAutomatic(AutomaticScripts());
      for (QChar c : text) editor.type(static_cast<char>(c.unicode()));
    }
    return;
  }
  QWidget::keyPressEvent(event);
}

bool FormulaEdit::event(QEvent* event) {
  // Our editing keys win over window shortcuts while the control has focus.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool editing = key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
                         key->matches(QKeySequence::Paste) || key->matches(QKeySequence::SelectAll) ||
                         key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
    // The standard editing shortcuts are claimed even with modifiers.
    bool ours = editing;
    // Without command modifiers, the navigation keys and any typable text are claimed too; for
    // example, a plain Backspace reaches keyPressEvent even when a window action is bound to it.
    if (!IsCommand(key)) {
      switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_PageDown:
          ours = true;
          break;
        default:
          ours = ours || (!key->text().isEmpty() && MarkedTextEditor::isTypable(key->text()));
      }
    }
    if (ours) {
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void FormulaEdit::changeEvent(QEvent* event) {
  // Font and style changes alter the size hints.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) updateGeometry();
  QWidget::changeEvent(event);
}

void FormulaEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // A press inside the selection with dragging enabled, strictly between its ends and without
  // Shift, is held in dragFrom instead of moving the caret, so the selection survives until the
  // pointer moves or is released.
  const int at = d->positionAt(qRound(event->position().x()));
  const MarkedTextEditor& editor = d->editor;
  if (d->dragSource && editor.hasSelection() && !(event->modifiers() & Qt::ShiftModifier) &&
      at > editor.selectionStart() && at < editor.selectionEnd()) {
    d->dragFrom = event->position().toPoint();
    return;
  }
  // Shift extends the selection to the pressed position; otherwise the caret moves there.
  d->editor.moveTo(at, event->modifiers() & Qt::ShiftModifier);
}

void FormulaEdit::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  // Once the pointer moves the start-drag distance, the pending press becomes a drag: dragFrom
  // clears and dragStarted fires once. Smaller moves are ignored.
  if (d->dragFrom) {
    if ((event->position().toPoint() - *d->dragFrom).manhattanLength() >= QApplication::startDragDistance()) {
      d->dragFrom.reset();
      emit dragStarted();
    }
    return;
  }
  // Moving with the button held and no drag pending extends the selection to the pointer.
  d->editor.moveTo(d->positionAt(qRound(event->position().x())), true);
}

void FormulaEdit::mouseReleaseEvent(QMouseEvent* event) {
  // A click on the selection that never became a drag places the caret.
  if (d->dragFrom && event->button() == Qt::LeftButton) {
    // The caret goes to the press position, not the release position.
    d->editor.moveTo(d->positionAt(d->dragFrom->x()), false);
    d->dragFrom.reset();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

// Selects the run of non-blank characters under the pointer, one term of an
// equation.
void FormulaEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  // The editor picks the term around the index under the pointer.
  d->editor.selectTermAt(d->positionAt(qRound(event->position().x())));
}

void FormulaEdit::focusInEvent(QFocusEvent* event) {
  // Blinks only with a positive interval; restartBlink shows the caret at once either way.
  if (d->blink.interval() > 0) d->blink.start();
  d->restartBlink();
  QWidget::focusInEvent(event);
}

void FormulaEdit::focusOutEvent(QFocusEvent* event) {
  // caretShown is left as it is; paintEvent draws the caret only with focus.
  d->blink.stop();
  update();
  QWidget::focusOutEvent(event);
}

void FormulaEdit::contextMenuEvent(QContextMenuEvent* event) {
  const MarkedTextEditor& editor = d->editor;
  const bool readOnly = editor.isReadOnly();
  // A fresh menu each time, so the enabled states reflect the editor at that moment; the items
  // call the same slots as the keys.
  QMenu menu(this);
  menu.addAction(WithKey(tr("&Undo"), QKeySequence::Undo), this, &FormulaEdit::undo)
      ->setEnabled(editor.isUndoAvailable());
  menu.addAction(WithKey(tr("&Redo"), QKeySequence::Redo), this, &FormulaEdit::redo)
      ->setEnabled(editor.isRedoAvailable());
  menu.addSeparator();
  const bool empty = editor.isEmpty();
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const bool canPaste = MarkedTextEditor::canPaste(clipboard ? clipboard->mimeData() : nullptr);
  menu.addAction(WithKey(tr("Cu&t"), QKeySequence::Cut), this, &FormulaEdit::cut)
      ->setEnabled(!readOnly && !empty);
  menu.addAction(WithKey(tr("&Copy"), QKeySequence::Copy), this, &FormulaEdit::copy)->setEnabled(!empty);
  menu.addAction(WithKey(tr("&Paste"), QKeySequence::Paste), this, &FormulaEdit::paste)
      ->setEnabled(!readOnly && canPaste);
  menu.addSeparator();
  menu.addAction(WithKey(tr("Select &All"), QKeySequence::SelectAll), this, &FormulaEdit::selectAll)
      ->setEnabled(!empty);
  menu.addSeparator();
  // The group is exclusive, so only the current input mode is checked.
  auto* modes = new QActionGroup(&menu);
  const std::pair<QString, int> choices[] = {{tr("&Normal"), KIND_NORMAL},
                                             {tr("&Subscript"), KIND_SUBSCRIPT},
                                             {tr("Su&perscript"), KIND_SUPERSCRIPT}};
  for (const auto& [label, kind] : choices) {
    QAction* action = menu.addAction(label, this, [this, kind = kind] { setInputMode(kind); });
    action->setCheckable(true);
    action->setChecked(editor.inputMode() == kind);
    action->setEnabled(!readOnly);
    modes->addAction(action);
  }
  // The help item appears only when something is connected to typingHelpRequested.
  if (isSignalConnected(QMetaMethod::fromSignal(&FormulaEdit::typingHelpRequested))) {
    menu.addSeparator();
    menu.addAction(tr("&Help on Typing..."), this, &FormulaEdit::typingHelpRequested);
  }
  menu.exec(event->globalPos());
}

void FormulaEdit::dragEnterEvent(QDragEnterEvent* event) {
  // Accepted only when editable and the editor can paste the data; drops are copies, so the source
  // keeps its text.
  if (d->editor.isReadOnly() || !MarkedTextEditor::canPaste(event->mimeData())) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void FormulaEdit::dropEvent(QDropEvent* event) {
  if (d->editor.isReadOnly() || !event->mimeData()) {
    event->ignore();
    return;
  }
  d->editor.setAutomatic(AutomaticScripts());
  d->editor.paste(*event->mimeData());
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // Focus moves here, so typing can continue after the drop.
  setFocus();
}

void FormulaEdit::openMoleculeList() {
  if (d->editor.isReadOnly()) return;
  // The entries are read on every opening, so changes to the file show the next time; an empty
  // list beeps and opens nothing.
  const QStringList entries = ReadMoleculeList(d->moleculeListPath);
  if (entries.isEmpty()) {
    Beep();
    return;
  }
  // Closes any popup still open, so only one is tracked.
  if (d->popup) d->popup->close();
  const MarkedTextPainter textPainter = d->painter();
  auto* popup = new MoleculeListPopup(entries, textPainter, this);
  d->popup = popup;
  connect(popup, &MoleculeListPopup::entryChosen, this,
          [this](const QString& entry) { d->editor.appendMarkup(entry); });
  const QSize size = popup->preferredSize();

  // Below the caret, inside the screen; above the control when there is no
  // room below.
  const std::vector<qreal> xs = textPainter.caretPositions(d->editor.content());
  // The scroll is recomputed against the current layout, so the caret x matches what is painted.
  const QRect r = d->textRect();
  d->scrollToCaret(xs, r.width());
  const int caretX = qRound(r.left() + xs[static_cast<std::size_t>(d->editor.caretPosition())] - d->scroll);
  QPoint at = mapToGlobal(QPoint(caretX, height()));
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    // Keeps the popup's right edge inside the available area; the max pins a popup wider than the
    // area to its left edge. Example: area 0..1919, width 300, caret at 1800 gives x 1620.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width() + 1)));
    // If the popup's bottom would pass the area, it is placed above the control's top edge
    // instead.
    if (at.y() + size.height() > area.bottom() + 1) at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
  }
  popup->setGeometry(QRect(at, size));
  popup->show();
  // The popup takes focus so that keys go to its list.
  popup->setFocus();
}

}  // namespace tavilor::ui
