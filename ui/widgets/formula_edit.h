#pragma once
// The formula edit control: one line of chemical text in which every character
// is normal, subscript or superscript. Arrow Down/Up switch the input mode,
// Page Down opens the molecule list; copy and paste carry marked text, HTML
// and the "Text Package" record. A thin widget: MarkedTextEditor holds the
// text, caret, selection, mode and history, MarkedTextPainter draws it.

#include <memory>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "engine/notation/marked_text.h"

namespace tavilor::ui {

class FormulaEdit : public QWidget {
  Q_OBJECT

 public:
  explicit FormulaEdit(QWidget* parent = nullptr);
  ~FormulaEdit() override;

  // Content as text and kinds, or as marked text ("H`2`O").
  tavilor::MarkedText content() const;
  QString markup() const;
  // Replaces the content (or appends to it); the caret goes to the start.
  void setMarkup(const QString& marked, bool append = false);
  void setContent(const tavilor::MarkedText& content);
  void clear();
  bool isEmpty() const;

  // KIND_NORMAL, KIND_SUBSCRIPT or KIND_SUPERSCRIPT.
  int inputMode() const;
  void setInputMode(int kind);

  void setReadOnly(bool readOnly);
  bool isReadOnly() const;
  // Draws a full stop as a bullet (the hydrate dot); the stored text keeps ".".
  void setDotAsBullet(bool on);
  // Pixel height of normal characters (14 for inputs, 12 for result fields).
  void setFontHeight(int pixels);
  // The molecule list file, read afresh each time the list opens.
  void setMoleculeListPath(const QString& path);
  // Entries of a molecule list file for the category "all", in file order.
  static QStringList readMoleculeList(const QString& path);

  // A press on the selection followed by a move starts a drag (dragStarted)
  // instead of selecting; off by default.
  void setDragSource(bool on);

  int caretPosition() const;
  void setCaretPosition(int position);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  void copy();
  void cut();
  void paste();
  void selectAll();
  void undo();
  void redo();

 signals:
  void inputModeChanged(int kind);
  void contentChanged(bool nonEmpty);
  void returnPressed();
  // The user began dragging the selection; the owner makes the drag.
  void dragStarted();
  // The user asks how to type formulas (the context menu offers it when a
  // form listens).
  void typingHelpRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A drop is a paste: an equation record, a text package or plain text.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void openMoleculeList();

  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace tavilor::ui
