/*
 * Builds the main window: a splitter holding the Content bar and the module area, named commands
 * that menus, toolbar and shortcuts share, and the window-level actions for printing, copying,
 * mailing, help and placement. Commands are made first and later found by object name, so
 * buildCommands must run before buildMenusAndBars and before any command() lookup. A selection
 * from the Content bar or the navigation commands goes to MainView. MainView's moduleSelected
 * signal then drives onModuleSelected, which sets the title, menus, toolbar, status bar and
 * command states. In the equation-editor role the window shows that one form, and navigation stays
 * disabled.
 */
#include "app/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/content_bar.h"
#include "app/help_window.h"
#include "app/main_view.h"
#include "engine/pages/temp_folder.h"
#include "ui/forms/equation_server_form.h"
#include "ui/framework/module_page.h"
#include "ui/framework/product.h"
#include "ui/framework/settings.h"
#include "ui/widgets/html_view.h"

namespace tavilor::app {

namespace {

// The pictures DrawnIcon can paint. Help and about share the circle and differ only in the letter.
enum class Glyph { Print, Preview, Help, about };

// Toolbar pictures drawn in the palette's text colour, so they suit light and
// dark desktops alike when the icon theme has none.
QIcon DrawnIcon(Glyph glyph, const QPalette& palette) {
  // Painted on a 64 x 64 transparent pixmap that the icon scales to whatever size is asked for.
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = palette.color(QPalette::WindowText);
  p.setPen(QPen(ink, 4));
  switch (glyph) {
    case Glyph::Print:
      p.drawRect(18, 6, 28, 18);
      p.drawRoundedRect(6, 24, 52, 24, 4, 4);
      p.drawRect(18, 40, 28, 18);
      break;
    case Glyph::Preview:
      p.drawRect(8, 4, 34, 48);
      p.drawEllipse(QPointF(40, 38), 12, 12);
      p.drawLine(QPointF(49, 47), QPointF(60, 58));
      break;
    case Glyph::Help:
    case Glyph::about: {
      p.drawEllipse(QPointF(32, 32), 27, 27);
      QFont font = QApplication::font();
      font.setPixelSize(36);
      font.setBold(true);
      p.setFont(font);
      p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter,
                 glyph == Glyph::Help ? QStringLiteral("?") : QStringLiteral("i"));
      break;
    }
  }
  return QIcon(pixmap);
}

QIcon ThemeIcon(const char* name, const QIcon& fallback) {
  // Uses the theme's icon of that name when there is one, else the fallback.
  return QIcon::fromTheme(QLatin1String(name), fallback);
}

}  // namespace

MainWindow::MainWindow(WindowRole role, QWidget* parent) : QMainWindow(parent), m_role(role) {
  setObjectName(QStringLiteral("mainFrame"));
  setWindowIcon(QIcon::fromTheme(QStringLiteral("org.tavilor.Tavilor")));
  m_splitter = new QSplitter(Qt::Horizontal, this);
  m_splitter->setObjectName(QStringLiteral("contentSplitter"));
  m_content = new ContentBar(m_splitter);
  m_view = new MainView(isEquationEditor(), m_splitter);
  m_splitter->addWidget(m_content);
  m_splitter->addWidget(m_view);
  // Only the Content bar may collapse, so the module area always keeps some width.
  m_splitter->setCollapsible(0, true);
  m_splitter->setCollapsible(1, false);
  m_splitter->setStretchFactor(1, 1);
  // The sizes {0, 1} start the Content bar collapsed. It opens through toggleContent or from the
  // stored width.
  m_splitter->setSizes({0, 1});
  setCentralWidget(m_splitter);

  // The menus and toolbar look up commands by name, so commands come first. Both must exist before
  // the first selection reaches onModuleSelected.
  buildCommands();
  buildMenusAndBars();
  m_content->setModules(m_view->workingList());

  // A click in the Content bar selects through MainView, so the same onModuleSelected updates
  // follow.
  connect(m_content, &ContentBar::moduleClicked, m_view, &MainView::selectModule);
  connect(m_view, &MainView::moduleSelected, this, &MainWindow::onModuleSelected);
  connect(m_view, &MainView::moduleMenuChanged, this, &MainWindow::rebuildMenuBar);
  connect(m_view, &MainView::helpTopicRequested, this, &MainWindow::showHelpTopic);
  // Dragging the splitter keeps the Content command's check in step.
  connect(m_splitter, &QSplitter::splitterMoved, this, &MainWindow::updateContentCheck);

  if (isEquationEditor()) {
    // The editor is the one form: no Content bar, no moving between modules.
    m_content->hide();
    // Disabled here, and kept disabled by onModuleSelected, which also checks the editor role.
    for (const char* name : {"actionContent", "actionOverview", "actionNext", "actionPrevious"}) {
      command(QLatin1String(name))->setEnabled(false);
    }
    // Selecting the form by name emits moduleSelected, so menus and command states are set by
    // onModuleSelected as for any module.
    m_view->selectModuleByName(QStringLiteral("EquServer"));
    // A small window kept above the document being written; View > Stay on
    // Top lets it go.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The window fits the form.
    resize(sizeHint());
    return;
  }
  // Placement comes after the menus and toolbar exist, because their heights are added to the
  // wanted size.
  applyDefaultPlacement();
  m_view->selectModule(0);
}

