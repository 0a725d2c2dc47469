#pragma once

namespace tavilor::ui {

// Names the program shows and stores its settings under.

inline constexpr const char* kProductName = "Tavilor";
inline constexpr const char* kOrganisation = "Orlendo Products";

}  // namespace tavilor::ui
