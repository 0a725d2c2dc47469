// The shell's rules that need no window: chapter links, entity mending, file
// and topic names, the catalogue, folders, settings and start options.
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "app/application.h"
#include "app/main_window.h"
#include "app/module_catalogue.h"
#include "private_settings.h"
#include "test_files.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/settings.h"
#include "ui/widgets/link_check.h"
#include "ui/widgets/page_text.h"

using namespace tavilor::app;
using namespace tavilor::ui;

using namespace tavilor::app;

// Each private slot is a QtTest case run in declaration order; a slot ending in _data fills a
// table whose rows are fed, one run per row, to the slot of the same name without the suffix,
// which reads them with QFETCH by column name.
class ShellRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // initTestCase runs once before the first case, and m_settings keeps the object alive until the
  // test object goes, so every case below, settingsRoundTrip included, runs with it in place.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  // url is given to CheckLink; action is the decision's action as an int (0 is what
  // goBackReturnsToThePageBefore calls kFollowLink, 2 is kGoBack, 1 is a chapter link asking for a
  // module); module and subPage are the requested names CheckLink leaves in the state;
  // storedAsCurrent says whether the url becomes state.current.
  void linkCheck_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("subPage");
    QTest::addColumn<bool>("storedAsCurrent");

    // The name is lowered, underscores become blanks and the one trailing slash goes:
    // "Mole_Weight/" gives "mole weight" with no sub-page.
    QTest::newRow("module link") << "http://chap_1/Mole_Weight/" << 1 << "mole weight"
                                 << "" << false;
    // Both the prefix and GoBack below are matched without case, and the one character after
    // "chap_" need not be a digit.
    QTest::newRow("prefix in capitals, name in any case") << "HTTP://CHAP_X/Gas_Laws" << 1 << "gas laws"
                                                          << "" << false;
    QTest::newRow("sub-page after a slash")
        << "http://chap_1/Math_View/Significant_Figures/" << 1 << "math view"
        << "significant figures" << false;
    // "Hybrid-Mo" is lowered to "hybrid-mo" and the dash turns into a slash, giving "hybrid/mo".
    QTest::newRow("dash in a sub-page becomes a slash")
        << "http://chap_1/Chemical_Bonds/Hybrid-Mo" << 1 << "chemical bonds"
        << "hybrid/mo" << false;
    // With no slash after the name, the first full stop splits it: "Gas_Laws.Boyle" gives "gas
    // laws" and "boyle".
    QTest::newRow("split at a full stop when there is no slash")
        << "http://chap_2/Gas_Laws.Boyle" << 1 << "gas laws"
        << "boyle" << false;
    QTest::newRow("percent escape is one blank") << "http://chap_1/Acid%20and%20Base/" << 1 << "acid and base"
                                                 << "" << false;
    // "Formula//" loses one slash to become "Formula/", which then splits at that slash into
    // "formula" and an empty sub-page.
    QTest::newRow("only one trailing slash removed") << "http://chap_1/Formula//" << 1 << "formula"
                                                     << "" << false;
    // Nothing is left after "chap_1/", so the module is empty, yet the action is still 1.
    QTest::newRow("prefix, one character and a slash: nothing") << "http://chap_1/" << 1 << ""
                                                                << "" << false;
    // The stored module is "stale" before the call, so an empty result here shows CheckLink clears
    // it rather than leaving it.
    QTest::newRow("no slash after the prefix: nothing") << "http://chap_mole" << 1 << ""
                                                        << "" << false;
    // A "%2" cut off at the end still turns into a blank, hence the trailing blank in "formula ".
    QTest::newRow("truncated percent escape at the end") << "http://chap_1/Formula%2" << 1 << "formula "
                                                         << "" << false;
    QTest::newRow("ordinary page link") << "file:///data/guide/mole_weight.htm" << 0 << ""
                                        << "" << true;
    // The prefix must open the url: "chap_1" deeper in an https path is an ordinary link, followed
    // and stored as current.
    QTest::newRow("web link") << "https://example.org/chap_1/x" << 0 << ""
                              << "" << true;
    QTest::newRow("go back in any case") << "http://chap_1/GoBack/" << 2 << ""
                                         << "" << false;
  }

  void linkCheck() {
    QFETCH(QString, url);
    QFETCH(int, action);
    QFETCH(QString, module);
    QFETCH(QString, subPage);
    QFETCH(bool, storedAsCurrent);

    // Every row starts from the same state, so the expected values below hold for a single call
    // from a known page.
    LinkState state;
    state.current = QStringLiteral("/pages/a.htm");
    // A stale module is planted so that each row proves CheckLink overwrites requestedModule, even
    // when it finds no name.
    state.requestedModule = QStringLiteral("stale");
    const LinkDecision decision = CheckLink(state, url);
    QCOMPARE(int(decision.action), action);
    QCOMPARE(state.requestedModule, module);
    QCOMPARE(state.requestedSubPage, subPage);
    // The old current page moves to previous in every row, whether the link is followed or not.
    QCOMPARE(state.previous, QStringLiteral("/pages/a.htm"));
    // Only a followed link becomes the current page; chapter and GoBack links leave it empty.
    QCOMPARE(state.current, storedAsCurrent ? url : QString());
  }

  // A to B by an ordinary link, then GOBACK on B: back to A.
  void goBackReturnsToThePageBefore() {
    LinkState state;
    state.current = QStringLiteral("/pages/a.htm");  // shown by the form
    // Following b.htm moves a.htm into previous and b.htm into current, which is what GOBACK then
    // reads.
    QCOMPARE(CheckLink(state, QStringLiteral("file:///pages/b.htm")).action, kFollowLink);
    // GOBACK in capitals is matched the same way as "GoBack" in linkCheck_data.
    const LinkDecision back = CheckLink(state, QStringLiteral("http://chap_1/GOBACK"));
    QCOMPARE(back.action, kGoBack);
    QCOMPARE(back.backTarget, QStringLiteral("/pages/a.htm"));
  }

  // Ordinary links lead only to the program's own pages, or to the desktop
  // for web and mail addresses; anything else is refused.
  void routeLink() {
    // The temporary folder and everything made in it are removed when root goes out of scope at
    // the end of the case.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString pages = root.filePath(QStringLiteral("pages"));
    const QString other = root.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(pages + QStringLiteral("/guide")) && QDir().mkpath(other));
    WriteFile(pages + QStringLiteral("/guide/a.htm"), "<p>A</p>");
    WriteFile(other + QStringLiteral("/secret.txt"), "secret");
    // A symbolic link inside the pages folder points at the other folder, so a path that looks
    // inside can still end outside.
    QVERIFY(QFile::link(other, pages + QStringLiteral("/escape")));
    // The pages entry ends in a slash so that "pages-sibling" does not pass a prefix match; the
    // empty second entry must not widen access, since outside files are still refused with it
    // present.
    const QStringList folders{pages + u'/', QString()};
    const auto file = [](const QString& path) { return QUrl::fromLocalFile(path); };
    struct Case {
      QUrl url;
      LinkRoute route;
      const char* why;
    } cases[] = {
        {file(pages + QStringLiteral("/guide/a.htm")), LinkRoute::kShowInView, "a page of ours"},
        {file(pages + QStringLiteral("/guide/a.htm#part")), LinkRoute::kShowInView, "with a fragment"},
        {file(pages + QStringLiteral("/guide/missing.htm")), LinkRoute::kShowInView,
         "missing, shows nothing"},
        {file(other + QStringLiteral("/secret.txt")), LinkRoute::kRefuse, "a file elsewhere"},
        {file(pages + QStringLiteral("/../other/secret.txt")), LinkRoute::kRefuse, "out by .."},
        {file(pages + QStringLiteral("/escape/secret.txt")), LinkRoute::kRefuse, "out by a symbolic link"},
        {file(pages + QStringLiteral("-sibling/a.htm")), LinkRoute::kRefuse,
         "a folder that only starts alike"},
        {QUrl(QStringLiteral("file:///etc/passwd")), LinkRoute::kRefuse, "a system file"},
        {QUrl(QStringLiteral("file://server/share/a.htm")), LinkRoute::kRefuse, "a file on another host"},
        {QUrl(QStringLiteral("https://example.org/a")), LinkRoute::kOpenOnDesktop, "web"},
        {QUrl(QStringLiteral("HTTP://example.org/a")), LinkRoute::kOpenOnDesktop, "web, scheme in capitals"},
        {QUrl(QStringLiteral("mailto:teacher@example.org")), LinkRoute::kOpenOnDesktop, "mail"},
        {QUrl(QStringLiteral("ftp://example.org/a")), LinkRoute::kRefuse, "another scheme"},
        {QUrl(QStringLiteral("javascript:alert(1)")), LinkRoute::kRefuse, "script"},
        {QUrl(QStringLiteral("smb://server/share")), LinkRoute::kRefuse, "a network share"},
        {QUrl(QStringLiteral("b.htm")), LinkRoute::kRefuse, "relative, with nothing to resolve it against"},
    };
    // QVERIFY2 reports the case's why text when a route differs from the one expected.
    for (const Case& c : cases) QVERIFY2(RouteLink(c.url, folders) == c.route, c.why);
    // The refusal text names the refused file's location, here checked by its folder.
    QVERIFY(RefusedLinkMessage(file(other + QStringLiteral("/secret.txt"))).contains(other));
  }

  // A missing or empty data folder and a missing temporary folder are each
  // one message naming the folders.
  void startupProblems() {
    // StartupProblems takes the data folder, whether a temporary folder is available, and a text
    // listing the folders tried for it; an empty list means the shell can start.
    QTemporaryDir root;
    const QString empty = root.filePath(QStringLiteral("empty"));
    const QString data = root.filePath(QStringLiteral("data"));
    const QString missing = root.filePath(QStringLiteral("missing"));
    QVERIFY(QDir().mkpath(empty) && QDir().mkpath(data + QStringLiteral("/Guide")));
    // A data folder holding a Guide folder with one page, named in capitals, counts as present and
    // gives no problems.
    WriteFile(data + QStringLiteral("/Guide/MOLE_WEIGHT.HTM"), "<p>guide</p>");
    QCOMPARE(StartupProblems(data, true, {}), QStringList());
    // An existing but empty folder and a folder that does not exist each give exactly one message
    // naming the folder and "Data Root".
    for (const QString& folder : {empty, missing}) {
      const QStringList problems = StartupProblems(folder, true, {});
      QCOMPARE(problems.size(), 1);
      QVERIFY2(problems[0].contains(folder) && problems[0].contains(QStringLiteral("Data Root")),
               qPrintable(problems[0]));
    }
    // With no temporary folder, the one message carries the tried-folders text verbatim.
    const QStringList problems =
        StartupProblems(data, false, QStringLiteral("/proc (Permission denied), /tmp"));
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems[0].contains(QStringLiteral("/proc (Permission denied), /tmp")),
             qPrintable(problems[0]));
  }

  // MendEntities adds the missing semicolon to character references that end without one, and
  // leaves alone what is complete, unknown or inside a tag.
  void mendEntities_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("mended");
    QTest::newRow("numeric before a letter") << "298&#176K"
                                             << "298&#176;K";
    QTest::newRow("numeric before a letter, Greek") << "&#916H = -92 kJ"
                                                    << "&#916;H = -92 kJ";
    QTest::newRow("named before a tag") << "<b>25&deg</b>"
                                        << "<b>25&deg;</b>";
    // "degC" is no known name, so the longest known prefix "deg" is closed and "C" stays as text.
    QTest::newRow("named followed by letters takes the known prefix") << "25&degC"
                                                                      << "25&deg;C";
    QTest::newRow("hex numeric") << "&#x394H"
                                 << "&#x394;H";
    // By this row the known names include "not" and no longer prefix of "notin", so "&notin"
    // becomes "&not;in".
    QTest::newRow("longest known name wins") << "&notin"
                                             << "&not;in";
    QTest::newRow("complete entities untouched") << "&#176;K &deg; &amp; &alpha;"
                                                 << "&#176;K &deg; &amp; &alpha;";
    // "&foo" and "&D" are unknown names, and "&#x;" has no hex digits, so none of them is changed.
    QTest::newRow("unknown names and bare ampersands untouched") << "A & B &foo R&D &#x;"
                                                                 << "A & B &foo R&D &#x;";
    // The "&deg" inside the href is kept as written, while the one in the link text gets its
    // semicolon.
    QTest::newRow("attribute values untouched") << "<a href=\"x.htm?a=1&deg=2\">&deg</a>"
                                                << "<a href=\"x.htm?a=1&deg=2\">&deg;</a>";
    QTest::newRow("entity at the very end") << "10&#176"
                                            << "10&#176;";
  }

  void mendEntities() {
    QFETCH(QString, html);
    QFETCH(QString, mended);
    QCOMPARE(MendEntities(html), mended);
  }

  // The view must show the character, as a browser does.
  void mendedPageShowsTheCharacter() {
    // QTextDocument's HTML parser checks the mended text as the page view would see it: the degree
    // sign and capital Delta appear as characters.
    QTextDocument doc;
    doc.setHtml(MendEntities(QStringLiteral("<p>298&#176K, &#916H, 25&deg</p>")));
    QCOMPARE(doc.toPlainText(), QStringLiteral("298\u00B0K, \u0394H, 25\u00B0"));
  }

  // Bytes with no charset declaration are read as Latin-1, so the single byte 0xB0 is U+00B0; with
  // a utf-8 meta tag the two bytes C2 B0 make the same one character.
  void pagesAreLatin1UnlessTheySayUtf8() {
    QCOMPARE(DecodePage(QByteArray("<p>25\xb0</p>")), QStringLiteral("<p>25\u00B0</p>"));
    QCOMPARE(DecodePage(QByteArray("<meta charset=\"utf-8\"><p>25\xc2\xb0</p>")),
             QStringLiteral("<meta charset=\"utf-8\"><p>25\u00B0</p>"));
  }

  // The guide name lowers the module, turns blanks and slashes into underscores and joins a
  // sub-page with a dash; the topic name is the same plus ".htm", except that a backslash stays in
  // it.
  void fileAndTopicNames_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("subPage");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("topic");
    QTest::newRow("module") << "Mole Weight"
                            << ""
                            << "mole_weight"
                            << "mole_weight.htm";
    QTest::newRow("front page") << "FronView"
                                << ""
                                << "fronview"
                                << "fronview.htm";
    QTest::newRow("tab") << "Math View"
                         << "Significant Figures"
                         << "math_view-significant_figures"
                         << "math_view-significant_figures.htm";
    QTest::newRow("slash in a tab name") << "Chemical Bonds"
                                         << "Hybrid/MO"
                                         << "chemical_bonds-hybrid_mo"
                                         << "chemical_bonds-hybrid_mo.htm";
    // "A\\B" gives "a_b" as a guide name but keeps the backslash in the topic "a\\b.htm".
    QTest::newRow("backslash only in file names") << "A\\B"
                                                  << ""
                                                  << "a_b"
                                                  << "a\\b.htm";
  }

  void fileAndTopicNames() {
    QFETCH(QString, module);
    QFETCH(QString, subPage);
    QFETCH(QString, guide);
    QFETCH(QString, topic);
    QCOMPARE(GuidePageName(module, subPage), guide);
    QCOMPARE(HelpTopicName(module, subPage), topic);
  }

  void workingList() {
    // Without the embedded flag the list has 13 modules from FronView to Thermochemistry; with it
    // EquServer is added at the end, making 14.
    const QVector<ModuleRecord> normal = BuildWorkingList(false);
    QCOMPARE(normal.size(), 13);
    QCOMPARE(normal.first().name, QStringLiteral("FronView"));
    QCOMPARE(normal.last().name, QStringLiteral("Thermochemistry"));
    QCOMPARE(FindRecord(normal, QStringLiteral("EquServer")), -1);
    const QVector<ModuleRecord> embedded = BuildWorkingList(true);
    QCOMPARE(embedded.size(), 14);
    QCOMPARE(embedded.last().name, QStringLiteral("EquServer"));
    // FindRecord ignores case and returns the index, 6 for Mole Weight, or -1 when the name is
    // absent.
    QCOMPARE(FindRecord(normal, QStringLiteral("mOLE wEIGHT")), 6);
    QCOMPARE(normal[6].title, QStringLiteral("The Mole and Molecular Weight"));
    // Every tabbed module's tabs, and a title that differs from its tab name.
    QCOMPARE(SubPageTable(QStringLiteral("CMathOverview")).size(), std::size_t(6));
    QCOMPARE(SubPageTable(QStringLiteral("CGasLaws"))[10].captionTitle(),
             QStringLiteral("Effusion/Diffusion"));
    // A module without tabs gives an empty table.
    QVERIFY(SubPageTable(QStringLiteral("CWeightView")).empty());
  }

  void dataFolderChoice() {
    QTemporaryDir share;
    QTemporaryDir source;
    const QString missing = share.path() + QStringLiteral("/nowhere");
    // A set folder is used whether or not it exists, with one trailing slash added if missing and
    // none doubled.
    QCOMPARE(ChooseDataFolder(QStringLiteral("/opt/Chem"), share.path(), source.path()),
             QStringLiteral("/opt/Chem/"));
    QCOMPARE(ChooseDataFolder(QStringLiteral("/opt/Chem/"), share.path(), source.path()),
             QStringLiteral("/opt/Chem/"));
    // An empty setting falls back to the share folder, which exists here.
    QCOMPARE(ChooseDataFolder(QString(), share.path(), source.path()), share.path() + u'/');
    // A setting of blanks counts as empty, and with the share folder missing the source folder is
    // chosen, again with a trailing slash.
    QCOMPARE(ChooseDataFolder(QStringLiteral("  "), missing, source.path()), source.path() + u'/');
  }

  void missingNamesResolveWithoutCase() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Guide/Front")));
    QFile file(dir.path() + QStringLiteral("/Guide/Front/Default.HTM"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString exact = dir.path() + QStringLiteral("/Guide/Front/Default.HTM");
    // A path that differs only in case from a file on disk resolves to the name as stored,
    // "Guide/Front/Default.HTM".
    QCOMPARE(ResolveDataPath(dir.path() + QStringLiteral("/guide/front/default.htm")), exact);
    QCOMPARE(ResolveDataPath(exact), exact);
    const QString absent = dir.path() + QStringLiteral("/guide/none.htm");
    // When nothing matches, the path is returned as given, so callers always get a path back.
    QCOMPARE(ResolveDataPath(absent), absent);
  }

  void settingsRoundTrip() {
    // Before anything is written, both reads return the default passed in, so this case expects
    // neither key to be stored yet.
    QCOMPARE(
        ReadSettingString(QStringLiteral("EQUATION"), QStringLiteral("FILENAME"), QStringLiteral("none")),
        QStringLiteral("none"));
    QCOMPARE(ReadSettingNumber(QStringLiteral("Physical Constants"), QStringLiteral("Fore Color"), 7), 7);
    // Each write returns 1 when it succeeds.
    QCOMPARE(WriteSettingString(QStringLiteral("EQUATION"), QStringLiteral("FILENAME"),
                                QStringLiteral("/x/a.equ")),
             1);
    QCOMPARE(
        WriteSettingNumber(QStringLiteral("Physical Constants"), QStringLiteral("Fore Color"), -16777216), 1);
    QCOMPARE(ReadSettingString(QStringLiteral("EQUATION"), QStringLiteral("FILENAME")),
             QStringLiteral("/x/a.equ"));
    QCOMPARE(ReadSettingNumber(QStringLiteral("Physical Constants"), QStringLiteral("Fore Color"), 7),
             -16777216);
    // A text where a number is wanted gives the default, not 0.
    QCOMPARE(ReadSettingNumber(QStringLiteral("EQUATION"), QStringLiteral("FILENAME"), 5), 5);
  }

  // maximised is expected exactly when the screen is at most 650 wide and at most 500 high.
  void windowPlacement_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("640 x 480 is maximised") << QSize(640, 480) << true;
    QTest::newRow("650 x 500 is maximised") << QSize(650, 500) << true;
    QTest::newRow("wider than 650 is not") << QSize(651, 480) << false;
    QTest::newRow("taller than 500 is not") << QSize(640, 501) << false;
    QTest::newRow("800 x 600 is not") << QSize(800, 600) << false;
  }

  void windowPlacement() {
    QFETCH(QSize, screen);
    QFETCH(bool, maximised);
    // The available area leaves a 24-pixel strip at the top: for 800x600 it is the rectangle at
    // (0, 24) of size 800x576.
    const QRect available(QPoint(0, 24), screen - QSize(0, 24));
    // The wanted size 786x556 does not fit the small screens, yet the geometry must always lie
    // inside the available area, centred on it when not maximised.
    const WindowPlacement placement = DefaultPlacement(screen, available, QSize(786, 556));
    QCOMPARE(placement.maximised, maximised);
    QVERIFY(available.contains(placement.geometry));
    if (!maximised) QCOMPARE(placement.geometry.center(), available.center());
  }

  void placementKeepsTheWantedSizeWhenItFits() {
    // On a large screen the wanted size fits, so it is kept unchanged and centred in the 1920x1050
    // area.
    const QRect available(0, 0, 1920, 1050);
    const WindowPlacement placement = DefaultPlacement(QSize(1920, 1080), available, QSize(786, 556));
    QCOMPARE(placement.geometry.size(), QSize(786, 556));
    QCOMPARE(placement.geometry.center(), available.center());
  }

  void startOptions() {
    // Options come in pairs of a flag and its value; a size not given is left as an invalid QSize.
    StartOptions o = ParseStartOptions({"tavilor", "--screenshot", "/tmp/x.png", "--module", "Mole Weight"});
    QCOMPARE(o.screenshotFile, QStringLiteral("/tmp/x.png"));
    QCOMPARE(o.module, QStringLiteral("Mole Weight"));
    QVERIFY(o.error.isEmpty());
    QVERIFY(!o.windowSize.isValid());
    // A flag whose value is missing sets the error text instead of failing silently.
    o = ParseStartOptions({"tavilor", "--screenshot"});
    QVERIFY(!o.error.isEmpty());
    o = ParseStartOptions({"tavilor", "--size", "800x600", "--module", "Formula"});
    QCOMPARE(o.windowSize, QSize(800, 600));
    QCOMPARE(o.module, QStringLiteral("Formula"));
    // A size must be two positive whole numbers joined by one "x": a lone number, a missing side,
    // a zero, a third part or a word each give an error.
    for (const char* bad : {"800", "800x", "x600", "0x600", "800x600x2", "wide"}) {
      QVERIFY2(!ParseStartOptions({"tavilor", "--size", bad}).error.isEmpty(), bad);
    }
    QVERIFY(!ParseStartOptions({"tavilor", "--size"}).error.isEmpty());
  }

 private:
  std::unique_ptr<PrivateSettings> m_settings;
};

// QTEST_MAIN supplies main, which creates the application and runs every slot; the .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ShellRulesTest)
#include "test_shell_rules.moc"
