/*
 * A separate top-level window with a Contents tree and a word search beside an HtmlView. Contents
 * come from toc.tsv in the help folder; each item keeps its topic file name as data, and showTopic
 * resolves that name against the help folder. The search index is built once, on the first
 * non-empty search, from the contents' files plus any other .htm or .html files in the folder. A
 * topic is a hit when its lowercased plain text holds every word. Module links in the view are
 * passed on through moduleRequested.
 */
#include "app/help_window.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/framework/data_folders.h"
#include "ui/framework/product.h"
#include "ui/widgets/html_view.h"
#include "ui/widgets/page_text.h"

namespace tavilor::app {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(tr("Tavilor Help"));
  auto* layout = new QHBoxLayout(this);
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  layout->addWidget(splitter);

  m_side = new QTabWidget(splitter);
  m_contents = new QTreeWidget(m_side);
  m_contents->setHeaderHidden(true);
  m_side->addTab(m_contents, tr("&Contents"));

  auto* searchPage = new QWidget(m_side);
  auto* searchLayout = new QVBoxLayout(searchPage);
  auto* searchRow = new QHBoxLayout;
  m_query = new QLineEdit(searchPage);
  m_query->setPlaceholderText(tr("Words to find"));
  m_query->setClearButtonEnabled(true);
  auto* find = new QPushButton(tr("&Search"), searchPage);
  searchRow->addWidget(m_query, 1);
  searchRow->addWidget(find);
  searchLayout->addLayout(searchRow);
  m_hits = new QListWidget(searchPage);
  searchLayout->addWidget(m_hits, 1);
  m_side->addTab(searchPage, tr("&Search"));

  m_view = new HtmlView(splitter);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 560});
  resize(820, 600);

  connect(m_view, &HtmlView::moduleRequested, this, &HelpWindow::moduleRequested);
  connect(m_contents, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { showTopic(item->data(0, Qt::UserRole).toString()); });
  connect(m_contents, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { showTopic(item->data(0, Qt::UserRole).toString()); });
  connect(m_query, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
  connect(find, &QPushButton::clicked, this, &HelpWindow::runSearch);
  connect(m_hits, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toString()); });
  connect(m_hits, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { showTopic(item->data(Qt::UserRole).toString()); });
  // Contents load at construction; the search index waits for the first search.
  loadContents();
}

// Each line is level, title and file, separated by tabs. Lines with fewer than three fields, a
// leading '#', a non-numeric level or an empty title are skipped. Levels up to 1 become 1 and all
// others 2, so "3<TAB>Acids<TAB>acids.htm" becomes level 2. An unreadable file gives an empty
// list.
QVector<HelpTocEntry> HelpWindow::readContents(const QString& tsvPath) {
  QVector<HelpTocEntry> entries;
  QFile file(tsvPath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return entries;
  const QString text = QString::fromUtf8(file.readAll());
  for (const QString& line : text.split(u'\n')) {
    // Trimming first also drops a trailing carriage return.
    const QStringList fields = line.trimmed().split(u'\t');
    if (fields.size() < 3 || fields[0].startsWith(u'#')) continue;
    bool ok = false;
    const int level = fields[0].trimmed().toInt(&ok);
    if (!ok || fields[1].trimmed().isEmpty()) continue;
    entries.push_back({level <= 1 ? 1 : 2, fields[1].trimmed(), fields[2].trimmed()});
  }
  return entries;
}

void HelpWindow::loadContents() {
  m_toc = readContents(ui::ResolveDataPath(ui::HelpFolder() + QStringLiteral("toc.tsv")));
  QTreeWidgetItem* parent = nullptr;
  for (const HelpTocEntry& entry : m_toc) {
    // Each level-2 entry hangs under the latest level-1 entry; one that comes before any level-1
    // entry goes to the top.
    QTreeWidgetItem* item =
        entry.level == 1 || !parent ? new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(parent);
    if (entry.level == 1) parent = item;
    item->setText(0, entry.title);
    item->setData(0, Qt::UserRole, entry.file);
  }
  m_contents->expandAll();
}

bool HelpWindow::showTopic(const QString& file) {
  // The requested name is kept even when the topic is missing, and a message page is shown in its
  // place.
  m_topic = file;
  const QString path = ui::ResolveDataPath(ui::HelpFolder() + file);
  const bool found = QFileInfo(path).isFile() && m_view->showPage(path);
  if (!found) {
    m_view->showMessagePage(
        tr("Topic not found"),
        tr("There is no help topic \"%1\" yet. The Contents list shows the topics there are.").arg(file));
  }
  // Keep the contents list on the topic shown.
  const auto items = m_contents->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
  for (QTreeWidgetItem* item : items) {
    if (item->data(0, Qt::UserRole).toString().compare(file, Qt::CaseInsensitive) == 0) {
      const QSignalBlocker block(m_contents);
      m_contents->setCurrentItem(item);
      break;
    }
  }
  return found;
}

void HelpWindow::loadSearchIndex() {
  // The flag is set before reading, so the index is built once per window and never rebuilt.
  if (m_indexLoaded) return;
  m_indexLoaded = true;
  QStringList files;
  for (const HelpTocEntry& entry : m_toc) files << entry.file;
  const QDir folder(ui::HelpFolder());
  for (const QString& name :
       folder.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    // Contents files come first, then other files in name order; names already listed are skipped,
    // ignoring case.
    if (!files.contains(name, Qt::CaseInsensitive)) files << name;
  }
  for (const QString& name : files) {
    QString html;
    // Files that fail to load are left out of the index without a message.
    if (!ui::LoadPageHtml(ui::ResolveDataPath(folder.filePath(name)), html)) continue;
    QTextDocument doc;
    doc.setHtml(html);
    m_index.push_back({name, doc.toPlainText().toLower()});
  }
}

QStringList HelpWindow::search(const QString& query) {
  // The query is lowercased and split at blanks: "Acid  Base" gives "acid" and "base". Matching is
  // by substring, so "ion" also finds "solution". An empty query returns nothing and does not
  // build the index.
  const QStringList words = query.toLower().split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return {};
  loadSearchIndex();
  QStringList hits;
  for (const auto& [file, text] : m_index) {
    if (std::all_of(words.begin(), words.end(), [&](const QString& w) { return text.contains(w); }))
      hits << file;
  }
  return hits;
}

void HelpWindow::runSearch() {
  m_hits->clear();
  const QStringList hits = search(m_query->text());
  for (const QString& file : hits) {
    QString title = file;
    for (const HelpTocEntry& entry : m_toc) {
      // The title comes from the last contents entry naming the file; a file not in the contents
      // shows its file name.
      if (entry.file.compare(file, Qt::CaseInsensitive) == 0) title = entry.title;
    }
    auto* item = new QListWidgetItem(title, m_hits);
    item->setData(Qt::UserRole, file);
  }
  if (hits.isEmpty() && !m_query->text().trimmed().isEmpty()) {
    auto* item = new QListWidgetItem(tr("No topic holds these words."), m_hits);
    // Without flags, this line cannot be selected or activated, so it never opens a topic.
    item->setFlags(Qt::NoItemFlags);
  }
}

}  // namespace tavilor::app
