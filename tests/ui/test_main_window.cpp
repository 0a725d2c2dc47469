// The main window as a user meets it: modes, navigation and its enabled
// rules, captions, the Content bar, module menus, kept pages, guide links,
// and help on every module.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include "app/content_bar.h"
#include "app/help_window.h"
#include "app/main_view.h"
#include "app/main_window.h"
#include "engine/pages/temp_folder.h"
#include "module_tab.h"
#include "test_files.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/module_page.h"
#include "ui/framework/settings.h"
#include "ui/framework/tabbed_module.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/link_check.h"

using namespace tavilor::app;
using namespace tavilor::ui;

using namespace tavilor::app;

namespace {

// Catches what would go to the desktop's programs for web and mail links.
class DesktopUrls : public QObject {
  Q_OBJECT

 public:
  DesktopUrls() {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
  }
  ~DesktopUrls() override {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
  }
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

QStringList MenuTitles(QMenuBar* bar) {
  QStringList titles;
  for (QAction* a : bar->actions()) titles << a->text();
  return titles;
}

QStringList ToolbarOrder(QToolBar* bar) {
  QStringList names;
  for (QAction* a : bar->actions()) names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
  return names;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Settings the window writes go to a scratch folder, never the user's.
    QVERIFY(m_settingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
  }

  void init() {
    m_frame = ShowMainWindow();
    QVERIFY(m_frame);
    m_view = m_frame->mainView();
  }
  void cleanup() { delete m_frame; }

  void startsOnTheFrontPage() {
    QCOMPARE(m_view->moduleCount(), 13);
    QCOMPARE(m_view->currentModule(), 0);
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Tavilor -- Front Page"));
    QVERIFY(m_frame->frontPageMode());
    QVERIFY(!m_frame->toolBar()->isVisible());
    QVERIFY(!m_frame->statusBar()->isVisible());
    QCOMPARE(MenuTitles(m_frame->menuBar()), QStringList({"&File", "&Edit", "&View", "&Help"}));
    QVERIFY(!m_frame->command("actionPrintGuide")->isEnabled());
    // The Content bar is closed, and nothing of it has been loaded yet.
    QVERIFY(!m_frame->contentShown());
    QVERIFY(!m_frame->command("actionContent")->isChecked());
    QVERIFY(!m_frame->contentBar()->iconsLoaded());
    // Only the front page exists until a module is chosen.
    QVERIFY(m_view->page(0) != nullptr);
    for (int i = 1; i < m_view->moduleCount(); ++i) QVERIFY(m_view->page(i) == nullptr);
  }

  void moduleModeBars() {
    QVERIFY(m_view->selectModuleByName(QStringLiteral("Mole Weight")));
    QVERIFY(!m_frame->frontPageMode());
    QVERIFY(m_frame->toolBar()->isVisible());
    QVERIFY(m_frame->statusBar()->isVisible());
    QCOMPARE(MenuTitles(m_frame->menuBar()), QStringList({"&File", "&Edit", "&View", "&Help"}));
    QCOMPARE(ToolbarOrder(m_frame->toolBar()),
             QStringList({"actionContent", "actionOverview", "|", "actionPrevious", "actionNext", "|",
                          "actionPrint", "actionPrintPreview", "|", "actionHelpContents", "actionAbout"}));
    QCOMPARE(m_frame->command("actionModuleHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(m_frame->command("actionPrint")->shortcut(), QKeySequence(QKeySequence::Print));

    // The equation module's own menu stands just before Help, and leaves with it.
    QVERIFY(m_view->selectModuleByName(QStringLiteral("Balance Reaction")));
    QCOMPARE(MenuTitles(m_frame->menuBar()), QStringList({"&File", "&Edit", "&View", "&Equation", "&Help"}));
    QMenu* equation = m_frame->menuBar()->actions()[3]->menu();
    QVERIFY(equation);
    // With an empty input nothing can be balanced; the sample list is loaded and not changed.
    QStringList enabled;
    for (QAction* item : equation->actions()) {
      if (!item->isSeparator() && item->isEnabled()) enabled << item->text();
    }
    QCOMPARE(enabled,
             QStringList({"&Clear", "&New Table", "&Open...", "&Open and Append...", "Save &As..."}));
    m_frame->overview();
    QCOMPARE(MenuTitles(m_frame->menuBar()), QStringList({"&File", "&Edit", "&View", "&Help"}));
    QVERIFY(!m_frame->toolBar()->isVisible());
  }

  void captions() {
    QVERIFY(m_view->selectModuleByName(QStringLiteral("Mole Weight")));
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Tavilor -- The Mole and Molecular Weight"));
    QVERIFY(m_view->selectModuleByName(QStringLiteral("Thermochemistry")));
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("Tavilor -- ThermoChemistry and ThermoDynamics"));
  }

  void nextAndPreviousRules() {
    QAction* next = m_frame->command("actionNext");
    QAction* previous = m_frame->command("actionPrevious");
    QVERIFY(next->isEnabled());
    QVERIFY(!previous->isEnabled());
    next->trigger();
    QCOMPARE(m_view->currentModule(), 1);
    QCOMPARE(m_view->workingList()[1].name, QStringLiteral("Math View"));
    QVERIFY(!previous->isEnabled());  // index 1: Previous would leave the modules
    previous->trigger();
    QCOMPARE(m_view->currentModule(), 1);
    m_frame->command("actionOverview")->trigger();
    QCOMPARE(m_view->currentModule(), 0);

    // Next walks through every module in catalogue order and stops at the last.
    QStringList visited;
    while (next->isEnabled()) {
      next->trigger();
      visited << m_view->workingList()[m_view->currentModule()].name;
    }
    QCOMPARE(visited.size(), 12);
    QCOMPARE(visited.last(), QStringLiteral("Thermochemistry"));
    QVERIFY(previous->isEnabled());
    next->trigger();
    QCOMPARE(m_view->currentModule(), 12);
    previous->trigger();
    QCOMPARE(m_view->currentModule(), 11);

    // Indices outside the working list change nothing.
    QVERIFY(!m_view->selectModule(-1));
    QVERIFY(!m_view->selectModule(13));
    QVERIFY(!m_view->selectModuleByName(QStringLiteral("EquServer")));
    QCOMPARE(m_view->currentModule(), 11);
  }

  void contentBar() {
    QAction* content = m_frame->command("actionContent");
    content->trigger();
    QVERIFY(m_frame->contentShown());
    QVERIFY(content->isChecked());
    ContentBar* bar = m_frame->contentBar();
    QTRY_VERIFY(bar->iconsLoaded());
    QCOMPARE(bar->count(), 12);
    QCOMPARE(bar->item(0)->text(), QStringLiteral("Math View"));
    QVERIFY(!bar->item(5)->icon().isNull());
    // Item k is module k + 1.
    for (int k = 0; k < bar->count(); ++k) {
      bar->scrollToItem(bar->item(k));
      QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, bar->visualItemRect(bar->item(k)).center());
      QCOMPARE(m_view->currentModule(), k + 1);
    }
    // The keys move through the modules and show each; the bar keeps the keys.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(m_view->currentModule(), 1);
    for (int k = 2; k <= 4; ++k) {
      QTest::keyClick(bar, Qt::Key_Down);
      QCOMPARE(m_view->currentModule(), k);
      QVERIFY(bar->hasFocus());
    }
    QTest::keyClick(bar, Qt::Key_Up);
    QCOMPARE(m_view->currentModule(), 3);
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(m_view->currentModule(), 12);
    content->trigger();
    QVERIFY(!m_frame->contentShown());
    QVERIFY(!content->isChecked());
  }

  void pagesAreKept() {
    QVERIFY(m_view->selectModuleByName(QStringLiteral("Math View"), QStringLiteral("Logarithms")));
    auto* math = qobject_cast<TabbedModule*>(m_view->currentPage());
    QVERIFY(math);
    QCOMPARE(math->currentSubPageName(), QStringLiteral("Logarithms"));
    QVERIFY(m_view->selectModuleByName(QStringLiteral("Gas Laws")));
    QVERIFY(m_view->selectModuleByName(QStringLiteral("Math View")));
    QCOMPARE(m_view->currentPage(), math);
    QCOMPARE(math->currentSubPageName(), QStringLiteral("Logarithms"));
  }

  // Every module can be reached from the front page's links.
  void frontPageReachesEveryModule() {
    QFile file(FrontPagePath());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(FrontPagePath()));
    const QString html = QString::fromLatin1(file.readAll());
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    auto* front = m_view->currentPage()->activePageView();
    QVERIFY(front);
    QSet<int> reached;
    for (auto it = href.globalMatch(html); it.hasNext();) {
      const QString url = it.next().captured(1);
      if (!url.contains(QStringLiteral("chap_"), Qt::CaseInsensitive)) continue;
      m_view->selectModule(0);
      front->followLink(QUrl(url));
      reached.insert(m_view->currentModule());
    }
    for (int i = 1; i < m_view->moduleCount(); ++i) {
      QVERIFY2(reached.contains(i), qPrintable(m_view->workingList()[i].name));
    }
  }

