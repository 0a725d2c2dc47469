#pragma once
// The main window: menus, toolbar, status bar, the Content bar beside the
// module area, and the window-level commands.

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

class CContentBar;
class CHelpWindow;
class CMainView;
class QLabel;
class QMenu;
class QPainter;
class QPrinter;
class QSplitter;
class QToolBar;

// Where the main window goes: maximised when the screen is at most 650 x 500,
// else `wanted` (kept inside the available area) centred in that area.
struct WindowPlacement {
  bool maximised = false;
  QRect geometry;
};
WindowPlacement DefaultPlacement(const QSize& screen, const QRect& available, const QSize& wanted);

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(QWidget* parent = nullptr);
  ~CMainFrame() override;

  CMainView* mainView() const { return m_view; }
  CContentBar* contentBar() const { return m_content; }
  QToolBar* toolBar() const { return m_toolBar; }
  // A command by its object name ("actionNext", "actionContent", ...).
  QAction* command(const QString& name) const;
  bool frontPageMode() const { return m_frontPageMode; }
  bool contentShown() const;
  // The help window, made on first use.
  CHelpWindow* helpWindow();

  // The window's size fitting a module, centred; maximised on a small screen.
  void ApplyDefaultPlacement();
  // The picture of the module area that Print, Copy and Send use.
  QPixmap ModulePicture() const;

 public slots:
  void ToggleContent();
  void Overview();
  void NextModule();
  void PreviousModule();
  void PrintPicture();
  void PrintPreview();
  void PrintGuide();
  void PrintSetup();
  void CopyToClipboard();
  void Send();
  void HelpContents();
  void CurrentModuleHelp();
  void About();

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

  CMainView* m_view = nullptr;
  CContentBar* m_content = nullptr;
  QSplitter* m_splitter = nullptr;
  QToolBar* m_toolBar = nullptr;
  QLabel* m_moduleLabel = nullptr;
  QLabel* m_positionLabel = nullptr;
  QMenu* m_frontFile = nullptr;
  QMenu* m_moduleFile = nullptr;
  QMenu* m_edit = nullptr;
  QMenu* m_viewMenu = nullptr;
  QMenu* m_help = nullptr;
  QPointer<CHelpWindow> m_helpWindow;
  QPrinter* m_printer = nullptr;
  bool m_frontPageMode = true;
};
