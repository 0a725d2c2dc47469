#pragma once
// Turns SIGTERM, SIGINT and SIGHUP into a normal quit through the event loop,
// so the program saves its settings and removes its temporary folder as at
// any other exit. Should a second signal come before the quit gets through
// (the event loop stuck), the process ends at once, still removing the
// temporary folder. One instance per process.

#include <QObject>

class QSocketNotifier;

namespace tavilor::app {

class QuitOnSignal : public QObject {
  Q_OBJECT

 public:
  explicit QuitOnSignal(QObject* parent = nullptr);
  ~QuitOnSignal() override;

 signals:
  // One of the signals arrived; the receiver quits.
  void signalled(int signal);

 private:
  void readSignal();

  QSocketNotifier* m_notifier = nullptr;
};

}  // namespace tavilor::app
