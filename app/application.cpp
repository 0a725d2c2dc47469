#include "app/application.h"

#include <cstdio>

#include <QFont>
#include <QImage>
#include <QTimer>

#include "app/main_view.h"
#include "app/main_window.h"
#include "app/module_catalogue.h"
#include "ui/framework/module_page.h"
#include "ui/framework/product.h"

namespace tavilor::app {

StartOptions ParseStartOptions(const QStringList& arguments) {
  StartOptions options;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (arg == QLatin1String("--screenshot") || arg == QLatin1String("--module")) {
      if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
        options.error = QStringLiteral("%1 needs a value").arg(arg);
        return options;
      }
      (arg == QLatin1String("--screenshot") ? options.screenshotFile : options.module) = arguments[++i];
    }
    if (arg == QLatin1String("--size")) {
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
      ++i;
    }
    if (arg == QLatin1String("--list-modules")) options.listModules = true;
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

namespace {

bool SelectStartModule(MainView* view, const QString& moduleArg) {
  const qsizetype slash = moduleArg.indexOf(u'/');
  const QString module = slash < 0 ? moduleArg : moduleArg.left(slash);
  const QString subPage = slash < 0 ? QString() : moduleArg.mid(slash + 1);
  if (!view->selectModuleByName(module)) return false;
  return subPage.isEmpty() || view->currentPage()->selectSubPage(subPage);
}

}  // namespace

int RunTavilor(int argc, char** argv) {
  Application app(argc, argv);
  const StartOptions options = ParseStartOptions(app.arguments());
  if (!options.error.isEmpty()) {
    std::fprintf(
        stderr,
        "tavilor: %s\nusage: tavilor [--screenshot FILE] [--module NAME[/SUB-PAGE]] [--size WIDTHxHEIGHT] "
        "[--list-modules]\n",
        qPrintable(options.error));
    return 2;
  }

  if (options.listModules) {
    for (const ModuleRecord& record : BuildWorkingList(false)) std::printf("%s\n", qPrintable(record.name));
    return 0;
  }

  MainWindow frame;
  if (!options.module.isEmpty() && !SelectStartModule(frame.mainView(), options.module)) {
    std::fprintf(stderr, "tavilor: no module \"%s\"\n", qPrintable(options.module));
    return 2;
  }
  if (options.windowSize.isValid()) {
    frame.setWindowState(Qt::WindowNoState);
    frame.resize(options.windowSize);
  }
  frame.show();
  app.setMainWindowShown();

  if (!options.screenshotFile.isEmpty()) {
    int status = 0;
    QTimer::singleShot(0, &frame, [&] {
      const QImage picture = frame.grab().toImage();
      if (!picture.save(options.screenshotFile, "PNG")) {
        std::fprintf(stderr, "tavilor: cannot write %s\n", qPrintable(options.screenshotFile));
        status = 1;
      }
      app.exit(status);
    });
    app.exec();
    return status;
  }
  return app.exec();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setOrganizationName(QString::fromLatin1(ui::kOrganisation));
  setApplicationName(QString::fromLatin1(ui::kProductName));
  setApplicationVersion(QStringLiteral(TAVILOR_VERSION));
  setDesktopFileName(QStringLiteral("org.tavilor.Tavilor"));
  InstallFontSubstitutions();
}

}  // namespace tavilor::app
