#include "ui/widgets/formula_edit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTimer>

#include "ui/widgets/text_package.h"

namespace tavilor::ui {

using tavilor::KIND_HIGHLIGHT;
using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;
using tavilor::MarkedText;

namespace {

constexpr int kMinimumListWidth = 80;
constexpr int kVisibleListRows = 12;
const QColor kHighlightColor(255, 0, 0);

// The kind without the highlight bit, read the way the drawing reads it:
// superscript first, then subscript, else normal.
int BaseKind(int kind) {
  if (kind & KIND_SUPERSCRIPT) return KIND_SUPERSCRIPT;
  if (kind & KIND_SUBSCRIPT) return KIND_SUBSCRIPT;
  return KIND_NORMAL;
}

bool IsTypable(QChar c) {
  return c.unicode() >= 32 && c.unicode() <= 126;
}

// Marked text may hold only characters a user can type; anything else could
// not go back into the engine's 8-bit text unchanged.
bool AllTypable(const QString& text) {
  return std::all_of(text.begin(), text.end(), IsTypable);
}

QFont WithPixelSize(QFont font, int pixels) {
  font.setPixelSize(std::max(pixels, 1));
  return font;
}

// Fonts and vertical offsets of the three kinds for one normal height. The
// small font is larger than half the height so that lowered and raised
// characters stay readable on screen.
struct Metrics {
  QFont normal;
  QFont small;
  QFontMetricsF normalMetrics;
  QFontMetricsF smallMetrics;
  qreal subDrop;
  qreal supRise;

  Metrics(const QFont& base, int pixels)
      : normal(WithPixelSize(base, pixels)),
        small(WithPixelSize(base, std::max(7, static_cast<int>(std::lround(pixels * 0.64))))),
        normalMetrics(normal),
        smallMetrics(small),
        subDrop(std::round(normalMetrics.ascent() * 0.30)),
        supRise(std::round(normalMetrics.ascent() * 0.42)) {}

  qreal ascent() const { return std::max(normalMetrics.ascent(), supRise + smallMetrics.ascent()); }
  qreal descent() const { return std::max(normalMetrics.descent(), subDrop + smallMetrics.descent()); }
  qreal lineHeight() const { return std::ceil(ascent() + descent()); }

