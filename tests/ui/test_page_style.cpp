// The guide and help pages take their look from one linked stylesheet: the
// view must apply it on screen (and so in print, which lays out the same
// document), and a page saved elsewhere must carry it along.
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>
#include <QtTest>

#include "private_settings.h"
#include "test_files.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/settings.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/page_text.h"

using namespace tavilor::ui;

namespace {

const QColor kHeadingColour(0x1F, 0x4E, 0x79);
const QColor kLinkColour(0x0B, 0x5C, 0xAD);

// Every shipped page, relative to the data folder.
QStringList ShippedPages() {
  QStringList pages;
  for (const QString& folder :
       {QStringLiteral("guide/"), QStringLiteral("guide/front/"), QStringLiteral("help/")}) {
    const QDir dir(GetInstallDataFolder() + folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
      pages << folder + name;
  }
  return pages;
}

}  // namespace

class PageStyleTest : public QObject {
  Q_OBJECT

 private slots:
  // The zoom is kept in the settings store: a private one here.
  void initTestCase() { m_settings = std::make_unique<PrivateSettings>(); }

  // The text a page is mostly written in shows at the desktop's font size,
  // whatever size the page asks for it; the rest keeps its proportion.
  void pagesReadAtTheDesktopSize_data() {
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<qreal>("headingScale");
    QTest::newRow("solution page: body in size 2, title in size 4")
        << QByteArray(
               "<html><body><font size=\"2\"><font size=\"4\">Title</font><p>Body text that is "
               "longer than the title.</p></font></body></html>")
        << 1.5;
    QTest::newRow("guide page: body in the default size")
        << QByteArray(
               "<html><body><font size=\"+1\">Title</font><p>Body text that is longer than the "
               "title.</p></body></html>")
        << 1.2;
  }
  void pagesReadAtTheDesktopSize() {
    QFETCH(QByteArray, html);
    QFETCH(qreal, headingScale);
    QTemporaryDir dir;
    WriteFile(dir.filePath("page.htm"), html);
    HtmlView view;
    QVERIFY(view.showPage(dir.filePath("page.htm")));
    const qreal desktop = QApplication::font().pointSizeF();
    auto pointSize = [&](const char* text) {
      const QTextCursor at = view.document()->find(QString::fromLatin1(text));
      return QTextCursor(at).charFormat().font().pointSizeF();
    };
    QCOMPARE(pointSize("Body text"), desktop);
    QCOMPARE(pointSize("Title"), desktop * headingScale);
  }

  // Zoom steps a point at a time, is kept, and every view takes it up.
  void zoomIsRemembered() {
    QTemporaryDir dir;
    WriteFile(dir.filePath("page.htm"), "<html><body><font size=\"2\">Text</font></body></html>");
    const qreal desktop = QApplication::font().pointSizeF();
    auto pointSize = [](const HtmlView& v) {
      return QTextCursor(v.document()->find(QStringLiteral("Text"))).charFormat().font().pointSizeF();
    };
    HtmlView first;
    first.showPage(dir.filePath("page.htm"));
    first.zoomInPage();
    first.zoomInPage();
    QCOMPARE(pointSize(first), desktop + 2);
    QCOMPARE(tavilor::ui::ReadSettingNumber(QStringLiteral("View"), QStringLiteral("Page Zoom"), -99), 2);

    HtmlView second;
    second.showPage(dir.filePath("page.htm"));
    QCOMPARE(pointSize(second), desktop + 2);
    second.zoomOutPage();
    first.show();  // a view shown again follows
    QCOMPARE(pointSize(first), desktop + 1);
    // Ctrl and the wheel zoom too.
    QWheelEvent wheel(QPointF(5, 5), first.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(first.viewport(), &wheel);
    QCOMPARE(pointSize(first), desktop);
    QCOMPARE(tavilor::ui::PageZoom(), 0);
  }

  // The rules of the stylesheet reach the document: heading and link
  // colours and the body font, in each folder the pages live in.
  void stylesheetApplies_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("link");
    QTest::newRow("guide") << "guide/formula.htm"
                           << "How to enter the data"
                           << "Front page";
    QTest::newRow("front") << "guide/front/default.htm"
                           << "Modules"
                           << "Basic Math Review";
    QTest::newRow("help") << "help/formula.htm"
                          << "Entering the data"
                          << "Contents";
  }
  void stylesheetApplies() {
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QFETCH(QString, link);
    HtmlView view;
    QVERIFY(view.showPage(GetInstallDataFolder() + page));
    const QTextDocument* doc = view.document();
    const QTextCursor headingText = doc->find(heading, 0, QTextDocument::FindCaseSensitively);
    QVERIFY2(headingText.block().blockFormat().headingLevel() > 0, qPrintable(heading));
    QCOMPARE(headingText.charFormat().foreground().color(), kHeadingColour);
    const QTextCursor linkText = doc->find(link, 0, QTextDocument::FindCaseSensitively);
    QVERIFY2(linkText.charFormat().isAnchor(), qPrintable(link));
    QCOMPARE(linkText.charFormat().foreground().color(), kLinkColour);
    QVERIFY(linkText.charFormat().fontFamilies().toStringList().contains(QStringLiteral("Liberation Sans")));
  }

