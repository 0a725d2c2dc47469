/*
 * Builds the HTML summary page of the Lewis steps from titled pictures, and extracts a step's
 * title from its guide page HTML; the two functions share no state.
 */
#include "engine/bonding/lewis_summary.h"

#include "engine/notation/marked_text.h"
#include "engine/pages/solution_page.h"

namespace tavilor {

std::string LewisSummaryPage(std::span<const LewisSummaryEntry> entries) {
  std::string page;
  // A size estimate only: the fixed markup plus 256 bytes per entry; longer titles just make the
  // string grow.
  page.reserve(1024 + entries.size() * 256);
  page +=
      "<html>\n<head>\n<title>The Lewis Structure Summary</title>\n</head>\n<body>\n"
      "<table width=\"100%\" border=\"0\">\n"
      "<tr><td align=\"center\"><font color=\"#0000FF\" size=\"+2\"><b>The Lewis Structure Summary</b></font>"
      "</td></tr>\n"
      "<tr><td>&nbsp;</td></tr>\n";
  int number = 0;
  for (const LewisSummaryEntry& e : entries) {
    // The pre-increment numbers entries from 1. The title is escaped twice, once as visible text
    // and once as the image's alt attribute.
    Append(page, "<tr><td><p><b>", ++number, ". ", HtmlEscape(e.title), "</b></p></td></tr>\n",
           "<tr><td align=\"center\"><img src=\"", HtmlEscape(e.picture), "\" alt=\"", HtmlEscape(e.title),
           "\"></td></tr>\n");
  }
  page += "</table>\n</body>\n</html>";
  return page;
}

std::string GuidePageTitle(std::string_view html) {
  constexpr std::string_view kOpen = "<p><strong>";
  constexpr std::string_view kClose = "</strong></p>";
  const std::size_t start = html.find(kOpen);
  if (start == std::string_view::npos) return {};
  // The close tag is searched for only after the open tag, so a close tag earlier in the text is
  // not matched; "<p><strong></strong></p>" gives an empty title.
  const std::size_t from = start + kOpen.size();
  const std::size_t end = html.find(kClose, from);
  if (end == std::string_view::npos) return {};
  return std::string(html.substr(from, end - from));
}

}  // namespace tavilor