  const QFont& fontOf(int kind) const { return BaseKind(kind) == KIND_NORMAL ? normal : small; }
  const QFontMetricsF& metricsOf(int kind) const {
    return BaseKind(kind) == KIND_NORMAL ? normalMetrics : smallMetrics;
  }
  qreal offsetOf(int kind) const {
    switch (BaseKind(kind)) {
      case KIND_SUPERSCRIPT:
        return -supRise;
      case KIND_SUBSCRIPT:
        return subDrop;
      default:
        return 0;
    }
  }
};

QChar Glyph(char c, bool dotAsBullet) {
  if (c == '.' && dotAsBullet) return QChar(0x2022);
  return QChar::fromLatin1(c);
}

int KindAt(const MarkedText& text, std::size_t i) {
  return i < text.kinds.size() ? text.kinds[i] : KIND_NORMAL;
}

// x of every caret position, from 0 before the first character to the full
// width after the last.
std::vector<qreal> CaretPositions(const Metrics& m, const MarkedText& text, bool dotAsBullet) {
  std::vector<qreal> xs(text.size() + 1, 0.0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int kind = KindAt(text, i);
    xs[i + 1] = xs[i] + m.metricsOf(kind).horizontalAdvance(Glyph(text.text[i], dotAsBullet));
  }
  return xs;
}

void DrawMarkedText(QPainter& painter, const Metrics& m, qreal x, qreal baseline, const MarkedText& text,
                    bool dotAsBullet, const std::function<QColor(std::size_t)>& colorOf) {
  const std::vector<qreal> xs = CaretPositions(m, text, dotAsBullet);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int kind = KindAt(text, i);
    painter.setFont(m.fontOf(kind));
    painter.setPen((kind & KIND_HIGHLIGHT) ? kHighlightColor : colorOf(i));
    painter.drawText(QPointF(x + xs[i], baseline + m.offsetOf(kind)),
                     QString(Glyph(text.text[i], dotAsBullet)));
  }
}

MarkedText WithoutHighlight(MarkedText text) {
  text.kinds.resize(text.size(), KIND_NORMAL);
  for (int& kind : text.kinds) kind = BaseKind(kind);
  return text;
}

MarkedText FromMarkup(const QString& marked) {
  return tavilor::MarkupToKinds(marked.toLatin1().toStdString());
}

// Draws list entries with their subscripts and superscripts.
class MarkedTextDelegate : public QStyledItemDelegate {
 public:
  MarkedTextDelegate(const QFont& font, int pixels, bool dotAsBullet, QObject* parent)
      : QStyledItemDelegate(parent), font_(font), pixels_(pixels), dotAsBullet_(dotAsBullet) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const Metrics m(font_, pixels_);
    const MarkedText text = FromMarkup(index.data(Qt::UserRole).toString());
    const QRectF r = QRectF(opt.rect).adjusted(kPadding, 0, -kPadding, 0);
    const qreal baseline = std::round(r.top() + (r.height() - m.lineHeight()) / 2 + m.ascent());
    const QPalette::ColorGroup group =
        (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const QColor color = opt.palette.color(
        group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    painter->setClipRect(opt.rect);
    DrawMarkedText(*painter, m, r.left(), baseline, text, dotAsBullet_, [&](std::size_t) { return color; });
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const Metrics m(font_, pixels_);
    const MarkedText text = FromMarkup(index.data(Qt::UserRole).toString());
    const qreal width = CaretPositions(m, text, dotAsBullet_).back();
    return QSize(static_cast<int>(std::ceil(width)) + 2 * kPadding, static_cast<int>(m.lineHeight()) + 4);
  }

 private:
  static constexpr int kPadding = 4;
  QFont font_;
  int pixels_;
  bool dotAsBullet_;
};

// The molecule list: a popup that closes on Escape.
class MoleculePopup : public QListWidget {
 public:
  explicit MoleculePopup(QWidget* parent) : QListWidget(parent) {
    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_DeleteOnClose);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      close();
      return;
    }
    QListWidget::keyPressEvent(event);
  }
};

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
  const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
  return keys.isEmpty() ? label : label + QLatin1Char('\t') + keys;
}

}  // namespace

struct FormulaEdit::Private {
  FormulaEdit* q;
  MarkedText content;
  int caret = 0;
  int anchor = 0;
  int mode = KIND_NORMAL;
  bool readOnly = false;
  bool dotAsBullet = true;
  int fontHeight = 14;
  QString moleculeListPath;
  qreal scroll = 0;
  bool caretShown = true;
  QTimer blink;
  QPointer<QListWidget> popup;

  // Content and caret before each edit, for undo and redo.
  struct Snapshot {
    MarkedText content;
    int caret;
  };
  static constexpr std::size_t kUndoDepth = 100;
  std::vector<Snapshot> undoSteps;
  std::vector<Snapshot> redoSteps;

  explicit Private(FormulaEdit* owner) : q(owner) {}

  int size() const { return static_cast<int>(content.size()); }
  bool hasSelection() const { return caret != anchor; }
  int selectionStart() const { return std::min(caret, anchor); }
  int selectionEnd() const { return std::max(caret, anchor); }
  Metrics metrics() const { return Metrics(q->font(), fontHeight); }
  QRect textRect() const { return TextRect(q, FrameOption(q, readOnly)); }

  int kindBeforeCaret() const { return caret > 0 ? BaseKind(KindAt(content, caret - 1)) : KIND_NORMAL; }

  void setMode(int kind) {
    kind = BaseKind(kind);
    if (kind == mode) return;
    mode = kind;
    emit q->inputModeChanged(mode);
  }
  void modeFromCaret() { setMode(kindBeforeCaret()); }

  void restartBlink() {
    caretShown = true;
    if (blink.isActive()) blink.start();
    q->update();
  }

  void moveCaret(int position, bool extend) {
    caret = std::clamp(position, 0, size());
    if (!extend) anchor = caret;
    restartBlink();
  }

