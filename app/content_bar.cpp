/*
 * Shows the working list's modules from index 1 on as an icon-mode column; index 0 gets no item,
 * so item row r always stands for module r + 1 in clicks, keys and markModule. Icons are read
 * lazily the first time the bar is wider than 1 pixel, which a closed bar never is. Each resize
 * also sizes every item to the viewport's width.
 */
#include "app/content_bar.h"

#include <algorithm>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyle>

#include "ui/framework/data_folders.h"

namespace tavilor::app {

ContentBar::ContentBar(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("contentBar"));
  setViewMode(QListView::IconMode);
  setFlow(QListView::TopToBottom);
  setWrapping(false);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setIconSize(QSize(32, 32));
  setWordWrap(true);
  setSpacing(4);
  setUniformItemSizes(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFrameShape(QFrame::NoFrame);
  setBackgroundRole(QPalette::Window);
  connect(this, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit moduleClicked(row(item) + 1); });
  connect(this, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { emit moduleClicked(row(item) + 1); });
}

void ContentBar::setModules(const QVector<ModuleRecord>& records) {
  clear();
  m_records = records;
  m_iconsLoaded = false;
  // records[0] is kept in m_records but gets no item, hence the + 1 offsets elsewhere.
  for (int i = 1; i < records.size(); ++i) {
    auto* item = new QListWidgetItem(records[i].name, this);
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    item->setToolTip(records[i].captionTitle());
  }
  // A bar already on screen gets its icons now; otherwise the first resize with width loads them.
  if (width() > 1) loadIcons();
}

void ContentBar::markModule(int index) {
  // Signals are blocked, so following the shown module never reports a click back. Index 0, or any
  // index past the items, leaves nothing selected.
  const QSignalBlocker block(this);
  if (index >= 1 && index <= count()) {
    setCurrentRow(index - 1);
  } else {
    clearSelection();
    setCurrentRow(-1);
  }
}

int ContentBar::preferredWidth() const {
  // At least 80 pixels. Each word gets 24 pixels of margin: a widest word of 100 pixels gives 124,
  // plus the scroll bar's width.
  int widest = 80;
  const QFontMetrics metrics(font());
  for (int i = 0; i < count(); ++i) {
    // Labels may wrap at blanks, so the longest word decides.
    for (const QString& word : item(i)->text().split(u' ')) {
      widest = std::max(widest, metrics.horizontalAdvance(word) + 24);
    }
  }
  return widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void ContentBar::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  if (event->size().width() > 1 && !m_iconsLoaded) loadIcons();
  // Items as wide as the bar, so icons and labels sit centred and wrap inside it.
  const QSize itemSize(std::max(40, viewport()->width() - 2 * spacing()),
                       iconSize().height() + 2 * fontMetrics().height() + 12);
  // Each item is two text lines plus 12 pixels taller than the icon.
  for (int i = 0; i < count(); ++i) item(i)->setSizeHint(itemSize);
}

void ContentBar::keyPressEvent(QKeyEvent* event) {
  const int before = currentRow();
  QListWidget::keyPressEvent(event);
  // Keys that leave the row unchanged, or leave no row current, show nothing.
  if (currentRow() == before || currentRow() < 0) return;
  emit moduleClicked(currentRow() + 1);
  setFocus();  // a module's first show takes the focus; the keys stay here
}

void ContentBar::loadIcons() {
  m_iconsLoaded = true;
  const QIcon fallback = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  // Item i uses record i + 1. The fallback icon is used when the record names no icon, the icon is
  // null, or its file is missing.
  for (int i = 0; i < count() && i + 1 < m_records.size(); ++i) {
    const QString path = ui::ModuleIconPath(m_records[i + 1].icon);
    const QIcon icon(path);
    item(i)->setIcon(!m_records[i + 1].icon.isEmpty() && !icon.isNull() && QFile::exists(path) ? icon
                                                                                               : fallback);
  }
}

}  // namespace tavilor::app
