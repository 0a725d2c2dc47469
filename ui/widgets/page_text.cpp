/*
 * Prepares page files for display and for saving. LoadPageHtml reads the raw bytes, and DecodePage
 * picks UTF-8 or Latin-1 from a charset declaration near the start. MendEntities then walks the
 * text outside tags and asks MissingSemicolonAt, for each "&", how long an entity body is that
 * still lacks its ";". InlineStyleSheets works separately on raw page bytes, swapping each link to
 * a readable local stylesheet for a style block holding that file.
 */
#include "ui/widgets/page_text.h"

#include <algorithm>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace tavilor::ui {

namespace {

// The entity names browsers recognise without a closing ";" (the HTML 3.2/
// ISO 8859-1 set), longest first so "&notin" never loses to "&not".
const QStringList& LegacyEntityNames() {
  // The list is sorted once, on the first call. Names of equal length cannot both be prefixes of
  // one word unless they are equal, so their order after the sort does not matter.
  static const QStringList names = [] {
    QStringList list = {
        "AElig",  "AMP",    "Aacute", "Acirc",  "Agrave", "Aring",  "Atilde", "Auml",  "COPY",   "Ccedil",
        "ETH",    "Eacute", "Ecirc",  "Egrave", "Euml",   "GT",     "Iacute", "Icirc", "Igrave", "Iuml",
        "LT",     "Ntilde", "Oacute", "Ocirc",  "Ograve", "Oslash", "Otilde", "Ouml",  "QUOT",   "REG",
        "THORN",  "Uacute", "Ucirc",  "Ugrave", "Uuml",   "Yacute", "aacute", "acirc", "acute",  "aelig",
        "agrave", "amp",    "aring",  "atilde", "auml",   "brvbar", "ccedil", "cedil", "cent",   "copy",
        "curren", "deg",    "divide", "eacute", "ecirc",  "egrave", "eth",    "euml",  "frac12", "frac14",
        "frac34", "gt",     "iacute", "icirc",  "iexcl",  "igrave", "iquest", "iuml",  "laquo",  "lt",
        "macr",   "micro",  "middot", "nbsp",   "not",    "ntilde", "oacute", "ocirc", "ograve", "ordf",
        "ordm",   "oslash", "otilde", "ouml",   "para",   "plusmn", "pound",  "quot",  "raquo",  "reg",
        "sect",   "shy",    "sup1",   "sup2",   "sup3",   "szlig",  "thorn",  "times", "uacute", "ucirc",
        "ugrave", "uml",    "uuml",   "yacute", "yen",    "yuml"};
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return list;
  }();
  return names;
}

bool IsAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool IsAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}
bool IsHexDigit(QChar c) {
  return IsAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Length of the entity body after "&" that wants a ";" added, or 0 when the
// text is already complete or is no entity at all.
qsizetype MissingSemicolonAt(const QString& s, qsizetype amp) {
  // Numeric form: "&#176K" reads the digits "176", finds "K" instead of ";", and returns 4, the
  // length of "#176". "&#x" with no hex digits returns 0.
  qsizetype i = amp + 1;
  if (i < s.size() && s[i] == u'#') {
    ++i;
    const bool hex = i < s.size() && (s[i] == u'x' || s[i] == u'X');
    if (hex) ++i;
    const qsizetype digitsStart = i;
    while (i < s.size() && (hex ? IsHexDigit(s[i]) : IsAsciiDigit(s[i]))) ++i;
    if (i == digitsStart) return 0;
    if (i < s.size() && s[i] == u';') return 0;
    return i - amp - 1;
  }
  // Named form: the body is the whole run of letters and digits after "&". "&deg</b>" gives the
  // word "deg", so it returns 3.
  qsizetype end = i;
  while (end < s.size() && (IsAsciiLetter(s[end]) || IsAsciiDigit(s[end]))) ++end;
  if (end == i) return 0;
  // A run ended by ";" is never touched, whether or not the name is known.
  if (end < s.size() && s[end] == u';') return 0;  // complete (or an unknown name left as written)
  const QStringView word(s.constData() + i, end - i);
  for (const QString& name : LegacyEntityNames()) {
    // The match is a case-sensitive prefix of the run, so "&frac12x" becomes "&frac12;x", while
    // "&Amp" matches neither "AMP" nor "amp" and stays as written.
    if (word.startsWith(name)) return name.size();
  }
  return 0;
}

}  // namespace