  // Runs an edit and reports it when it changed the content.
  template <typename Edit>
  void edit(Edit&& change) {
    Snapshot before{content, caret};
    change();
    content.kinds.resize(content.size(), KIND_NORMAL);
    caret = std::clamp(caret, 0, size());
    anchor = std::clamp(anchor, 0, size());
    restartBlink();
    if (content == before.content) return;
    undoSteps.push_back(std::move(before));
    if (undoSteps.size() > kUndoDepth) undoSteps.erase(undoSteps.begin());
    redoSteps.clear();
    emit q->contentChanged(!content.empty());
  }

  // Undo (or redo) one edit: the other stack gets the present state.
  void step(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
    if (readOnly || from.empty()) return;
    to.push_back({content, caret});
    content = std::move(from.back().content);
    caret = anchor = std::clamp(from.back().caret, 0, size());
    from.pop_back();
    restartBlink();
    emit q->contentChanged(!content.empty());
    modeFromCaret();
  }

  void removeRange(int from, int to) {
    content.text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    content.kinds.erase(content.kinds.begin() + from, content.kinds.begin() + to);
    caret = anchor = from;
  }

  void insertAt(int at, const MarkedText& text) {
    content.text.insert(static_cast<std::size_t>(at), text.text);
    content.kinds.insert(content.kinds.begin() + at, text.kinds.begin(), text.kinds.end());
    caret = anchor = at + static_cast<int>(text.size());
  }

  // Size the content would have with `added` characters in place of the selection.
  std::size_t sizeWith(std::size_t added) const {
    return content.size() - static_cast<std::size_t>(selectionEnd() - selectionStart()) + added;
  }

  void type(char c) {
    // Backtick and caret are the markers of marked text; typed into the
    // content they would turn into sub/superscript switches when read back.
    if (c == '`' || c == '^' || sizeWith(1) > tavilor::kMarkedTextLimit) {
      Beep();
      return;
    }
    edit([&] {
      if (hasSelection()) removeRange(selectionStart(), selectionEnd());
      MarkedText one;
      one.push_back(c, mode);
      insertAt(caret, one);
    });
    if (c == '.') {
      modeFromCaret();
    } else {
      setMode(KIND_NORMAL);
    }
  }

  MarkedText selectedOrAll() const {
    if (!hasSelection()) return content;
    MarkedText part;
    for (int i = selectionStart(); i < selectionEnd(); ++i)
      part.push_back(content.text[i], KindAt(content, i));
    return part;
  }

  // Pasted text replaces the selection, or the whole content when nothing is
  // selected. Refused as a whole when the result would not fit.
  void replaceWith(const MarkedText& text) {
    const int from = hasSelection() ? selectionStart() : 0;
    const int to = hasSelection() ? selectionEnd() : size();
    if (content.size() - static_cast<std::size_t>(to - from) + text.size() > tavilor::kMarkedTextLimit) {
      Beep();
      return;
    }
    edit([&] {
      removeRange(from, to);
      insertAt(from, text);
    });
    modeFromCaret();
  }

  // Keeps the caret inside the visible part of the text.
  void scrollToCaret(const std::vector<qreal>& xs, qreal visibleWidth) {
    const qreal total = xs.back();
    const qreal caretX = xs[static_cast<std::size_t>(caret)];
    const qreal room = std::max<qreal>(visibleWidth - 1, 1);
    if (total <= room) {
      scroll = 0;
      return;
    }
    if (caretX - scroll > room) scroll = caretX - room;
    if (caretX < scroll) scroll = caretX;
    scroll = std::clamp<qreal>(scroll, 0, total - room);
  }

  int positionAt(int x) const {
    const std::vector<qreal> xs = CaretPositions(metrics(), content, dotAsBullet);
    const qreal local = x - textRect().left() + scroll;
    int best = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
      if (std::abs(xs[i] - local) < std::abs(xs[static_cast<std::size_t>(best)] - local))
        best = static_cast<int>(i);
    }
    return best;
  }
};

