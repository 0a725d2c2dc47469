#pragma once
// Names the program shows and stores its settings under.

namespace tavilor::app {

inline constexpr const char* kProductName = "Tavilor";
inline constexpr const char* kOrganisation = "Orlendo Products";

}  // namespace tavilor::app
