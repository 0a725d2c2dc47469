/*
 * Works out the program's two data folders and the paths of the data files inside them.
 * GetInstallDataFolder and GetDataFolder each run ChooseDataFolder once and keep the result in a
 * function-local static. Of the two, only GetDataFolder lets the "Data Root" value of the "Data
 * Directory" settings section win over the installed share folder and the source resources folder.
 * Each path helper appends a fixed relative path to one of the two folders and passes it through
 * ResolveDataPath, which repairs the case of parts that do not exist as written by searching their
 * parent folder.
 */
#include "ui/framework/data_folders.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/framework/settings.h"

namespace tavilor::ui {

namespace {

// Backslashes become "/" and a trailing "/" is added, so callers can append names directly:
// "C:\data" gives "C:/data/", and an empty folder gives "/".
QString WithSlash(QString folder) {
  folder.replace(u'\\', u'/');
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

// An empty path counts as no folder without asking the file system.
bool IsFolder(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).isDir();
}

// GetProgramFolder ends in "/", so this is the share/tavilor folder beside the executable's
// folder; cleanPath folds the "..", e.g. "/usr/bin/" gives "/usr/share/tavilor".
QString InstalledShareFolder() {
  return QDir::cleanPath(GetProgramFolder() + QStringLiteral("../share/tavilor"));
}

// Empty when the build does not define TAVILOR_SOURCE_RESOURCES, and IsFolder then rejects it.
QString SourceResourcesFolder() {
#ifdef TAVILOR_SOURCE_RESOURCES
  return QStringLiteral(TAVILOR_SOURCE_RESOURCES);
#else
  return {};
#endif
}

}  // namespace

QString GetProgramFolder() {
  // Computed on the first call, which needs the QCoreApplication to exist for applicationDirPath
  // to be right.
  static const QString folder = WithSlash(QCoreApplication::applicationDirPath());
  return folder;
}

QString ChooseDataFolder(const QString& dataRoot, const QString& installedShare,
                         const QString& sourceResources) {
  // A set value wins even when no such folder exists. Only an empty or all-blank value counts as
  // unset, and a set value is used untrimmed.
  if (!dataRoot.trimmed().isEmpty()) return WithSlash(dataRoot);
  if (IsFolder(installedShare)) return WithSlash(installedShare);
  if (IsFolder(sourceResources)) return WithSlash(sourceResources);
  // Nothing found: the installed place, so messages name where data belongs.
  return WithSlash(installedShare);
}

QString GetInstallDataFolder() {
  // The empty data root makes this folder ignore the setting.
  static const QString folder = ChooseDataFolder({}, InstalledShareFolder(), SourceResourcesFolder());
  return folder;
}

QString GetDataFolder() {
  static const QString folder =
      ChooseDataFolder(ReadSettingString(QStringLiteral("Data Directory"), QStringLiteral("Data Root")),
                       InstalledShareFolder(), SourceResourcesFolder());
  return folder;
}

QString ResolveDataPath(const QString& path) {
  // A path that already exists is returned untouched, as is an empty one, so only missing paths
  // pay for folder listings.
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  const QFileInfo info(path);
  const QString name = info.fileName();
  QString parent = info.path();
  // Stops at a path with no file-name part (such as one ending in "/") or one that is its own
  // parent, which also ends the recursion below.
  if (name.isEmpty() || parent == path) return path;
  // A missing parent is repaired first, one level per call. If it cannot be repaired, the whole
  // path comes back as given. Example: "/d/Guide/page.htm" where only "/d/guide/page.htm" exists:
  // "/d/Guide" is missing, so the recursion finds "guide" in "/d", and "page.htm" is then matched
  // in "/d/guide".
  if (!QFileInfo::exists(parent)) {
    const QString resolved = ResolveDataPath(parent);
    if (resolved == parent) return path;
    parent = resolved;
  }
  // Hidden entries are listed so dot-named files can match. The first entry equal to the name
  // ignoring case wins, in the order entryList gives.
  const QStringList entries = QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return WithSlash(parent) + entry;
  }
  return path;
}

bool HoldsGuidePages(const QString& folder) {
  const QString guide = ResolveDataPath(WithSlash(folder) + QStringLiteral("guide"));
  // Without QDir::CaseSensitive the filters match "PAGE.HTM" as well.
  return !QDir(guide).entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files).isEmpty();
}

QString GuidePagePath(const QString& guideName) {
  return ResolveDataPath(GetDataFolder() + QStringLiteral("guide/") + guideName + QStringLiteral(".htm"));
}

QString FrontPagePath() {
  return ResolveDataPath(GetDataFolder() + QStringLiteral("guide/front/default.htm"));
}

QString HelpFolder() {
  return GetInstallDataFolder() + QStringLiteral("help/");
}

QString MoleculeListPath() {
  return ResolveDataPath(GetInstallDataFolder() + QStringLiteral("molecule/molecules.txt"));
}

QString SamplesFolder() {
  // The folder is resolved without its slash, because a path ending in "/" has no file name to
  // match; the slash is added afterwards.
  return WithSlash(ResolveDataPath(GetInstallDataFolder() + QStringLiteral("samples")));
}

QString SampleListPath() {
  return ResolveDataPath(GetInstallDataFolder() + QStringLiteral("samples/reactions.equ"));
}

QString ModuleIconPath(const QString& iconName) {
  return ResolveDataPath(GetInstallDataFolder() + QStringLiteral("icons/") + iconName +
                         QStringLiteral(".svg"));
}

QString SpecialMoleculesPath() {
  return ResolveDataPath(GetDataFolder() + QStringLiteral("Elements/lewis/SpecialMolecules.txt"));
}

QString BondingPicturePath(const QString& folder, const QString& stem) {
  return ResolveDataPath(GetInstallDataFolder() + QStringLiteral("pictures/bonding/") + folder + u'/' + stem +
                         QStringLiteral(".svg"));
}

QString CrystalPicturePath(const QString& code) {
  // Only non-empty codes of letters and digits pass, so no "/", "." or ".." can reach the path.
  const bool plainWord =
      !code.isEmpty() && std::all_of(code.begin(), code.end(), [](QChar c) { return c.isLetterOrNumber(); });
  if (!plainWord) return {};
  return ResolveDataPath(GetInstallDataFolder() + QStringLiteral("Elements/Crystal/") + code +
                         QStringLiteral(".svg"));
}

}  // namespace tavilor::ui