FormulaEdit::FormulaEdit(QWidget* parent) : QWidget(parent), d(std::make_unique<Private>(this)) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  setBackgroundRole(QPalette::Base);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
  setToolTip(
      QStringLiteral("<Formula Input Keys Guide>\nArrow Down -- Subscript\nArrow Up -- Superscript\n"
                     "Page Down -- Dropdown List"));
  const int flash = QApplication::cursorFlashTime();
  d->blink.setInterval(flash > 0 ? flash / 2 : 0);
  connect(&d->blink, &QTimer::timeout, this, [this] {
    d->caretShown = !d->caretShown;
    update();
  });
}

FormulaEdit::~FormulaEdit() = default;

tavilor::MarkedText FormulaEdit::content() const {
  return d->content;
}

QString FormulaEdit::markup() const {
  return QString::fromLatin1(tavilor::KindsToMarkup(WithoutHighlight(d->content)));
}

void FormulaEdit::setMarkup(const QString& marked, bool append) {
  MarkedText text = FromMarkup(marked);
  if (append) {
    MarkedText joined = d->content;
    joined.kinds.resize(joined.size(), KIND_NORMAL);
    joined.text += text.text;
    joined.kinds.insert(joined.kinds.end(), text.kinds.begin(), text.kinds.end());
    text = std::move(joined);
  }
  setContent(text);
}

void FormulaEdit::setContent(const tavilor::MarkedText& content) {
  d->edit([&] {
    d->content = content;
    d->caret = d->anchor = 0;
    d->scroll = 0;
  });
  // A new content starts a new history, as in a line edit.
  d->undoSteps.clear();
  d->redoSteps.clear();
}

void FormulaEdit::clear() {
  setContent(MarkedText{});
}

bool FormulaEdit::isEmpty() const {
  return d->content.empty();
}

int FormulaEdit::inputMode() const {
  return d->mode;
}

void FormulaEdit::setInputMode(int kind) {
  d->setMode(kind);
}

void FormulaEdit::setReadOnly(bool readOnly) {
  if (d->readOnly == readOnly) return;
  d->readOnly = readOnly;
  setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
  update();
}

bool FormulaEdit::isReadOnly() const {
  return d->readOnly;
}

void FormulaEdit::setDotAsBullet(bool on) {
  d->dotAsBullet = on;
  update();
}

void FormulaEdit::setFontHeight(int pixels) {
  d->fontHeight = std::max(pixels, 1);
  updateGeometry();
  update();
}

void FormulaEdit::setMoleculeListPath(const QString& path) {
  d->moleculeListPath = path;
}

QStringList FormulaEdit::readMoleculeList(const QString& path) {
  QStringList entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return entries;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.isEmpty()) break;
    const qsizetype open = line.indexOf(QLatin1Char('('));
    QString entry = line;
    QString category = QStringLiteral("all");
    if (open >= 0) {
      entry = line.left(open).trimmed();
      const qsizetype close = line.indexOf(QLatin1Char(')'), open + 1);
      category = line.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
    }
    if (!entry.isEmpty() && category.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
      entries << entry;
  }
  return entries;
}

int FormulaEdit::caretPosition() const {
  return d->caret;
}

void FormulaEdit::setCaretPosition(int position) {
  d->moveCaret(position, false);
}

QSize FormulaEdit::sizeHint() const {
  const Metrics m = d->metrics();
  const QSize text(static_cast<int>(std::ceil(m.normalMetrics.horizontalAdvance(QLatin1Char('x')) * 17)),
                   static_cast<int>(m.lineHeight()));
  const QStyleOptionFrame opt = FrameOption(this, d->readOnly);
  const QSize margins(2 * kHorizontalMargin, 2 * kVerticalMargin);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text + margins, this);
}

QSize FormulaEdit::minimumSizeHint() const {
  const Metrics m = d->metrics();
  const QSize text(static_cast<int>(std::ceil(m.normalMetrics.maxWidth())), static_cast<int>(m.lineHeight()));
  const QStyleOptionFrame opt = FrameOption(this, d->readOnly);
  const QSize margins(2 * kHorizontalMargin, 2 * kVerticalMargin);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, text + margins, this);
}

