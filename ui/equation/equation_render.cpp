/*
 * Turns a FormulaRecord (font, colours, background mode and marked text) into pictures and text
 * formats: PNG, SVG, PDF, HTML, MathML, plain and marked text, and an encoded document.
 * EquationSize measures with the same painter that DrawRecord draws with, so every picture format
 * shares one size including the margin. The raster path also caps the scale to fixed side and
 * pixel limits. EquationBytes picks an output by format name and ExportEquation writes it through
 * QSaveFile. BuildEquationMimeData and RecordFromMimeData carry a record through the clipboard,
 * with the encoded document as the format that is read back.
 */
#include "ui/equation/equation_render.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include <QBuffer>
#include <QFileInfo>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include "engine/notation/equation_text.h"
#include "ui/widgets/marked_text_painter.h"
#include "ui/widgets/text_package.h"

namespace tavilor::ui {

namespace {

// Pixel height used when the record's font height is zero.
constexpr int kDefaultPixels = 14;
// Blank pixels on each side: EquationSize adds it twice per axis, and DrawRecord shifts the text
// by it.
constexpr int kMargin = 2;
// At 96 dpi one painter unit is one pixel. The page size turns pixels into points by 72/96, so a
// 100×30 picture gets a 75×22.5 pt page.
constexpr int kPdfResolution = 96;
// The largest picture drawn: a long equation in a large font at a large scale
// would otherwise ask for gigabytes.
constexpr double kMaxImageSide = 16384;
// 32 Mi pixels, which is 128 MiB at 4 bytes per ARGB32 pixel.
constexpr double kMaxImagePixels = 32.0 * 1024 * 1024;

// Heights may be stored negative, as SetRecordFont writes them. Widening to long long keeps the
// absolute value of the most negative int from overflowing. Example: -24 gives 24 pixels, capped
// at kMaxEquationPixels.
int PixelHeight(const LogicalFont& font) {
  const long long h = std::llabs(static_cast<long long>(font.height));
  if (h == 0) return kDefaultPixels;
  return static_cast<int>(std::min<long long>(h, kMaxEquationPixels));
}

// Measuring and drawing both build their painter here, so the measured size fits the drawn text.
MarkedTextPainter PainterFor(const FormulaRecord& record) {
  return MarkedTextPainter(FontFromRecord(record.font), PixelHeight(record.font), true);
}

// A NaN, infinite, zero or negative scale falls back to 1, and large ones are capped.
qreal SafeScale(qreal scale) {
  if (!std::isfinite(scale) || scale <= 0) return 1.0;
  return std::min(scale, kMaxEquationScale);
}

// Draws the record into a picture of EquationSize at the painter's origin:
// the background when opaque, then the text on one line.
void DrawRecord(QPainter& painter, const FormulaRecord& record) {
  const QSize size = EquationSize(record);
  // The opaque background fills the whole picture, margins included.
  if (record.backgroundMode == kBackgroundOpaque)
    painter.fillRect(QRect(QPoint(0, 0), size), ColorFromRef(record.backgroundColor));
  // Empty text leaves only the background, or nothing when the background is transparent.
  if (record.text.empty()) return;
  const MarkedTextPainter textPainter = PainterFor(record);
  MarkedTextPainter::Options options;
  options.text = ColorFromRef(record.textColor);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::Antialiasing);
  // The baseline sits at margin plus ascent, so the top of the text starts at the margin.
  textPainter.draw(painter, QPointF(kMargin, kMargin + textPainter.ascent()), record.text, options);
}

// Copies the bytes as they are, with no conversion.
QByteArray Utf8(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A view over the array's bytes, valid only while that array lives.
std::span<const std::uint8_t> Span(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// Kinds copied onto every character of the escaped text, so the tags of
// KindsToHtml still enclose whole runs.
MarkedText EscapedForHtml(const MarkedText& text) {
  MarkedText out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Escaping can turn one character into several, such as "<" into "&lt;". Each output character
    // gets the kind of its source, and characters past the end of kinds count as KIND_NORMAL.
    const int kind = DrawnKind(i < text.kinds.size() ? text.kinds[i] : KIND_NORMAL);
    out.append(HtmlEscape(std::string_view(&text.text[i], 1)), kind);
  }
  return out;
}

// The face comes from documents of other programs and goes into SVG
// attributes (written as they are by the SVG generator) and CSS: characters
// that could end an attribute or a declaration are dropped. No real family
// name holds them.
QString SafeFamily(const std::string& face) {
  QString family = QString::fromStdString(face);
  // Static, so the pattern is compiled once.
  static const QRegularExpression unsafe(QStringLiteral("[\"'<>;{}\\\\&\\x00-\\x1f\\x7f]"));
  family.remove(unsafe);
  return family;
}

}  // namespace

QFont FontFromRecord(const LogicalFont& font) {
  QFont out(SafeFamily(font.face));
  out.setPixelSize(PixelHeight(font));
  // A weight of 0 means the regular 400; any other weight is clamped to 100..900.
  out.setWeight(static_cast<QFont::Weight>(font.weight == 0 ? 400 : std::clamp(font.weight, 100, 900)));
  out.setItalic(font.italic != 0);
  out.setUnderline(font.underline != 0);
  out.setStrikeOut(font.strikeOut != 0);
  return out;
}

void SetRecordFont(const QFont& font, LogicalFont& into) {
  int pixels = font.pixelSize();
  // Fonts sized in points are converted at 96/72, so 12 pt becomes 16 px.
  if (pixels <= 0) pixels = static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
  // Stored negative after clamping to 1..kMaxEquationPixels.
  into.height = -std::clamp(pixels, 1, kMaxEquationPixels);
  into.weight = std::clamp(static_cast<int>(font.weight()), 100, 900);
  into.italic = font.italic() ? 1 : 0;
  into.underline = font.underline() ? 1 : 0;
  into.strikeOut = font.strikeOut() ? 1 : 0;
  // The face is stored unfiltered; SafeFamily filters it on every way out.
  into.face = font.family().toStdString();
}

// Red is in the low byte, so 0x0000FF reads as pure red.
QColor ColorFromRef(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t RefFromColor(const QColor& color) {
  // toRgb converts other colour specs first; alpha is dropped.
  const QColor rgb = color.toRgb();
  return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8 |
         static_cast<std::uint32_t>(rgb.blue()) << 16;
}

QSize EquationSize(const FormulaRecord& record) {
  const MarkedTextPainter textPainter = PainterFor(record);
  const int width = static_cast<int>(std::ceil(textPainter.width(record.text)));
  const int height = static_cast<int>(std::ceil(textPainter.lineHeight()));
  return {width + 2 * kMargin, height + 2 * kMargin};
}

QImage RenderEquationImage(const FormulaRecord& record, qreal scale) {
  const QSize size = EquationSize(record);
  const double w = size.width();
  const double h = size.height();
  // For a 1000×50 picture asked at scale 20: the side limit gives 16.384 and the pixel limit gives
  // sqrt(33554432/50000) ≈ 25.9. So 16.384 wins, and the image is 16384×820.
  scale = std::min(
      {SafeScale(scale), kMaxImageSide / w, kMaxImageSide / h, std::sqrt(kMaxImagePixels / (w * h))});
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * scale)),
                     static_cast<int>(std::ceil(size.height() * scale))),
               QImage::Format_ARGB32_Premultiplied);
  // A transparent start keeps the picture transparent when the background is not opaque.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  // DrawRecord works in unscaled units; the painter does the scaling.
  painter.scale(scale, scale);
  DrawRecord(painter, record);
  return image;
}

