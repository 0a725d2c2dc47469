// The marked-text painter: where characters of each kind land, the caret
// positions and hit test that map x to a character, and the colours it draws.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "ui/widgets/marked_text_painter.h"

using tavilor::KIND_HIGHLIGHT;
using tavilor::KIND_NORMAL;
using tavilor::KIND_SUBSCRIPT;
using tavilor::KIND_SUPERSCRIPT;
using tavilor::MarkedText;
using tavilor::ui::MarkedTextPainter;

namespace {

// The image is 120 by 60 pixels and the baseline sits at y 40, which leaves 40 rows above it for
// the ascent and 20 below it for the descent, so a raised or lowered glyph stays inside the image.
constexpr int kImageWidth = 120;
constexpr int kImageHeight = 60;
constexpr qreal kBaseline = 40;

// Draws the text once on a white image, with its origin 4 pixels in from the left on the shared
// baseline, so any pixel that is not white is ink from the painter.
QImage Render(const MarkedTextPainter& p, const MarkedText& text,
              const MarkedTextPainter::Options& options = {}) {
  QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  p.draw(painter, QPointF(4, kBaseline), text, options);
  return image;
}

// Top and bottom rows holding ink (any pixel not white).
std::pair<int, int> InkRows(const QImage& image) {
  // Both rows stay at -1 when nothing was drawn, which is why the tests check for top >= 0 before
  // comparing heights.
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        if (top < 0) top = y;
        bottom = y;
        // Only whether a row holds ink matters, so the scan of a row stops at its first ink pixel.
        break;
      }
    }
  }
  return {top, bottom};
}

// Both edges of the area are inclusive, because QRect's right() and bottom() name the last pixel
// inside it.
int CountPixels(const QImage& image, const QRect& area, bool (*match)(QColor)) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += match(image.pixelColor(x, y));
  return count;
}

}  // namespace

class TestMarkedTextPainter : public QObject {
  Q_OBJECT

 private slots:
  void hitTestFindsTheNearestCaretPosition() {
    const MarkedTextPainter p(QApplication::font(), 14);
    const MarkedText water{"H2O", {KIND_NORMAL, KIND_SUBSCRIPT, KIND_NORMAL}};
    // Three characters give four caret positions: one before each character and one after the
    // last.
    const std::vector<qreal> xs = p.caretPositions(water);
    QCOMPARE(xs.size(), std::size_t{4});
    QCOMPARE(xs.front(), 0.0);
    QCOMPARE(p.width(water), xs.back());
    for (std::size_t i = 0; i < xs.size(); ++i) QCOMPARE(p.hitTest(water, xs[i]), static_cast<int>(i));
    QCOMPARE(p.hitTest(water, -50), 0);
    QCOMPARE(p.hitTest(water, xs.back() + 50), 3);
    // At the exact midpoint between positions 1 and 2 the hit test returns 1, and half a pixel
    // past it the test expects 2.
    const qreal middle = (xs[1] + xs[2]) / 2;
    QCOMPARE(p.hitTest(water, middle), 1);  // a tie goes to the earlier position
    QCOMPARE(p.hitTest(water, middle + 0.5), 2);
    // Empty text still has the single caret position 0.
    QCOMPARE(p.hitTest(MarkedText{}, 10), 0);
  }

  void smallKindsAreNarrowerAndMissingKindsNormal() {
    const MarkedTextPainter p(QApplication::font(), 14);
    const qreal normal = p.width(MarkedText{"8", {KIND_NORMAL}});
    QVERIFY(p.width(MarkedText{"8", {KIND_SUBSCRIPT}}) < normal);
    QCOMPARE(p.width(MarkedText{"8", {KIND_SUPERSCRIPT}}), p.width(MarkedText{"8", {KIND_SUBSCRIPT}}));
    QCOMPARE(p.width(MarkedText{"8", {KIND_SUBSCRIPT | KIND_HIGHLIGHT}}),
             p.width(MarkedText{"8", {KIND_SUBSCRIPT}}));
    // An empty kinds list draws the character as normal and gives it the normal width.
    QCOMPARE(p.width(MarkedText{"8", {}}), normal);
  }

