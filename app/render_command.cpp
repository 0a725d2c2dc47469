/*
 * Renders an equation from the command line without the main window. IsRenderCommand detects the
 * mode from raw argv, and ParseRenderOptions builds RenderOptions, stopping at the first error.
 * ResolveRenderFormat chooses the output format. RunRenderCommand reads the equation from a
 * document or from the typed text, balances it if asked, applies the style, and writes the bytes
 * to standard output or exports them to a file. A QGuiApplication is made only for picture
 * formats.
 */
#include "app/render_command.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include "app/application.h"
#include "engine/equations/balancer.h"
#include "engine/equations/equation_reader.h"
#include "engine/pages/engine_status.h"
#include "ui/equation/equation_render.h"

namespace tavilor::app {

namespace {

constexpr int kExitDone = 0;
constexpr int kExitEngine = 1;
constexpr int kExitUsage = 2;
constexpr int kExitFile = 3;

}  // namespace

const char kRenderUsage[] =
    "usage: tavilor --render-equation TEXT | --render-file FILE.tveq [--balance]\n"
    "         [--format marked|text|html|mathml|svg|png|pdf|tveq] [--output PATH|-]\n"
    "         [--font FAMILY] [--size PX] [--bold] [--italic] [--color #RRGGBB]\n"
    "         [--background #RRGGBB|transparent] [--scale N]\n";

namespace {

// Returns the code it is given, so a caller can end with a single return Refuse(...).
int Refuse(int code, const QString& message) {
  std::fprintf(stderr, "tavilor: %s\n", qPrintable(message));
  return code;
}

// Prints the message followed by the whole usage text, and always returns exit code 2.
int RefuseUsage(const QString& message) {
  Refuse(kExitUsage, message);
  std::fputs(kRenderUsage, stderr);
  return kExitUsage;
}

// Accepts only "#" followed by exactly six hex digits; anything else, "transparent" included,
// gives nullopt. Worked example, #FF8000: value is 0xFF8000, red 0xFF moves to the low byte, green
// 0x8000 stays, blue 0x00 moves to the top, giving 0x0080FF.
std::optional<std::uint32_t> ParseColor(const QString& text) {
  static const QRegularExpression rgb(QStringLiteral("^#([0-9A-Fa-f]{6})$"));
  const QRegularExpressionMatch match = rgb.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const std::uint32_t value = match.captured(1).toUInt(nullptr, 16);
  // #RRGGBB to 0x00BBGGRR.
  return (value >> 16 & 0xFF) | (value & 0xFF00) | (value & 0xFF) << 16;
}

// Extensions that name a format besides the format names themselves.
QString FormatOfExtension(const QString& suffix) {
  // For example, "HTM" gives "html" and "PNG" gives "png". An unknown suffix comes back
  // lowercased, and ResolveRenderFormat then refuses it.
  const QString lower = suffix.toLower();
  if (lower == QLatin1String("htm")) return QStringLiteral("html");
  if (lower == QLatin1String("mml")) return QStringLiteral("mathml");
  if (lower == QLatin1String("txt")) return QStringLiteral("text");
  return lower;
}

// The equation typed on the command line; nothing (with a message) when it
// cannot be one.
std::optional<MarkedText> TypedEquation(const QString& typed, QString* error) {
  // The check runs over the UTF-8 bytes. Any non-ASCII character has bytes of 128 or more and is
  // refused, and so are tab and newline, which are below 32.
  const QByteArray bytes = typed.toUtf8();
  for (const char c : bytes) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126) {
      *error = QStringLiteral("the equation may hold only printable ASCII characters");
      return std::nullopt;
    }
  }
  // Emptiness and length are checked on the converted text, not on the typed string.
  MarkedText text =
      MarkupToKinds(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (text.empty()) {
    *error = QStringLiteral("the equation is empty");
    return std::nullopt;
  }
  if (text.size() > kMarkedTextLimit) {
    *error = QStringLiteral("the equation is longer than %1 characters").arg(kMarkedTextLimit);
    return std::nullopt;
  }
  return text;
}

// Succeeds only when every byte was written and the flush succeeded, so an error in buffered
// output is reported here and not lost at exit.
bool WriteAll(std::FILE* out, const QByteArray& bytes) {
  return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out) ==
             static_cast<std::size_t>(bytes.size()) &&
         std::fflush(out) == 0;
}

// Only these three formats draw pictures, and drawing needs fonts.
bool NeedsGui(const QString& format) {
  return format == QLatin1String("png") || format == QLatin1String("svg") || format == QLatin1String("pdf");
}

}  // namespace