bool MainWindow::openEquationDocument(const QString& path, QString* error) {
  // The cast gives null when the shown page is not an equation form. That is reported the same way
  // as the wrong role.
  auto* editor = isEquationEditor() ? qobject_cast<ui::EquationServerForm*>(m_view->currentPage()) : nullptr;
  if (!editor) {
    if (error) *error = tr("Only the equation editor opens equation documents.");
    return false;
  }
  return editor->loadFile(path, error);
}

MainWindow::~MainWindow() {
  delete m_printer;
}

QAction* MainWindow::addCommand(const QString& name, const QString& text, const QString& tip) {
  auto* action = new QAction(text, this);
  // The object name is the key that command() finds the action by.
  action->setObjectName(name);
  action->setStatusTip(tip);
  // Also on the window itself: shortcuts must work whichever menu bar is up.
  addAction(action);
  return action;
}

QAction* MainWindow::command(const QString& name) const {
  // Searches all descendants and returns null for a name that was never added.
  return findChild<QAction*>(name);
}

void MainWindow::buildCommands() {
  // The palette is read once, so drawn icons keep the text colour in use at construction.
  const QPalette pal = palette();
  QStyle* st = style();
  QAction* a =
      addCommand(QStringLiteral("actionContent"), tr("&Content"), tr("Show or hide the Content bar"));
  // Checkable so it shows whether the Content bar is open. updateContentCheck keeps the check
  // right.
  a->setCheckable(true);
  a->setIcon(ThemeIcon("view-list-icons", st->standardIcon(QStyle::SP_FileDialogListView)));
  a->setIconText(tr("Content"));
  connect(a, &QAction::triggered, this, &MainWindow::toggleContent);

  a = addCommand(QStringLiteral("actionOverview"), tr("&Overview"), tr("Go to the front page"));
  a->setIcon(ThemeIcon("go-home", st->standardIcon(QStyle::SP_DirHomeIcon)));
  a->setIconText(tr("Overview"));
  connect(a, &QAction::triggered, this, &MainWindow::overview);

  a = addCommand(QStringLiteral("actionAutomaticScripts"), tr("&Automatic Subscripts"),
                 tr("Lower the digits typed after an element symbol and raise the charges typed after ^ "
                    "or a formula"));
  a->setCheckable(true);
  // Starts from the stored setting. Each toggle writes the new state back at once.
  a->setChecked(ui::AutomaticScripts());
  connect(a, &QAction::toggled, this, [](bool on) { ui::SetAutomaticScripts(on); });

  a = addCommand(QStringLiteral("actionDefaultSize"), tr("&Default Window Size"),
                 tr("Give the window its standard size and place"));
  connect(a, &QAction::triggered, this, &MainWindow::applyDefaultPlacement);

  a = addCommand(QStringLiteral("actionNext"), tr("&Next Module"), tr("Go to the next module"));
  a->setIcon(ThemeIcon("go-next", st->standardIcon(QStyle::SP_ArrowForward)));
  a->setIconText(tr("Next"));
  a->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  connect(a, &QAction::triggered, this, &MainWindow::nextModule);

  a = addCommand(QStringLiteral("actionPrevious"), tr("&Previous Module"), tr("Go to the previous module"));
  a->setIcon(ThemeIcon("go-previous", st->standardIcon(QStyle::SP_ArrowBack)));
  a->setIconText(tr("Previous"));
  a->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  connect(a, &QAction::triggered, this, &MainWindow::previousModule);

  a = addCommand(QStringLiteral("actionPrint"), tr("&Print..."), tr("Print a picture of the module"));
  a->setShortcut(QKeySequence::Print);
  a->setIcon(ThemeIcon("document-print", DrawnIcon(Glyph::Print, pal)));
  a->setIconText(tr("Print"));
  connect(a, &QAction::triggered, this, &MainWindow::printPicture);

  a = addCommand(QStringLiteral("actionPrintPreview"), tr("Print Pre&view"),
                 tr("Show how the printout will look"));
  a->setIcon(ThemeIcon("document-print-preview", DrawnIcon(Glyph::Preview, pal)));
  a->setIconText(tr("Preview"));
  connect(a, &QAction::triggered, this, &MainWindow::printPreview);

  a = addCommand(QStringLiteral("actionPrintGuide"), tr("Print &Guide"),
                 tr("Print the page shown in the module"));
  connect(a, &QAction::triggered, this, &MainWindow::printGuide);

  a = addCommand(QStringLiteral("actionPrintSetup"), tr("P&rint Setup..."),
                 tr("Choose the printer and paper"));
  connect(a, &QAction::triggered, this, &MainWindow::printSetup);

  a = addCommand(QStringLiteral("actionCopyPicture"), tr("&Copy To Clipboard"),
                 tr("Copy a picture of the module to the clipboard"));
  connect(a, &QAction::triggered, this, &MainWindow::copyToClipboard);

  a = addCommand(QStringLiteral("actionSend"), tr("Sen&d..."), tr("Mail a picture of the module"));
  connect(a, &QAction::triggered, this, &MainWindow::send);

  a = addCommand(QStringLiteral("actionExit"), tr("E&xit"), tr("Quit Tavilor"));
  a->setShortcut(QKeySequence::Quit);
  // Exit goes through close(), so closeEvent can still ask pages with unsaved changes.
  connect(a, &QAction::triggered, this, &QWidget::close);

  a = addCommand(QStringLiteral("actionCopy"), tr("&Copy"), tr("Copy the selected text of the page"));
  // Copy and Select All act on the current page's page view and do nothing when there is no page
  // or no view.
  connect(a, &QAction::triggered, this, [this] {
    if (ModulePage* page = m_view->currentPage()) {
      if (HtmlView* view = page->activePageView()) view->copy();
    }
  });
  a = addCommand(QStringLiteral("actionSelectAll"), tr("Select &All"), tr("Select the whole page"));
  connect(a, &QAction::triggered, this, [this] {
    if (ModulePage* page = m_view->currentPage()) {
      if (HtmlView* view = page->activePageView()) view->selectAll();
    }
  });

  a = addCommand(QStringLiteral("actionHelpContents"), tr("&Contents && Index"),
                 tr("Open the help contents"));
  a->setIcon(ThemeIcon("help-contents", DrawnIcon(Glyph::Help, pal)));
  a->setIconText(tr("Help"));
  connect(a, &QAction::triggered, this, &MainWindow::helpContents);

  a = addCommand(QStringLiteral("actionModuleHelp"), tr("C&urrent Module Help"),
                 tr("Help on the module shown"));
  a->setShortcut(QKeySequence(Qt::Key_F1));
  connect(a, &QAction::triggered, this, &MainWindow::currentModuleHelp);

  a = addCommand(QStringLiteral("actionAbout"), tr("&About Tavilor..."),
                 tr("Program name, version and notice"));
  a->setIcon(ThemeIcon("help-about", DrawnIcon(Glyph::about, pal)));
  a->setIconText(tr("About"));
  connect(a, &QAction::triggered, this, &MainWindow::about);
}

