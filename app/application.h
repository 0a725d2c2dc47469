#pragma once
// The application object and start-up: names, fonts, the main window, and
// the --screenshot mode that renders one module to a PNG file and exits.

#include <QApplication>
#include <QSize>
#include <QStringList>

namespace tavilor::app {

struct StartOptions {
  QString screenshotFile;       // --screenshot FILE
  QString module;               // --module NAME (or NAME/SUB-PAGE)
  QSize windowSize;             // --size WIDTHxHEIGHT: the main window's size, invalid for the default
  bool listModules = false;     // --list-modules: print the module names and exit
  bool equationEditor = false;  // --equation-editor [FILE.tveq]: the equation editor alone
  QString equationFile;         // the document it opens, empty for a new one
  QString error;                // a usage problem, empty when none
};
StartOptions ParseStartOptions(const QStringList& arguments);

// The pages ask for Windows font names; map them to the metric-compatible
// fonts of a Linux desktop.
void InstallFontSubstitutions();

// What keeps the program from working fully, one message each: a data folder
// that is missing or holds no guide pages, and no private temporary folder
// (`tempFoldersTried` names the folders tried and why each failed).
QStringList StartupProblems(const QString& dataFolder, bool tempFolderMade, const QString& tempFoldersTried);

int RunTavilor(int argc, char** argv);

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  // Set by --equation-editor: the program is the equation editor, not the tutor.
  bool runningEmbedded() const { return m_embedded; }
  void setRunningEmbedded(bool embedded) { m_embedded = embedded; }
  bool mainWindowShown() const { return m_mainWindowShown; }
  void setMainWindowShown() { m_mainWindowShown = true; }

 private:
  bool m_embedded = false;
  bool m_mainWindowShown = false;
};

}  // namespace tavilor::app
