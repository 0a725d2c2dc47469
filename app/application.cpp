/*
 * Parses the command line, answers --help and the headless render command before any window
 * exists, then builds the Application and one main window in tutor or equation-editor role. That
 * window either grabs a screenshot to a PNG and exits, or runs the event loop. Start-up problems
 * (a missing or empty data folder, no temporary folder, a refused equation document) are gathered
 * into one list and reported once: on stderr in screenshot mode, otherwise in a warning box after
 * the window shows. RunTavilor's order matters: signal handling comes before the temporary folder
 * is made, and remembered window settings come before --size is applied.
 */
#include "app/application.h"

#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include "app/main_view.h"
#include "app/main_window.h"
#include "app/module_catalogue.h"
#include "app/quit_on_signal.h"
#include "app/render_command.h"
#include "engine/pages/temp_folder.h"
#include "ui/framework/data_folders.h"
#include "ui/framework/module_page.h"
#include "ui/framework/product.h"

namespace tavilor::app {

StartOptions ParseStartOptions(const QStringList& arguments) {
  StartOptions options;
  // Starts at 1 because arguments[0] is the program path. Each option is tested on its own; `arg`
  // still names the option after a value is taken with ++i, so a consumed value is never tested as
  // an option.
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (arg == QLatin1String("--screenshot") || arg == QLatin1String("--module")) {
      // A missing or empty value ends parsing with an error, and later arguments are not looked
      // at. Any non-empty next argument is taken as the value, even one starting with a dash.
      if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
        options.error = QStringLiteral("%1 needs a value").arg(arg);
        return options;
      }
      (arg == QLatin1String("--screenshot") ? options.screenshotFile : options.module) = arguments[++i];
    }
    if (arg == QLatin1String("--size")) {
      // "800x600" splits into "800" and "600". "800x" gives an empty second part, so toInt fails.
      // "800" gives one part, so both numbers stay 0 and their flags stay false. No next argument
      // gives no parts at all.
      const QStringList parts = i + 1 < arguments.size() ? arguments[i + 1].split(u'x') : QStringList();
      bool wide = false;
      bool high = false;
      const int width = parts.size() == 2 ? parts[0].toInt(&wide) : 0;
      const int height = parts.size() == 2 ? parts[1].toInt(&high) : 0;
      if (!wide || !high || width < 1 || height < 1) {
        options.error = QStringLiteral("--size needs WIDTHxHEIGHT, such as 800x600");
        return options;
      }
      options.windowSize = QSize(width, height);
      // Skips the WIDTHxHEIGHT value just read.
      ++i;
    }
    if (arg == QLatin1String("--list-modules")) options.listModules = true;
    if (arg == QLatin1String("--equation-editor")) {
      options.equationEditor = true;
      // The document is optional; an option that follows is not one.
      if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(u'-'))
        options.equationFile = arguments[++i];
    }
    // Anything else is Qt's own (-style, -platform ...) or ignored.
  }
  return options;
}