void MainWindow::buildMenusAndBars() {
  auto c = [this](const char* name) { return command(QLatin1String(name)); };

  // There are two File menus. The front page gets only printing and Exit, while modules add Print
  // Guide, Copy To Clipboard and Send. rebuildMenuBar picks one of them.
  m_frontFile = new QMenu(tr("&File"), this);
  m_frontFile->addActions({c("actionPrint"), c("actionPrintPreview"), c("actionPrintSetup")});
  m_frontFile->addSeparator();
  m_frontFile->addAction(c("actionExit"));

  m_moduleFile = new QMenu(tr("&File"), this);
  m_moduleFile->addActions(
      {c("actionPrint"), c("actionPrintPreview"), c("actionPrintGuide"), c("actionPrintSetup")});
  m_moduleFile->addSeparator();
  m_moduleFile->addActions({c("actionCopyPicture"), c("actionSend")});
  m_moduleFile->addSeparator();
  m_moduleFile->addAction(c("actionExit"));

  m_edit = new QMenu(tr("&Edit"), this);
  m_edit->addActions({c("actionCopy"), c("actionSelectAll")});

  m_viewMenu = new QMenu(tr("&View"), this);
  m_viewMenu->addAction(c("actionContent"));
  m_viewMenu->addSeparator();
  m_viewMenu->addActions({c("actionOverview"), c("actionNext"), c("actionPrevious")});
  m_viewMenu->addSeparator();
  m_viewMenu->addAction(c("actionAutomaticScripts"));
  m_viewMenu->addSeparator();
  m_viewMenu->addAction(c("actionDefaultSize"));

  m_help = new QMenu(tr("&Help"), this);
  m_help->addActions({c("actionHelpContents"), c("actionModuleHelp")});
  m_help->addSeparator();
  m_help->addAction(c("actionAbout"));

  // The toolbar holds the same action objects as the menus, so enabling or checking one changes
  // both.
  m_toolBar = new QToolBar(tr("Toolbar"), this);
  m_toolBar->setObjectName(QStringLiteral("toolBar"));
  m_toolBar->setMovable(false);
  m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  m_toolBar->addActions({c("actionContent"), c("actionOverview")});
  m_toolBar->addSeparator();
  m_toolBar->addActions({c("actionPrevious"), c("actionNext")});
  m_toolBar->addSeparator();
  m_toolBar->addActions({c("actionPrint"), c("actionPrintPreview")});
  m_toolBar->addSeparator();
  m_toolBar->addActions({c("actionHelpContents"), c("actionAbout")});
  addToolBar(m_toolBar);

  // onModuleSelected fills these permanent labels with the module name and its position.
  m_moduleLabel = new QLabel(this);
  m_positionLabel = new QLabel(this);
  statusBar()->addPermanentWidget(m_moduleLabel);
  statusBar()->addPermanentWidget(m_positionLabel);
}