  // A guide link naming a module and tab opens that tab.
  void chapterLinkOpensTheTab() {
    auto* front = m_view->currentPage()->activePageView();
    front->followLink(QUrl(QStringLiteral("http://chap_1/Chemical_Bonds/Hybrid-MO/")));
    QCOMPARE(m_view->workingList()[m_view->currentModule()].name, QStringLiteral("Chemical Bonds"));
    QCOMPARE(m_view->currentPage()->currentSubPageName(), QStringLiteral("Hybrid/MO"));
    QCOMPARE(m_view->currentHelpTopic(), QStringLiteral("chemical_bonds-hybrid_mo.htm"));
    // An unknown module changes nothing.
    front->followLink(QUrl(QStringLiteral("http://chap_1/No_Such_Module/")));
    QCOMPARE(m_view->workingList()[m_view->currentModule()].name, QStringLiteral("Chemical Bonds"));
  }

  void goBackInAPageView() {
    // Solution pages live in the private temporary folder, whose pages links may open.
    const QDir dir(QString::fromStdString(tavilor::GetTempFolder()));
    const QString a = dir.filePath(QStringLiteral("a.htm"));
    const QString b = dir.filePath(QStringLiteral("b.htm"));
    WriteFile(a, "<p>Page A <a href=\"b.htm\">to B</a></p>");
    WriteFile(b, "<p>Page B <a href=\"http://chap_1/GOBACK\">back</a></p>");
    HtmlView view;
    QVERIFY(view.showPage(a));
    view.followLink(QUrl(QStringLiteral("b.htm")));
    QCOMPARE(view.shownPath(), QFileInfo(b).absoluteFilePath());
    QVERIFY(view.toPlainText().contains(QStringLiteral("Page B")));
    view.followLink(QUrl(QStringLiteral("http://chap_1/GOBACK")));
    QCOMPARE(view.shownPath(), QFileInfo(a).absoluteFilePath());
    // A missing page shows nothing new.
    QVERIFY(!view.showPage(dir.filePath(QStringLiteral("missing.htm"))));
    QCOMPARE(view.shownPath(), QFileInfo(a).absoluteFilePath());
  }

