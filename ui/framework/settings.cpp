/*
 * Reads and writes per-user values through a QSettings opened anew on each call under the
 * organisation and product names, with each value at "section/name". Two View values, the
 * automatic-subscripts switch and the page zoom, are kept in file-level variables after their
 * first read, so frequent callers skip the store. Their setters change the cached value before
 * writing, so the new value holds for the rest of the run even when the write fails.
 */
#include "ui/framework/settings.h"

#include <algorithm>
#include <optional>

#include <QSettings>

#include "ui/framework/product.h"

namespace tavilor::ui {

namespace {

// Sections are groups; no section or value name in use holds a "/".
QString Key(const QString& section, const QString& name) {
  return section + u'/' + name;
}

const QString kViewSection = QStringLiteral("View");
const QString kAutomaticScripts = QStringLiteral("Automatic Subscripts");

const QString kPageZoom = QStringLiteral("Page Zoom");

// The switch as last read or set; -1 before the first read.
int g_automaticScripts = -1;
// The zoom as last read or set; unset before the first read.
std::optional<int> g_pageZoom;

int Write(const QString& section, const QString& name, const QVariant& value) {
  QSettings settings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kProductName));
  // A read-only store gives 0 without trying to write.
  if (!settings.isWritable()) return 0;
  settings.setValue(Key(section, name), value);
  // Forces the write now, so that status() tells whether the value reached the store.
  settings.sync();
  return settings.status() == QSettings::NoError ? 1 : 0;
}

}  // namespace

QString ReadSettingString(const QString& section, const QString& name, const QString& fallback) {
  QSettings settings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kProductName));
  const QVariant v = settings.value(Key(section, name));
  return v.isValid() ? v.toString() : fallback;
}

qint32 ReadSettingNumber(const QString& section, const QString& name, qint32 fallback) {
  QSettings settings(QString::fromLatin1(kOrganisation), QString::fromLatin1(kProductName));
  const QVariant v = settings.value(Key(section, name));
  bool ok = false;
  // Read as 64 bits, so a number out of qint32 range falls back instead of wrapping: "3000000000"
  // gives the fallback. An absent value or text that is not a number also gives the fallback.
  const qint64 n = v.toLongLong(&ok);
  if (!ok || n < INT32_MIN || n > INT32_MAX) return fallback;
  return static_cast<qint32>(n);
}

int WriteSettingString(const QString& section, const QString& name, const QString& text) {
  return Write(section, name, text);
}

int WriteSettingNumber(const QString& section, const QString& name, qint32 number) {
  return Write(section, name, number);
}

bool AutomaticScripts() {
  // Defaults to on (1), and any non-zero stored number counts as on.
  if (g_automaticScripts < 0) g_automaticScripts = ReadSettingNumber(kViewSection, kAutomaticScripts, 1) != 0;
  return g_automaticScripts != 0;
}

void SetAutomaticScripts(bool on) {
  g_automaticScripts = on ? 1 : 0;
  WriteSettingNumber(kViewSection, kAutomaticScripts, on ? 1 : 0);
}

int PageZoom() {
  if (!g_pageZoom)
    g_pageZoom = std::clamp(ReadSettingNumber(kViewSection, kPageZoom, 0), -kPageZoomLimit, kPageZoomLimit);
  return *g_pageZoom;
}

void SetPageZoom(int steps) {
  g_pageZoom = std::clamp(steps, -kPageZoomLimit, kPageZoomLimit);
  WriteSettingNumber(kViewSection, kPageZoom, *g_pageZoom);
}

}  // namespace tavilor::ui
