#pragma once
// The help window: the topics of the help folder with a contents list, a
// full-text search and the topic view. Needs no outside help program.

#include <QVector>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTreeWidget;

namespace tavilor::ui {
class HtmlView;
}

namespace tavilor::app {

using ui::HtmlView;

struct HelpTocEntry {
  int level = 1;
  QString file;
  QString title;
};

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows a topic file of the help folder ("mole_weight.htm"); a topic that
  // does not exist shows a short note instead. True when the topic was found.
  bool showTopic(const QString& file);
  QString shownTopic() const { return m_topic; }

  // Topic files whose text holds every word of `query` (case not minded),
  // in contents order.
  QStringList search(const QString& query);

  static QVector<HelpTocEntry> readContents(const QString& tsvPath);

  HtmlView* view() const { return m_view; }
  QTreeWidget* contents() const { return m_contents; }

 signals:
  void moduleRequested(const QString& module, const QString& subPage);

 private:
  void loadContents();
  void loadSearchIndex();
  void runSearch();

  QTabWidget* m_side = nullptr;
  QTreeWidget* m_contents = nullptr;
  QLineEdit* m_query = nullptr;
  QListWidget* m_hits = nullptr;
  HtmlView* m_view = nullptr;
  QString m_topic;
  QVector<HelpTocEntry> m_toc;
  QVector<std::pair<QString, QString>> m_index;  // topic file, lower-case plain text
  bool m_indexLoaded = false;
};

}  // namespace tavilor::app