void MainWindow::rebuildMenuBar() {
  QMenuBar* bar = menuBar();
  // Clearing takes the menus off the bar without deleting them, so they are added again below.
  bar->clear();
  // A page's own window menus replace File, Edit and View and keep only Help. The front page never
  // uses them.
  const QList<QMenu*> own =
      m_frontPageMode || !m_view->currentPage() ? QList<QMenu*>() : m_view->currentPage()->windowMenus();
  if (!own.isEmpty()) {
    for (QMenu* menu : own) bar->addMenu(menu);
    bar->addMenu(m_help);
    return;
  }
  bar->addMenu(m_frontPageMode ? m_frontFile : m_moduleFile);
  bar->addMenu(m_edit);
  bar->addMenu(m_viewMenu);
  if (!m_frontPageMode) {
    if (ModulePage* page = m_view->currentPage()) {
      // Otherwise a module page may add one extra menu between View and Help.
      if (QMenu* own = page->moduleMenu()) bar->addMenu(own);
    }
  }
  bar->addMenu(m_help);
}

void MainWindow::onModuleSelected(int index) {
  // The editor's title names its document; the form keeps it.
  if (!isEquationEditor()) setWindowTitle(m_view->captionFor(index));
  // Index 0 is the front page, and every other index is a module.
  m_frontPageMode = index == 0;
  rebuildMenuBar();
  m_toolBar->setVisible(!m_frontPageMode && !isEquationEditor());
  statusBar()->setVisible(!m_frontPageMode);
  // Next stops at the last record, and Previous stops at index 1. Stepping back never reaches the
  // front page, which only Overview selects. With 10 records, index 9 disables Next and index 1
  // disables Previous.
  command(QStringLiteral("actionNext"))->setEnabled(!isEquationEditor() && index < m_view->moduleCount() - 1);
  command(QStringLiteral("actionPrevious"))->setEnabled(!isEquationEditor() && index > 1);
  const bool module = index > 0;
  for (const char* name : {"actionPrintGuide", "actionCopyPicture", "actionSend"}) {
    command(QLatin1String(name))->setEnabled(module);
  }
  m_content->markModule(index);
  m_moduleLabel->setText(m_view->workingList()[index].name);
  // The position counts modules only. With 10 records, index 3 reads "Module 3 of 9", and the
  // front page shows nothing.
  m_positionLabel->setText(module && !isEquationEditor()
                               ? tr("Module %1 of %2").arg(index).arg(m_view->moduleCount() - 1)
                               : QString());
  statusBar()->showMessage(tr("Ready"));
}

