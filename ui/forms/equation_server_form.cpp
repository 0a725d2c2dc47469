/*
 * Holds one equation together with its font, colours and background as a record, shows it in an
 * editor page, and lets the user balance it, style it, save and open it, export it, copy it or
 * drag it into other programs. The document keeps the record, its file path, a modified flag and
 * an optional linked export file that is rewritten on every change. User typing flows from the
 * edit to the document, and each document change signals the form to redraw the preview and
 * refresh its commands. When the form itself puts text into the edit, the `m_putting` flag stops
 * that text from flowing back to the document. Export choices are remembered between runs in the
 * settings section below.
 */
#include "ui/forms/equation_server_form.h"

#include <algorithm>
#include <span>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "engine/equations/balancer.h"
#include "engine/pages/engine_status.h"
#include "ui/equation/equation_render.h"
#include "ui/forms/balance_wizard.h"
#include "ui/forms/form_fields.h"
#include "ui/framework/product.h"
#include "ui/framework/settings.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/marked_text_qt.h"

namespace tavilor::ui {

using tavilor::FormulaRecord;
using tavilor::MarkedText;

namespace {

// Keys under which chooseExport remembers the last export folder, format and scale, so the next
// export proposes the same ones.
const QString kSettingsSection = QStringLiteral("Equation Server");
const QString kExportFolderValue = QStringLiteral("Export Folder");
const QString kExportFormatValue = QStringLiteral("Export Format");
const QString kExportScaleValue = QStringLiteral("Export Scale");
// Export scales are clamped to 1..kLargestScale wherever they are read or chosen.
constexpr int kDefaultScale = 2;
constexpr int kLargestScale = 8;

// `name` is the format key stored in settings and handed to ExportEquation; `filter` is the line
// the file dialog shows for it.
struct ExportFormat {
  const char* name;
  const char* filter;
};
// The formats a user exports to, as the file dialog offers them.
constexpr ExportFormat kExportFormats[] = {
    {"png", "PNG picture (*.png)"},        {"svg", "SVG drawing (*.svg)"},
    {"pdf", "PDF document (*.pdf)"},       {"html", "HTML fragment (*.html *.htm)"},
    {"mathml", "MathML (*.mml *.mathml)"}, {"tveq", "Tavilor equation document (*.tveq)"},
};

// Returns the dialog filter for a format key, or an empty string for an unknown key. Callers use
// the empty result as the test for an unknown format: "svg" gives "SVG drawing (*.svg)", while
// "jpg" gives "".
QString ExportFilter(const QString& format) {
  for (const ExportFormat& f : kExportFormats) {
    if (format == QLatin1String(f.name)) return QString::fromLatin1(f.filter);
  }
  return {};
}

// The format of a name-filter line, or of a file's extension.
QString FormatOfFilter(const QString& filter) {
  // The match is on the whole filter line, so only lines taken from kExportFormats are recognised.
  for (const ExportFormat& f : kExportFormats) {
    if (filter == QLatin1String(f.filter)) return QString::fromLatin1(f.name);
  }
  return {};
}
// Most formats use their extension as their key, so the suffix is checked by a round trip through
// ExportFilter and FormatOfFilter. Only the aliases htm and mml need their own mapping. "a.PNG"
// gives "png", "a.htm" gives "html", "a.txt" gives "".
QString FormatOfSuffix(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("htm")) return QStringLiteral("html");
  if (suffix == QLatin1String("mml")) return QStringLiteral("mathml");
  return FormatOfFilter(ExportFilter(suffix));
}
// The extension written for a format: "mathml" becomes "mml", and every other key is used as it
// stands, as in "html" to ".html".
QString SuffixOf(const QString& format) {
  return format == QLatin1String("mathml") ? QStringLiteral("mml") : format;
}

// The picture of the equation that the preview shows and a drag may start
// from: a press and a move past the drag distance hand over to `startDrag`.
class EquationPreview : public QLabel {
 public:
  EquationPreview(std::function<void()> startDrag, QWidget* parent)
      : QLabel(parent), m_startDrag(std::move(startDrag)) {
    setAlignment(Qt::AlignCenter);
    setMinimumHeight(48);
    setFrameShape(QFrame::StyledPanel);
    setCursor(Qt::OpenHandCursor);
  }