QByteArray RenderEquationPng(const FormulaRecord& record, qreal scale) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Light compression: twice as fast as the default, the file a little larger.
  RenderEquationImage(record, scale).save(&buffer, "PNG", 80);
  return bytes;
}

QByteArray RenderEquationSvg(const FormulaRecord& record) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  const QSize size = EquationSize(record);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  // The view box equals the size, so one SVG unit is one pixel.
  generator.setViewBox(QRect(QPoint(0, 0), size));
  // The generator writes the title as it is.
  generator.setTitle(QString::fromStdString(MarkedTextToUnicode(record.text)).toHtmlEscaped());
  QPainter painter(&generator);
  DrawRecord(painter, record);
  // Ending the painter finishes the output into bytes before they are returned.
  painter.end();
  return bytes;
}

QByteArray RenderEquationPdf(const FormulaRecord& record) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QSize size = EquationSize(record);
  QPdfWriter writer(&buffer);
  writer.setResolution(kPdfResolution);
  writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / kPdfResolution, QPageSize::Point));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setTitle(QString::fromStdString(MarkedTextToUnicode(record.text)));
  QPainter painter(&writer);
  DrawRecord(painter, record);
  painter.end();
  return bytes;
}

QString RenderEquationHtml(const FormulaRecord& record) {
  QString style = QStringLiteral("font-family:'%1'; font-size:%2px; color:%3")
                      .arg(SafeFamily(record.font.face))
                      .arg(PixelHeight(record.font))
                      .arg(ColorFromRef(record.textColor).name());
  // Only bold (weight 600 or more), italic and the colours reach the HTML; underline and
  // strike-out do not.
  if (record.font.weight >= 600) style += QStringLiteral("; font-weight:bold");
  if (record.font.italic) style += QStringLiteral("; font-style:italic");
  if (record.backgroundMode == kBackgroundOpaque)
    style += QStringLiteral("; background-color:%1").arg(ColorFromRef(record.backgroundColor).name());
  return QStringLiteral("<span style=\"%1\">%2</span>")
      .arg(style, QString::fromStdString(KindsToHtml(EscapedForHtml(record.text))));
}

