#pragma once
// The per-user settings store: sections are groups of the "Orlendo Products"
// / "Tavilor" settings, value names and defaults as the callers give them.

#include <QString>

namespace tavilor::ui {

QString ReadSettingString(const QString& section, const QString& name, const QString& fallback = {});
qint32 ReadSettingNumber(const QString& section, const QString& name, qint32 fallback);
// 1 when the value was stored, 0 when the store cannot be written.
int WriteSettingString(const QString& section, const QString& name, const QString& text);
int WriteSettingNumber(const QString& section, const QString& name, qint32 number);

// The View menu's switch for typing formulas naturally: digits after an
// element symbol lowered, charges raised (the formula edit control's
// automatic rule). On unless switched off; kept in the store. The value is
// read once and cached, so every key press may ask.
bool AutomaticScripts();
void SetAutomaticScripts(bool on);

// How far the page views are zoomed, in steps of one point over the
// desktop's font size (0 by default, within -kPageZoomLimit to
// +kPageZoomLimit); kept in the store and cached like the switch above.
inline constexpr int kPageZoomLimit = 20;
int PageZoom();
void SetPageZoom(int steps);

}  // namespace tavilor::ui
