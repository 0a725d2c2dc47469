// The equation record drawn and packed for other programs: fonts and colours,
// pictures, every clipboard format, records from untrusted data, export.

#include <climits>
#include <cstdint>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "engine/notation/equation_text.h"
#include "ui/equation/equation_render.h"
#include "ui/widgets/marked_text_editor.h"
#include "ui/widgets/text_package.h"

using namespace tavilor::ui;
using tavilor::FormulaRecord;
using tavilor::LogicalFont;
using tavilor::MarkupToKinds;

namespace {

// Turns markup into a record with default font and colours; backticks mark subscripts and carets
// superscripts, so "SO`4`^2-^" gives SO, subscript 4 and superscript 2-.
FormulaRecord Record(const char* marked) {
  FormulaRecord record;
  record.text = MarkupToKinds(marked);
  return record;
}

// 256 normal characters, one more than the 255 that scaleAndSize treats as the largest record, so
// every entry point is expected to refuse it.
FormulaRecord TooLong() {
  FormulaRecord record;
  record.text.append(std::string(256, 'C'), tavilor::KIND_NORMAL);
  return record;
}

// The name of the root element, or empty when the bytes are not well-formed XML.
QString XmlRoot(const QByteArray& bytes) {
  // Reads to the end, not just to the first element, so that malformed content after the root
  // still sets hasError and empties the result.
  QXmlStreamReader reader(bytes);
  QString root;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && root.isEmpty()) root = reader.name().toString();
  }
  return reader.hasError() ? QString() : root;
}

// Scans every pixel and stops at the first one the predicate accepts; an empty image gives false.
bool AnyPixel(const QImage& image, bool (*test)(QRgb)) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (test(image.pixel(x, y))) return true;
  return false;
}

// Wraps the encoder's byte vector for comparison with clipboard data; only the pointer type
// changes, the bytes are the same.
QByteArray Bytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

class TestEquationRender : public QObject {
  Q_OBJECT