void FormulaEdit::copy() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) {
    QMessageBox::warning(this, QStringLiteral("Tavilor"), QStringLiteral("Unable to Open Clipboard."));
    return;
  }
  const MarkedText part = WithoutHighlight(d->selectedOrAll());
  if (part.empty()) return;
  const std::string marked = tavilor::KindsToMarkup(part);
  auto* mime = new QMimeData;
  mime->setText(QString::fromLatin1(marked));
  // The marked text is user text: escape it so "<" or "&" stay characters.
  mime->setHtml(QString::fromLatin1(tavilor::MarkupToHtml(tavilor::HtmlEscape(marked))));
  if (const auto package = tavilor::ui::EncodeTextPackage(part)) {
    mime->setData(QString::fromLatin1(tavilor::ui::kTextPackageMimeType), *package);
  }
  clipboard->setMimeData(mime);
  const QMimeData* placed = clipboard->mimeData();
  if (!placed || !placed->hasText()) {
    QMessageBox::warning(this, QStringLiteral("Tavilor"),
                         QStringLiteral("Unable to Copy Text to Clipboard."));
  }
}

void FormulaEdit::cut() {
  if (d->readOnly || d->content.empty()) return;
  copy();
  d->edit([&] {
    if (d->hasSelection()) {
      d->removeRange(d->selectionStart(), d->selectionEnd());
    } else {
      d->removeRange(0, d->size());
    }
  });
  d->modeFromCaret();
}

void FormulaEdit::paste() {
  if (d->readOnly) return;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) {
    QMessageBox::warning(this, QStringLiteral("Tavilor"), QStringLiteral("Unable to Open Clipboard."));
    return;
  }
  const QMimeData* mime = clipboard->mimeData();
  if (!mime) return;
  const QString packageType = QString::fromLatin1(tavilor::ui::kTextPackageMimeType);
  if (mime->hasFormat(packageType)) {
    if (const auto package = tavilor::ui::DecodeTextPackage(mime->data(packageType))) {
      d->replaceWith(*package);
      return;
    }
  }
  if (!mime->hasText()) return;
  QString text = mime->text();
  // A line copied from elsewhere often carries its line break.
  while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
  if (!AllTypable(text)) {
    Beep();
    return;
  }
  d->replaceWith(FromMarkup(text));
}

void FormulaEdit::selectAll() {
  d->anchor = 0;
  d->caret = d->size();
  d->restartBlink();
}

void FormulaEdit::undo() {
  d->step(d->undoSteps, d->redoSteps);
}

void FormulaEdit::redo() {
  d->step(d->redoSteps, d->undoSteps);
}

void FormulaEdit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QStyleOptionFrame opt = FrameOption(this, d->readOnly);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &painter, this);

  const QRect r = TextRect(this, opt);
  const Metrics m = d->metrics();
  const std::vector<qreal> xs = CaretPositions(m, d->content, d->dotAsBullet);
  d->scrollToCaret(xs, r.width());
  painter.setClipRect(r);

  const qreal left = r.left() - d->scroll;
  const qreal baseline = std::round(r.top() + (r.height() - m.lineHeight()) / 2 + m.ascent());
  const qreal top = baseline - m.ascent();
  const QPalette& pal = palette();

  const int selFrom = d->selectionStart();
  const int selTo = d->selectionEnd();
  if (selFrom < selTo) {
    painter.fillRect(QRectF(left + xs[selFrom], top, xs[selTo] - xs[selFrom], m.lineHeight()),
                     pal.brush(QPalette::Highlight));
  }
  const QColor text = pal.color(QPalette::Text);
  const QColor selectedText = pal.color(QPalette::HighlightedText);
  DrawMarkedText(painter, m, left, baseline, d->content, d->dotAsBullet, [&](std::size_t i) {
    const int index = static_cast<int>(i);
    return index >= selFrom && index < selTo ? selectedText : text;
  });

  if (hasFocus() && !d->readOnly && d->caretShown) {
    // The caret's height shows the input mode: full for normal text, the
    // small line at its place for subscript and superscript.
    const qreal width = std::max(1, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    const qreal offset = m.offsetOf(d->mode);
    const QFontMetricsF& fm = m.metricsOf(d->mode);
    const qreal caretTop = d->mode == KIND_NORMAL ? top : baseline + offset - fm.ascent();
    const qreal caretHeight = d->mode == KIND_NORMAL ? m.lineHeight() : fm.ascent() + fm.descent();
    painter.fillRect(QRectF(left + xs[static_cast<std::size_t>(d->caret)], caretTop, width, caretHeight),
                     text);
  }
}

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
  switch (event->key()) {
    case Qt::Key_Up:
      d->setMode(d->mode == KIND_SUBSCRIPT ? KIND_NORMAL : KIND_SUPERSCRIPT);
      return;
    case Qt::Key_Down:
      d->setMode(d->mode == KIND_SUPERSCRIPT ? KIND_NORMAL : KIND_SUBSCRIPT);
      return;
    case Qt::Key_Left:
      d->moveCaret(d->hasSelection() && !shift ? d->selectionStart() : d->caret - 1, shift);
      d->modeFromCaret();
      return;
    case Qt::Key_Right:
      d->moveCaret(d->hasSelection() && !shift ? d->selectionEnd() : d->caret + 1, shift);
      d->modeFromCaret();
      return;
    case Qt::Key_Home:
      d->moveCaret(0, shift);
      d->setMode(KIND_NORMAL);
      return;
    case Qt::Key_End:
      d->moveCaret(d->size(), shift);
      d->modeFromCaret();
      return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      if (d->readOnly) return;
      d->edit([&] {
        if (d->hasSelection()) {
          d->removeRange(d->selectionStart(), d->selectionEnd());
        } else if (event->key() == Qt::Key_Backspace && d->caret > 0) {
          d->removeRange(d->caret - 1, d->caret);
        } else if (event->key() == Qt::Key_Delete && d->caret < d->size()) {
          d->removeRange(d->caret, d->caret + 1);
        }
      });
      d->modeFromCaret();
      return;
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
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!command && !text.isEmpty() && AllTypable(text)) {
    if (!d->readOnly) {
      for (QChar c : text) d->type(static_cast<char>(c.unicode()));
    }
    return;
  }
  QWidget::keyPressEvent(event);
}

