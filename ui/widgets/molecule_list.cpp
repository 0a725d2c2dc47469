/*
 * Reads the entries of a molecule list file and offers them in a popup list. ReadMoleculeList
 * keeps, in file order, the marked-text entries whose category is "all". The popup shows each
 * entry's plain characters, keeps the entry's markup in the item's Qt::UserRole and draws the
 * items through a MarkedTextDelegate built on the given painter. A click or an activation goes
 * through choose, which closes the popup before it emits entryChosen with the stored markup.
 */
#include "ui/widgets/molecule_list.h"

#include <algorithm>

#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>

#include "ui/widgets/marked_text_delegate.h"
#include "ui/widgets/marked_text_qt.h"

namespace tavilor::ui {

namespace {
constexpr int kMinimumListWidth = 80;
constexpr int kVisibleListRows = 12;
}  // namespace

QStringList ReadMoleculeList(const QString& path) {
  QStringList entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return entries;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    // A line that is empty after trimming stops reading, so any lines after it are never looked
    // at.
    if (line.isEmpty()) break;
    const qsizetype open = line.indexOf(QLatin1Char('('));
    QString entry = line;
    QString category = QStringLiteral("all");
    if (open >= 0) {
      entry = line.left(open).trimmed();
      const qsizetype close = line.indexOf(QLatin1Char(')'), open + 1);
      // Without a ")" the category runs to the end of the line, so "H2O (all" still counts.
      // "Na2SO4 (salts)" gives the category "salts", and the entry is dropped.
      category = line.mid(open + 1, close < 0 ? -1 : close - open - 1).trimmed();
    }
    // A line without "(" keeps the default category "all" and is taken whole.
    if (!entry.isEmpty() && category.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0)
      entries << entry;
  }
  return entries;
}

MoleculeListPopup::MoleculeListPopup(const QStringList& entries, const MarkedTextPainter& painter,
                                     QWidget* parent)
    : QListWidget(parent) {
  setWindowFlags(Qt::Popup);
  setAttribute(Qt::WA_DeleteOnClose);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setItemDelegate(new MarkedTextDelegate(painter, this));
  for (const QString& entry : entries) {
    // The shown text has the markers stripped by FromMarkup; the raw entry stays in the user role
    // because choose reports that, not the shown text.
    auto* item = new QListWidgetItem(QString::fromLatin1(FromMarkup(entry).text), this);
    item->setData(Qt::UserRole, entry);
  }
  // Making the first entry current lets Return activate it without moving first.
  setCurrentRow(0);
  connect(this, &QListWidget::itemClicked, this, &MoleculeListPopup::choose);
  connect(this, &QListWidget::itemActivated, this, &MoleculeListPopup::choose);
}

// Styles that activate on a single click report one click twice: the first
// report closes the list, the second must not report the entry again.
void MoleculeListPopup::choose(QListWidgetItem* item) {
  if (!isVisible() || !item) return;
  const QString entry = item->data(Qt::UserRole).toString();
  // Closing first makes isVisible false, so a second report of the same click stops at the check
  // above. The entry is read before close because the popup deletes itself on close and its items
  // go with it.
  close();
  emit entryChosen(entry);
}

QSize MoleculeListPopup::preferredSize() const {
  // With uniform item sizes, row 0 gives every row's height. For example, 20 entries give 12 rows
  // plus room for the scroll bar, while 5 entries give 5 rows and no scroll bar room.
  const int widest = sizeHintForColumn(0);
  const int frame = 2 * frameWidth();
  const int rows = std::min(count(), kVisibleListRows);
  const bool scrolls = count() > rows;
  const int width =
      std::max(kMinimumListWidth, widest + frame + (scrolls ? verticalScrollBar()->sizeHint().width() : 0));
  return QSize(width, rows * sizeHintForRow(0) + frame);
}

void MoleculeListPopup::keyPressEvent(QKeyEvent* event) {
  // Escape closes the popup without reporting anything; every other key keeps the list's own
  // handling.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace tavilor::ui