void InstallFontSubstitutions() {
  const QString sans = QStringLiteral("Liberation Sans");
  const QString mono = QStringLiteral("Liberation Mono");
  for (const char* name :
       {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Verdana", "Helvetica", "Tahoma"}) {
    QFont::insertSubstitution(QLatin1String(name), sans);
  }
  for (const char* name : {"Courier New", "Courier"}) QFont::insertSubstitution(QLatin1String(name), mono);
}

// Returns an empty list when nothing is wrong. The lambda translates in the Application class's
// context, so these messages share its translations even though this is a free function.
QStringList StartupProblems(const QString& dataFolder, bool tempFolderMade, const QString& tempFoldersTried) {
  const auto tr = [](const char* text) {
    return QCoreApplication::translate("tavilor::app::Application", text);
  };
  QStringList problems;
  QString dataProblem;
  // A path that exists but is a file counts as missing too.
  if (!QFileInfo(dataFolder).isDir()) {
    dataProblem =
        tr("The data folder %1 does not exist, so the guide pages and the front page cannot be shown.");
  } else if (!ui::HoldsGuidePages(dataFolder)) {
    dataProblem =
        tr("The data folder %1 holds no guide pages, so the guide pages and the front page will be blank.");
  }
  if (!dataProblem.isEmpty()) {
    // The folder is shown with native separators, and the install advice follows after one blank.
    problems
        << dataProblem.arg(QDir::toNativeSeparators(dataFolder)) + u' ' +
               tr("Install Tavilor's data there, or set the \"Data Root\" value of the \"Data Directory\" "
                  "settings section to the folder that holds its guide folder.");
  }
  if (!tempFolderMade) {
    problems
        << tr("Tavilor could not make its private temporary folder under any of: %1. Calculations cannot "
              "write their step-by-step pages (status 80) until one of these folders can be written.")
               .arg(tempFoldersTried);
  }
  return problems;
}

namespace {

// Printed for --help together with kRenderUsage, and to stderr after a usage error.
const char kStartUsage[] =
    "usage: tavilor [--screenshot FILE] [--module NAME[/SUB-PAGE]] [--size WIDTHxHEIGHT] "
    "[--list-modules] [--equation-editor [FILE.tveq]]\n";

// "NAME/SUB-PAGE" splits at the first slash: "A/B" selects module "A", then sub-page "B" of the
// current page. "A" or "A/" selects the module only. The result is false if either step fails.
bool SelectStartModule(MainView* view, const QString& moduleArg) {
  const qsizetype slash = moduleArg.indexOf(u'/');
  const QString module = slash < 0 ? moduleArg : moduleArg.left(slash);
  const QString subPage = slash < 0 ? QString() : moduleArg.mid(slash + 1);
  if (!view->selectModuleByName(module)) return false;
  return subPage.isEmpty() || view->currentPage()->selectSubPage(subPage);
}

}  // namespace

// Exit codes: 0 on success, 1 when stdout or the screenshot cannot be written, 2 for a usage error
// or an unknown module, and 128 plus the signal number after a signal.
int RunTavilor(int argc, char** argv) {
  // Answered without a display: a user asking how to start must not get a window.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kStartUsage, stdout);
    std::fputs(kRenderUsage, stdout);
    // A failed flush or a stream error (for example a closed pipe) gives 1, so callers notice lost
    // output.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  // Headless: before any window, settings or temporary folder.
  if (IsRenderCommand(argc, argv)) return RunRenderCommand(argc, argv);
  Application app(argc, argv);
  // Before the temporary folder is made, so that no signal leaves it behind.
  QuitOnSignal quitOnSignal;
  QObject::connect(&quitOnSignal, &QuitOnSignal::signalled, &app,
                   [](int signal) { QCoreApplication::exit(128 + signal); });
  const StartOptions options = ParseStartOptions(app.arguments());
  if (!options.error.isEmpty()) {
    std::fprintf(stderr, "tavilor: %s\n%s", qPrintable(options.error), kStartUsage);
    return 2;
  }

  if (options.listModules) {
    // Names are printed one per line and no window is made.
    for (const ModuleRecord& record : BuildWorkingList(false)) std::printf("%s\n", qPrintable(record.name));
    return 0;
  }

  // Said once, at start: a missing data folder would otherwise only show as
  // blank pages, and a missing temporary folder as failing calculations.
  const bool tempFolderMade = !tavilor::GetTempFolder().empty();  // before the attempts are described
  QStringList problems =
      StartupProblems(ui::GetDataFolder(), tempFolderMade,
                      QString::fromLocal8Bit(tavilor::DescribeTempFolderAttempts().c_str()));
  app.setRunningEmbedded(options.equationEditor);
  // The desktop matches the editor's windows with its own launcher entry.
  if (options.equationEditor) app.setDesktopFileName(QStringLiteral("org.tavilor.Tavilor.EquationEditor"));
  // Built before any module is selected, because --module needs its main view.
  MainWindow frame(options.equationEditor ? WindowRole::kEquationEditor : WindowRole::kTutor);
  QString refused;
  if (options.equationEditor && !options.equationFile.isEmpty() &&
      !frame.openEquationDocument(options.equationFile, &refused)) {
    problems << refused;  // said like the other start-up problems; the editor keeps a new document
  }
  // Selection happens before the window shows; an unknown name exits with 2 and no window appears.
  if (!options.module.isEmpty() && !SelectStartModule(frame.mainView(), options.module)) {
    std::fprintf(stderr, "tavilor: no module \"%s\"\n", qPrintable(options.module));
    return 2;
  }
  // --size wins over the default and the remembered window size.
  const auto applySize = [&frame, &options] {
    // A default-constructed QSize is invalid, so without --size nothing changes.
    if (!options.windowSize.isValid()) return;
    // Leaves the maximised or full-screen state first, so the resize takes effect.
    frame.setWindowState(Qt::WindowNoState);
    frame.resize(options.windowSize);
  };

  // Problems go to stderr rather than a box, so nothing waits for a click. Remembered window
  // settings are not restored, so the picture depends only on the defaults and --size.
  if (!options.screenshotFile.isEmpty()) {
    for (const QString& problem : problems) std::fprintf(stderr, "tavilor: %s\n", qPrintable(problem));
    applySize();
    frame.show();
    app.setMainWindowShown();
    // A zero timer fires once the event loop runs, after the window has been shown and laid out.
    // The by-reference captures stay valid because every captured local outlives app.exec().
    QTimer::singleShot(0, &frame, [&] {
      const QImage picture = frame.grab().toImage();
      if (!picture.save(options.screenshotFile, "PNG")) {
        std::fprintf(stderr, "tavilor: cannot write %s\n", qPrintable(options.screenshotFile));
        app.exit(1);
        return;
      }
      app.exit(0);
    });
    return app.exec();
  }

  // The editor's small window keeps no placement: it would spoil the tutor's.
  if (!options.equationEditor) {
    // Restored before applySize, which is how --size wins over the remembered size.
    frame.restoreWindowSettings();
    // Every way out of the event loop passes here: the window closed, Exit, a signal.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &frame, &MainWindow::saveWindowSettings);
  }
  applySize();
  frame.show();
  app.setMainWindowShown();
  if (!problems.isEmpty()) {
    // Deferred to the running loop so the box opens over the shown window; the list is copied into
    // the lambda.
    QTimer::singleShot(0, &frame, [&frame, problems] {
      QMessageBox::warning(&frame, QString::fromLatin1(ui::kProductName),
                           problems.join(QStringLiteral("\n\n")));
    });
  }
  return app.exec();
}

// The organisation and application names set here are what QSettings uses to place the program's
// settings.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setOrganizationName(QString::fromLatin1(ui::kOrganisation));
  setApplicationName(QString::fromLatin1(ui::kProductName));
  setApplicationVersion(QStringLiteral(TAVILOR_VERSION));
  setDesktopFileName(QStringLiteral("org.tavilor.Tavilor"));
  // Installed in the constructor, before any widget creates a font.
  InstallFontSubstitutions();
}

}  // namespace tavilor::app