 private slots:
  // Each row maps a record height and weight to the expected Qt pixel size and weight; the italic
  // flag and the face are fixed in the test body.
  void fontFromRecord_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("qtWeight");
    QTest::newRow("defaults") << -14 << 400 << 14 << 400;
    QTest::newRow("bold") << -20 << 700 << 20 << 700;
    // Weights are brought into Qt's 100 to 900 range, so 1000 becomes 900 and 50 becomes 100,
    // while 0 is read as regular, 400.
    QTest::newRow("weight 0 is regular") << -14 << 0 << 14 << 400;
    QTest::newRow("weight past Qt's scale") << -14 << 1000 << 14 << 900;
    QTest::newRow("thin") << -14 << 50 << 14 << 100;
    // A negative height is a pixel size by its absolute value (-20 gives 20), and a positive one
    // is taken as is.
    QTest::newRow("positive height") << 16 << 400 << 16 << 400;
    QTest::newRow("height 0 is the default") << 0 << 400 << 14 << 400;
    // The most negative height must end at the 512 pixel cap, not at a negated value.
    QTest::newRow("huge height capped") << INT_MIN << 400 << 512 << 400;
  }
  void fontFromRecord() {
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(int, pixels);
    QFETCH(int, qtWeight);
    LogicalFont font;
    font.height = height;
    font.weight = weight;
    font.italic = 1;
    font.face = "Liberation Serif";
    const QFont qfont = FontFromRecord(font);
    QCOMPARE(qfont.pixelSize(), pixels);
    QCOMPARE(static_cast<int>(qfont.weight()), qtWeight);
    QVERIFY(qfont.italic());
    QCOMPARE(qfont.family(), QStringLiteral("Liberation Serif"));
  }

  // Converts a Qt font into the record and back; the record keeps pixel size as a negative height,
  // Qt weight unchanged and underline and italic as 0 or 1 bytes.
  void recordFontRoundTrip() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    font.setWeight(QFont::Bold);
    font.setUnderline(true);
    LogicalFont record;
    SetRecordFont(font, record);
    QCOMPARE(record.height, -22);
    QCOMPARE(record.weight, 700);
    QCOMPARE(record.underline, std::uint8_t{1});
    QCOMPARE(record.italic, std::uint8_t{0});
    QCOMPARE(FontFromRecord(record), font);

    QFont points(QStringLiteral("DejaVu Sans"), 12);  // a point size becomes pixels at 96 dpi
    SetRecordFont(points, record);
    // 12 points times 96 over 72 is 16 pixels, stored negated.
    QCOMPARE(record.height, -16);
  }

  void colours() {
    // The low byte of a colour reference is red and the high byte blue, so 0x0000FF is red and RGB
    // 12,34,56 packs to 0x563412.
    QCOMPARE(ColorFromRef(0x0000FF), QColor(255, 0, 0));
    QCOMPARE(ColorFromRef(0xFF0000), QColor(0, 0, 255));
    QCOMPARE(RefFromColor(QColor(0x12, 0x34, 0x56)), std::uint32_t{0x563412});
    // A colour held as HSV must give the same reference as its RGB conversion.
    QCOMPARE(RefFromColor(QColor::fromHsv(200, 100, 50)),
             RefFromColor(QColor::fromHsv(200, 100, 50).toRgb()));
  }

  void transparentAndOpaquePictures() {
    FormulaRecord record = Record("SO`4`^2-^");
    const QImage clear = RenderEquationImage(record, 1);
    QVERIFY(clear.hasAlphaChannel());
    // With the default background the corner, outside the text, stays fully transparent.
    QCOMPARE(qAlpha(clear.pixel(0, 0)), 0);
    QVERIFY(AnyPixel(clear, [](QRgb p) { return qAlpha(p) > 200; }));  // the text is drawn

    record.backgroundMode = tavilor::kBackgroundOpaque;
    record.backgroundColor = 0x00FF00;
    // By the byte order above, 0x00FF00 is green and 0x0000FF is red, so the corner should be
    // green and some pixel strongly red.
    record.textColor = 0x0000FF;
    const QImage opaque = RenderEquationImage(record, 1);
    QCOMPARE(opaque.pixelColor(0, 0), QColor(0, 255, 0));
    QVERIFY(AnyPixel(opaque, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 100; }));

    const QImage empty = RenderEquationImage(FormulaRecord{}, 1);
    // A record with no text still yields an image, but no pixel in it may be visible.
    QVERIFY(!AnyPixel(empty, [](QRgb p) { return qAlpha(p) != 0; }));
  }

  void scaleAndSize() {
    const FormulaRecord record = Record("2H`2` + O`2` = 2H`2`O");
    const QSize size = EquationSize(record);
    FormulaRecord wider = record;
    wider.text = MarkupToKinds("2H`2` + O`2` = 2H`2`O + H`2`O");
    // Width grows with the text and height with the font, which is why scaled pictures must come
    // out as the measured size times the scale.
    QVERIFY(EquationSize(wider).width() > size.width());
    FormulaRecord taller = record;
    taller.font.height = -40;
    QVERIFY(EquationSize(taller).height() > size.height());
    QCOMPARE(RenderEquationImage(record, 3).size(), size * 3);
    const QImage png = QImage::fromData(RenderEquationPng(record, 2), "PNG");
    QCOMPARE(png.size(), size * 2);
    QVERIFY(png.hasAlphaChannel());
    // The largest record at the largest scale still gives a picture, within bounds.
    FormulaRecord largest;
    largest.text.append(std::string(255, 'W'), tavilor::KIND_NORMAL);
    largest.font.height = INT_MIN;
    const QImage huge = RenderEquationImage(largest, kMaxEquationScale);
    QVERIFY(!huge.isNull());
    // Picture side and total pixel count stay within limits even at the capped font size and the
    // largest scale.
    QVERIFY(huge.width() <= 16384 && huge.height() <= 16384);
    QVERIFY(qint64(huge.width()) * huge.height() <= 32 * 1024 * 1024);
    // A scale from outside that is not a number draws at 1.
    QCOMPARE(RenderEquationImage(record, std::numeric_limits<qreal>::quiet_NaN()).size(), size);
  }

  void everyClipboardFormatInOrder() {
    // The dot becomes a middle dot in plain text, and the font and colour must show up in the
    // HTML.
    FormulaRecord record = Record("CuSO`4`.5H`2`O");
    record.font.face = "DejaVu Sans";
    record.font.height = -18;
    record.textColor = 0x336699;
    std::unique_ptr<QMimeData> data(BuildEquationMimeData(record, 1.5));
    QVERIFY(data);
    const QStringList expected = {QString::fromLatin1(kEquationMimeType),
                                  QString::fromLatin1(kTextPackageMimeType),
                                  QStringLiteral("image/svg+xml"),
                                  QStringLiteral("image/png"),
                                  QStringLiteral("text/html"),
                                  QStringLiteral("application/mathml+xml"),
                                  QStringLiteral("text/plain")};
    // The formats must appear in this order, from the program's own document down to plain text.
    QCOMPARE(data->formats(), expected);

    const QByteArray document = data->data(expected[0]);
    QCOMPARE(document, Bytes(*tavilor::EncodeEquationDocument(record)));
    // The text package format carries the first 1280 bytes of the equation document, not a
    // separate encoding.
    QCOMPARE(data->data(expected[1]), document.first(1280));
    QCOMPARE(XmlRoot(data->data(expected[2])), QStringLiteral("svg"));
    const QImage png = QImage::fromData(data->data(expected[3]), "PNG");
    // A scale of 1.5 doubled gives a PNG three times the measured size.
    QCOMPARE(png.size(), EquationSize(record) * 3);  // twice the device pixel ratio
    QVERIFY(png.hasAlphaChannel());
    const QString html = data->html();
    QVERIFY2(html.contains(QStringLiteral("font-family:'DejaVu Sans'")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("font-size:18px")), qPrintable(html));
    // Text colour 0x336699 is stored with red in the low byte, so HTML shows it as #996633.
    QVERIFY2(html.contains(QStringLiteral("color:#996633")), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("CuSO<sub>4</sub>.5H<sub>2</sub>O")), qPrintable(html));
    QCOMPARE(XmlRoot(data->data(expected[5])), QStringLiteral("math"));
    QCOMPARE(data->text(), QStringLiteral("CuSO₄·5H₂O"));
    // Reading the clipboard back must give a record equal to the one written, font and colour
    // included.
    QCOMPARE(RecordFromMimeData(*data), record);
  }

  // Text from the record never becomes markup of its own.
  void htmlAndXmlEscaped() {
    // The text holds angle brackets and an ampersand, and the face name tries to close the style
    // attribute and open a script.
    FormulaRecord record = Record("A<b>`&`");
    record.font.face = "x'; color:red\"><script>";
    const QString html = RenderEquationHtml(record);
    QVERIFY2(!html.contains(QStringLiteral("<b>")) && !html.contains(QStringLiteral("<script>")),
             qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("A&lt;b&gt;<sub>&amp;</sub>")), qPrintable(html));
    // Exactly two double quotes are allowed, so the quote in the face name cannot have been copied
    // through unescaped.
    QCOMPARE(html.count(u'"'), 2);
    std::unique_ptr<QMimeData> data(BuildEquationMimeData(record, 1));
    QCOMPARE(XmlRoot(data->data(QStringLiteral("image/svg+xml"))), QStringLiteral("svg"));
    QCOMPARE(XmlRoot(data->data(QStringLiteral("application/mathml+xml"))), QStringLiteral("math"));
  }

  void rejectedRecordYieldsNothing() {
    // Neither the clipboard nor export may produce anything for the 256 character record, and
    // export must leave no file behind.
    QVERIFY(!BuildEquationMimeData(TooLong(), 1));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.png"));
    QString error;
    QVERIFY(!ExportEquation(TooLong(), QStringLiteral("png"), path, 1, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
  }

  void recordFromUntrustedData_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Each row starts from a valid encoded document and damages it in one way; reading any of them
    // must fail.
    const QByteArray good = Bytes(*tavilor::EncodeEquationDocument(Record("H`2`O")));
    QByteArray badKind = good;
    // Overwrites one byte of a valid document with 3; the row expects the reader to refuse it.
    badKind[256] = 3;
    QTest::newRow("short") << good.first(1359);
    // One byte too many fails as well as one too few, so the document must have its exact length.
    QTest::newRow("long") << good + '\0';
    QTest::newRow("bad kind") << badKind;
    QTest::newRow("only a text package") << good.first(1280);
    QTest::newRow("empty") << QByteArray();
  }
  void recordFromUntrustedData() {
    QFETCH(QByteArray, bytes);
    QMimeData data;
    data.setData(QString::fromLatin1(kEquationMimeType), bytes);
    QVERIFY(!RecordFromMimeData(data));
    QMimeData other;
    other.setText(QStringLiteral("H`2`O"));
    // Plain text that looks like markup is never taken as a record.
    QVERIFY(!RecordFromMimeData(other));
  }

  // The formula edit takes the equation document first; a document that does
  // not read whole falls back to the text package, then to plain text.
  void pasteTakesTheRichestFormatThatReads_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("pasted");
    // The document and the package hold different formulas and plain text holds a third, so the
    // pasted result shows which format was read.
    const QByteArray document = Bytes(*tavilor::EncodeEquationDocument(Record("SO`4`^2-^")));
    const QByteArray package = *EncodeTextPackage(MarkupToKinds("NH`4`^+^"));
    QByteArray spoiled = document;
    // Changing a single byte of the document must make it unreadable, so paste falls back to the
    // package.
    spoiled[1] = '\x01';
    QTest::newRow("document") << document << package << "SO`4`^2-^";
    QTest::newRow("spoiled document") << spoiled << package << "NH`4`^+^";
    QTest::newRow("document one byte short") << document.first(1359) << package << "NH`4`^+^";
    // Both rich formats fail here: the spoiled document and a package cut to 100 bytes leave only
    // the plain text.
    QTest::newRow("nothing readable") << spoiled << package.first(100) << "H`2`O";
  }
  void pasteTakesTheRichestFormatThatReads() {
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, package);
    QFETCH(QString, pasted);
    QMimeData data;
    data.setData(QString::fromLatin1(kEquationMimeType), document);
    data.setData(QString::fromLatin1(kTextPackageMimeType), package);
    data.setText(QStringLiteral("H`2`O"));
    MarkedTextEditor editor;
    editor.paste(data);
    QCOMPARE(QString::fromStdString(tavilor::KindsToMarkup(editor.content())), pasted);
  }

  void exportEveryFormat() {
    QTemporaryDir dir;
    FormulaRecord record = Record("Fe^3+^ + 3OH^-^ = Fe(OH)`3`");
    record.font.weight = 700;
    // Each case pairs an export format with the bytes its file must begin with; tveq begins with
    // the formula as plain text, without markup.
    const struct {
      const char* format;
      const char* head;
    } cases[] = {{"png", "\x89PNG"}, {"svg", "<?xml"},       {"pdf", "%PDF"},
                 {"html", "<span"},  {"mathml", "<math"},    {"tveq", "Fe3+ + 3OH- = Fe(OH)3"},
                 {"text", "Fe³⁺"},   {"marked", "Fe^3+^ + "}};
    for (const auto& c : cases) {
      const QString path = dir.filePath(QStringLiteral("eq.") + QLatin1String(c.format));
      QString error;
      QVERIFY2(ExportEquation(record, QLatin1String(c.format), path, 2, &error), qPrintable(error));
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      QVERIFY2(bytes.startsWith(c.head), c.format);
      // A PDF carries its creation time.
      if (QLatin1String(c.format) != QLatin1String("pdf"))
        QCOMPARE(bytes, *EquationBytes(record, QLatin1String(c.format), 2));
    }
    QString error;
    // An unknown format fails with a message.
    QVERIFY(
        !ExportEquation(record, QStringLiteral("gif"), dir.filePath(QStringLiteral("eq.gif")), 1, &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    // A folder that does not exist also fails with a message rather than creating the path.
    QVERIFY(!ExportEquation(record, QStringLiteral("png"), dir.filePath(QStringLiteral("no/such/eq.png")), 1,
                            &error));
    QVERIFY(!error.isEmpty());
  }
};

QTEST_MAIN(TestEquationRender)
#include "test_equation_render.moc"