// Runs on raw argv before any application object exists. The option counts wherever it appears,
// including as the value of another option.
bool IsRenderCommand(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--render-equation") == 0 || std::strcmp(argv[i], "--render-file") == 0)
      return true;
  }
  return false;
}

// arguments[0], the program name, is skipped. fail records the message and returns a copy, so
// parsing stops at the first problem. A valued option given twice keeps the later value, except
// the two text options, which are refused the second time.
RenderOptions ParseRenderOptions(const QStringList& arguments) {
  RenderOptions options;
  const auto fail = [&](const QString& message) {
    options.error = message;
    return options;
  };
  bool haveText = false;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    const bool flag = arg == QLatin1String("--balance") || arg == QLatin1String("--bold") ||
                      arg == QLatin1String("--italic");
    // The three flags take no value; the conditional only picks which member is set to true.
    if (flag) {
      (arg == QLatin1String("--balance") ? options.balance
       : arg == QLatin1String("--bold")  ? options.bold
                                         : options.italic) = true;
      continue;
    }
    static const QStringList valued = {
        QStringLiteral("--render-equation"), QStringLiteral("--render-file"), QStringLiteral("--format"),
        QStringLiteral("--output"),          QStringLiteral("--font"),        QStringLiteral("--size"),
        QStringLiteral("--color"),           QStringLiteral("--background"),  QStringLiteral("--scale")};
    if (!valued.contains(arg)) return fail(QStringLiteral("unknown option \"%1\"").arg(arg));
    if (i + 1 >= arguments.size()) return fail(QStringLiteral("%1 needs a value").arg(arg));
    // The value is consumed here, so the loop skips it; a value may itself start with "--".
    const QString value = arguments[++i];
    if (arg == QLatin1String("--render-equation") || arg == QLatin1String("--render-file")) {
      if (haveText)
        return fail(QStringLiteral("give one equation: --render-equation or --render-file, once"));
      haveText = true;
      (arg == QLatin1String("--render-equation") ? options.text : options.inputFile) = value;
      if (arg == QLatin1String("--render-file") && value.isEmpty())
        return fail(QStringLiteral("--render-file needs a file name"));
    } else if (arg == QLatin1String("--format")) {
      if (!ui::EquationFormats().contains(value))
        return fail(QStringLiteral("unknown format \"%1\"; use one of %2")
                        .arg(value, ui::EquationFormats().join(QStringLiteral(", "))));
      options.format = value;
    } else if (arg == QLatin1String("--output")) {
      if (value.isEmpty()) return fail(QStringLiteral("--output needs a file name or -"));
      options.output = value;
    } else if (arg == QLatin1String("--font")) {
      if (value.trimmed().isEmpty()) return fail(QStringLiteral("--font needs a family name"));
      options.font = value;
    } else if (arg == QLatin1String("--size")) {
      bool ok = false;
      const int size = value.toInt(&ok);
      if (!ok || size < 1 || size > ui::kMaxEquationPixels)
        return fail(
            QStringLiteral("--size needs a whole number of pixels from 1 to %1").arg(ui::kMaxEquationPixels));
      options.size = size;
    } else if (arg == QLatin1String("--color")) {
      options.color = ParseColor(value);
      if (!options.color) return fail(QStringLiteral("--color needs #RRGGBB"));
    } else if (arg == QLatin1String("--background")) {
      // "transparent" sets transparent and leaves background empty, while a colour sets background
      // and clears transparent, so a later --background replaces an earlier one.
      options.transparent = value == QLatin1String("transparent");
      options.background = ParseColor(value);
      if (!options.transparent && !options.background)
        return fail(QStringLiteral("--background needs #RRGGBB or transparent"));
    } else {
      bool ok = false;
      // Writing !(scale > 0) also refuses NaN, because every comparison with NaN is false.
      options.scale = value.toDouble(&ok);
      if (!ok || !(options.scale > 0) || options.scale > ui::kMaxEquationScale)
        return fail(
            QStringLiteral("--scale needs a number above 0 and at most %1").arg(ui::kMaxEquationScale));
    }
  }
  // Every other option is optional, but one text source is required.
  if (!haveText) return fail(QStringLiteral("give --render-equation TEXT or --render-file FILE.tveq"));
  return options;
}

// Takes an explicit format first. Standard output, or a file with no extension, gives "marked";
// otherwise the extension decides. For example, "out.mml" gives "mathml", while "out.xyz" sets the
// error and returns an empty string.
QString ResolveRenderFormat(const RenderOptions& options, QString* error) {
  if (!options.format.isEmpty()) return options.format;
  if (options.output.isEmpty() || options.output == QLatin1String("-")) return QStringLiteral("marked");
  const QString suffix = QFileInfo(options.output).suffix();
  if (suffix.isEmpty()) return QStringLiteral("marked");
  const QString format = FormatOfExtension(suffix);
  if (ui::EquationFormats().contains(format)) return format;
  *error = QStringLiteral("no format for the extension \".%1\"; give --format").arg(suffix);
  return {};
}

