#pragma once
// "Select Elements and Properties": an element pad (a small periodic table of
// buttons) feeding a target list, and the ELEMENTS properties feeding a
// selected-property list. The pad and the lists drag the sheet's list types.

#include <QDialog>
#include <QListWidget>
#include <QStringList>
#include <QToolButton>

class QGroupBox;
class QPushButton;

namespace tavilor::ui {

// One element of the pad: a double click, Enter or a drag hands it on.
class PadButton : public QToolButton {
  Q_OBJECT

 public:
  PadButton(const QString& name, const QString& symbol, QWidget* parent);
  const QString& elementName() const { return m_name; }

 signals:
  void chosen(const QString& name);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString m_name;
  QPoint m_pressedAt;
};

class ElementPad : public QWidget {
  Q_OBJECT

 public:
  explicit ElementPad(QWidget* parent = nullptr);
  // The button of the element named `name` (the table's spelling), or nullptr.
  PadButton* button(const QString& name) const;

 signals:
  void chosen(const QString& name);
};

// A list that takes dropped lists of one kind and can be dragged from as that kind.
class NameDropList : public QListWidget {
  Q_OBJECT

 public:
  // `elements`: element lists ("-1|name..."), else property lists.
  NameDropList(bool elements, QWidget* parent);
  QStringList names() const;
  // Adds the names not yet listed.
  void addNames(const QStringList& names);

 protected:
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
  bool dropMimeData(int index, const QMimeData* data, Qt::DropAction action) override;
  Qt::DropActions supportedDropActions() const override;

 private:
  bool m_elements;
};

class PeriodicityWizard : public QDialog {
  Q_OBJECT

 public:
  enum Part { kElements = 1, kProperties = 2, kBoth = 3 };
  explicit PeriodicityWizard(int parts = kBoth, QWidget* parent = nullptr);

  void setElements(const QStringList& names);
  void setProperties(const QStringList& names);
  QStringList elementNames() const { return m_targets->names(); }
  QStringList propertyNames() const { return m_selected->names(); }

  ElementPad* pad() const { return m_pad; }
  NameDropList* targetList() const { return m_targets; }
  QListWidget* propertyList() const { return m_properties; }
  NameDropList* selectedList() const { return m_selected; }
  QPushButton* addPropertyButton() const { return m_addProperty; }
  QPushButton* removeElementButton() const { return m_removeElement; }
  QPushButton* removePropertyButton() const { return m_removeProperty; }
  QPushButton* okButton() const { return m_ok; }

 private:
  void addChosenProperties();

  ElementPad* m_pad = nullptr;
  NameDropList* m_targets = nullptr;
  NameDropList* m_properties = nullptr;
  NameDropList* m_selected = nullptr;
  QPushButton* m_addProperty = nullptr;
  QPushButton* m_removeElement = nullptr;
  QPushButton* m_removeProperty = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace tavilor::ui
