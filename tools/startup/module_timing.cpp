// Measures what a user waits for once the window is up: the first selection
// of every module (and of every tab of the tabbed ones), and the resident
// memory with everything opened. Prints one line per module.
//   QT_QPA_PLATFORM=offscreen tavilor_module_timing
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <cstdio>

#include "app/application.h"
#include "app/main_view.h"
#include "app/main_window.h"
#include "ui/framework/module_page.h"
#include "ui/framework/tabbed_module.h"

namespace {

long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// Time until the page has been laid out and painted.
double Settle(QElapsedTimer& timer, QWidget* window) {
  window->repaint();
  QApplication::processEvents();
  return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tavilor::app::InstallFontSubstitutions();
  tavilor::app::MainWindow frame;
  frame.show();
  QApplication::processEvents();
  std::printf("resident after start: %.1f MB\n", ResidentKilobytes() / 1024.0);

  tavilor::app::MainView* view = frame.mainView();
  double worst = 0;
  for (int i = 1; i < view->moduleCount(); ++i) {
    QElapsedTimer timer;
    timer.start();
    view->selectModule(i);
    const double ms = Settle(timer, &frame);
    worst = std::max(worst, ms);
    std::printf("%-18s first selection %6.1f ms\n", qPrintable(view->workingList()[i].name), ms);
    if (auto* tabs = qobject_cast<tavilor::ui::TabbedModule*>(view->currentPage())) {
      for (int t = 1; t < tabs->tabs()->count(); ++t) {
        timer.restart();
        tabs->tabs()->setCurrentIndex(t);
        const double tabMs = Settle(timer, &frame);
        worst = std::max(worst, tabMs);
        std::printf("  %-34s %6.1f ms\n", qPrintable(tabs->tabs()->tabText(t)), tabMs);
      }
    }
  }
  std::printf("slowest first selection: %.1f ms\n", worst);
  std::printf("resident with every module and tab opened: %.1f MB\n", ResidentKilobytes() / 1024.0);
  return 0;
}
