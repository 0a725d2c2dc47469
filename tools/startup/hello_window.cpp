// The yardstick for start-up time: the smallest Qt Widgets program that
// shows a window. `tavilor_hello --screenshot FILE` paints it, saves it and
// exits, as `tavilor --screenshot FILE` does with the main window.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Hello"));
  label.resize(640, 480);
  label.show();
  const QStringList args = app.arguments();
  const qsizetype at = args.indexOf(QStringLiteral("--screenshot"));
  if (at < 0 || at + 1 >= args.size()) return app.exec();
  int status = 0;
  QTimer::singleShot(0, &label, [&] {
    status = label.grab().toImage().save(args[at + 1], "PNG") ? 0 : 1;
    app.exit(status);
  });
  app.exec();
  return status;
}