bool FormulaEdit::event(QEvent* event) {
  // Our editing keys win over window shortcuts while the control has focus.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool editing = key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
                         key->matches(QKeySequence::Paste) || key->matches(QKeySequence::SelectAll) ||
                         key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
    bool ours = editing;
    if (!command) {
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
          ours = ours || (!key->text().isEmpty() && AllTypable(key->text()));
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
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) updateGeometry();
  QWidget::changeEvent(event);
}

void FormulaEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  d->moveCaret(d->positionAt(qRound(event->position().x())), event->modifiers() & Qt::ShiftModifier);
  d->modeFromCaret();
}

void FormulaEdit::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  d->moveCaret(d->positionAt(qRound(event->position().x())), true);
  d->modeFromCaret();
}

// Selects the run of non-blank characters under the pointer, one term of an
// equation.
void FormulaEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  const std::string& text = d->content.text;
  int from = d->positionAt(qRound(event->position().x()));
  int to = from;
  while (from > 0 && text[static_cast<std::size_t>(from - 1)] != ' ') --from;
  while (to < d->size() && text[static_cast<std::size_t>(to)] != ' ') ++to;
  d->moveCaret(from, false);
  d->moveCaret(to, true);
  d->modeFromCaret();
}

void FormulaEdit::focusInEvent(QFocusEvent* event) {
  if (d->blink.interval() > 0) d->blink.start();
  d->restartBlink();
  QWidget::focusInEvent(event);
}

void FormulaEdit::focusOutEvent(QFocusEvent* event) {
  d->blink.stop();
  update();
  QWidget::focusOutEvent(event);
}

void FormulaEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(WithKey(tr("&Undo"), QKeySequence::Undo), this, &FormulaEdit::undo)
      ->setEnabled(!d->readOnly && !d->undoSteps.empty());
  menu.addAction(WithKey(tr("&Redo"), QKeySequence::Redo), this, &FormulaEdit::redo)
      ->setEnabled(!d->readOnly && !d->redoSteps.empty());
  menu.addSeparator();
  const bool empty = d->content.empty();
  const QMimeData* mime = QGuiApplication::clipboard() ? QGuiApplication::clipboard()->mimeData() : nullptr;
  const bool canPaste =
      mime && (mime->hasText() || mime->hasFormat(QString::fromLatin1(tavilor::ui::kTextPackageMimeType)));
  menu.addAction(WithKey(tr("Cu&t"), QKeySequence::Cut), this, &FormulaEdit::cut)
      ->setEnabled(!d->readOnly && !empty);
  menu.addAction(WithKey(tr("&Copy"), QKeySequence::Copy), this, &FormulaEdit::copy)->setEnabled(!empty);
  menu.addAction(WithKey(tr("&Paste"), QKeySequence::Paste), this, &FormulaEdit::paste)
      ->setEnabled(!d->readOnly && canPaste);
  menu.addSeparator();
  menu.addAction(WithKey(tr("Select &All"), QKeySequence::SelectAll), this, &FormulaEdit::selectAll)
      ->setEnabled(!empty);
  menu.addSeparator();
  auto* modes = new QActionGroup(&menu);
  const std::pair<QString, int> choices[] = {{tr("&Normal"), KIND_NORMAL},
                                             {tr("&Subscript"), KIND_SUBSCRIPT},
                                             {tr("Su&perscript"), KIND_SUPERSCRIPT}};
  for (const auto& [label, kind] : choices) {
    QAction* action = menu.addAction(label, this, [this, kind = kind] { setInputMode(kind); });
    action->setCheckable(true);
    action->setChecked(d->mode == kind);
    action->setEnabled(!d->readOnly);
    modes->addAction(action);
  }
  menu.exec(event->globalPos());
}

void FormulaEdit::openMoleculeList() {
  if (d->readOnly) return;
  const QStringList entries = readMoleculeList(d->moleculeListPath);
  if (entries.isEmpty()) {
    Beep();
    return;
  }
  if (d->popup) d->popup->close();
  auto* popup = new MoleculePopup(this);
  d->popup = popup;
  popup->setItemDelegate(new MarkedTextDelegate(font(), d->fontHeight, d->dotAsBullet, popup));
  for (const QString& entry : entries) {
    MarkedText plain = FromMarkup(entry);
    auto* item = new QListWidgetItem(QString::fromLatin1(plain.text), popup);
    item->setData(Qt::UserRole, entry);
  }
  popup->setCurrentRow(0);

  // Styles that activate on a single click report one click twice: the
  // first report closes the list, the second must not append again.
  const auto choose = [this, popup](QListWidgetItem* item) {
    if (!popup->isVisible() || !item) return;
    const QString entry = item->data(Qt::UserRole).toString();
    popup->close();
    appendEntry(entry);
  };
  connect(popup, &QListWidget::itemClicked, this, choose);
  connect(popup, &QListWidget::itemActivated, this, choose);

  // Wide enough for the widest entry, never narrower than 80 pixels.
  const int widest = popup->sizeHintForColumn(0);
  const int frame = 2 * popup->frameWidth();
  const int rows = std::min(popup->count(), kVisibleListRows);
  const bool scrolls = popup->count() > rows;
  const int width = std::max(kMinimumListWidth,
                             widest + frame + (scrolls ? popup->verticalScrollBar()->sizeHint().width() : 0));
  const int height = rows * popup->sizeHintForRow(0) + frame;

  const Metrics m = d->metrics();
  const std::vector<qreal> xs = CaretPositions(m, d->content, d->dotAsBullet);
  const QRect r = d->textRect();
  d->scrollToCaret(xs, r.width());
  const int caretX = qRound(r.left() + xs[static_cast<std::size_t>(d->caret)] - d->scroll);
  QPoint at = mapToGlobal(QPoint(caretX, this->height()));
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width + 1)));
    if (at.y() + height > area.bottom() + 1) at.setY(mapToGlobal(QPoint(0, 0)).y() - height);
  }
  popup->setGeometry(QRect(at, QSize(width, height)));
  popup->show();
  popup->setFocus();
}

void FormulaEdit::appendEntry(const QString& marked) {
  const MarkedText added = FromMarkup(marked);
  if (!AllTypable(marked) || d->content.size() + added.size() > tavilor::kMarkedTextLimit) {
    Beep();
    return;
  }
  d->edit([&] { d->insertAt(d->size(), added); });
  d->modeFromCaret();
}

}  // namespace tavilor::ui
