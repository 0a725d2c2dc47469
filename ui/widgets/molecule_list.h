#pragma once
// The molecule list behind Page Down in the formula edit control: the entries
// of a list file and the popup that offers them.

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace tavilor::ui {

class MarkedTextPainter;

// Entries of a molecule list file for the category "all", in file order: one
// entry a line in marked text, optionally followed by its category in
// parentheses; a blank line ends the list. A missing file gives none.
QStringList ReadMoleculeList(const QString& path);

// A popup list of marked-text entries drawn with `painter`; Escape closes it,
// choosing an entry closes it and reports the entry. Deletes itself on close.
class MoleculeListPopup : public QListWidget {
  Q_OBJECT

 public:
  MoleculeListPopup(const QStringList& entries, const MarkedTextPainter& painter, QWidget* parent);

  // Wide enough for the widest entry and never narrower than 80 pixels; up
  // to 12 rows high.
  QSize preferredSize() const;

 signals:
  void entryChosen(const QString& marked);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void choose(QListWidgetItem* item);
};

}  // namespace tavilor::ui