bool MainWindow::contentShown() const {
  // The bar counts as shown only when wider than one pixel. value(0) gives 0 when there are no
  // sizes.
  return m_splitter->sizes().value(0) > 1;
}

void MainWindow::toggleContent() {
  const QList<int> sizes = m_splitter->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  // A width below 2 means collapsed, so open the bar to its preferred width and give the rest to
  // the module area, at least 1. A total of 900 and a width of 200 give {200, 700}. Otherwise
  // collapse the bar and hand its width over.
  if (sizes.value(0) < 2) {
    const int width = m_content->preferredWidth();
    m_splitter->setSizes({width, std::max(1, total - width)});
  } else {
    m_splitter->setSizes({0, total});
  }
  // The check is set here as well, because it otherwise follows only the splitterMoved connection.
  updateContentCheck();
}

void MainWindow::updateContentCheck() {
  command(QStringLiteral("actionContent"))->setChecked(contentShown());
}

void MainWindow::overview() {
  m_view->selectModule(0);
}
void MainWindow::nextModule() {
  // The same bounds that onModuleSelected uses to enable Next and Previous.
  if (m_view->currentModule() < m_view->moduleCount() - 1) m_view->selectModule(m_view->currentModule() + 1);
}
void MainWindow::previousModule() {
  if (m_view->currentModule() > 1) m_view->selectModule(m_view->currentModule() - 1);
}

WindowPlacement DefaultPlacement(const QSize& screen, const QRect& available, const QSize& wanted) {
  WindowPlacement placement;
  // The screen must be at most 650 x 500 in both directions to maximise. 640 x 480 maximises, and
  // 800 x 480 does not.
  if (screen.width() <= 650 && screen.height() <= 500) {
    placement.maximised = true;
    placement.geometry = available;
    return placement;
  }
  // The wanted size is cut to the available area and centred there. A 900 x 600 window in a 1920 x
  // 1040 area at the origin gets its top-left at (510, 220).
  const QSize size = wanted.boundedTo(available.size());
  placement.geometry = QRect(QPoint(0, 0), size);
  placement.geometry.moveCenter(available.center());
  return placement;
}

void MainWindow::applyDefaultPlacement() {
  // Falls back to the primary screen, then to a 1024 x 768 area when no screen is known.
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // The module area is a form of 524 x 342 dialog units: a quarter of the
  // average character width and an eighth of the line height each.
  const QFontMetrics metrics(font());
  // An average character width of 8 and a line height of 16 give 1048 x 684 before the bars are
  // added.
  QSize wanted(524 * metrics.averageCharWidth() / 4, 342 * metrics.height() / 8);
  wanted += QSize(
      0, menuBar()->sizeHint().height() + m_toolBar->sizeHint().height() + statusBar()->sizeHint().height());
  // Leave room for the frame that the window system adds around the window.
  const QSize room = area.size() - QSize(16, 48);
  // The wanted size is already cut to the area less 16 x 48. The whole screen size, not the
  // available area, decides whether to maximise.
  const WindowPlacement placement =
      DefaultPlacement(screen ? screen->size() : area.size(), area, wanted.boundedTo(room));
  if (placement.maximised) {
    showMaximized();
    return;
  }
  // Leave maximised or full-screen first, so that the size and place set below are the ones shown.
  if (isMaximized() || isFullScreen()) showNormal();
  resize(placement.geometry.size());
  move(placement.geometry.topLeft());
}

namespace {
// Settings keys for the window's geometry and the Content bar width.
const QString kWindowSection = QStringLiteral("Window");
const QString kPlacementValue = QStringLiteral("Placement");
const QString kContentWidthValue = QStringLiteral("Content Width");
}  // namespace