  // Saved into a folder without the stylesheet, every page still looks as it
  // did in the view: the saved file carries the rules instead of the link.
  void savedPagesKeepTheirLook() {
    QTemporaryDir out;
    const QStringList pages = ShippedPages();
    QVERIFY(pages.size() > 100);
    for (const QString& page : pages) {
      HtmlView shown;
      QVERIFY2(shown.showPage(GetInstallDataFolder() + page), qPrintable(page));
      const QString saved = out.filePath(QFileInfo(page).fileName());
      QVERIFY2(shown.savePage(saved), qPrintable(page));
      const QByteArray bytes = ReadFile(saved);
      QVERIFY2(!bytes.contains("<link") && bytes.contains("<style"), qPrintable(page));
      HtmlView reopened;
      QVERIFY(reopened.showPage(saved));
      QVERIFY2(shown.document()->toHtml().contains(QStringLiteral("Liberation Sans")), qPrintable(page));
      QVERIFY2(reopened.document()->toHtml() == shown.document()->toHtml(), qPrintable(page));
    }
  }

  // A page without a linked stylesheet (a solution page) is saved byte for
  // byte, and a link that leads nowhere is kept rather than dropped.
  void savingKeepsThePageBytes_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("solution page") << QByteArray(
        "<html><head><title>T</title></head>\n"
        "<body bgcolor=\"#E6FFE6\"><p>298&#176K, 25\xB0"
        "C &deg</p></body></html>\n");
    QTest::newRow("missing stylesheet")
        << QByteArray("<html><head><link rel=\"stylesheet\" href=\"none.css\"></head><body>x</body></html>");
    QTest::newRow("remote stylesheet")
        << QByteArray("<html><head><link rel=stylesheet href=\"http://example.org/a.css\"></head></html>");
    QTest::newRow("icon link") << QByteArray(
        "<html><head><link rel=\"icon\" href=\"page.htm\"></head></html>");
  }
  void savingKeepsThePageBytes() {
    QFETCH(QByteArray, page);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("page.htm"));
    WriteFile(source, page);
    HtmlView view;
    QVERIFY(view.showPage(source));
    const QString target = dir.filePath(QStringLiteral("saved.htm"));
    QVERIFY(view.savePage(target));
    QCOMPARE(ReadFile(target), page);
  }

  // The rules go where the link stood, quoted either way, and the rest of
  // the page keeps its bytes, Latin-1 ones included.
  void linkedRulesAreWrittenIn() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("style")));
    WriteFile(dir.filePath(QStringLiteral("style/a.css")), "h3 { color: #102030; }");
    const QByteArray page =
        "<html><head>\n<LINK type=\"text/css\" REL='Stylesheet' href=style/a.css>\n</head>"
        "<body><h3>Caf\xE9</h3></body></html>";
    const QByteArray expected =
        "<html><head>\n<style type=\"text/css\">\nh3 { color: #102030; }\n</style>\n</head>"
        "<body><h3>Caf\xE9</h3></body></html>";
    QCOMPARE(InlineStyleSheets(page, dir.path()), expected);
  }

  // Nothing shown, or a target that cannot be written: no success claimed.
  void failedSaveIsReported() {
    HtmlView view;
    QTemporaryDir dir;
    QVERIFY(!view.savePage(dir.filePath(QStringLiteral("x.htm"))));
    QVERIFY(view.showPage(GetInstallDataFolder() + QStringLiteral("guide/formula.htm")));
    QVERIFY(!view.savePage(dir.filePath(QStringLiteral("no/such/folder/x.htm"))));
  }

 private:
  std::unique_ptr<PrivateSettings> m_settings;
};

QTEST_MAIN(PageStyleTest)
#include "test_page_style.moc"
