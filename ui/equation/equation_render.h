#pragma once
// The equation record drawn and packed for other programs: a picture in the
// formula edit's style (PNG, SVG, PDF), HTML, MathML and Unicode text, every
// clipboard format at once, and export to a file.

#include <optional>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "engine/notation/formula_record.h"

class QMimeData;

namespace tavilor::ui {

inline constexpr const char* kEquationMimeType = "application/x-tavilor-equation";
// A record from outside may ask for any height or scale; pictures stay a
// sane size (larger heights and scales are drawn at these).
inline constexpr int kMaxEquationPixels = 512;
inline constexpr double kMaxEquationScale = 16.0;

// Height -h gives h pixels; weight mapped to Qt's 100..900 scale.
QFont FontFromRecord(const LogicalFont& font);
void SetRecordFont(const QFont& font, LogicalFont& into);
QColor ColorFromRef(std::uint32_t bgr);
std::uint32_t RefFromColor(const QColor& color);

// The size of the equation as the formula edit draws it (device pixels at scale 1).
QSize EquationSize(const FormulaRecord& record);
// ARGB picture at `scale`; transparent when the background mode is 1. The
// scale is lowered where the picture would pass 16384 pixels a side or 32
// million pixels.
QImage RenderEquationImage(const FormulaRecord& record, qreal scale);
QByteArray RenderEquationPng(const FormulaRecord& record, qreal scale);
QByteArray RenderEquationSvg(const FormulaRecord& record);
QByteArray RenderEquationPdf(const FormulaRecord& record);
// KindsToHtml in a span styled with the font family, size in px and colour.
QString RenderEquationHtml(const FormulaRecord& record);

// The record written in `format` (marked, text, html, mathml, svg, png, pdf,
// tveq); the text formats end with a newline. Nothing for an unknown format
// or a text longer than 255 characters.
std::optional<QByteArray> EquationBytes(const FormulaRecord& record, const QString& format, qreal scale);
// The formats above, in that order.
QStringList EquationFormats();

// Every clipboard format, in order: the equation document, the text package,
// SVG, PNG (twice `devicePixelRatio`), HTML, MathML, Unicode text. Nothing
// when the record cannot be written. Caller owns the result.
QMimeData* BuildEquationMimeData(const FormulaRecord& record, qreal devicePixelRatio);
// The record from application/x-tavilor-equation, else nothing (untrusted data).
std::optional<FormulaRecord> RecordFromMimeData(const QMimeData& data);

// Writes the record in `format` (png, svg, pdf, html, mathml, tveq, text,
// marked) to `path` through QSaveFile; false with a message when it cannot.
bool ExportEquation(const FormulaRecord& record, const QString& format, const QString& path, qreal scale,
                    QString* error);

}  // namespace tavilor::ui