 protected:
  // Only a left press arms a drag; the press point is the origin for the distance test.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) m_pressed = event->position().toPoint();
    QLabel::mousePressEvent(event);
  }
  // The drag starts once the left button has moved at least the platform drag distance, measured
  // as a Manhattan length, from the press. Resetting the press point first means one press starts
  // at most one drag.
  void mouseMoveEvent(QMouseEvent* event) override {
    if ((event->buttons() & Qt::LeftButton) && m_pressed &&
        (event->position().toPoint() - *m_pressed).manhattanLength() >= QApplication::startDragDistance()) {
      m_pressed.reset();
      m_startDrag();
      return;
    }
    QLabel::mouseMoveEvent(event);
  }
  // Clearing on release keeps a later move without a press from starting a drag.
  void mouseReleaseEvent(QMouseEvent* event) override {
    m_pressed.reset();
    QLabel::mouseReleaseEvent(event);
  }

 private:
  std::function<void()> m_startDrag;
  // Empty while no left press is pending.
  std::optional<QPoint> m_pressed;
};

}  // namespace

// ---- The document ---------------------------------------------------------

EquationDocument::EquationDocument(QObject* parent) : QObject(parent) {}

// Replaces only the text and keeps the font and colours. Going through setRecord gives every
// change the same touched() path.
void EquationDocument::setEquation(const MarkedText& equation) {
  FormulaRecord record = m_record;
  record.text = equation;
  setRecord(record);
}

void EquationDocument::setRecord(const FormulaRecord& record) {
  m_record = record;
  touched();
}

// Marks the document modified and rewrites the linked export, if there is one. On a failed rewrite
// the link is dropped before linkBroken is emitted, so later edits do not retry it. `changed` is
// emitted last in either case.
void EquationDocument::touched() {
  setModified(true);
  if (!m_linkPath.isEmpty()) {
    QString error;
    if (!ExportEquation(m_record, m_linkFormat, m_linkPath, m_linkScale, &error)) {
      unlinkExport();
      emit linkBroken(error);
    }
  }
  emit changed();
}

void EquationDocument::setModified(bool modified) {
  // Emits only on a real change, so the caption is not recomputed on every keystroke.
  if (m_modified == modified) return;
  m_modified = modified;
  emit modifiedChanged(modified);
}

// On any failure the current record, path and link stay as they were, and `error` receives the
// message. `error` is dereferenced without a check, so callers must pass one.
bool EquationDocument::load(const QString& path, QString* error) {
  const QString shown = QDir::toNativeSeparators(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = tr("Cannot open %1: %2.").arg(shown, file.errorString());
    return false;
  }
  // One byte more than a document shows a longer file without reading it whole.
  const QByteArray bytes = file.read(static_cast<qint64>(tavilor::kEquationDocumentSize) + 1);
  // The decoder sees every byte read and returns nothing for data it rejects, including the
  // over-long read.
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  const std::optional<FormulaRecord> record = tavilor::DecodeEquationDocument(
      std::span<const std::uint8_t>(data, static_cast<std::size_t>(bytes.size())));
  if (!record) {
    *error = tr("%1 is not a Tavilor equation document, or it is damaged. It was not opened.").arg(shown);
    return false;
  }
  // A newly loaded document must not overwrite the previous document's linked export.
  unlinkExport();
  m_record = *record;
  m_path = path;
  // The load is not an edit, so it sets the flag directly and skips touched(): the document is not
  // marked modified and no export is rewritten.
  setModified(false);
  emit changed();
  return true;
}

bool EquationDocument::save(const QString& path, QString* error) {
  // Saving writes the "tveq" export format at scale 1. The path is taken over only after the write
  // succeeds.
  if (!ExportEquation(m_record, QStringLiteral("tveq"), path, 1, error)) return false;
  m_path = path;
  setModified(false);
  return true;
}

bool EquationDocument::linkExport(const QString& path, const QString& format, qreal scale, QString* error) {
  // The file is written once right away, and the link is recorded only if that first write
  // succeeds. A failed first write leaves any earlier link as it was.
  if (!ExportEquation(m_record, format, path, scale, error)) return false;
  m_linkPath = path;
  m_linkFormat = format;
  m_linkScale = scale;
  return true;
}

void EquationDocument::unlinkExport() {
  // touched() tests only the path, so the format and scale left behind are never used.
  m_linkPath.clear();
}

// ---- The form -------------------------------------------------------------

