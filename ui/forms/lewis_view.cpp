/*
 * LewisView takes the tab control that TabbedModule built and places it inside a LewisFrame. That
 * frame supplies the formula box, Calculate, Reset and the single page view, and the print row is
 * added under the tabs. A calculation either reads a stored special molecule or runs
 * LewisStructure and then LewisDescription on a copy of the work record. It keeps the formula, the
 * record, the engine's grid and the description, and every tab draws from that shared state. The
 * description is completed on the real record at most once per formula, and until then drags on
 * the structure drawing are re-described or undone. makeSummary visits the tabs, saves their
 * pictures and writes a temporary page that the print buttons and saveSummary work on; showing any
 * guide page hides those buttons again.
 */
#include "ui/forms/lewis_view.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSplitter>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/bonding/lewis_description.h"
#include "engine/bonding/lewis_summary.h"
#include "engine/pages/engine_status.h"
#include "engine/pages/temp_folder.h"
#include "ui/forms/form_fields.h"
#include "ui/forms/lewis_pages.h"
#include "ui/framework/calculator_form.h"
#include "ui/framework/data_folders.h"
#include "ui/widgets/formula_edit.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/lewis_drawing.h"
#include "ui/widgets/marked_text_qt.h"

namespace tavilor::ui {

namespace {

// What printing and saving call the summary.
QString SummaryTitle() {
  // Also the document name of the PDF written by saveSummary.
  return QObject::tr("Lewis Structure Summary.");
}

// Turns a path from the engine, in the local 8-bit file name encoding, into a QString; the reverse
// of the QFile::encodeName calls used when paths go to the engine.
QString FromLocal(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

// The formula box, Calculate, Reset and the input mode buttons above the
// tabs, and the page view below them: the form framework's frame around the
// module's tab control.
class LewisFrame : public CalculatorForm {
 public:
  // Only the formula row is placed here. LewisView then appends the tabs and the print row through
  // placeTabs and placeRow, so their order under the formula follows the order of those calls.
  LewisFrame(const ModuleRecord& module, LewisView* view)
      : CalculatorForm(module, nullptr, view), m_view(view) {
    m_column = new QVBoxLayout(formArea());
    m_column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Enter a Molecular Formula:"), formArea());
    m_formula = MakeFormulaInput(formArea());
    label->setBuddy(m_formula);
    row->addWidget(label);
    row->addWidget(m_formula, 1);
    m_column->addLayout(row);
    attachFormulaEdit(m_formula);
    setFocusProxy(m_formula);
    // The drawing takes the room; the page view below it may be dragged larger.
    if (auto* splitter = findChild<QSplitter*>(QString(), Qt::FindDirectChildrenOnly)) {
      splitter->setStretchFactor(0, 3);
      splitter->setStretchFactor(1, 2);
      splitter->setSizes({650, 350});
    }
  }

  void placeTabs(QTabWidget* tabs) { m_column->addWidget(tabs, 1); }
  void placeRow(QLayout* row) { m_column->addLayout(row); }
  FormulaEdit* formula() const { return m_formula; }

  void calculate() override {
    // A call that reaches here while Calculate is disabled does nothing.
    if (calculateButton()->isEnabled()) m_view->calculate();
  }
  // Only the formula box is cleared here; results are dropped in clearOutputs.
  void resetInputs() override { m_formula->clear(); }
  void clearOutputs() override {
    m_view->clearResult();
    // showTab refreshes the guide page even when Structure is already the current tab.
    m_view->showTab(LewisView::kStructureTab);
  }
  QString guidePagePath() const override {
    return GuidePagePath(m_view->tabGuideName(LewisView::kStructureTab));
  }

  using CalculatorForm::showEngineMessage;
  using CalculatorForm::showFormMessage;

 protected:
  // Returns success without calling the engine; the calculation itself runs through calculate()
  // above.
  int callEngine(const std::string&) override { return 0; }  // calculate() runs the view

 private:
  LewisView* m_view;
  QVBoxLayout* m_column = nullptr;
  FormulaEdit* m_formula = nullptr;
};

LewisView::LewisView(const ModuleRecord& module, const QVector<ModuleRecord>& subPages, PageMaker makePage,
                     QWidget* parent)
    : TabbedModule(module, subPages, std::move(makePage), parent) {
  m_frame = new LewisFrame(module, this);
  // The tab control is taken out of TabbedModule's layout and the frame is put there, so the tabs
  // end up in the frame's column under the formula row.
  auto* outer = static_cast<QVBoxLayout*>(layout());
  outer->removeWidget(tabs());
  outer->addWidget(m_frame);
  m_frame->placeTabs(tabs());
  // Requests raised by the frame travel on as this view's own moduleRequested.
  connect(m_frame, &ModulePage::moduleRequested, this, &ModulePage::moduleRequested);

  auto* printRow = new QHBoxLayout;
  printRow->addStretch(1);
  m_printPreview = new QPushButton(tr("Print Preview"), m_frame);
  m_print = new QPushButton(tr("Print"), m_frame);
  m_saveAs = new QPushButton(tr("Save As"), m_frame);
  // The three buttons stay hidden until makeSummary shows a summary. With autoDefault off, none of
  // them becomes the button that Enter presses.
  for (QPushButton* button : {m_printPreview, m_print, m_saveAs}) {
    button->setAutoDefault(false);
    button->hide();
    printRow->addWidget(button);
  }
  m_frame->placeRow(printRow);
  // Both actions work on whatever the page view shows, and the buttons are visible only while that
  // is the summary.
  connect(m_printPreview, &QPushButton::clicked, this, [this] { pageView()->printPreview(SummaryTitle()); });
  connect(m_print, &QPushButton::clicked, this, [this] { pageView()->printGuide(SummaryTitle()); });
  // saveSummary picks the format from the extension, so a PDF filter with a name like "report"
  // becomes "report.pdf". With the web page filter, "report" is saved as HTML.
  connect(m_saveAs, &QPushButton::clicked, this, [this] {
    QString filter;
    QString target =
        QFileDialog::getSaveFileName(this, tr("Save As"), tr("Lewis Structure Summary.htm"),
                                     tr("Web page with its pictures (*.htm *.html);;PDF (*.pdf)"), &filter);
    // An empty name means the dialog was cancelled.
    if (target.isEmpty()) return;
    if (filter.contains(QStringLiteral("pdf")) &&
        !target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
      target += QStringLiteral(".pdf");
    if (!saveSummary(target))
      m_frame->showFormMessage(tr("The summary could not be saved to %1.").arg(target));
  });

  // Every tab now, so the summary can visit them and each knows this view.
  for (int i = 0; i < tabs()->count(); ++i) {
    // Pages that are not LewisPage are skipped.
    if (auto* page = qobject_cast<LewisPage*>(subPage(i))) page->attach(this);
  }
  if (LewisStructurePage* page = structurePage())
    connect(page->drawing(), &LewisDrawing::cellsSwapped, this, &LewisView::atomsSwapped);
  connect(tabs(), &QTabWidget::currentChanged, this, &LewisView::tabChosen);
  setFocusProxy(m_frame);
}

LewisView::~LewisView() = default;

FormulaEdit* LewisView::formulaEdit() const {
  return m_frame->formula();
}

QPushButton* LewisView::calculateButton() const {
  return m_frame->calculateButton();
}

QPushButton* LewisView::resetButton() const {
  return m_frame->resetButton();
}

HtmlView* LewisView::pageView() const {
  return m_frame->pageView();
}

HtmlView* LewisView::activePageView() const {
  return pageView();
}

bool LewisView::printsPage() const {
  // True only between makeSummary's success and the next guide page or clearResult.
  return m_summaryShown;
}

LewisPage* LewisView::tabPage(int index) const {
  // subPage is not const, hence the cast; the result is null when the tab's page is not a
  // LewisPage.
  return qobject_cast<LewisPage*>(const_cast<LewisView*>(this)->subPage(index));
}

LewisStructurePage* LewisView::structurePage() const {
  return qobject_cast<LewisStructurePage*>(tabPage(kStructureTab));
}

// ---- Calculate and Reset ------------------------------------------------------

void LewisView::calculate() {
  const tavilor::MarkedText formula = formulaEdit()->content();
  // An empty formula leaves everything as it was.
  if (formula.empty()) return;

  const std::string specialFile = QFile::encodeName(SpecialMoleculesPath()).toStdString();
  // A formula listed in the special molecules file never reaches the engine; its stored drawing
  // and steps are shown instead.
  if (const auto value = tavilor::FindSpecialMolecule(specialFile, formula)) {
    clearResult();
    // Set after clearResult, which empties m_formula.
    m_formula = formula;
    showSpecial(tavilor::ReadSpecialMolecule(*value));
    return;
  }

  // The engine first; on a failure the structure shown stays as it was.
  tavilor::LewisWork work;
  tavilor::LewisGrid grid{};
  tavilor::LewisGrid copy{};
  std::string text;
  const int code = tavilor::LewisStructure(formula.text, formula.kinds, text, work, grid, copy);
  // Positive codes are failures: the message is shown and no stored state changes, so the previous
  // structure stays drawn.
  if (code > 0) {
    m_frame->showEngineMessage();
    formulaEdit()->setFocus();
    return;
  }
  std::string completed;
  // On code 0 the completion runs on a scratch copy, so m_work stays uncompleted for atomsSwapped
  // and completeDescription. The completed text decides which steps the structure page offers.
  if (code == 0) {
    // The steps to offer follow from the completed sections: complete a copy.
    tavilor::LewisWork scratch = work;
    if (tavilor::LewisDescription(formula.text, formula.kinds, completed, scratch, grid, copy) != 0) {
      m_frame->showEngineMessage();
      return;
    }
  }

  // The stored state is replaced only after both engine calls have succeeded.
  clearResult();
  m_formula = formula;
  m_work = work;
  m_gridCopy = copy;
  m_hasResult = true;
  const QString caption = ToMarkup(formula);
  for (int i = 0; i < tabs()->count(); ++i)
    if (LewisPage* page = tabPage(i)) page->drawing()->setCaption(caption);

  // An MO-only result keeps the engine's text as its description and is marked completed, so
  // completeDescription has nothing left to do. tabChosen keeps the user on the orbital tab.
  if (code == tavilor::kLewisOnlyMo) {
    m_onlyMo = true;
    m_completed = true;
    m_description = text;
    showTab(kOrbitalTab);
    return;
  }
  // m_completed stays false here even though m_description holds completed text, because that text
  // came from the scratch copy. Dragging stays on until completeDescription runs on the real
  // record.
  m_description = completed;
  LewisDrawing* drawing = structurePage()->drawing();
  drawing->setGrid(grid);
  drawing->setDescription(completed);
  drawing->setDragEnabled(true);
  showTab(kStructureTab);
  structurePage()->startSteps(drawing->sections().steps);
}

void LewisView::reset() {
  m_frame->reset();
}

// Returns to the no-result state: flags, formula, record and grid copy are emptied, the summary
// buttons are hidden, and every drawing is cleared with dragging switched off.
void LewisView::clearResult() {
  m_hasResult = false;
  m_onlyMo = false;
  m_completed = false;
  m_special.reset();
  m_description.clear();
  m_formula.clear();
  m_work = {};
  m_gridCopy.fill(0);
  m_summaryShown = false;
  for (QPushButton* button : {m_printPreview, m_print, m_saveAs}) button->hide();
  for (int i = 0; i < tabs()->count(); ++i) {
    if (LewisPage* page = tabPage(i)) {
      page->drawing()->clear();
      page->drawing()->setDragEnabled(false);
    }
  }
  if (LewisStructurePage* page = structurePage()) page->clearSteps();
  setTabCaptions(false);
}

// Every tab draws the same stored molecule. The caption is the molecule's own text, or the
// formula's markup when that text is empty.
void LewisView::showSpecial(tavilor::SpecialMolecule molecule) {
  m_special = std::move(molecule);
  m_hasResult = true;
  m_completed = true;
  setTabCaptions(true);
  const QString caption =
      m_special->caption.empty() ? ToMarkup(m_formula) : QString::fromLatin1(m_special->caption);
  for (int i = 0; i < tabs()->count(); ++i) {
    if (LewisPage* page = tabPage(i)) {
      page->drawing()->setSpecial(*m_special);
      page->drawing()->setCaption(caption);
    }
  }
  if (LewisPage* dipole = tabPage(kDipoleTab))
    dipole->drawing()->setElectronegativities(tavilor::ElectronegativityRows(m_formula));
  std::array<bool, tavilor::kLewisStepCount> steps{};
  // Marks the first N steps, where N is the molecule's step count capped at kLewisStepCount; a
  // molecule with 3 steps enables steps 0, 1 and 2.
  for (std::size_t i = 0; i < m_special->steps.size() && i < steps.size(); ++i) steps[i] = true;
  showTab(kStructureTab);
  structurePage()->startSteps(steps);
}

void LewisView::setTabCaptions(bool special) {
  // Special molecules relabel two tabs: "VSEPR" becomes "3D Shape" and "Hybrid/MO" becomes "  MO".
  tabs()->setTabText(kShapeTab, special ? tr("3D Shape") : tr("VSEPR"));
  tabs()->setTabText(kOrbitalTab, special ? tr("  MO") : tr("Hybrid/MO"));
}

void LewisView::showMessage(const QString& text) {
  m_frame->showFormMessage(text);
}

// ---- Tabs -----------------------------------------------------------------------

void LewisView::showTab(int index) {
  // setCurrentIndex on the current tab emits no currentChanged, so tabChosen is called directly
  // and the guide page is always refreshed.
  if (tabs()->currentIndex() == index) {
    tabChosen(index);
  } else {
    tabs()->setCurrentIndex(index);
  }
}

QString LewisView::tabGuideName(int index) const {
  // For special molecules, the shape and orbital tabs use fixed guide pages. Otherwise the tab's
  // page supplies the name, with the module's own guide as the fallback when the page is not a
  // LewisPage.
  if (m_special && index == kShapeTab) return QStringLiteral("chemical_bonds-3d_shape");
  if (m_special && index == kOrbitalTab) return QStringLiteral("chemical_bonds-mo_picture");
  const LewisPage* page = tabPage(index);
  return page ? page->guideName() : guideName();
}

void LewisView::tabChosen(int index) {
  // Set around the setCurrentIndex below, so the currentChanged it emits does not run this method
  // again.
  if (m_switchingTab) return;
  // After an MO-only result, any other tab is bounced back to the orbital tab with a message.
  if (m_onlyMo && index != kOrbitalTab) {
    m_switchingTab = true;
    tabs()->setCurrentIndex(kOrbitalTab);
    m_switchingTab = false;
    showMessage(tr("The formula entered has only the MO diagram provided."));
    return;
  }
  LewisPage* page = tabPage(index);
  if (!page) return;
  if (index == kStructureTab) {
    const int step = page->drawing()->step();
    // A step below 0 means no step is current, so the tab's own guide page is shown instead.
    showGuidePage(step >= 0 ? structurePage()->stepGuideName(step) : tabGuideName(index));
    return;
  }
  auto* shape = qobject_cast<LewisShapePage*>(page);
  // Only LewisShapePage tabs are redrawn here. An ordinary structure is first completed, then its
  // grid and description are copied from the structure drawing; if completion fails, the tab keeps
  // its old drawing.
  if (m_hasResult && shape) {
    if (m_special) {
      page->drawing()->setStep(m_special->hasPicture ? shape->drawingStep(true) : LewisDrawing::kNoStep);
    } else if (completeDescription()) {
      page->drawing()->setGrid(structurePage()->drawing()->grid());
      page->drawing()->setDescription(m_description);
      page->drawing()->setStep(shape->drawingStep(false));
    }
  }
  showGuidePage(tabGuideName(index));
}

// ---- The structure ----------------------------------------------------------------

bool LewisView::completeDescription() {
  // Special molecules and empty results have no description to complete; after the first success
  // this returns true at once.
  if (!m_hasResult || m_special) return false;
  if (m_completed) return true;
  LewisDrawing* drawing = structurePage()->drawing();
  tavilor::LewisGrid grid = drawing->grid();
  std::string text;
  // Runs on m_work itself, with the grid the drawing shows now, which drags may have rearranged.
  int code = tavilor::LewisDescription(m_formula.text, m_formula.kinds, text, m_work, grid, m_gridCopy);
  if (code != 0) {
    // Never drawn from a failed completion: back to the engine's own skeleton.
    m_frame->showEngineMessage();
    // The engine's own skeleton from m_gridCopy replaces the drawn grid, and the completion is
    // tried once more. False only if that also fails.
    grid = m_gridCopy;
    drawing->setGrid(grid);
    code = tavilor::LewisDescription(m_formula.text, m_formula.kinds, text, m_work, grid, m_gridCopy);
    if (code != 0) return false;
  }
  m_description = text;
  m_completed = true;
  drawing->setDescription(text);
  // Dragging stops here, and atomsSwapped would reject any later swap because m_completed is set.
  drawing->setDragEnabled(false);
  structurePage()->updateSteps(drawing->sections().steps);
  return true;
}

// A drop rearranged the skeleton: lay the structure out again on a copy of
// the record; a layout the method cannot describe is taken back.
void LewisView::atomsSwapped(int from, int to) {
  // The drawing has already swapped the two cells. The swap is checked on a copy of the record, so
  // m_work stays as the engine left it.
  LewisDrawing* drawing = structurePage()->drawing();
  tavilor::LewisWork scratch = m_work;
  std::string text;
  if (!m_hasResult || m_completed || m_special ||
      tavilor::LewisDescription(m_formula.text, m_formula.kinds, text, scratch, drawing->grid(),
                                m_gridCopy) != 0) {
    // Swapping the same two cells again restores the layout from before the drop.
    tavilor::LewisGrid back = drawing->grid();
    tavilor::SwapLewisCells(back, from, to);
    drawing->setGrid(back);
    // A message is shown only for an ordinary structure that is still uncompleted; drags in other
    // states are undone silently.
    if (m_hasResult && !m_completed) {
      const QString message = QString::fromLatin1(tavilor::GetEngineMessage());
      // After the drop has finished, not inside it.
      QTimer::singleShot(0, this, [this, message] { showMessage(message); });
    }
    return;
  }
  m_description = text;
  drawing->setDescription(text);
  structurePage()->updateSteps(drawing->sections().steps);
}

// ---- Pages --------------------------------------------------------------------------

void LewisView::showGuidePage(const QString& guideName) {
  // Any guide page replaces the summary, so printsPage turns false and the summary buttons hide.
  pageView()->showPage(GuidePagePath(guideName));
  m_summaryShown = false;
  for (QPushButton* button : {m_printPreview, m_print, m_saveAs}) button->hide();
}

QString LewisView::guidePageShown() const {
  return pageView()->shownPath();
}

QString LewisView::savePictureOf(LewisPage* page) const {
  // The temporary name is made first; an empty string is returned for a null page or a failed PNG
  // save.
  const QString path = FromLocal(tavilor::MakeTempFileName("png"));
  if (!page || !page->drawing()->image().save(path, "PNG")) return {};
  return path;
}

void LewisView::makeSummary() {
  LewisStructurePage* page = structurePage();
  std::vector<tavilor::LewisSummaryEntry> entries;
  // One entry per recorded step. The title comes from that step's guide page (empty text when it
  // cannot be read), and the picture is given by bare file name, which is the form saveSummary's
  // src pattern collects.
  for (const LewisStructurePage::StepRecord& record : page->records()) {
    QFile guide(record.guidePage);
    const QByteArray html = guide.open(QIODevice::ReadOnly) ? guide.readAll() : QByteArray();
    entries.push_back({tavilor::GuidePageTitle(html.toStdString()),
                       QFile::encodeName(QFileInfo(record.picture).fileName()).toStdString()});
  }
  // Then each other tab that has something to show.
  const QString titles[] = {m_special ? tr("3D Shape.") : tr("VSEPR."), tr("Dipole."),
                            m_special ? tr("Molecular Orbital.") : tr("Molecular Orbital/Hybrid Orbital.")};
  const bool othersShown = m_hasResult && !m_onlyMo && (!m_special || m_special->hasPicture);
  for (int index = kShapeTab; othersShown && index <= kOrbitalTab; ++index) {
    // Switching tabs lets tabChosen draw each one before it is captured; the Structure tab is
    // shown again afterwards.
    showTab(index);
    const QString picture = savePictureOf(tabPage(index));
    if (!picture.isEmpty())
      entries.push_back(
          {titles[index - 1].toStdString(), QFile::encodeName(QFileInfo(picture).fileName()).toStdString()});
  }
  showTab(kStructureTab);

  const QString path = FromLocal(tavilor::MakeTempFileName("htm"));
  // QSaveFile only replaces the file on commit. On failure the summary stays hidden, because
  // showTab has already cleared m_summaryShown.
  QSaveFile file(path);
  const std::string html = tavilor::LewisSummaryPage(entries);
  if (!file.open(QIODevice::WriteOnly) || file.write(html.data(), static_cast<qint64>(html.size())) < 0 ||
      !file.commit()) {
    showMessage(tr("The summary could not be written."));
    return;
  }
  pageView()->showPage(path);
  m_summaryShown = true;
  for (QPushButton* button : {m_printPreview, m_print, m_saveAs}) button->show();
}

bool LewisView::saveSummary(const QString& target) {
  if (!m_summaryShown || target.isEmpty()) return false;
  // QTextDocument::print returns nothing, so success is judged by a non-empty output file.
  if (target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    printer.setDocName(SummaryTitle());
    pageView()->document()->print(&printer);
    return QFileInfo(target).size() > 0;
  }
  // The page, and its pictures in a folder beside it that the page names.
  const QString source = pageView()->shownPath();
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QString html = QString::fromUtf8(in.readAll());
  const QFileInfo info(target);
  const QString folderName = info.completeBaseName() + QStringLiteral("_files");
  QDir dir = info.absoluteDir();
  if (!dir.mkpath(folderName)) return false;
  const QDir from = QFileInfo(source).absoluteDir();
  static const QRegularExpression kImage(QStringLiteral("src=\"([^\"/]+)\""));
  QStringList pictures;
  for (auto it = kImage.globalMatch(html); it.hasNext();) pictures << it.next().captured(1);
  for (const QString& picture : pictures) {
    const QString copy = dir.filePath(folderName + u'/' + picture);
    // QFile::copy does not overwrite, so an older copy is removed first.
    QFile::remove(copy);
    // The first failed copy stops the save before the page is written.
    if (!QFile::copy(from.filePath(picture), copy)) return false;
    html.replace(QStringLiteral("src=\"%1\"").arg(picture),
                 QStringLiteral("src=\"%1/%2\"").arg(folderName, picture));
  }
  QSaveFile out(target);
  const QByteArray bytes = html.toUtf8();
  // Succeeds only if every byte was written and the commit replaced the target.
  return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

}  // namespace tavilor::ui