  // A page link to a file outside the program's folders, or with a scheme
  // other than web and mail, stays on the page and says why in the status
  // bar; web and mail links go to the desktop's programs.
  void linksLeadOnlyToOwnPagesOrTheDesktop() {
    QTemporaryDir outside;
    const QString secret = outside.filePath(QStringLiteral("secret.htm"));
    WriteFile(secret, "<p>Not a page of ours</p>");
    const QString page =
        QDir(QString::fromStdString(tavilor::GetTempFolder())).filePath(QStringLiteral("links.htm"));
    WriteFile(page, "<p>Links</p>");
    QVERIFY(m_view->selectModuleByName(QStringLiteral("Mole Weight")));
    HtmlView* view = m_view->currentPage()->activePageView();
    QVERIFY(view);
    QVERIFY(view->showPage(page));
    DesktopUrls desktop;
    for (const QUrl& refused : {QUrl::fromLocalFile(secret), QUrl(QStringLiteral("ftp://example.org/x.htm")),
                                QUrl(QStringLiteral("javascript:alert(1)"))}) {
      m_frame->statusBar()->clearMessage();
      view->followLink(refused);
      QCOMPARE(view->shownPath(), QFileInfo(page).absoluteFilePath());
      QVERIFY2(
          m_frame->statusBar()->currentMessage().contains(refused.isLocalFile() ? secret : refused.scheme()),
          qPrintable(m_frame->statusBar()->currentMessage()));
    }
    QVERIFY(desktop.opened.isEmpty());
    // Back from a refused link is back from the page before it, as if it had not been clicked.
    QCOMPARE(view->linkState().current, page);
    for (const QUrl& web :
         {QUrl(QStringLiteral("https://example.org/")), QUrl(QStringLiteral("mailto:a@b.org"))})
      view->followLink(web);
    QCOMPARE(desktop.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/")),
                                          QUrl(QStringLiteral("mailto:a@b.org"))}));
    QCOMPARE(view->shownPath(), QFileInfo(page).absoluteFilePath());
  }

  // The window's placement and the Content bar are kept from one run to the next.
  void windowSettingsAreKept() {
    m_frame->showNormal();
    m_frame->resize(700, 520);
    if (!m_frame->contentShown()) m_frame->toggleContent();
    QVERIFY(m_frame->contentShown());
    m_frame->saveWindowSettings();
    QVERIFY(ReadSettingNumber(QStringLiteral("Window"), QStringLiteral("Content Width"), 0) > 0);
    QVERIFY(!ReadSettingString(QStringLiteral("Window"), QStringLiteral("Placement")).isEmpty());

    MainWindow next;
    QVERIFY(!next.contentShown());
    next.restoreWindowSettings();
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(next.size(), QSize(700, 520));
    QVERIFY(next.contentShown());

    // Unreadable values leave the default placement alone.
    WriteSettingString(QStringLiteral("Window"), QStringLiteral("Placement"),
                       QStringLiteral("not a placement"));
    WriteSettingNumber(QStringLiteral("Window"), QStringLiteral("Content Width"), 0);
    MainWindow fresh;
    const QSize defaultSize = fresh.size();
    fresh.restoreWindowSettings();
    QCOMPARE(fresh.size(), defaultSize);
    QVERIFY(!fresh.contentShown());
  }

  // F1 on every module and every tab opens a help topic that exists.
  void helpOnEveryModule() {
    QAction* help = m_frame->command("actionModuleHelp");
    QCOMPARE(m_view->currentHelpTopic(), QStringLiteral("fronview.htm"));
    for (int i = 0; i < m_view->moduleCount(); ++i) {
      QVERIFY(m_view->selectModule(i));
      ModulePage* page = m_view->currentPage();
      QStringList tabs;
      if (auto* tabbed = qobject_cast<TabbedModule*>(page)) {
        for (int t = 0; t < tabbed->tabs()->count(); ++t) tabs << tabbed->tabs()->tabText(t);
      }
      if (tabs.isEmpty()) tabs << QString();
      for (const QString& tab : tabs) {
        if (!tab.isEmpty()) QVERIFY(page->selectSubPage(tab));
        help->trigger();
        HelpWindow* window = m_frame->helpWindow();
        const QString topic = HelpTopicName(m_view->workingList()[i].name, tab);
        QCOMPARE(window->shownTopic(), topic);
        QVERIFY2(QFileInfo::exists(ResolveDataPath(HelpFolder() + topic)), qPrintable(topic));
        QVERIFY(!window->view()->shownPath().isEmpty());
      }
    }
    QCOMPARE(m_view->selectModuleByName(QStringLiteral("Mole Weight")), true);
    QCOMPARE(m_view->currentHelpTopic(), QStringLiteral("mole_weight.htm"));
  }

  void helpWindow() {
    m_frame->command("actionHelpContents")->trigger();
    HelpWindow* window = m_frame->helpWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->shownTopic(), QStringLiteral("index.htm"));
    QVERIFY(window->contents()->topLevelItemCount() > 0);
    // A topic that is not there says so instead of showing nothing.
    QVERIFY(!window->showTopic(QStringLiteral("no_such_topic.htm")));
    QVERIFY(window->view()->toPlainText().contains(QStringLiteral("no_such_topic.htm")));
    // Search finds words in the topic text, all words together, any case.
    const QStringList hits = window->search(QStringLiteral("MOLECULAR weight"));
    QVERIFY(hits.contains(QStringLiteral("mole_weight.htm")));
    QVERIFY(window->search(QStringLiteral("molecular zzqxv")).isEmpty());
  }

  // Send hands the picture to xdg-email; without it, it offers to save instead.
  void sendMailsThePicture() {
    QTemporaryDir bin;
    const QString log = bin.filePath(QStringLiteral("args.txt"));
    WriteFile(bin.filePath(QStringLiteral("xdg-email")),
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + log.toUtf8() + "\n");
    QFile::setPermissions(bin.filePath(QStringLiteral("xdg-email")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8());

    QVERIFY(m_view->selectModuleByName(QStringLiteral("Mole Weight")));
    m_frame->command("actionSend")->trigger();
    QTRY_VERIFY(QFileInfo(log).size() > 0);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList args = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(args.size(), 4);
    QCOMPARE(args[0], QStringLiteral("--subject"));
    QCOMPARE(args[1], QStringLiteral("The Mole and Molecular Weight Screen Capture"));
    QCOMPARE(args[2], QStringLiteral("--attach"));
    QVERIFY(args[3].endsWith(QStringLiteral("/Tavilor.png")));
    QVERIFY(!QImage(args[3]).isNull());

    // No mail program at all: the user is offered to save the picture.
    QFile::remove(bin.filePath(QStringLiteral("xdg-email")));
    QString asked;
    QTimer::singleShot(0, [&asked] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        asked = box->text();
        box->button(QMessageBox::No)->click();
      }
    });
    m_frame->command("actionSend")->trigger();
    qputenv("PATH", path);
    QVERIFY2(asked.contains(QStringLiteral("Save the picture")), qPrintable(asked));
  }

  void modulePicture() {
    QVERIFY(m_view->selectModuleByName(QStringLiteral("Gas Laws")));
    const QPixmap picture = m_frame->modulePicture();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.deviceIndependentSize().toSize(), m_view->size());
  }

 private:
  QTemporaryDir m_settingsDir;
  MainWindow* m_frame = nullptr;
  MainView* m_view = nullptr;
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