EquationServerForm::EquationServerForm(const ModuleRecord& module, QWidget* parent)
    : ModulePage(module, nullptr, parent), m_document(new EquationDocument(this)) {
  // The page stacks the formula edit, then a row holding the input-mode radio buttons and three
  // command buttons, then the preview, which gets the stretch.
  auto* layout = new QVBoxLayout(this);
  m_edit = MakeFormulaInput(this);
  m_edit->setToolTip(tr("Input Equation Area"));
  layout->addWidget(m_edit);

  auto* row = new QHBoxLayout;
  auto* options = new QGroupBox(tr("Input Option:"), this);
  auto* optionRow = new QHBoxLayout(options);
  // Each button's id in the group is its character kind, so idClicked passes the kind straight to
  // the edit.
  auto* modes = new QButtonGroup(this);
  const struct {
    QRadioButton** button;
    const char* text;
    const char* tip;
    int kind;
  } modeButtons[] = {
      {&m_normal, "Normal", "Normal Character", tavilor::KIND_NORMAL},
      {&m_subscript, "Subscript", "Subscript Character", tavilor::KIND_SUBSCRIPT},
      {&m_superscript, "Superscript", "Superscript Character", tavilor::KIND_SUPERSCRIPT},
  };
  for (const auto& b : modeButtons) {
    *b.button = new QRadioButton(tr(b.text), options);
    (*b.button)->setToolTip(tr(b.tip));
    modes->addButton(*b.button, b.kind);
    optionRow->addWidget(*b.button);
  }
  m_normal->setChecked(true);
  // Focus goes back to the edit so typing continues in the chosen mode.
  connect(modes, &QButtonGroup::idClicked, this, [this](int kind) {
    m_edit->setInputMode(kind);
    m_edit->setFocus();
  });
  // The reverse direction: when the edit changes mode itself, the matching radio button is
  // checked. An unknown kind leaves the radios as they are.
  connect(m_edit, &FormulaEdit::inputModeChanged, this, [this](int kind) {
    if (QRadioButton* b = modeButton(kind)) b->setChecked(true);
  });
  row->addWidget(options);
  row->addStretch(1);

  m_balance = new QPushButton(tr("&Balance"), this);
  m_balance->setToolTip(tr("Balance Equation"));
  m_wizard = new QPushButton(tr("Balance &Wizard..."), this);
  m_wizard->setToolTip(tr("Balance Wizards -- Step by Step"));
  m_clear = new QPushButton(tr("&Clear"), this);
  m_clear->setToolTip(tr("Clear Input"));
  // With autoDefault off, none of these buttons becomes the default button on Return; Return in
  // the edit reaches balance() through returnPressed instead.
  for (QPushButton* b : {m_balance, m_wizard, m_clear}) {
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  layout->addLayout(row);
  connect(m_balance, &QPushButton::clicked, this, &EquationServerForm::balance);
  connect(m_wizard, &QPushButton::clicked, this, &EquationServerForm::runWizard);
  connect(m_clear, &QPushButton::clicked, this, &EquationServerForm::clearEquation);

  // The equation as other programs receive it, in the document's font and
  // colours; dragged from here it goes to them.
  m_preview = new EquationPreview([this] { startDrag(); }, this);
  m_preview->setToolTip(tr("The equation as it is copied and exported: drag it into another program"));
  layout->addWidget(m_preview, 1);

  // Each user edit is carried into the document by editChanged.
  connect(m_edit, &FormulaEdit::contentChanged, this, &EquationServerForm::editChanged);
  connect(m_edit, &FormulaEdit::returnPressed, this, &EquationServerForm::balance);
  // The selected equation dragged from the edit goes out like a copy.
  m_edit->setDragSource(true);
  connect(m_edit, &FormulaEdit::dragStarted, this, &EquationServerForm::startDrag);
  // Any change to the document, whether text, font or colour, redraws the preview and refreshes
  // which commands are enabled.
  connect(m_document, &EquationDocument::changed, this, [this] {
    updatePreview();
    updateCommands();
  });
  connect(m_document, &EquationDocument::modifiedChanged, this, &EquationServerForm::updateCaption);
  // The document has already dropped the link by now, so only the checked state and the user need
  // updating.
  connect(m_document, &EquationDocument::linkBroken, this, [this](const QString& why) {
    if (QAction* a = command(QStringLiteral("actionExportKeepUpdated"))) a->setChecked(false);
    message(tr("The exported file is no longer kept updated: %1").arg(why));
  });
  setFocusProxy(m_edit);

  // The menus must exist before updateCommands, because command() looks actions up in m_menus. The
  // buttons stay off until the first show fills the edit.
  buildMenus();
  enableButtons(false);
  updatePreview();
  updateCommands();
}

EquationServerForm::~EquationServerForm() {
  // The menus were created without a parent, so the form deletes them itself.
  qDeleteAll(m_menus);
}

QRadioButton* EquationServerForm::modeButton(int kind) const {
  switch (kind) {
    case tavilor::KIND_NORMAL:
      return m_normal;
    case tavilor::KIND_SUBSCRIPT:
      return m_subscript;
    case tavilor::KIND_SUPERSCRIPT:
      return m_superscript;
    default:
      return nullptr;
  }
}

// A linear search by object name through every menu. It returns null when nothing matches, so
// every caller checks the result.
QAction* EquationServerForm::command(const QString& name) const {
  for (QMenu* menu : m_menus) {
    for (QAction* a : menu->actions()) {
      if (a->objectName() == name) return a;
    }
  }
  return nullptr;
}

void EquationServerForm::buildMenus() {
  // The object name set here is what command() finds later. A shortcut is set only when one is
  // given, and the action's triggered signal is connected to the given member or lambda.
  auto add = [this](QMenu* menu, const char* name, const QString& text, auto slot,
                    const QKeySequence& key = {}) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  auto* file = new QMenu(tr("&File"));
  add(file, "actionOpen", tr("&Open..."), &EquationServerForm::open, QKeySequence::Open);
  add(
      file, "actionSave", tr("&Save"), [this] { save(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  add(
      file, "actionSaveAs", tr("Save &As..."), [this] { saveAs(); }, QKeySequence::SaveAs);
  file->addSeparator();
  add(file, "actionExport", tr("&Export..."), &EquationServerForm::exportEquation);
  // Checkable: its triggered signal passes the new checked state to exportAndKeepUpdated, which
  // sets it back when the link fails.
  QAction* keep = file->addAction(tr("Export and &Keep Updated..."));
  keep->setObjectName(QStringLiteral("actionExportKeepUpdated"));
  keep->setCheckable(true);
  connect(keep, &QAction::triggered, this, &EquationServerForm::exportAndKeepUpdated);
  file->addSeparator();
  // Ctrl+Q is the window's own Exit.
  add(file, "actionEditorExit", tr("E&xit"), [this] { window()->close(); });

  auto* edit = new QMenu(tr("&Edit"));
  add(edit, "actionCopyEquation", tr("&Copy Equation"), &EquationServerForm::copyEquation,
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

  auto* view = new QMenu(tr("&View"));
  QAction* top = view->addAction(tr("Stay on &Top"));
  top->setObjectName(QStringLiteral("actionStayOnTop"));
  top->setCheckable(true);
  top->setStatusTip(tr("Keep the editor above other windows (some desktops do not allow it)"));
  // This is connected to toggled, so the setChecked call in showEvent also reaches setStayOnTop.
  // That call returns early because the window flag already matches.
  connect(top, &QAction::toggled, this, &EquationServerForm::setStayOnTop);

  auto* actions = new QMenu(tr("&Actions"));
  add(actions, "actionBalance", tr("&Balance"), &EquationServerForm::balance);
  add(actions, "actionWizard", tr("Balance &Wizard..."), &EquationServerForm::runWizard);
  add(actions, "actionClear", tr("&Clear"), &EquationServerForm::clearEquation);
  // Enabled states are refreshed every time the Actions menu opens.
  connect(actions, &QMenu::aboutToShow, this, &EquationServerForm::updateCommands);

  auto* format = new QMenu(tr("F&ormat"));
  add(format, "actionFont", tr("&Font..."), &EquationServerForm::chooseFont);
  add(format, "actionTextColor", tr("&Text Color..."), &EquationServerForm::chooseTextColor);
  add(format, "actionBackground", tr("&Background Color..."), &EquationServerForm::chooseBackground);
  QAction* transparent = format->addAction(tr("T&ransparent Background"));
  transparent->setObjectName(QStringLiteral("actionTransparent"));
  transparent->setCheckable(true);
  // This is connected to triggered, which fires only on user action, so setChecked in
  // updateCommands does not call setTransparentBackground again.
  connect(transparent, &QAction::triggered, this, &EquationServerForm::setTransparentBackground);

  m_menus = {file, edit, view, actions, format};
}

QList<QMenu*> EquationServerForm::windowMenus() {
  return m_menus;
}

void EquationServerForm::pageActivated() {
  // The window's title names the document.
  updateCaption();
}

void EquationServerForm::showEvent(QShowEvent* event) {
  ModulePage::showEvent(event);
  // Only the first show loads the document into the edit; later shows keep whatever the user
  // typed.
  if (m_firstShown) return;
  m_firstShown = true;
  // The document's equation into the edit; the buttons follow it.
  showDocumentEquation();
  enableButtons(!m_document->record().text.empty());
  m_edit->setFocus();
  // The Stay on Top check mirrors the hosting window's flag, and only when the page sits inside
  // another window.
  if (QAction* top = command(QStringLiteral("actionStayOnTop")); top && window() != this) {
    top->setChecked(window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  }
}

// ---- Equation commands ----------------------------------------------------

void EquationServerForm::message(const QString& text) {
  QMessageBox::warning(this, QString::fromLatin1(kProductName), text);
}

void EquationServerForm::showDocumentEquation() {
  // m_putting makes editChanged ignore this text, so showing the document does not mark it
  // modified or rewrite its export.
  m_putting = true;
  m_edit->setContent(m_document->record().text);
  m_putting = false;
}

void EquationServerForm::editChanged(bool nonEmpty) {
  // Text the form puts into the edit is no user edit: the caller sets the
  // document once and the buttons stay as they are.
  if (m_putting) return;
  // The document takes the edit's content, which marks it modified and rewrites any linked export.
  m_document->setEquation(m_edit->content());
  enableButtons(nonEmpty);
}

void EquationServerForm::enableButtons(bool on) {
  for (QPushButton* b : {m_balance, m_wizard, m_clear}) b->setEnabled(on);
}

void EquationServerForm::updateCommands() {
  // Balance, Wizard and Clear follow the edit, while Copy and Export follow the document's text.
  // Any background mode other than opaque shows as transparent.
  const bool any = !m_edit->isEmpty();
  for (const char* name : {"actionBalance", "actionWizard", "actionClear"}) {
    if (QAction* a = command(QLatin1String(name))) a->setEnabled(any);
  }
  const bool equation = !m_document->record().text.empty();
  for (const char* name : {"actionCopyEquation", "actionExport"}) {
    if (QAction* a = command(QLatin1String(name))) a->setEnabled(equation);
  }
  if (QAction* a = command(QStringLiteral("actionTransparent"))) {
    a->setChecked(m_document->record().backgroundMode != tavilor::kBackgroundOpaque);
  }
}

// Text over kMarkedTextLimit is refused with a message that names it by `what`, such as
// "balanced", and nothing changes. Otherwise the edit is filled under m_putting and the document
// is set once, giving a single touched().
void EquationServerForm::putEquation(const MarkedText& equation, const QString& what) {
  if (equation.size() > tavilor::kMarkedTextLimit) {
    message(tr("The %1 equation has %2 characters, more than the %3 an equation holds. The equation was "
               "left as it was.")
                .arg(what)
                .arg(equation.size())
                .arg(tavilor::kMarkedTextLimit));
    return;
  }
  m_putting = true;
  m_edit->setContent(equation);
  m_putting = false;
  m_document->setEquation(equation);
}

void EquationServerForm::balance() {
  const MarkedText input = m_edit->content();
  if (input.empty()) return;
  MarkedText balanced;
  tavilor::EquationWork work;
  // A non-zero result means the engine could not balance, and its message is shown. The
  // highlighting in the balanced text is stripped before it is stored.
  if (tavilor::BalanceEquation(input, balanced, work) != 0) {
    message(QString::fromLatin1(tavilor::GetEngineMessage()));
    return;
  }
  putEquation(WithoutHighlight(balanced), tr("balanced"));
}

void EquationServerForm::runWizard() {
  const MarkedText input = m_edit->content();
  if (input.empty()) return;
  // Nothing comes back when the wizard ends without a balanced equation, and then the input stays.
  if (const std::optional<MarkedText> balanced = BalanceWizard::balance(input, this)) {
    putEquation(WithoutHighlight(*balanced), tr("balanced"));
  }
}

void EquationServerForm::clearEquation() {
  // Going through putEquation marks the document modified and rewrites the linked export. Empty
  // text never exceeds the limit, so the unused `what` does no harm.
  putEquation(MarkedText{}, {});
}

void EquationServerForm::chooseFont() {
  const FormulaRecord& record = m_document->record();
  QFont initial = FontFromRecord(record.font);
  // The dialog lists sizes in points: the record's pixels at the 96 dots an
  // inch that the record's size is read with.
  if (initial.pixelSize() > 0) initial.setPointSizeF(initial.pixelSize() * 72.0 / 96.0);
  std::optional<QFont> chosen;
  // A font hook, when set, replaces the dialog, and an empty result cancels just as the dialog's
  // Cancel does.
  if (m_chooseFont) {
    chosen = m_chooseFont(initial);
  } else {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, this, tr("Font"));
    if (ok) chosen = font;
  }
  if (!chosen) return;
  // The record is changed only through setRecord, so the preview, the modified flag and any linked
  // export all follow.
  FormulaRecord changed = record;
  SetRecordFont(*chosen, changed.font);
  m_document->setRecord(changed);
}

std::optional<QColor> EquationServerForm::chooseColor(std::uint32_t initial, const QString& title) {
  const QColor start = ColorFromRef(initial);
  // An empty hook result becomes an invalid colour, the same result QColorDialog gives on cancel,
  // so one validity test covers both.
  const QColor chosen = m_chooseColor ? m_chooseColor(start, title).value_or(QColor())
                                      : QColorDialog::getColor(start, this, title);
  return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

void EquationServerForm::chooseTextColor() {
  FormulaRecord record = m_document->record();
  const std::optional<QColor> chosen = chooseColor(record.textColor, tr("Text Color"));
  if (!chosen) return;
  record.textColor = RefFromColor(*chosen);
  m_document->setRecord(record);
}

void EquationServerForm::chooseBackground() {
  FormulaRecord record = m_document->record();
  const std::optional<QColor> chosen = chooseColor(record.backgroundColor, tr("Background Color"));
  if (!chosen) return;
  // A chosen colour is meant to be seen.
  record.backgroundColor = RefFromColor(*chosen);
  record.backgroundMode = tavilor::kBackgroundOpaque;
  m_document->setRecord(record);
}

// Unchecking sets the background to opaque. An unchanged mode returns early, so re-selecting the
// same state does not mark the document modified.
void EquationServerForm::setTransparentBackground(bool transparent) {
  FormulaRecord record = m_document->record();
  const std::int32_t mode = transparent ? tavilor::kBackgroundTransparent : tavilor::kBackgroundOpaque;
  if (record.backgroundMode == mode) return;
  record.backgroundMode = mode;
  m_document->setRecord(record);
}

// ---- Files, clipboard and drag --------------------------------------------

void EquationServerForm::updateCaption() {
  QWidget* frame = window();
  // A page that is its own window gets no title. "[*]" is Qt's placeholder, shown only while
  // windowModified is true, as in "water.tveq* -- caption -- product".
  if (frame == this) return;
  const QString path = m_document->filePath();
  const QString name = path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
  frame->setWindowTitle(QStringLiteral("%1[*] -- %2 -- %3")
                            .arg(name, moduleRecord().captionTitle(), QString::fromLatin1(kProductName)));
  frame->setWindowModified(m_document->isModified());
}

bool EquationServerForm::hasUnsavedChanges() const {
  return m_document->isModified();
}

bool EquationServerForm::queryClose() {
  return saveBeforeLosing();
}

// Offers to save a changed document; false when the user cancels or the save fails.
bool EquationServerForm::saveBeforeLosing() {
  // An unmodified document is left without asking.
  if (!m_document->isModified()) return true;
  const auto answer = QMessageBox::question(
      this, QString::fromLatin1(kProductName), tr("The equation has changed. Save it first?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  // Discard goes on without saving. Any answer other than Save or Discard, including Cancel, stops
  // the caller. Save succeeds only when the file is written.
  if (answer == QMessageBox::Discard) return true;
  if (answer != QMessageBox::Save) return false;
  return save();
}

QString EquationServerForm::chooseFile(FileUse use) {
  // The dialog starts in the current file's folder, or in the Documents folder for an untitled
  // document. The file hook receives that same folder.
  QString folder = QFileInfo(m_document->filePath()).absolutePath();
  if (m_document->filePath().isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
  if (m_chooseFile) return m_chooseFile(use, folder);
  const QString filter = ExportFilter(QStringLiteral("tveq"));
  if (use == FileUse::kOpen) return QFileDialog::getOpenFileName(this, tr("Open Equation"), folder, filter);
  QString path = QFileDialog::getSaveFileName(this, tr("Save Equation As"), folder, filter);
  // A name without an extension gets ".tveq", so "eq" becomes "eq.tveq", while "eq.txt" is kept as
  // typed.
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".tveq");
  return path;
}

void EquationServerForm::open() {
  // The save offer comes before the file dialog, and cancelling it aborts the open.
  if (!saveBeforeLosing()) return;
  const QString path = chooseFile(FileUse::kOpen);
  if (!path.isEmpty()) loadFile(path);
}

// With a null `error` the failure is shown as a message. Otherwise the text is handed back and
// nothing is shown.
bool EquationServerForm::loadFile(const QString& path, QString* error) {
  QString why;
  if (!m_document->load(path, &why)) {
    if (error) {
      *error = why;
    } else {
      message(why);
    }
    return false;
  }
  // A successful load has dropped the export link, so the Keep Updated check is cleared to match.
  // The edit is filled under m_putting.
  if (QAction* a = command(QStringLiteral("actionExportKeepUpdated"))) a->setChecked(false);
  showDocumentEquation();
  enableButtons(!m_document->record().text.empty());
  updateCaption();
  return true;
}

bool EquationServerForm::save() {
  // An untitled document is routed to Save As.
  if (m_document->filePath().isEmpty()) return saveAs();
  return saveFile(m_document->filePath());
}

bool EquationServerForm::saveAs() {
  const QString path = chooseFile(FileUse::kSave);
  // Cancelling the dialog returns false without a message.
  return !path.isEmpty() && saveFile(path);
}

bool EquationServerForm::saveFile(const QString& path) {
  QString error;
  if (!m_document->save(path, &error)) {
    message(error);
    return false;
  }
  updateCaption();
  return true;
}

std::optional<EquationServerForm::ExportChoice> EquationServerForm::chooseExport() {
  // The proposal comes from settings. An unknown format falls back to png, the scale is clamped to
  // 1..8, and a missing folder falls back to the Pictures folder.
  ExportChoice proposed;
  proposed.format = ReadSettingString(kSettingsSection, kExportFormatValue, QStringLiteral("png"));
  if (ExportFilter(proposed.format).isEmpty()) proposed.format = QStringLiteral("png");
  proposed.scale =
      std::clamp(ReadSettingNumber(kSettingsSection, kExportScaleValue, kDefaultScale), 1, kLargestScale);
  QString folder = ReadSettingString(kSettingsSection, kExportFolderValue);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  }
  // completeBaseName keeps inner dots: "/a/water.v2.tveq" with format mathml and folder "/x"
  // proposes "/x/water.v2.mml".
  const QString base = m_document->filePath().isEmpty()
                           ? tr("equation")
                           : QFileInfo(m_document->filePath()).completeBaseName();
  proposed.path = QDir(folder).filePath(base + u'.' + SuffixOf(proposed.format));

  std::optional<ExportChoice> choice;
  // A hook replaces the dialogs. Its answer still passes the checks and clamping below.
  if (m_chooseExport) {
    choice = m_chooseExport(proposed);
  } else {
    QStringList filters;
    for (const ExportFormat& f : kExportFormats) filters << QString::fromLatin1(f.filter);
    QString selected = ExportFilter(proposed.format);
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Equation"), proposed.path,
                                                      filters.join(QStringLiteral(";;")), &selected);
    if (path.isEmpty()) return std::nullopt;
    ExportChoice chosen = proposed;
    // The name's own extension wins over the filter; a bare name takes the filter's.
    chosen.format = FormatOfSuffix(path);
    if (chosen.format.isEmpty()) chosen.format = FormatOfFilter(selected);
    // For example, "eq" with the SVG filter becomes "eq.svg". A name with an unknown extension
    // such as "eq.txt" takes the filter's format but keeps its own name.
    chosen.path = QFileInfo(path).suffix().isEmpty() ? path + u'.' + SuffixOf(chosen.format) : path;
    // The scale matters only for pictures, so it is asked for png only, and cancelling that
    // question cancels the export.
    if (chosen.format == QLatin1String("png")) {
      bool ok = false;
      chosen.scale =
          QInputDialog::getInt(this, tr("Export Equation"), tr("Picture scale (2 suits most documents):"),
                               proposed.scale, 1, kLargestScale, 1, &ok);
      if (!ok) return std::nullopt;
    }
    choice = chosen;
  }
  // An empty path or an unknown format ends the export. Settings are written only for an accepted
  // choice.
  if (!choice || choice->path.isEmpty() || ExportFilter(choice->format).isEmpty()) return std::nullopt;
  choice->scale = std::clamp(choice->scale, 1, kLargestScale);
  WriteSettingString(kSettingsSection, kExportFolderValue, QFileInfo(choice->path).absolutePath());
  WriteSettingString(kSettingsSection, kExportFormatValue, choice->format);
  WriteSettingNumber(kSettingsSection, kExportScaleValue, choice->scale);
  return choice;
}

void EquationServerForm::exportEquation() {
  const std::optional<ExportChoice> choice = chooseExport();
  if (!choice) return;
  QString error;
  // A one-time export that does not link the file to later changes.
  if (!ExportEquation(m_document->record(), choice->format, choice->path, choice->scale, &error)) {
    message(error);
  }
}

void EquationServerForm::exportAndKeepUpdated(bool on) {
  QAction* keep = command(QStringLiteral("actionExportKeepUpdated"));
  // Unchecking drops the link and its status tip.
  if (!on) {
    m_document->unlinkExport();
    if (keep) keep->setStatusTip({});
    return;
  }
  const std::optional<ExportChoice> choice = chooseExport();
  QString error;
  // A cancelled choice leaves `error` empty, so the check is cleared without a message. A failed
  // first write shows why.
  if (!choice || !m_document->linkExport(choice->path, choice->format, choice->scale, &error)) {
    if (keep) keep->setChecked(false);
    if (!error.isEmpty()) message(error);
    return;
  }
  if (keep) {
    // The check is set again explicitly, and the status tip names the file that each change
    // rewrites.
    keep->setChecked(true);
    keep->setStatusTip(tr("Every change rewrites %1").arg(QDir::toNativeSeparators(choice->path)));
  }
}

void EquationServerForm::copyEquation() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The data is built from the document's record at the screen's pixel ratio.
  QMimeData* data = BuildEquationMimeData(m_document->record(), devicePixelRatioF());
  if (!clipboard || !data) {
    // On failure the clipboard never took the data, so it is deleted here. On success setMimeData
    // takes ownership.
    delete data;
    message(tr("The equation could not be put on the clipboard."));
    return;
  }
  clipboard->setMimeData(data);
}

QMimeData* EquationServerForm::dragMimeData() const {
  // The document's own record: a record of the edit's defaults would drop
  // the chosen font and colours.
  FormulaRecord record = m_document->record();
  // The text comes from the edit, while the styling comes from the document.
  record.text = m_edit->content();
  return BuildEquationMimeData(record, devicePixelRatioF());
}

void EquationServerForm::startDrag() {
  // An empty edit starts no drag.
  if (m_edit->isEmpty()) return;
  QMimeData* data = dragMimeData();
  if (!data) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  // The preview picture is used as the drag image, held at its centre. exec returns when the drop
  // ends, and only copying is offered.
  if (!m_preview->pixmap().isNull()) {
    drag->setPixmap(m_preview->pixmap());
    drag->setHotSpot(QPoint(m_preview->pixmap().width() / 2, m_preview->pixmap().height() / 2));
  }
  drag->exec(Qt::CopyAction);
}

void EquationServerForm::setStayOnTop(bool on) {
  QWidget* frame = window();
  // Nothing happens when the page is its own window or the flag already matches, which avoids an
  // extra hide and show.
  if (frame == this || frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
  const bool shown = frame->isVisible();
  frame->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (shown) frame->show();  // changing the flags hides a window
}

void EquationServerForm::updatePreview() {
  const FormulaRecord& record = m_document->record();
  // With no text the preview is cleared.
  if (record.text.empty()) {
    m_preview->setPixmap({});
    return;
  }
  // The image is rendered at the screen's pixel ratio and tagged with it, so the pixmap shows at
  // its logical size and stays sharp on high-DPI screens.
  const qreal ratio = devicePixelRatioF();
  QPixmap picture = QPixmap::fromImage(RenderEquationImage(record, ratio));
  picture.setDevicePixelRatio(ratio);
  m_preview->setPixmap(picture);
}

}  // namespace tavilor::ui