// Only options that were given change the record. The font height is stored as the negative of the
// pixel size, so --size 24 becomes -24. Bold sets weight 700, and a background colour also
// switches the mode to opaque.
void ApplyRenderStyle(const RenderOptions& options, FormulaRecord& record) {
  if (options.font) record.font.face = options.font->toStdString();
  if (options.size) record.font.height = -*options.size;
  if (options.bold) record.font.weight = 700;
  if (options.italic) record.font.italic = 1;
  if (options.color) record.textColor = *options.color;
  if (options.background) {
    record.backgroundColor = *options.background;
    record.backgroundMode = kBackgroundOpaque;
  }
  if (options.transparent) record.backgroundMode = kBackgroundTransparent;
}

int RunRenderCommand(int argc, char** argv) {
  QStringList arguments;
  // Arguments are decoded with the local 8-bit encoding, the same way Qt decodes argv.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const RenderOptions options = ParseRenderOptions(arguments);
  if (!options.error.isEmpty()) return RefuseUsage(options.error);
  QString error;
  const QString format = ResolveRenderFormat(options, &error);
  // An empty format means ResolveRenderFormat has set error.
  if (format.isEmpty()) return RefuseUsage(error);

  FormulaRecord record;
  if (!options.inputFile.isEmpty()) {
    QFile file(options.inputFile);
    if (!file.open(QIODevice::ReadOnly))
      return Refuse(kExitFile,
                    QStringLiteral("cannot read %1: %2").arg(options.inputFile, file.errorString()));
    // One byte past the document size is enough to tell a longer file.
    const QByteArray bytes = file.read(static_cast<qint64>(kEquationDocumentSize) + 1);
    if (file.error() != QFileDevice::NoError)
      return Refuse(kExitFile,
                    QStringLiteral("cannot read %1: %2").arg(options.inputFile, file.errorString()));
    // The decoder receives at most the document size plus one byte. A failed decode is refused
    // with exit code 2, not 3, because the file was read and only its content is wrong.
    const auto decoded = DecodeEquationDocument(std::span(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    if (!decoded)
      return Refuse(kExitUsage, QStringLiteral("%1 is not an equation document").arg(options.inputFile));
    record = *decoded;
    // A document that decodes to an empty equation is refused like an empty typed one.
    if (record.text.empty()) return Refuse(kExitUsage, QStringLiteral("the equation is empty"));
  } else {
    const auto typed = TypedEquation(options.text, &error);
    if (!typed) return Refuse(kExitUsage, error);
    record.text = *typed;
  }

  if (options.balance) {
    MarkedText balanced;
    auto work = std::make_unique<EquationWork>();
    // Any nonzero result ends with the engine's status and message on stderr and exit code 1.
    if (BalanceEquation(record.text, balanced, *work) != 0) {
      std::fprintf(stderr, "status %d: %s\n", GetEngineStatus(), GetEngineMessage());
      return kExitEngine;
    }
    // Cut, it would be a different equation.
    if (balanced.size() > kMarkedTextLimit)
      return Refuse(
          kExitUsage,
          QStringLiteral("the balanced equation is longer than %1 characters").arg(kMarkedTextLimit));
    record.text = std::move(balanced);
  }
  ApplyRenderStyle(options, record);

  // Pictures need fonts, hence a GUI application; with no display the
  // offscreen platform draws them.
  std::unique_ptr<QGuiApplication> gui;
  if (NeedsGui(format)) {
    // The offscreen platform is chosen only when neither display variable is set and no platform
    // was requested, so a platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    gui = std::make_unique<QGuiApplication>(argc, argv);
    // Font substitutions are installed after the application exists.
    InstallFontSubstitutions();
  }

  if (options.output.isEmpty() || options.output == QLatin1String("-")) {
    // A reader that goes away makes the write fail with a message, not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The scale is passed for every format. A failed conversion is reported as exit code 2.
    const auto bytes = ui::EquationBytes(record, format, options.scale);
    if (!bytes) return Refuse(kExitUsage, QStringLiteral("the equation cannot be written"));
    if (!WriteAll(stdout, *bytes))
      return Refuse(kExitFile, QStringLiteral("cannot write to standard output: %1")
                                   .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return kExitDone;
  }
  // ExportEquation writes to the path itself and fills error, which is printed unchanged with exit
  // code 3.
  if (!ui::ExportEquation(record, format, options.output, options.scale, &error))
    return Refuse(kExitFile, error);
  return kExitDone;
}

}  // namespace tavilor::app
