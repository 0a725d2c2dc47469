#pragma once
// The summary page of the Lewis structure steps: one numbered title and one
// picture per step shown, then the shape, polarity and orbital views.

#include <span>
#include <string>
#include <string_view>

namespace tavilor {

struct LewisSummaryEntry {
  std::string title;    // plain text
  std::string picture;  // the picture's file name, in the page's folder
};

// The whole page; titles are numbered from 1 ("1. Arrange the atoms").
std::string LewisSummaryPage(std::span<const LewisSummaryEntry> entries);

// The title of a step's guide page: the text between its first
// "<p><strong>" and the following "</strong></p>", empty when there is none.
std::string GuidePageTitle(std::string_view html);

}  // namespace tavilor
