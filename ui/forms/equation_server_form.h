#pragma once
// The equation editor (`tavilor --equation-editor`): one equation typed,
// balanced or worked through with the Balance Wizard, restyled, kept in a
// .tveq document and handed to other programs by the clipboard, a drag and
// exported files. The document (EquationDocument) holds the record that all
// of them carry; the form edits its equation and styles.

#include <functional>
#include <optional>

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include "engine/notation/formula_record.h"
#include "ui/framework/module_page.h"

class QAction;
class QActionGroup;
class QLabel;
class QMimeData;
class QPushButton;
class QRadioButton;

namespace tavilor::ui {

class FormulaEdit;

// The equation being edited: its record, whether it changed since it was last
// opened or saved, its file, and a file kept updated on every change.
class EquationDocument : public QObject {
  Q_OBJECT

 public:
  explicit EquationDocument(QObject* parent = nullptr);

  const tavilor::FormulaRecord& record() const { return m_record; }
  // Every change marks the document modified and tells the views.
  void setEquation(const tavilor::MarkedText& equation);
  void setRecord(const tavilor::FormulaRecord& record);

  bool isModified() const { return m_modified; }
  QString filePath() const { return m_path; }

  // Reads a document file: exactly one record and its zero count, checked
  // field by field; anything else is refused with the reason and changes nothing.
  bool load(const QString& path, QString* error);
  // Writes the document file (replaced whole, never half written).
  bool save(const QString& path, QString* error);

  // The file rewritten in `format` on every change; an empty path ends it.
  // Linking writes the file at once; false with the reason when it cannot.
  bool linkExport(const QString& path, const QString& format, qreal scale, QString* error);
  void unlinkExport();
  QString linkedPath() const { return m_linkPath; }

 signals:
  void changed();
  void modifiedChanged(bool modified);
  // A linked file could not be rewritten; the link has ended.
  void linkBroken(const QString& message);

 private:
  void setModified(bool modified);
  void touched();

  tavilor::FormulaRecord m_record;
  bool m_modified = false;
  QString m_path;
  QString m_linkPath;
  QString m_linkFormat;
  qreal m_linkScale = 1;
};

class EquationServerForm : public ModulePage {
  Q_OBJECT

 public:
  explicit EquationServerForm(const ModuleRecord& module, QWidget* parent = nullptr);
  ~EquationServerForm() override;

  EquationDocument* document() const { return m_document; }
  FormulaEdit* edit() const { return m_edit; }
  QPushButton* balanceButton() const { return m_balance; }
  QPushButton* wizardButton() const { return m_wizard; }
  QPushButton* clearButton() const { return m_clear; }
  // The input option button of KIND_NORMAL, KIND_SUBSCRIPT or KIND_SUPERSCRIPT.
  QRadioButton* modeButton(int kind) const;
  QLabel* preview() const { return m_preview; }
  // A menu command by its object name ("actionBalance", "actionSave", ...).
  QAction* command(const QString& name) const;

  QList<QMenu*> windowMenus() override;
  void pageActivated() override;
  bool hasUnsavedChanges() const override;
  bool queryClose() override;

  // The Actions and Format commands.
  void balance();
  void runWizard();
  void clearEquation();
  void chooseFont();
  void chooseTextColor();
  void chooseBackground();
  void setTransparentBackground(bool transparent);

  // The File and Edit commands. Open and Save As ask for a file; the others
  // are what they do after their dialogs (false after the message was shown,
  // or with the reason in `error` when one is given).
  void open();
  bool save();
  bool saveAs();
  bool loadFile(const QString& path, QString* error = nullptr);
  bool saveFile(const QString& path);
  void exportEquation();
  void exportAndKeepUpdated(bool on);
  void copyEquation();
  void setStayOnTop(bool on);

  // What a drag of the equation carries: the document's record, with its
  // font and colours, holding the edit's equation. Caller owns the result.
  QMimeData* dragMimeData() const;

  // Stand-ins for the dialogs, for tests and scripted use.
  enum class FileUse { kOpen, kSave };
  using FileChooser = std::function<QString(FileUse use, const QString& folder)>;
  void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
  struct ExportChoice {
    QString path;
    QString format;  // png, svg, pdf, html, mathml, tveq
    int scale = 2;   // of a PNG picture
  };
  using ExportChooser = std::function<std::optional<ExportChoice>(const ExportChoice& proposed)>;
  void setExportChooser(ExportChooser chooser) { m_chooseExport = std::move(chooser); }
  using FontChooser = std::function<std::optional<QFont>(const QFont& initial)>;
  void setFontChooser(FontChooser chooser) { m_chooseFont = std::move(chooser); }
  using ColorChooser = std::function<std::optional<QColor>(const QColor& initial, const QString& title)>;
  void setColorChooser(ColorChooser chooser) { m_chooseColor = std::move(chooser); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  enum class Answer { kSave, kDiscard, kCancel };
  void buildMenus();
  void message(const QString& text);
  // The edit and the document take `equation`; refused with a message when
  // it is longer than an equation may be.
  void putEquation(const tavilor::MarkedText& equation, const QString& what);
  void showDocumentEquation();
  void editChanged(bool nonEmpty);
  void enableButtons(bool on);
  void updateCommands();
  void updatePreview();
  void updateCaption();
  bool saveBeforeLosing();
  QString chooseFile(FileUse use);
  std::optional<ExportChoice> chooseExport();
  // The colour dialog (or its stand-in) on a stored colour; nothing when cancelled.
  std::optional<QColor> chooseColor(std::uint32_t initial, const QString& title);
  void startDrag();

  EquationDocument* m_document = nullptr;
  FormulaEdit* m_edit = nullptr;
  QRadioButton* m_normal = nullptr;
  QRadioButton* m_subscript = nullptr;
  QRadioButton* m_superscript = nullptr;
  QPushButton* m_balance = nullptr;
  QPushButton* m_wizard = nullptr;
  QPushButton* m_clear = nullptr;
  QLabel* m_preview = nullptr;
  QList<QMenu*> m_menus;
  bool m_firstShown = false;
  bool m_putting = false;
  FileChooser m_chooseFile;
  ExportChooser m_chooseExport;
  FontChooser m_chooseFont;
  ColorChooser m_chooseColor;
};

}  // namespace tavilor::ui
