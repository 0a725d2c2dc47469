/*
 * Turns marked text, where each character carries a drawn kind (normal, subscript or superscript),
 * into UTF-8 text or presentation MathML. The Unicode path goes character by character: script
 * characters get their raised or lowered form where ScriptForm has one, and a full stop that is
 * not a decimal point becomes a middle dot. The MathML path cuts the text into runs of one drawn
 * kind. MathmlBuilder tokenizes the normal runs and keeps a stack of frames for open brackets.
 * Each script run, or a subscript and superscript pair, is then wrapped around the last item built
 * so far.
 */
#include "engine/notation/equation_text.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace tavilor {

namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsUpper(char c) {
  return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool IsLower(char c) {
  return std::islower(static_cast<unsigned char>(c)) != 0;
}

// The Unicode form of `c` raised or lowered, or nothing when it has none.
std::string_view ScriptForm(char c, int kind) {
  static constexpr std::string_view kSubDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  static constexpr std::string_view kSupDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  // Digits index both tables by their value, so '2' with KIND_SUBSCRIPT gives "₂".
  if (IsDigit(c)) return (kind == KIND_SUBSCRIPT ? kSubDigits : kSupDigits)[c - '0'];
  const bool sub = kind == KIND_SUBSCRIPT;
  switch (c) {
    case '+':
      return sub ? "₊" : "⁺";
    case '-':
      return sub ? "₋" : "⁻";
    case '=':
      return sub ? "₌" : "⁼";
    case '(':
      return sub ? "₍" : "⁽";
    case ')':
      return sub ? "₎" : "⁾";
    default:
      break;
  }
  // Subscripts have forms for more letters than superscripts, which have only i and n; any other
  // letter returns empty and the caller keeps the plain character.
  if (sub) {
    switch (c) {
      case 'a':
        return "ₐ";
      case 'e':
        return "ₑ";
      case 'h':
        return "ₕ";
      case 'k':
        return "ₖ";
      case 'l':
        return "ₗ";
      case 'm':
        return "ₘ";
      case 'n':
        return "ₙ";
      case 'o':
        return "ₒ";
      case 'p':
        return "ₚ";
      case 's':
        return "ₛ";
      case 't':
        return "ₜ";
      case 'x':
        return "ₓ";
      default:
        return {};
    }
  }
  switch (c) {
    case 'i':
      return "ⁱ";
    case 'n':
      return "ⁿ";
    default:
      return {};
  }
}

// A full stop on the line is the hydrate dot, unless it stands between two
// digits of a number (0.5).
bool IsDecimalPoint(const MarkedText& text, std::size_t i) {
  // Only digits drawn at normal size count. In "CuSO₄.5H₂O" the '4' is a subscript, so the stop
  // becomes the hydrate dot, while in "0.5" both neighbours are normal. An index past the end is
  // not a digit.
  const auto normalDigit = [&](std::size_t at) {
    return at < text.size() && IsDigit(text.text[at]) && BaseKindAt(text.kinds, at) == KIND_NORMAL;
  };
  return i > 0 && normalDigit(i - 1) && normalDigit(i + 1);
}

// Only the content is escaped; tags are always literal names from this file.
std::string Token(std::string_view tag, std::string_view content) {
  return "<" + std::string(tag) + ">" + HtmlEscape(content) + "</" + std::string(tag) + ">";
}

std::string Row(const std::vector<std::string>& items) {
  // A single item is returned bare, without an mrow wrapper.
  if (items.size() == 1) return items.front();
  std::string out = "<mrow>";
  for (const std::string& item : items) out += item;
  return out + "</mrow>";
}

// MathML for a stretch of characters of one kind. Brackets open and close
// groups so that a script after ")" lands on the whole group; scripts
// themselves are attached by the caller.
class MathmlBuilder {
 public:
  // Frame 0 is the top level; each open bracket pushes a frame, and items always go to the
  // innermost one.
  MathmlBuilder() { m_frames.emplace_back(); }

  // With topLevel false, brackets are plain mo signs and no groups are opened; script contents use
  // this.
  void addText(std::string_view text, bool topLevel) {
    for (std::size_t i = 0; i < text.size();) {
      const char c = text[i];
      if (c == ' ') {
        ++i;
      } else if (IsUpper(c)) {
        // An upper-case letter takes the lower-case letters after it, so "CuSO" gives Cu, S and O
        // as three mi.
        std::size_t end = i + 1;
        while (end < text.size() && IsLower(text[end])) ++end;
        add(Token("mi", text.substr(i, end - i)));
        i = end;
      } else if (IsLower(c)) {
        std::size_t end = i + 1;
        while (end < text.size() && IsLower(text[end])) ++end;
        add(Token("mi", text.substr(i, end - i)));
        i = end;
      } else if (IsDigit(c)) {
        // A number swallows a full stop only when a digit follows it, so "0.5" is one mn, while
        // the stop in "5." is left over and becomes a middle dot.
        std::size_t end = i + 1;
        while (end < text.size() &&
               (IsDigit(text[end]) || (text[end] == '.' && end + 1 < text.size() && IsDigit(text[end + 1]))))
          ++end;
        add(Token("mn", text.substr(i, end - i)));
        i = end;
      } else if (topLevel && (c == '(' || c == '[')) {
        // The opening sign goes into the new frame, so it ends up inside the group row.
        m_frames.emplace_back();
        add(Token("mo", std::string_view(&c, 1)));
        ++i;
      } else if (topLevel && (c == ')' || c == ']') && m_frames.size() > 1) {
        add(Token("mo", std::string_view(&c, 1)));
        std::string group = "<mrow>";
        for (const std::string& item : m_frames.back()) group += item;
        group += "</mrow>";
        m_frames.pop_back();
        add(std::move(group));
        ++i;
      } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '>') {
        add(Token("mo", "→"));
        i += 2;
      } else if (c == '-') {
        add(Token("mo", "−"));
        ++i;
      } else if (c == '.') {
        add(Token("mo", "·"));
        ++i;
      } else {
        add(Token("mo", std::string_view(&c, 1)));
        ++i;
      }
    }
  }

  // Attaches the scripts to the last item; an empty row stands in for a
  // script with nothing before it.
  void attachScripts(const std::string* sub, const std::string* sup) {
    auto& items = m_frames.back();
    // Used when the current frame is empty, as when the text opens with a superscript.
    std::string base = "<mrow/>";
    if (!items.empty()) {
      base = std::move(items.back());
      items.pop_back();
    }
    // MarkedTextToMathml only calls this after reading at least one script run, so sub or sup is
    // set.
    if (sub && sup)
      items.push_back("<msubsup>" + base + *sub + *sup + "</msubsup>");
    else if (sub)
      items.push_back("<msub>" + base + *sub + "</msub>");
    else
      items.push_back("<msup>" + base + *sup + "</msup>");
  }

  // The items of the whole text; brackets left open are plain signs, their
  // items join the enclosing row.
  std::vector<std::string> finishItems() {
    // The inner items move outward in order; the unmatched opening sign is among them, so it stays
    // a plain mo.
    while (m_frames.size() > 1) {
      auto inner = std::move(m_frames.back());
      m_frames.pop_back();
      for (auto& item : inner) m_frames.back().push_back(std::move(item));
    }
    return std::move(m_frames.back());
  }

 private:
  void add(std::string item) { m_frames.back().push_back(std::move(item)); }

  std::vector<std::vector<std::string>> m_frames;
};