  // Subscripts lowered, superscripts raised, all inside the line box.
  void kindsDrawAtTheirHeight() {
    const MarkedTextPainter p(QApplication::font(), 20);
    const auto [normalTop, normalBottom] = InkRows(Render(p, MarkedText{"8", {KIND_NORMAL}}));
    const auto [subTop, subBottom] = InkRows(Render(p, MarkedText{"8", {KIND_SUBSCRIPT}}));
    const auto [supTop, supBottom] = InkRows(Render(p, MarkedText{"8", {KIND_SUPERSCRIPT}}));
    QVERIFY(normalTop >= 0);
    QVERIFY(subBottom > normalBottom);
    QVERIFY(subTop > normalTop);
    QVERIFY(supTop < normalTop);
    QVERIFY(supBottom < normalBottom);
    // The one-pixel slack allows for antialiased edges while still requiring raised and lowered
    // glyphs to stay within ascent and descent of the baseline.
    QVERIFY(supTop >= kBaseline - p.ascent() - 1);
    QVERIFY(subBottom <= kBaseline + p.descent() + 1);
    QCOMPARE(p.lineHeight(), std::ceil(p.ascent() + p.descent()));
  }

  void caretShowsTheKind() {
    const MarkedTextPainter p(QApplication::font(), 20);
    const QPointF at(10, kBaseline);
    const QRectF normal = p.caretRect(at, KIND_NORMAL, 1);
    // A normal caret spans the whole line box, starting at ascent above the baseline, with the
    // requested width of 1.
    QCOMPARE(normal, QRectF(10, kBaseline - p.ascent(), 1, p.lineHeight()));
    const QRectF sub = p.caretRect(at, KIND_SUBSCRIPT, 1);
    const QRectF sup = p.caretRect(at, KIND_SUPERSCRIPT, 1);
    QVERIFY(sub.height() < normal.height());
    QCOMPARE(sup.height(), sub.height());
    QVERIFY(sub.top() > sup.top());
    // The smaller carets must sit inside the normal caret's box, so they are shifted within the
    // line and never beyond it.
    QVERIFY(normal.contains(sub.center()) && normal.contains(sup.center()));
  }

  void coloursOfSelectionAndHighlight() {
    const MarkedTextPainter p(QApplication::font(), 20);
    // Character 0 is highlighted, character 1 is selected (the selection runs from 1 up to but not
    // including 2), and character 2 is plain.
    const MarkedText text{"HHH", {KIND_NORMAL | KIND_HIGHLIGHT, KIND_NORMAL, KIND_NORMAL}};
    MarkedTextPainter::Options options;
    options.text = Qt::black;
    options.selectedText = Qt::white;
    options.selectionBackground = QBrush(Qt::blue);
    options.selectionStart = 1;
    options.selectionEnd = 2;
    const QImage image = Render(p, text, options);
    const std::vector<qreal> xs = p.caretPositions(text);
    const auto cell = [&](int i) {
      // Cell i runs from caret i to caret i+1, shifted by the 4-pixel draw origin. It is trimmed
      // by one pixel on the left and two on the right so that antialiased edges of neighbouring
      // glyphs are not counted.
      return QRect(QPoint(qRound(4 + xs[i]) + 1, 0), QPoint(qRound(4 + xs[i + 1]) - 2, kImageHeight - 1));
    };
    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    const auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    const auto dark = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
    // Highlighted text is expected to draw in strong red with no dark pixels, selected text on
    // blue with no dark pixels, and plain text dark with no blue.
    QVERIFY(CountPixels(image, cell(0), red) > 0);
    QCOMPARE(CountPixels(image, cell(0), dark), 0);
    QVERIFY(CountPixels(image, cell(1), blue) > 0);
    QCOMPARE(CountPixels(image, cell(1), dark), 0);
    QVERIFY(CountPixels(image, cell(2), dark) > 0);
    QCOMPARE(CountPixels(image, cell(2), blue), 0);
  }

  void fullStopAsBullet() {
    const MarkedText dot{".", {KIND_NORMAL}};
    const MarkedTextPainter plain(QApplication::font(), 20, false);
    // The third constructor argument switches the full stop to the bullet form, which
    // dotAsBullet() reports back.
    const MarkedTextPainter bullet(QApplication::font(), 20, true);
    QVERIFY(bullet.dotAsBullet());
    const auto [plainTop, plainBottom] = InkRows(Render(plain, dot));
    const auto [bulletTop, bulletBottom] = InkRows(Render(bullet, dot));
    QVERIFY(plainTop >= 0 && bulletTop >= 0);
    // Only the lowest ink row is compared, because the raised dot must end above where the
    // ordinary full stop ends.
    QVERIFY(bulletBottom < plainBottom);  // raised to the middle of the line
  }
};

QTEST_MAIN(TestMarkedTextPainter)
#include "test_marked_text_painter.moc"
