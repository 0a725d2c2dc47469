/*
 * Steps a user through balancing an equation in a dialog. BalanceWizard keeps a QStackedWidget and
 * the vector m_pages in the same order through insertPage and removePagesFrom. On the first page,
 * MethodPage, the user picks a method; Next then calls start, which runs RunBalanceWizard and
 * inserts one StepPage for each step the method shows. The last step becomes the Finish page
 * unless a choice page exists, in which case chooseMedium adds the acidic or basic pages. Moving
 * forward stores a PNG of the page's formula area in a temporary file. At Finish, SummaryPage
 * writes an HTML page of every earlier page's subtitle and picture, which can be previewed,
 * printed or saved.
 */
#include "ui/forms/balance_wizard.h"

#include <algorithm>

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/product.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/marked_text_qt.h"
#include "ui/widgets/step_formula_box.h"

namespace tavilor::ui {

using tavilor::MarkedText;
using tavilor::StepPageKind;
using tavilor::WizardMethod;
using tavilor::WizardStep;

namespace {

const char* const kStepCaption = "Equation Balance Wizard";

QString GuideFor(int code) {
  // The code is padded to three digits, so 7 gives "equ007".
  return GuidePagePath(QStringLiteral("equ%1").arg(code, 3, 10, QLatin1Char('0')));
}

// A formula box that scrolls sideways when the equation is wider than the page.
QScrollArea* Scrolled(QWidget* inner, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setWidget(inner);
  // The inner widget fills the area's width, and sideways scrolling starts only when the content
  // is wider. The height is fixed by FitHeight.
  area->setWidgetResizable(true);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setFrameShape(QFrame::StyledPanel);
  area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return area;
}

// Fits a scroll area's height to its content and a horizontal scroll bar.
void FitHeight(QScrollArea* area) {
  // Room for the scroll bar is always kept, so the height stays the same whether or not the bar
  // appears.
  const int bar = area->horizontalScrollBar()->sizeHint().height();
  area->setFixedHeight(area->widget()->sizeHint().height() + bar + 2 * area->frameWidth());
}

QLabel* Wrapped(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// ---------------------------------------------------------------------------

WizardPage::WizardPage(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption) {}

bool WizardPage::storePicture() {
  QWidget* area = pictureArea();
  // On failure m_picture keeps its earlier path. Each success writes a new temporary file.
  if (!area) return false;
  const QString path = QFile::decodeName(tavilor::MakeTempFileName("png").c_str());
  if (path.isEmpty() || !area->grab().save(path, "PNG")) return false;
  m_picture = path;
  return true;
}

// ---------------------------------------------------------------------------

MethodPage::MethodPage(const MarkedText& equation, QWidget* parent)
    : WizardPage(QString::fromLatin1(kStepCaption), parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Wrapped(
      tr("This Wizard will guide you step-by-step how to balance any chemical equation of your choice. In "
         "each "
         "step, detailed instruction will be given. Targeted element to be balanced and coefficients to be "
         "added during this step will be illustrated in RED."),
      this));
  m_box = new StepFormulaBox;
  m_box->setText(equation);
  QScrollArea* area = Scrolled(m_box, this);
  // The box is shown in full height and scrolls only sideways.
  FitHeight(area);
  layout->addWidget(area);
  layout->addWidget(
      Wrapped(tr("Please select one of the following methods to balance your equation:"), this));
  m_methods = new QButtonGroup(this);
  const std::pair<const char*, WizardMethod> methods[] = {
      {"&Inspection Method (general method for most reactions)", WizardMethod::kInspection},
      {"&Oxidation Number (State) Method (redox reactions in any media)", WizardMethod::kOxidationNumber},
      {"Half-Reaction (Ion-Electron) Method (redox equations in &acidic/neutral media)",
       WizardMethod::kHalfReactionAcidic},
      {"Half-Reaction (Ion-Electron) Method (redox equations in &basic/neutral media)",
       WizardMethod::kHalfReactionBasic},
  };
  for (const auto& [text, method] : methods) {
    auto* button = new QRadioButton(tr(text), this);
    // Each button's id is its WizardMethod value, so method() can cast checkedId straight back.
    m_methods->addButton(button, static_cast<int>(method));
    layout->addWidget(button);
  }
  m_methods->button(static_cast<int>(WizardMethod::kInspection))->setChecked(true);
  layout->addWidget(Wrapped(tr("and then click \"Next\" to go to next step:"), this));
  layout->addStretch(1);
}

WizardMethod MethodPage::method() const {
  return static_cast<WizardMethod>(m_methods->checkedId());
}

void MethodPage::setMethod(WizardMethod method) {
  m_methods->button(static_cast<int>(method))->setChecked(true);
}

QWidget* MethodPage::pictureArea() const {
  return m_box;
}

QString MethodPage::subtitle() const {
  return tr("Your original equation to be balanced");
}

// ---------------------------------------------------------------------------

StepPage::StepPage(const WizardStep& step, StepPageKind kind, const std::string& notes, bool finish,
                   QWidget* parent)
    : WizardPage(finish ? tr("Equation Balance Wizard (Finish)")
                 : (kind == StepPageKind::kHalves || kind == StepPageKind::kMultiplied)
                     ? tr("Equation Balance Wizard (Step One)")
                     : QString::fromLatin1(kStepCaption),
                 parent),
      m_step(step),
      m_kind(kind),
      m_finish(finish) {
  auto* layout = new QVBoxLayout(this);
  m_label = new QLabel(tr("Description:"), this);
  QFont bold = m_label->font();
  bold.setBold(true);
  m_label->setFont(bold);
  layout->addWidget(m_label);

  // Every symbol is drawn red on the finish page and on steps that StepDrawnInRed picks.
  const bool red = finish || tavilor::StepDrawnInRed(step.code);
  m_picture = new QWidget;
  m_picture->setAutoFillBackground(true);
  QPalette pal = m_picture->palette();
  // The background comes from StepFormulaBox and the text is black, so the grabbed picture looks
  // the same under any theme.
  pal.setColor(QPalette::Window, StepFormulaBox::background());
  pal.setColor(QPalette::WindowText, Qt::black);
  m_picture->setPalette(pal);
  auto* boxes = new QVBoxLayout(m_picture);
  boxes->setContentsMargins(0, 0, 0, 0);
  boxes->setSpacing(2);
  if (kind == StepPageKind::kHalves || kind == StepPageKind::kMultiplied) {
    // "oxidation half|reduction half", each in its own box.
    const std::string& text = step.text.text;
    // bar is the position of the first '|', or the text's length when there is none; then
    // everything goes to the first half. For "A|B", bar is 1: 'A' goes to half 0 and 'B' to half
    // 1.
    const std::size_t bar = std::min(text.find('|'), text.size());
    MarkedText halves[2];
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (i == bar) continue;
      // kinds runs parallel to text, one kind per character.
      halves[i < bar ? 0 : 1].push_back(text[i], step.text.kinds[i]);
    }
    long long multipliers[2] = {0, 0};
    // The multipliers come from note field 1, and each half gets an "n * " prefix. When they
    // cannot be read, the halves are shown unchanged.
    if (kind == StepPageKind::kMultiplied &&
        tavilor::ReadMultipliers(tavilor::NoteField(notes, 1), multipliers[0], multipliers[1])) {
      for (int i = 0; i < 2; ++i) {
        MarkedText prefixed;
        tavilor::AppendMarked(prefixed, std::to_string(multipliers[i]) + " * ", true);
        prefixed.text += halves[i].text;
        prefixed.kinds.insert(prefixed.kinds.end(), halves[i].kinds.begin(), halves[i].kinds.end());
        halves[i] = prefixed;
      }
    }
    const char* titles[] = {"Oxidation Half Reaction:", "Reduction Half Reaction:"};
    for (int i = 0; i < 2; ++i) {
      boxes->addWidget(new QLabel(tr(titles[i]), m_picture));
      auto* box = new StepFormulaBox(m_picture);
      box->setText(halves[i]);
      box->setTextColor(i == 0 ? QColor(0, 0, 255) : QColor(Qt::black));
      box->setAllRed(red);
      boxes->addWidget(box);
      m_boxes.push_back(box);
    }
  } else {
    auto* box = new StepFormulaBox(m_picture);
    box->setText(step.text);
    box->setAllRed(red);
    if (kind == StepPageKind::kOxidation) {
      // Codes ending in 01 use note field 0, which holds oxidation labels. Other codes use code
      // minus 201 as the note field, so 203 reads field 2.
      const int field = step.code % 100 == 1 ? 0 : step.code - 201;
      if (field == 0) {
        box->setOxidationLabels(tavilor::ReadOxidationLabels(tavilor::NoteField(notes, 0)));
      } else {
        tavilor::StepBracket above;
        tavilor::StepBracket below;
        // Brackets are set only when both could be read.
        if (tavilor::ReadBrackets(tavilor::NoteField(notes, field), above, below))
          box->setBrackets(above, below);
      }
    }
    boxes->addWidget(box);
    m_boxes.push_back(box);
  }
  QScrollArea* area = Scrolled(m_picture, this);
  FitHeight(area);
  layout->addWidget(area);

