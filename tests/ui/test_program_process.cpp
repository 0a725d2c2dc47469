// The program as a process, started offscreen with scratch home, settings and
// temporary folders: ended by SIGTERM, SIGINT or SIGHUP it quits as at a
// normal exit (settings written, private temporary folder gone), and a data
// folder without guide pages, or no usable temporary folder, is named once at
// start.
#include <signal.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "test_files.h"

namespace {

struct Scratch {
  QTemporaryDir root;
  QString path(const char* name) const { return root.filePath(QLatin1String(name)); }

  // The program's environment: every folder it writes to is in the scratch root.
  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"home", "config", "runtime", "tmp"}) QDir().mkpath(path(name));
    QFile::setPermissions(path("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("HOME"), path("home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
    env.insert(QStringLiteral("TMPDIR"), path("tmp"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return env;
  }
  QString settingsFile() const { return path("config") + QStringLiteral("/Orlendo Products/Tavilor.conf"); }
};

}  // namespace

class ProgramProcessTest : public QObject {
  Q_OBJECT

 private slots:
  void endedBySignal_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
  }

  void endedBySignal() {
    QFETCH(int, signal);
    Scratch scratch;
    QProcess program;
    program.setProcessEnvironment(scratch.environment());
    program.start(QStringLiteral(TAVILOR_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    // The private folder is made once the signals are handled: the program is up.
    const QDir runtime(scratch.path("runtime"));
    const QStringList pattern{QStringLiteral("tavilor-*")};
    QTRY_VERIFY_WITH_TIMEOUT(!runtime.entryList(pattern, QDir::Dirs).isEmpty(), 60000);
    const QString folder = runtime.filePath(runtime.entryList(pattern, QDir::Dirs).first());
    // A calculation's page in it, as after Calculate.
    WriteFile(folder + QStringLiteral("/chem0100.htm"), "<html><body>page</body></html>");
    QVERIFY(!QFileInfo::exists(scratch.settingsFile()));

    ::kill(static_cast<pid_t>(program.processId()), signal);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signal);
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
    const QByteArray settings = ReadFile(scratch.settingsFile());
    QVERIFY2(settings.contains("[Window]") && settings.contains("Placement="), settings.constData());
    QVERIFY(QDir(scratch.path("tmp")).isEmpty());
  }

  // With no folder to make its private folder in, the program says at start
  // which folders it tried. /tmp is made read-only in a mount namespace of
  // its own, where the machine allows one (root on Linux).
  void noTemporaryFolderIsNamed() {
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")}) != 0)
      QSKIP("no mount namespace for a read-only /tmp");
    Scratch scratch;
    QProcessEnvironment env = scratch.environment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/proc"));
    env.insert(QStringLiteral("TMPDIR"), scratch.path("missing"));
    QProcess program;
    program.setProcessEnvironment(env);
    // /tmp is bound read-only onto itself, so a build under /tmp still runs.
    program.start(QStringLiteral("unshare"),
                  {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount --bind /tmp /tmp && mount -o remount,bind,ro /tmp && "
                                  "exec \"$0\" --screenshot /dev/null"),
                   QStringLiteral(TAVILOR_PROGRAM)});
    QVERIFY(program.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("private temporary folder under any of: /proc (")) &&
                 errors.contains(scratch.path("missing") + QStringLiteral(" (")) &&
                 errors.contains(QStringLiteral("/tmp (Read-only file system)")),
             qPrintable(errors));
  }

  // A data folder without guide pages is named at start (on standard error
  // when taking a screenshot) instead of leaving blank pages unexplained.
  void dataFolderWithoutGuidePagesIsNamed() {
    Scratch scratch;
    const QString empty = scratch.path("empty-data");
    QVERIFY(QDir().mkpath(empty));
    QVERIFY(QDir().mkpath(scratch.path("config") + QStringLiteral("/Orlendo Products")));
    WriteFile(scratch.settingsFile(), "[Data%20Directory]\nData%20Root=" + empty.toUtf8() + "\n");
    QProcess program;
    program.setProcessEnvironment(scratch.environment());
    const QString picture = scratch.path("front.png");
    program.start(QStringLiteral(TAVILOR_PROGRAM), {QStringLiteral("--screenshot"), picture});
    QVERIFY(program.waitForFinished(120000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QFileInfo::exists(picture));
    QVERIFY2(errors.contains(empty) && errors.contains(QStringLiteral("no guide pages")), qPrintable(errors));
  }
};

QTEST_GUILESS_MAIN(ProgramProcessTest)
#include "test_program_process.moc"