// Script contents are built without bracket groups; empty content still gives one child, so msub
// keeps its two children.
std::string ScriptContent(std::string_view text) {
  MathmlBuilder inner;
  inner.addText(text, false);
  const std::vector<std::string> items = inner.finishItems();
  return items.empty() ? "<mrow/>" : Row(items);
}

}  // namespace

std::string MarkedTextToUnicode(const MarkedText& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text.text[i];
    // Kinds may be shorter than the text; the missing entries count as normal.
    const int kind = DrawnKind(i < text.kinds.size() ? text.kinds[i] : KIND_NORMAL);
    if (kind == KIND_NORMAL) {
      if (c == '.' && !IsDecimalPoint(text, i))
        out += "·";
      else
        out.push_back(c);
      continue;
    }
    const std::string_view form = ScriptForm(c, kind);
    if (form.empty())
      out.push_back(c);
    else
      out += form;
  }
  return out;
}

std::string MarkedTextToMathml(const MarkedText& text) {
  MathmlBuilder builder;
  const auto kindAt = [&](std::size_t i) {
    return DrawnKind(i < text.kinds.size() ? text.kinds[i] : KIND_NORMAL);
  };
  // The index just past the run of characters whose drawn kind matches the one at `from`.
  const auto runEnd = [&](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && kindAt(end) == kindAt(from)) ++end;
    return end;
  };
  const std::string_view all(text.text);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = runEnd(i);
    const int kind = kindAt(i);
    if (kind == KIND_NORMAL) {
      builder.addText(all.substr(i, end - i), true);
      i = end;
      continue;
    }
    // A subscript run and a superscript run right after each other (in
    // either order) go on the same base.
    std::string sub, sup;
    bool hasSub = false, hasSup = false;
    std::size_t at = i;
    while (at < text.size() && kindAt(at) != KIND_NORMAL) {
      const std::size_t stop = runEnd(at);
      const bool isSub = kindAt(at) == KIND_SUBSCRIPT;
      // A second run of a kind already taken stops the set. With sub, sup, sub, the third run is
      // attached on the next pass to the msubsup just built.
      if ((isSub && hasSub) || (!isSub && hasSup)) break;
      (isSub ? sub : sup) = ScriptContent(all.substr(at, stop - at));
      (isSub ? hasSub : hasSup) = true;
      at = stop;
    }
    builder.attachScripts(hasSub ? &sub : nullptr, hasSup ? &sup : nullptr);
    i = at;
  }
  std::string out = "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">";
  for (const std::string& item : builder.finishItems()) out += item;
  return out + "</math>";
}

}  // namespace tavilor
