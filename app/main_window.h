#pragma once
// The main window: menus, toolbar, status bar, the Content bar beside the
// module area, and the window-level commands.

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

class QLabel;
class QMenu;
class QPainter;
class QPrinter;
class QSplitter;
class QToolBar;

namespace tavilor::app {

class ContentBar;
class HelpWindow;
class MainView;

// Where the main window goes: maximised when the screen is at most 650 x 500,
// else `wanted` (kept inside the available area) centred in that area.
struct WindowPlacement {
  bool maximised = false;
  QRect geometry;
};
WindowPlacement DefaultPlacement(const QSize& screen, const QRect& available, const QSize& wanted);

// The tutor with all its modules, or the equation editor alone (the working
// list then holds the equation server, shown without the Content bar).
enum class WindowRole { kTutor, kEquationEditor };

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(WindowRole role = WindowRole::kTutor, QWidget* parent = nullptr);
  ~MainWindow() override;

  MainView* mainView() const { return m_view; }
  ContentBar* contentBar() const { return m_content; }
  QToolBar* toolBar() const { return m_toolBar; }
  bool isEquationEditor() const { return m_role == WindowRole::kEquationEditor; }
  // The equation editor opens a document; false with the reason when it
  // cannot (or when this is not the editor).
  bool openEquationDocument(const QString& path, QString* error);

  // A command by its object name ("actionNext", "actionContent", ...).
  QAction* command(const QString& name) const;
  bool frontPageMode() const { return m_frontPageMode; }
  bool contentShown() const;
  // The help window, made on first use.
  HelpWindow* helpWindow();

  // The window's size fitting a module, centred; maximised on a small screen.
  void applyDefaultPlacement();
  // The window's placement and the Content bar's width, kept in the settings
  // ("Window" section) from one run to the next. Restoring without saved
  // values keeps the default placement.
  void saveWindowSettings();
  void restoreWindowSettings();
  // The picture of the module area that Print, Copy and send use.
  QPixmap modulePicture() const;

 public slots:
  void toggleContent();
  void overview();
  void nextModule();
  void previousModule();
  void printPicture();
  void printPreview();
  void printGuide();
  void printSetup();
  void copyToClipboard();
  void send();
  void helpContents();
  void currentModuleHelp();
  void about();
  // Shows a topic of the help folder in the help window.
  void showHelpTopic(const QString& topic);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QAction* addCommand(const QString& name, const QString& text, const QString& tip);
  void buildCommands();
  void buildMenusAndBars();
  void onModuleSelected(int index);
  void rebuildMenuBar();
  void updateContentCheck();
  void paintPicture(QPainter& painter, QPrinter& printer, const QPixmap& picture) const;
  void offerToSavePicture(const QPixmap& picture, const QString& reason);
  QPrinter& printer();

  MainView* m_view = nullptr;
  ContentBar* m_content = nullptr;
  QSplitter* m_splitter = nullptr;
  QToolBar* m_toolBar = nullptr;
  QLabel* m_moduleLabel = nullptr;
  QLabel* m_positionLabel = nullptr;
  QMenu* m_frontFile = nullptr;
  QMenu* m_moduleFile = nullptr;
  QMenu* m_edit = nullptr;
  QMenu* m_viewMenu = nullptr;
  QMenu* m_help = nullptr;
  QPointer<HelpWindow> m_helpWindow;
  QPrinter* m_printer = nullptr;
  bool m_frontPageMode = true;
  WindowRole m_role = WindowRole::kTutor;
};

}  // namespace tavilor::app
