/*
 * Builds the shared HTML frame of solution pages, writes finished pages to disk in one go, and
 * formats whole numbers and padded pieces for Append. WriteWhole holds the only write path:
 * WritePageFile truncates, AppendPageFile appends, and either one reports failure as
 * kStatusPageNotWritten through Fail.
 */
#include "engine/pages/solution_page.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "engine/pages/engine_status.h"

namespace tavilor {

void WritePageHead(std::string& page, std::string_view title) {
  // The title goes in twice: in the head's title element and in the banner row at the top of the
  // body.
  Append(page,
         "<html> \n\n"
         "<head> \n"
         "<meta http-equiv=\"Content-Type\" content="
         "\"text/html; charset=iso-8859-1\"> \n<title>",
         title,
         "</title>\n </head>\n <body bgcolor=\"#E6FFE6\"> \n"
         "<font face=\"verdana, Arial, Helvetica\" size=\"2\"> \n"
         "<table border=\"0\" width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"> \n"
         "<tr>"
         "<td width=\"100%\" bgcolor=\"#000000\"><p align=\"center\"><font face=\"Arial\" "
         "color=\"#FFFF00\"size=\"4\"> \n"
         "<strong>",
         title, "</strong></font></td></tr></table> \n\n");
}

void WritePageEnd(std::string& page) {
  page += "\n</font></body>\n</html>\n";
}

namespace {

int WriteWhole(const std::string& path, std::string_view page, int flags) {
  if (path.empty()) return Fail(kStatusPageNotWritten);
  // Plain system calls: a page is written once, whole, and a stream's
  // buffering and locale set-up cost more than the write itself.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
  if (fd < 0) return Fail(kStatusPageNotWritten);
  bool written = true;
  while (!page.empty()) {
    const ssize_t n = ::write(fd, page.data(), page.size());
    // A write cut short by a signal is retried; a zero-byte write counts as a failure, so the loop
    // cannot spin forever.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    page.remove_prefix(static_cast<std::size_t>(n));
  }
  // A failing close also marks the page unwritten, because a write error may only show up there.
  if (::close(fd) != 0) written = false;
  return written ? 0 : Fail(kStatusPageNotWritten);
}

}  // namespace

int WritePageFile(const std::string& path, std::string_view page) {
  return WriteWhole(path, page, O_TRUNC);
}

int AppendPageFile(const std::string& path, std::string_view page) {
  return WriteWhole(path, page, O_APPEND);
}

void AppendPiece(std::string& out, long long value) {
  // 24 characters hold any long long with its sign, which takes at most 20.
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
}

void AppendPiece(std::string& out, PaddedNumber number) {
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number.value);
  const auto length = static_cast<int>(end - digits);
  // Only pads: value 7 at width 4 gives "   7", while a number longer than the width is written
  // whole.
  if (length < number.width) out.append(static_cast<std::size_t>(number.width - length), ' ');
  out.append(digits, end);
}

void AppendPiece(std::string& out, PaddedText text) {
  if (text.text.size() < text.width) out.append(text.width - text.text.size(), ' ');
  out.append(text.text);
}

}  // namespace tavilor