void MainWindow::saveWindowSettings() {
  // The geometry bytes are stored as Base64 text so they fit a string setting.
  ui::WriteSettingString(kWindowSection, kPlacementValue, QString::fromLatin1(saveGeometry().toBase64()));
  // A hidden Content bar is stored as 0, and restoring leaves the bar collapsed for that value.
  ui::WriteSettingNumber(kWindowSection, kContentWidthValue,
                         contentShown() ? m_splitter->sizes().value(0) : 0);
}

void MainWindow::restoreWindowSettings() {
  const QString placement = ui::ReadSettingString(kWindowSection, kPlacementValue);
  // When no value is stored, the placement made by the constructor stays.
  if (!placement.isEmpty()) restoreGeometry(QByteArray::fromBase64(placement.toLatin1()));
  const int contentWidth = ui::ReadSettingNumber(kWindowSection, kContentWidthValue, 0);
  if (contentWidth > 0) {
    // The window width serves as the total, and the module area keeps at least 1 pixel.
    m_splitter->setSizes({contentWidth, std::max(1, width() - contentWidth)});
    updateContentCheck();
  }
}

QPixmap MainWindow::modulePicture() const {
  // Grabs only the module area, without the Content bar, menus or bars.
  return m_view->grab();
}

QPrinter& MainWindow::printer() {
  // Made on first use and kept, so Print Setup choices carry over to later prints. The destructor
  // deletes it.
  if (!m_printer) m_printer = new QPrinter(QPrinter::HighResolution);
  return *m_printer;
}

void MainWindow::paintPicture(QPainter& painter, QPrinter& target, const QPixmap& picture) const {
  const QRectF page = target.pageRect(QPrinter::DevicePixel);
  QSizeF size = picture.size();
  // Scaled to fit the printable area with its proportions kept, and drawn at the page's top-left.
  // A 1000 x 700 picture on a 4800 x 6600 page becomes 4800 x 3360.
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRectF(QPointF(0, 0), size), picture, QRectF(picture.rect()));
}

void MainWindow::printPicture() {
  ModulePage* page = m_view->currentPage();
  // Pages that print a page print their view's document instead of a picture of the module.
  if (page && page->printsPage()) {
    if (HtmlView* view = page->activePageView()) view->printGuide();
    return;
  }
  // The picture is taken before the dialog opens, so the dialog does not appear in it.
  const QPixmap picture = modulePicture();
  QPrintDialog dialog(&printer(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter(&printer());
  paintPicture(painter, printer(), picture);
}

void MainWindow::printPreview() {
  ModulePage* page = m_view->currentPage();
  if (page && page->printsPage()) {
    if (HtmlView* view = page->activePageView()) view->printPreview();
    return;
  }
  const QPixmap picture = modulePicture();
  QPrintPreviewDialog preview(&printer(), this);
  // The lambda holds picture by reference. exec() below keeps this function, and so picture, alive
  // while previews are painted.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &picture](QPrinter* target) {
    QPainter painter(target);
    paintPicture(painter, *target, picture);
  });
  preview.exec();
}

void MainWindow::printGuide() {
  ModulePage* page = m_view->currentPage();
  if (!page) return;
  if (HtmlView* view = page->activePageView()) view->printGuide();
}

void MainWindow::printSetup() {
  QPageSetupDialog dialog(&printer(), this);
  dialog.exec();
}

void MainWindow::copyToClipboard() {
  QGuiApplication::clipboard()->setPixmap(modulePicture());
  if (ModulePage* page = m_view->currentPage()) page->pictureCopied();
  // The status message clears after 4000 ms.
  statusBar()->showMessage(tr("The picture of the module is on the clipboard."), 4000);
}

void MainWindow::offerToSavePicture(const QPixmap& picture, const QString& reason) {
  const auto answer =
      QMessageBox::question(this, QString::fromLatin1(ui::kProductName),
                            reason + QStringLiteral("\n\n") + tr("Save the picture to a file instead?"));
  if (answer != QMessageBox::Yes) return;
  // Proposes a PNG file in the home folder. A cancelled dialog gives an empty path, and nothing is
  // saved.
  const QString path = QFileDialog::getSaveFileName(this, tr("Save Picture"),
                                                    QDir::home().filePath(QStringLiteral("Tavilor.png")),
                                                    tr("PNG pictures (*.png)"));
  if (path.isEmpty()) return;
  if (!picture.save(path, "PNG")) {
    QMessageBox::warning(this, QString::fromLatin1(ui::kProductName),
                         tr("Could not save the picture as %1.").arg(QDir::toNativeSeparators(path)));
  }
}