std::optional<QByteArray> EquationBytes(const FormulaRecord& record, const QString& format, qreal scale) {
  // Over-long text is refused for every format before any work is done.
  if (record.text.size() > kMarkedTextLimit) return std::nullopt;
  if (format == QLatin1String("tveq")) {
    const auto bytes = EncodeEquationDocument(record);
    if (!bytes) return std::nullopt;
    // The encoded document is the only output that can fail besides length; a failed encode gives
    // nullopt.
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
  }
  if (format == QLatin1String("png")) return RenderEquationPng(record, scale);
  if (format == QLatin1String("svg")) return RenderEquationSvg(record);
  if (format == QLatin1String("pdf")) return RenderEquationPdf(record);
  // The text formats end with a newline.
  if (format == QLatin1String("html")) return RenderEquationHtml(record).toUtf8() + '\n';
  if (format == QLatin1String("mathml")) return Utf8(MarkedTextToMathml(record.text)) + '\n';
  if (format == QLatin1String("text")) return Utf8(MarkedTextToUnicode(record.text)) + '\n';
  if (format == QLatin1String("marked")) return Utf8(KindsToMarkup(record.text)) + '\n';
  return std::nullopt;
}

// The format names that EquationBytes accepts; ExportEquation checks names against this list.
QStringList EquationFormats() {
  return {QStringLiteral("marked"), QStringLiteral("text"), QStringLiteral("html"), QStringLiteral("mathml"),
          QStringLiteral("svg"),    QStringLiteral("png"),  QStringLiteral("pdf"),  QStringLiteral("tveq")};
}

// Returns a new object the caller owns, or null when the record cannot be encoded. The PNG is
// drawn at twice the device pixel ratio.
QMimeData* BuildEquationMimeData(const FormulaRecord& record, qreal devicePixelRatio) {
  const auto document = EncodeEquationDocument(record);
  if (!document) return nullptr;
  const QByteArray bytes(reinterpret_cast<const char*>(document->data()),
                         static_cast<qsizetype>(document->size()));
  auto data = std::make_unique<QMimeData>();
  data->setData(QString::fromLatin1(kEquationMimeType), bytes);
  data->setData(QString::fromLatin1(kTextPackageMimeType), bytes.first(kTextPackageSize));
  data->setData(QStringLiteral("image/svg+xml"), RenderEquationSvg(record));
  data->setData(QStringLiteral("image/png"), RenderEquationPng(record, 2 * SafeScale(devicePixelRatio)));
  data->setHtml(RenderEquationHtml(record));
  data->setData(QStringLiteral("application/mathml+xml"), Utf8(MarkedTextToMathml(record.text)));
  data->setText(QString::fromStdString(MarkedTextToUnicode(record.text)));
  return data.release();
}

std::optional<FormulaRecord> RecordFromMimeData(const QMimeData& data) {
  const QString type = QString::fromLatin1(kEquationMimeType);
  // Only the equation type is read back; the other formats are for other programs.
  if (!data.hasFormat(type)) return std::nullopt;
  return DecodeEquationDocument(Span(data.data(type)));
}

bool ExportEquation(const FormulaRecord& record, const QString& format, const QString& path, qreal scale,
                    QString* error) {
  // error may be null; the message is then dropped.
  const auto fail = [&](const QString& message) {
    if (error) *error = message;
    return false;
  };
  if (!EquationFormats().contains(format))
    return fail(QStringLiteral("Unknown export format \"%1\".").arg(format));
  const auto bytes = EquationBytes(record, format, scale);
  if (!bytes) return fail(QStringLiteral("The equation is longer than %1 characters.").arg(kMarkedTextLimit));
  // QSaveFile writes to a temporary file and replaces the target only on commit. A failed export
  // leaves any existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return fail(QStringLiteral("Cannot write %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
  // A short write counts as a failure just as a failed commit does.
  if (file.write(*bytes) != bytes->size() || !file.commit())
    return fail(QStringLiteral("Cannot write %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
  return true;
}

}  // namespace tavilor::ui
