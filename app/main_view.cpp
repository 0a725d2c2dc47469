/*
 * Keeps the working list of module records and makes each module's page on its first selection,
 * adds it to the stack, and routes its requests back through this view. The page vector runs
 * parallel to the record list, and each slot stays null until its page is made. A file-level
 * pointer holds the live view for instance(). Destruction clears that pointer and empties the
 * temporary folder.
 */
#include "app/main_view.h"

#include "app/module_factory.h"
#include "engine/pages/temp_folder.h"
#include "ui/framework/module_page.h"
#include "ui/framework/product.h"

namespace tavilor::app {

namespace {
// Set by the constructor. The destructor clears it only while it still points at that view.
MainView* g_mainView = nullptr;
}

MainView::MainView(bool embedded, QWidget* parent)
    : QStackedWidget(parent), m_records(BuildWorkingList(embedded)) {
  // One null slot for each record, so page indices match record indices.
  m_pages.resize(m_records.size());
  g_mainView = this;
}

MainView::~MainView() {
  if (g_mainView == this) g_mainView = nullptr;
  // Empties the temporary folder when the module area is destroyed, which includes a picture
  // written there for mailing.
  tavilor::ClearTempFolder();
}

MainView* MainView::instance() {
  return g_mainView;
}

bool MainView::selectModule(int index) {
  if (index < 0 || index >= m_records.size()) return false;
  if (!m_pages[index]) {
    ModulePage* created = CreateModuleView(m_records[index], this);
    addWidget(created);
    // A page's name request goes through selectModuleByName, so a page can move the view to
    // another module.
    connect(created, &ModulePage::moduleRequested, this,
            [this](const QString& module, const QString& subPage) { selectModuleByName(module, subPage); });
    connect(created, &ModulePage::helpTopicRequested, this, &MainView::helpTopicRequested);
    // Only the page now shown may rebuild the window's menus. A change from a hidden page is
    // dropped.
    connect(created, &ModulePage::moduleMenuChanged, this, [this, created] {
      if (created == currentPage()) emit moduleMenuChanged();
    });
    m_pages[index] = created;
  }
  m_current = index;
  setCurrentWidget(m_pages[index]);
  // pageActivated runs on every selection, not only when the page is first made.
  m_pages[index]->pageActivated();
  emit moduleSelected(index);
  return true;
}

bool MainView::selectModuleByName(const QString& name, const QString& subPage) {
  // The name is trimmed before the lookup, and a negative result means no such record.
  const int index = FindRecord(m_records, name.trimmed());
  if (index < 0) return false;
  if (!selectModule(index)) return false;
  // The sub-page is chosen only after the module is shown, so its page exists by then.
  if (!subPage.isEmpty()) m_pages[index]->selectSubPage(subPage);
  return true;
}

ModulePage* MainView::page(int index) const {
  return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

QString MainView::captionFor(int index) const {
  if (index < 0 || index >= m_records.size()) return QString::fromLatin1(ui::kProductName);
  return QString::fromLatin1(ui::kProductName) + QStringLiteral(" -- ") + m_records[index].captionTitle();
}

QString MainView::currentHelpTopic() const {
  const ModulePage* shown = currentPage();
  // Before any selection, the topic of record 0 is used, or an empty name when the list is empty.
  if (!shown) return ui::HelpTopicName(m_records.value(0).name);
  const QString subPage = shown->hasSubPages() ? shown->currentSubPageName() : QString();
  return ui::HelpTopicName(m_records[m_current].name, subPage);
}

bool MainView::queryClose() {
  // Walks the pages in list order. The first refusal stops the walk, keeps the program open, and
  // leaves that page in front.
  for (int i = 0; i < m_pages.size(); ++i) {
    ModulePage* p = m_pages[i];
    if (!p || !p->hasUnsavedChanges()) continue;
    selectModule(i);
    if (!p->queryClose()) return false;
  }
  return true;
}

}  // namespace tavilor::app