  if (kind == StepPageKind::kChoice) {
    auto* row = new QHBoxLayout;
    m_acidic = new QRadioButton(tr("&Acidic solution"), this);
    m_basic = new QRadioButton(tr("Ba&sic solution"), this);
    // Acidic is chosen by default.
    m_acidic->setChecked(true);
    row->addWidget(m_acidic);
    row->addWidget(m_basic);
    row->addStretch(1);
    layout->addLayout(row);
  }

  m_guide = new HtmlView(this);
  m_guide->setMinimumHeight(160);
  layout->addWidget(m_guide, 1);
  m_guide->showPage(GuideFor(step.code));
}

QString StepPage::stepLabel() const {
  return m_label->text();
}

// A page is numbered only the first time it is shown, so Back keeps its number. Pages whose step
// code is 0 or less stay "Description:" and do not advance the counter.
void StepPage::number(int& counter) {
  if (m_numbered) return;
  m_numbered = true;
  if (m_step.code <= 0) return;
  m_number = counter++;
  m_label->setText(tr("Step %1:").arg(m_number));
}

bool StepPage::basicChosen() const {
  // m_basic exists only on choice pages, so other pages answer false.
  return m_basic && m_basic->isChecked();
}

void StepPage::chooseBasic(bool basic) {
  if (!m_basic) return;
  (basic ? m_basic : m_acidic)->setChecked(true);
}

QString StepPage::subtitle() const {
  // The guide the view now shows is used when it has one; otherwise the step's own guide. The
  // subtitle is pulled from that HTML, or is empty when the file cannot be opened.
  QFile file(m_guide->shownPath().isEmpty() ? GuideFor(m_step.code) : m_guide->shownPath());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromStdString(tavilor::GuideSubtitle(file.readAll().toStdString()));
}

// ---------------------------------------------------------------------------

SummaryPage::SummaryPage(QWidget* parent) : WizardPage(tr("Equation Balance Wizard (Summary)"), parent) {
  auto* layout = new QVBoxLayout(this);
  m_view = new HtmlView(this);
  layout->addWidget(m_view, 1);
  auto* row = new QHBoxLayout;
  m_preview = new QPushButton(tr("Print Pre&view"), this);
  m_print = new QPushButton(tr("&Print"), this);
  m_save = new QPushButton(tr("Save &As..."), this);
  for (QPushButton* b : {m_preview, m_print, m_save}) {
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  row->addStretch(1);
  layout->addLayout(row);
  connect(m_preview, &QPushButton::clicked, this, [this] { m_view->printPreview(); });
  connect(m_print, &QPushButton::clicked, this, [this] { m_view->printGuide(); });
  connect(m_save, &QPushButton::clicked, this, &SummaryPage::saveAs);
}

bool SummaryPage::write(const std::vector<WizardPage*>& pages) {
  std::vector<tavilor::SummaryBlock> blocks;
  m_pictures.clear();
  // Only pages before this summary are listed. Each block holds the picture's bare file name,
  // because the page refers to its pictures by name; a page without a picture gives an empty name.
  for (WizardPage* page : pages) {
    if (page == this) break;
    const QString picture = page->picturePath();
    blocks.push_back({page->subtitle().toStdString(), QFileInfo(picture).fileName().toStdString()});
    if (!picture.isEmpty()) m_pictures << picture;
  }
  // Every call writes a new temporary page. On failure the view shows a message page instead.
  m_path = QFile::decodeName(tavilor::MakeTempFileName("htm").c_str());
  const std::string html = tavilor::WizardSummaryPage(blocks);
  QSaveFile file(m_path);
  if (m_path.isEmpty() || !file.open(QIODevice::WriteOnly) ||
      file.write(html.data(), static_cast<qint64>(html.size())) != static_cast<qint64>(html.size()) ||
      !file.commit()) {
    m_view->showMessagePage(tr("Summary"), tr("The summary page could not be written."));
    return false;
  }
  return m_view->showPage(m_path);
}

bool SummaryPage::saveTo(const QString& target) {
  if (!m_view->savePage(target)) return false;
  // The page shows its pictures by name: they go beside it.
  const QDir folder = QFileInfo(target).absoluteDir();
  for (const QString& picture : m_pictures) {
    const QString copy = folder.filePath(QFileInfo(picture).fileName());
    // Saving into the folder that already holds the picture would copy it onto itself, so that is
    // skipped. An older copy is removed first because QFile::copy does not overwrite.
    if (QFileInfo(copy).absoluteFilePath() == QFileInfo(picture).absoluteFilePath()) continue;
    QFile::remove(copy);
    if (!QFile::copy(picture, copy)) return false;
  }
  return true;
}

void SummaryPage::saveAs() {
  // The dialog starts at "summary.htm" in the user's documents folder.
  const QString start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString target =
      QFileDialog::getSaveFileName(this, tr("Save As"), QDir(start).filePath(tr("summary.htm")),
                                   tr("Web pages (*.htm *.html);;All files (*)"));
  if (target.isEmpty()) return;
  if (!saveTo(target)) {
    QMessageBox::warning(this, QString::fromLatin1(kProductName),
                         tr("Could not create file -- %1").arg(QDir::toNativeSeparators(target)));
  }
}

// ---------------------------------------------------------------------------

BalanceWizard::BalanceWizard(const MarkedText& equation, QWidget* parent)
    : QDialog(parent), m_equation(WithoutHighlight(equation)) {
  // The stored equation has its highlight removed.
  setWindowTitle(tr("Balance Wizard"));
  auto* layout = new QVBoxLayout(this);
  m_title = new QLabel(this);
  QFont big = m_title->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.2);
  m_title->setFont(big);
  layout->addWidget(m_title);
  m_stack = new QStackedWidget(this);
  layout->addWidget(m_stack, 1);

  auto* buttons = new QHBoxLayout;
  m_back = new QPushButton(tr("< &Back"), this);
  m_next = new QPushButton(tr("&Next >"), this);
  m_finish = new QPushButton(tr("&Finish"), this);
  m_cancel = new QPushButton(tr("Cancel"), this);
  buttons->addStretch(1);
  for (QPushButton* b : {m_back, m_next, m_finish, m_cancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(m_back, &QPushButton::clicked, this, &BalanceWizard::back);
  connect(m_next, &QPushButton::clicked, this, &BalanceWizard::next);
  // Finish is enabled only on the summary page (see showPage), and accepting the dialog makes
  // m_result the answer.
  connect(m_finish, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

  // The method page is always page 0.
  m_method = new MethodPage(m_equation, this);
  insertPage(0, m_method);
  showPage(0);
  resize(720, 560);
}

BalanceWizard::~BalanceWizard() = default;

std::optional<MarkedText> BalanceWizard::balance(const MarkedText& equation, QWidget* parent) {
  BalanceWizard wizard(equation, parent);
  // Window-modal: the help window the wizard opens stays usable.
  wizard.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
  // A cancelled wizard, or one that finished with an empty result, gives nothing.
  if (wizard.exec() != QDialog::Accepted || wizard.result().empty()) return std::nullopt;
  return wizard.result();
}

QString BalanceWizard::HelpTopicFor(WizardMethod method) {
  switch (method) {
    case WizardMethod::kInspection:
      return QStringLiteral("inspection.htm");
    case WizardMethod::kOxidationNumber:
      return QStringLiteral("oxidation.htm");
    case WizardMethod::kHalfReactionAcidic:
    case WizardMethod::kHalfReactionBasic:
      return QStringLiteral("half_reaction.htm");
  }
  // Reached only for a value outside the enum's cases, and gives an empty topic.
  return {};
}

QString BalanceWizard::helpTopic() const {
  // On the method page, the method selected there; after it, the one chosen.
  return HelpTopicFor(m_started && m_current > 0 ? m_chosen : m_method->method());
}

WizardPage* BalanceWizard::page(int index) const {
  // An index out of range gives nullptr.
  return index >= 0 && index < pageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

void BalanceWizard::keyPressEvent(QKeyEvent* event) {
  // F1 asks for the help topic of the current method instead of going to QDialog.
  if (event->key() == Qt::Key_F1) {
    emit helpRequested(helpTopic());
    return;
  }
  QDialog::keyPressEvent(event);
}

void BalanceWizard::next() {
  WizardPage* current = currentPage();
  // Next on the method page starts a new run and does not just turn the page.
  if (current == m_method) {
    start();
    return;
  }
  auto* step = qobject_cast<StepPage*>(current);
  if (!step) return;
  step->storePicture();
  // On the finish step, Next stores the answer and adds the summary after this page, without
  // moving to the next step page.
  if (step->isFinish()) {
    m_result = WithoutHighlight(step->step().text);
    addSummary();
    return;
  }
  // The pages for the chosen medium are inserted right after the choice page before it is left.
  if (step->kind() == StepPageKind::kChoice) chooseMedium(step);
  showPage(m_current + 1);
}

void BalanceWizard::back() {
  // There is no page before the method page.
  if (m_current <= 0) return;
  showPage(m_current - 1);
}

void BalanceWizard::start() {
  // The counter is reset so a new run numbers its steps from 1.
  m_method->storePicture();
  m_counter = 1;
  m_chosen = m_method->method();
  m_started = true;
  tavilor::WizardResult run;
  // When the engine fails, the engine's message is shown and the dialog stays on the method page.
  // Pages from an earlier run are left as they were.
  if (tavilor::RunBalanceWizard(m_chosen, m_equation, run) != 0) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProductName),
                    QString::fromLatin1(tavilor::GetEngineMessage()), QMessageBox::Ok, this);
    box.exec();
    return;
  }
  m_run = std::move(run);
  removePagesFrom(1);
  const auto& steps = m_run.steps;
  bool choice = false;
  int index = 1;
  // Every step but the last gets a page; the last becomes the Finish page. With five steps and
  // none skipped, pages 1 to 4 are steps and page 5 is Finish.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    const StepPageKind kind = tavilor::PageKindFor(m_chosen, steps[i].code);
    if (kind == StepPageKind::kNone) continue;  // kept for the choice page
    choice = choice || kind == StepPageKind::kChoice;
    insertPage(index++, new StepPage(steps[i], kind, m_run.notes, false, this));
  }
  // With a choice page, the finish page comes from chooseMedium instead. With no steps at all,
  // showPage(1) finds no page and the method page stays.
  if (!choice && !steps.empty()) {
    insertPage(index, new StepPage(steps.back(), StepPageKind::kPlain, m_run.notes, true, this));
  }
  showPage(1);
}

void BalanceWizard::chooseMedium(StepPage* choice) {
  // Pages from an earlier medium choice are dropped when Next is pressed on the choice page again;
  // any already taken out of m_pages are skipped.
  for (WizardPage* added : m_mediumPages) {
    const auto it = std::find(m_pages.begin(), m_pages.end(), added);
    if (it == m_pages.end()) continue;
    m_stack->removeWidget(added);
    m_pages.erase(it);
    added->deleteLater();
  }
  m_mediumPages.clear();
  const bool basic = choice->basicChosen();
  const int ions = basic ? 227 : 217;
  const int water = basic ? 228 : 218;
  const WizardStep* ionStep = nullptr;
  const WizardStep* waterStep = nullptr;
  // When several steps share a code, the last one found is used. A step that is missing gives no
  // page.
  for (const WizardStep& s : m_run.steps) {
    if (s.code == ions) ionStep = &s;
    if (s.code == water) waterStep = &s;
  }
  int index = m_current + 1;
  if (ionStep) {
    auto* p = new StepPage(*ionStep, StepPageKind::kPlain, m_run.notes, false, this);
    insertPage(index++, p);
    m_mediumPages.push_back(p);
  }
  if (waterStep) {
    auto* p = new StepPage(*waterStep, StepPageKind::kPlain, m_run.notes, true, this);
    insertPage(index, p);
    m_mediumPages.push_back(p);
  }
  // The new pages follow the choice page in the step numbers.
  m_counter = choice->stepNumber() + 1;
}

void BalanceWizard::addSummary() {
  // A summary left after this page by an earlier Finish and Back is removed, together with every
  // page after it.
  for (int i = pageCount() - 1; i > m_current; --i) {
    if (qobject_cast<SummaryPage*>(page(i))) removePagesFrom(i);
  }
  auto* summary = new SummaryPage(this);
  insertPage(m_current + 1, summary);
  showPage(m_current + 1);
  // The summary is inserted before it is written, so write sees it in m_pages and stops there.
  summary->write(m_pages);
}

void BalanceWizard::insertPage(int index, WizardPage* page) {
  m_stack->insertWidget(index, page);
  // The stack and m_pages always hold the same page at the same index.
  m_pages.insert(m_pages.begin() + index, page);
}

void BalanceWizard::removePagesFrom(int index) {
  while (pageCount() > index) {
    WizardPage* last = m_pages.back();
    m_pages.pop_back();
    m_stack->removeWidget(last);
    // Each removed page is also dropped from m_mediumPages, so chooseMedium never reaches a page
    // that is being deleted.
    std::erase(m_mediumPages, last);
    last->deleteLater();
  }
}

void BalanceWizard::showPage(int index) {
  if (index < 0 || index >= pageCount()) return;
  // Back on the method page: every later page goes.
  if (index == 0) removePagesFrom(1);
  m_current = index;
  WizardPage* p = page(index);
  m_stack->setCurrentWidget(p);
  // Step numbers follow the order in which pages are first shown.
  if (auto* step = qobject_cast<StepPage*>(p)) step->number(m_counter);
  m_title->setText(p->caption());
  const bool summary = qobject_cast<SummaryPage*>(p) != nullptr;
  // On the summary page Finish is enabled and becomes the default button; on every other page Next
  // is.
  m_back->setEnabled(index > 0);
  m_next->setEnabled(!summary);
  m_finish->setEnabled(summary);
  (summary ? m_finish : m_next)->setDefault(true);
  (summary ? m_next : m_finish)->setDefault(false);
}

}  // namespace tavilor::ui
