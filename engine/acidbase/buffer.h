#pragma once
// Buffered solutions: the pH of a weak acid with its salt (or a weak base
// with its salt), then its change when a strong base (or acid) is added. The
// second step continues from the first: each buffer page keeps the
// BufferState of its own last Original step and hands it back.

#include <string>
#include <string_view>

namespace tavilor {

inline constexpr int kNoBuffer = 0;
inline constexpr int kAcidBuffer = 1;  // a weak acid and its salt, strong base added
inline constexpr int kBaseBuffer = 2;  // a weak base and its salt, strong acid added

struct BufferState {
  int type = kNoBuffer;       // until an Original step succeeded
  std::string formula;        // the weak acid or base (marked text)
  std::string salt;           // (marked text)
  std::string conjugateBase;  // acid type: the acid without its first H, then "^-^"
  double concentration = 0, constant = 0, saltConcentration = 0;
  double x = 0, ph = 0;
  int decimals = 0;  // of the pH: the fewest figures of the five fields
  // Display texts (marked text): the numbers as typed, x to the figures.
  std::string concentrationText, constantText, saltConcentrationText, xText, phText;

  bool computed() const { return type != kNoBuffer; }
  bool isBase() const { return type == kBaseBuffer; }
};

// The Original step, input "formula;C;K;salt;Csalt" (a weak acid and Ka, or
// with `base` a weak base and Kb). Failures: 1 the splitting statuses; 99
// with 76 a formula that does not begin with an upper-case letter, "[" or
// "(" (checked before the numbers), 69 an acid formula that does not begin
// with one H (H`2`SO`4`), 70 a salt without the acid's conjugate base, 64 a
// number missing, 73 a pH that is not a number.
int ComputeBuffer(std::string_view input, bool base, BufferState& out);
void WriteBufferPage(const BufferState& buffer, std::string& page);
// Computes, writes the page and only then replaces `state`.
int CalcBuffer(std::string_view input, bool base, BufferState& state, const std::string& pagePath);
// The text entry: the pH.
int CalcBuffer(std::string_view input, std::string& result, const std::string& pagePath, bool base,
               BufferState& state);

struct BufferAdditionResult {
  BufferState buffer;  // the buffer the strong base or acid went into
  std::string added;   // its formula (marked text)
  double volume = 0;   // L
  double moles = 0;
  double acidMoles = 0, saltMoles = 0;            // weak acid (base) and salt before
  double acidMolesAfter = 0, saltMolesAfter = 0;  // and after the reaction
  double x = 0, ph = 0, change = 0;
  // Display texts (marked text), to the figures of this step's fields; the
  // pH and its change with the Original step's decimals.
  std::string volumeText, molesText, acidMolesText, saltMolesText, acidMolesAfterText, saltMolesAfterText,
      acidConcentrationText, saltConcentrationText, xText, phText, changeText;
};

// The After Reaction step on `buffer`, input "volume+unit;formula;moles".
// Failures: 1 the splitting statuses; 99 with 63 no buffer computed yet, 76
// the added formula, 64 a volume or amount missing, 75 more added than the
// buffer holds, 73 a pH that is not a number.
int ComputeBufferAddition(std::string_view input, const BufferState& buffer, BufferAdditionResult& out);
// The section the step adds to the Original page (no head of its own).
void WriteBufferAdditionPage(const BufferAdditionResult& r, std::string& page);
// Computes and appends the section to the Original step's page file.
int CalcBufferAddition(std::string_view input, const BufferState& buffer, BufferAdditionResult& out,
                       const std::string& originalPagePath);
// The text entry: the new pH.
int CalcBufferAddition(std::string_view input, std::string& result, const std::string& originalPagePath,
                       const BufferState& buffer);

}  // namespace tavilor