QString MendEntities(const QString& html) {
  QString out;
  out.reserve(html.size() + 16);
  // Anything from a "<" to the next ">" counts as a tag, so entities inside attribute values are
  // copied unchanged.
  bool inTag = false;
  for (qsizetype i = 0; i < html.size(); ++i) {
    const QChar c = html[i];
    if (inTag) {
      if (c == u'>') inTag = false;
      out += c;
      continue;
    }
    if (c == u'<') {
      inTag = true;
      out += c;
      continue;
    }
    if (c == u'&') {
      const qsizetype body = MissingSemicolonAt(html, i);
      if (body > 0) {
        // This copies "&" and the body, adds ";", and moves i onto the body's last character; the
        // loop's ++i then resumes after it. "&deg</b>" becomes "&deg;</b>".
        out += html.mid(i, body + 1);
        out += u';';
        i += body;
        continue;
      }
    }
    out += c;
  }
  return out;
}

QString DecodePage(const QByteArray& bytes) {
  // Only the first 1024 bytes are searched, read as Latin-1 so that every byte is one character.
  // The pattern accepts "utf8" or "utf-8", quoted or not, in any case.
  static const QRegularExpression utf8(QStringLiteral("charset\\s*=\\s*[\"']?utf-?8"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QString head = QString::fromLatin1(bytes.left(1024));
  if (utf8.match(head).hasMatch()) return QString::fromUtf8(bytes);
  return QString::fromLatin1(bytes);
}

bool LoadPageHtml(const QString& path, QString& html) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  html = MendEntities(DecodePage(file.readAll()));
  return true;
}

QByteArray InlineStyleSheets(const QByteArray& page, const QString& folder) {
  static const QRegularExpression linkTag(QStringLiteral("<link\\s[^>]*>"),
                                          QRegularExpression::CaseInsensitiveOption);
  // Attribute values may be double-quoted, single-quoted or bare, and each form fills its own
  // capture group. If an attribute repeats, the last value wins.
  static const QRegularExpression attribute(
      QStringLiteral("\\s(rel|href)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
      QRegularExpression::CaseInsensitiveOption);
  // Latin-1 maps every byte to one character and back, whatever the page's charset.
  const QString text = QString::fromLatin1(page);
  const QUrl base = QUrl::fromLocalFile(folder.endsWith(u'/') ? folder : folder + u'/');
  QString out;
  qsizetype copied = 0;
  for (auto tags = linkTag.globalMatch(text); tags.hasNext();) {
    const QRegularExpressionMatch tag = tags.next();
    QString rel;
    QString href;
    for (auto attrs = attribute.globalMatch(tag.captured()); attrs.hasNext();) {
      const QRegularExpressionMatch attr = attrs.next();
      const QString value = attr.captured(2) + attr.captured(3) + attr.captured(4);  // one of them matched
      (attr.captured(1).compare(QLatin1String("rel"), Qt::CaseInsensitive) == 0 ? rel : href) = value;
    }
    // rel is split on spaces, so "alternate stylesheet" also counts.
    if (!rel.split(u' ', Qt::SkipEmptyParts).contains(QLatin1String("stylesheet"), Qt::CaseInsensitive))
      continue;
    const QUrl url = base.resolved(QUrl(href));
    // href is resolved against the folder as a file URL. An empty href, which would resolve to the
    // folder itself, and any non-file URL leave the tag as it is.
    if (href.isEmpty() || !url.isLocalFile()) continue;
    QFile file(url.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) continue;
    QByteArray css = file.readAll();
    // The added newline puts "</style>" on its own line even when the file's last line has none.
    if (!css.endsWith('\n')) css += '\n';
    // Only text from the end of the previous replaced tag up to this one is copied, so tags that
    // were skipped stay in that span untouched.
    out += QStringView(text).mid(copied, tag.capturedStart() - copied);
    out +=
        QLatin1String("<style type=\"text/css\">\n") + QString::fromLatin1(css) + QLatin1String("</style>");
    copied = tag.capturedEnd();
  }
  out += QStringView(text).mid(copied);
  // Every character came from Latin-1 bytes, so toLatin1 gives back the original bytes unchanged
  // around the inserted CSS.
  return out.toLatin1();
}

}  // namespace tavilor::ui
