#pragma once
// Reading a page file for display. Pages are ISO 8859-1 and some write their
// entities without the closing ";" ("&#176K", "&deg</b>"), which browsers
// accept; the text view does not, so the text is mended on the way in.

#include <QByteArray>
#include <QString>

namespace tavilor::ui {

// Adds the missing ";" to numeric entities and to the named entities that
// browsers accept without one. Text inside tags is left alone.
QString MendEntities(const QString& html);

// Decodes page bytes: UTF-8 when the page says so, else ISO 8859-1.
QString DecodePage(const QByteArray& bytes);

// The mended text of a page file; false when it cannot be read.
bool LoadPageHtml(const QString& path, QString& html);

// The page bytes with every stylesheet it links from a local file written
// into it as a style block, so a copy saved elsewhere keeps its look.
// Relative links are taken from `folder`; a link whose file cannot be read
// stays as it is, and all other bytes are kept.
QByteArray InlineStyleSheets(const QByteArray& page, const QString& folder);

}  // namespace tavilor::ui
