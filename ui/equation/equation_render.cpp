#include "ui/equation/equation_render.h"

#include <QMimeData>

namespace tavilor::ui {

QFont FontFromRecord(const LogicalFont& font) {
  QFont out(QString::fromStdString(font.face));
  out.setPixelSize(font.height < 0 ? -font.height : 14);
  return out;
}
void SetRecordFont(const QFont&, LogicalFont&) {}
QColor ColorFromRef(std::uint32_t bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
std::uint32_t RefFromColor(const QColor& color) {
  return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 | std::uint32_t(color.blue()) << 16;
}
QSize EquationSize(const FormulaRecord&) {
  return {};
}
QImage RenderEquationImage(const FormulaRecord&, qreal) {
  return {};
}
QByteArray RenderEquationPng(const FormulaRecord&, qreal) {
  return {};
}
QByteArray RenderEquationSvg(const FormulaRecord&) {
  return {};
}
QByteArray RenderEquationPdf(const FormulaRecord&) {
  return {};
}
QString RenderEquationHtml(const FormulaRecord&) {
  return {};
}
QMimeData* BuildEquationMimeData(const FormulaRecord&, qreal) {
  return nullptr;
}
std::optional<FormulaRecord> RecordFromMimeData(const QMimeData&) {
  return std::nullopt;
}
bool ExportEquation(const FormulaRecord&, const QString&, const QString&, qreal, QString* error) {
  if (error) *error = QStringLiteral("Not available.");
  return false;
}

}  // namespace tavilor::ui
