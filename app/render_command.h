#pragma once
// tavilor --render-equation TEXT | --render-file FILE.tveq [options]: writes
// one equation in a chosen format and exits, without a window, settings or a
// temporary folder. Exit codes: 0 done; 1 the balancer failed ("status N:
// MESSAGE" on standard error); 2 a usage error, an empty equation or a
// rejected text or document; 3 a file that cannot be read or written.

#include <optional>

#include <QString>
#include <QStringList>

#include "engine/notation/formula_record.h"

namespace tavilor::app {

struct RenderOptions {
  QString text;          // --render-equation: marked text
  QString inputFile;     // --render-file: a .tveq document
  bool balance = false;  // --balance
  QString format;        // --format, empty to take the output's extension
  QString output;        // --output, empty or "-" for standard output
  std::optional<QString> font;
  std::optional<int> size;
  bool bold = false;
  bool italic = false;
  std::optional<std::uint32_t> color;       // 0x00BBGGRR
  std::optional<std::uint32_t> background;  // opaque in this colour
  bool transparent = false;                 // --background transparent
  double scale = 1.0;
  QString error;  // a usage problem, empty when none
};

// The command's usage lines, for errors and --help.
extern const char kRenderUsage[];

// True when the arguments ask for the render command (checked before any
// application object exists).
bool IsRenderCommand(int argc, char** argv);

RenderOptions ParseRenderOptions(const QStringList& arguments);

// The format for the options: --format, else the output's extension, else
// marked; empty with `error` set when it is not one of the formats.
QString ResolveRenderFormat(const RenderOptions& options, QString* error);

// The options' font and colours applied to a record.
void ApplyRenderStyle(const RenderOptions& options, FormulaRecord& record);

int RunRenderCommand(int argc, char** argv);

}  // namespace tavilor::app
