#include "engine/pages/solution_page.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>

#include "engine/pages/engine_status.h"

namespace tavilor {

void WritePageHead(std::string& page, std::string_view title) {
  page += "<html> \n\n";
  page += "<head> \n";
  page += "<meta http-equiv=\"Content-Type\" content=";
  page += "\"text/html; charset=iso-8859-1\"> \n<title>";
  page += title;
  page += "</title>\n </head>\n <body bgcolor=\"#E6FFE6\"> \n";
  page += "<font face=\"verdana, Arial, Helvetica\" size=\"2\"> \n";
  page += "<table border=\"0\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"> \n";
  page += "<tr>";
  page +=
      "<td width=\"100%\" bgcolor=\"#000000\"><p align=\"center\"><font face=\"Arial\" "
      "color=\"#FFFF00\"size=\"4\"> \n";
  page += "<strong>";
  page += title;
  page += "</strong></font></td></tr></table> \n\n";
}

void WritePageEnd(std::string& page) {
  page += "\n</font></body>\n</html>\n";
}

int WritePageFile(const std::string& path, std::string_view page) {
  if (path.empty()) return Fail(kStatusPageNotWritten);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return Fail(kStatusPageNotWritten);
  file.write(page.data(), static_cast<std::streamsize>(page.size()));
  file.close();
  if (!file) return Fail(kStatusPageNotWritten);
  return 0;
}

void AppendFormat(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (needed > 0) {
    const std::size_t old = out.size();
    out.resize(old + static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(out.data() + old, static_cast<std::size_t>(needed) + 1, format, args);
    out.resize(old + static_cast<std::size_t>(needed));
  }
  va_end(args);
}

std::string PadLeft(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
  out += text;
  return out;
}

}  // namespace tavilor