void MainWindow::send() {
  const int index = m_view->currentModule();
  // With no module shown yet, there is nothing to send.
  if (index < 0) return;
  const QPixmap picture = modulePicture();
  const QString subject = m_view->workingList()[index].captionTitle() + QStringLiteral(" Screen Capture");
  // xdg-email passes the message to the desktop's mail program. When it is missing or there is no
  // temporary folder, the user is offered a file instead.
  const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  const QString folder = QString::fromStdString(tavilor::GetTempFolder());
  if (mailer.isEmpty() || folder.isEmpty()) {
    offerToSavePicture(picture, tr("No mail program is available to send the picture."));
    return;
  }
  // The file stays in the private temporary folder (removed at exit) because
  // the mail program may read it long after xdg-email has returned.
  const QString file = folder + QStringLiteral("Tavilor.png");
  if (!picture.save(file, "PNG")) {
    offerToSavePicture(picture, tr("The picture could not be written for mailing."));
    return;
  }
  // The process is parented to the window. Whichever handler sees it end schedules its deletion.
  auto* process = new QProcess(this);
  connect(process, &QProcess::errorOccurred, this, [this, process, picture](QProcess::ProcessError error) {
    // Only a failed start is handled here. A crash reaches finished with a non-normal status and
    // is reported there.
    if (error == QProcess::FailedToStart) {
      offerToSavePicture(picture, tr("The mail program could not be started."));
      process->deleteLater();
    }
  });
  connect(process, &QProcess::finished, this,
          [this, process, picture](int code, QProcess::ExitStatus status) {
            // A crash or a non-zero exit code both mean the mail program did not take the picture.
            if (status != QProcess::NormalExit || code != 0) {
              offerToSavePicture(picture, tr("The mail program could not take the picture."));
            }
            process->deleteLater();
          });
  // The arguments go as a list, so a subject with spaces reaches xdg-email as one argument.
  process->start(mailer, {QStringLiteral("--subject"), subject, QStringLiteral("--attach"), file});
}

HelpWindow* MainWindow::helpWindow() {
  // QPointer becomes null if the help window is destroyed, so the next call makes a new one.
  if (!m_helpWindow) {
    m_helpWindow = new HelpWindow(this);
    connect(m_helpWindow, &HelpWindow::moduleRequested, this,
            [this](const QString& module, const QString& sub) {
              // A module chosen from help is selected here, and the main window is brought
              // forward.
              m_view->selectModuleByName(module, sub);
              activateWindow();
            });
  }
  return m_helpWindow;
}

void MainWindow::helpContents() {
  HelpWindow* help = helpWindow();
  // A wait cursor shows while the topic loads, and it is restored before the window is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  help->showTopic(QStringLiteral("index.htm"));
  QApplication::restoreOverrideCursor();
  help->show();
  help->raise();
  help->activateWindow();
}

void MainWindow::currentModuleHelp() {
  showHelpTopic(m_view->currentHelpTopic());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A page that keeps the program open cancels the close, and the window stays.
  if (!m_view->queryClose()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void MainWindow::showHelpTopic(const QString& topic) {
  // Serves F1 and page requests with the same show, raise and activate steps as the help contents.
  HelpWindow* help = helpWindow();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  help->showTopic(topic);
  QApplication::restoreOverrideCursor();
  help->show();
  help->raise();
  help->activateWindow();
}

void MainWindow::about() {
  // TAVILOR_VERSION must be a string-literal macro for QStringLiteral to take it.
  QMessageBox::about(this, tr("About Tavilor"),
                     tr("<h3>Tavilor</h3><p>Version %1</p><p>A chemistry problem solver and tutor.</p>"
                        "<p>Copyright &copy; Orlendo Products. All rights reserved.</p>")
                         .arg(QStringLiteral(TAVILOR_VERSION)));
}

}  // namespace tavilor::app
