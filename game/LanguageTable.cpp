/*
 * Turns a language file's JSON into lookup tables of texts, forms, milestone messages, titles and
 * layout changes, and refuses the whole file at the first fault. Load fetches the file and hands
 * it to Parse, which checks each section with a helper that fills its output and reports through
 * Fail. The lookups return pointers or references into the table, so these must not outlive it.
 * NameIn takes a separate path that stops at the language's own name, without building a table.
 */
#include "game/LanguageTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/res/resources.h"

using nlohmann::json;

// ---- forms

bool TextForm::Parse(std::string_view text, TextForm* out, std::string* error) {
  // One pass gathers plain characters in `literal` and flushes them when a placeholder starts.
  // "{min}:{sec2}" becomes the value min, the text ":" and the value sec2. Braces cannot be
  // escaped, and `error` must not be null here, unlike in Fail.
  out->parts.clear();
  std::string literal;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // The '}' of a well-formed placeholder is skipped below, so one met here has no partner.
    if (c == '}') {
      *error = "a '}' without its '{'";
      return false;
    }
    if (c != '{') {
      literal.push_back(c);
      continue;
    }
    const size_t close = text.find('}', i + 1);
    const std::string_view name = close == std::string_view::npos ? std::string_view() : text.substr(i + 1, close - i - 1);
    // The test for '{' inside the name catches an unclosed brace followed by a good one: "{a{b}"
    // would otherwise give the name "a{b".
    if (close == std::string_view::npos || name.empty() || name.find('{') != std::string_view::npos) {
      *error = "a '{' without a name and its '}'";
      return false;
    }
    if (!literal.empty()) out->parts.push_back({false, std::move(literal)});
    // A moved-from string has unspecified content, so it is emptied before the next literal
    // gathers in it.
    literal.clear();
    out->parts.push_back({true, std::string(name)});
    // Lands on the '}', and the loop's own increment then steps past it.
    i = close;
  }
  if (!literal.empty()) out->parts.push_back({false, std::move(literal)});
  return true;
}

int TextForm::Count(const std::string& name) const {
  int n = 0;
  // Each match adds 1; a literal part with the same text does not count.
  for (const Part& p : parts) n += p.value && p.text == name;
  return n;
}

std::string TextForm::Fill(const std::map<std::string, std::string>& values) const {
  std::string out;
  for (const Part& p : parts) {
    if (!p.value) {
      out += p.text;
    } else if (auto it = values.find(p.text); it != values.end()) {
      out += it->second;
    }
  }
  return out;
}

// ---- the file

namespace {

// Returns false so that a check can report and leave in one statement. Functions that return an
// optional write `Fail(...), std::nullopt`, which drops the false. A null `error` only loses the
// message.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

// A form whose placeholders are the ones its rule allows, each as often as the rule says.
bool ParseForm(const std::string& where, const json& value, const LanguageTable::FormRule& formRule, TextForm* out,
               std::string* error) {
  const auto& rule = formRule.placeholders;
  if (!value.is_string()) return Fail(error, where + " is not a text");
  std::string why;
  if (!TextForm::Parse(value.get_ref<const std::string&>(), out, &why)) return Fail(error, where + ": " + why);
  // Unknown names are refused first, since the count below looks only at names in the rule and
  // would miss them.
  for (const auto& part : out->parts) {
    if (!part.value) continue;
    bool known = false;
    for (const auto& [name, least, most] : rule) known = known || part.text == name;
    if (!known) return Fail(error, where + ": unknown placeholder {" + part.text + "}");
  }
  for (const auto& [name, least, most] : rule) {
    const int n = out->Count(name);
    if (n < least || n > most)
      return Fail(error, where + ": {" + std::string(name) + "} appears " + std::to_string(n) + " times");
  }
  // The counts alone cannot express "one or the other". For timeUnderString both sec and sec2 may
  // appear 0 or 1 times, so a form with neither (present = 0) or both (present = 2) passes them
  // and is refused here.
  if (!formRule.oneOf.empty()) {
    int present = 0;
    std::string names;
    for (const char* name : formRule.oneOf) {
      present += out->Count(name) > 0;
      names += std::string(names.empty() ? "{" : " or {") + name + "}";
    }
    if (present != 1) return Fail(error, where + ": needs one of " + names);
  }
  return true;
}

std::optional<eng::Vec2> Pair(const json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return std::nullopt;
  return eng::Vec2{v[0].get<float>(), v[1].get<float>()};
}

std::optional<eng::FontStyle> StyleNamed(const json& v) {
  if (!v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  if (s == "Normal") return eng::FontStyle::Normal;
  if (s == "Bold") return eng::FontStyle::Bold;
  if (s == "Italic") return eng::FontStyle::Italic;
  if (s == "BoldAndItalic") return eng::FontStyle::BoldAndItalic;
  return std::nullopt;
}

bool ParseChange(const std::string& where, const std::string& element, const json& v, LayoutChange* out,
                 std::string* error) {
  if (!v.is_object()) return Fail(error, where + " is not an object");
  // On failure `out` may be partly filled; Parse then drops the whole table, so no caller sees it.
  out->element = element;
  for (const auto& [prop, value] : v.items()) {
    const std::string at = where + "." + prop;
    bool ok = true;
    if (prop == "fontSize") {
      // The type test must come first: get<int>() on a string or an object throws, and && stops
      // before it.
      ok = value.is_number_integer() && value.get<int>() > 0 && value.get<int>() < 1000;
      if (ok) out->fontSize = value.get<int>();
    } else if (prop == "lineSpacing") {
      ok = value.is_number() && value.get<float>() > 0 && value.get<float>() < 10;
      if (ok) out->lineSpacing = value.get<float>();
    } else if (prop == "fontStyle") {
      // An unknown style leaves the optional empty, and that emptiness is the failure signal;
      // position and size work the same way.
      out->fontStyle = StyleNamed(value);
      ok = out->fontStyle.has_value();
    } else if (prop == "position") {
      out->position = Pair(value);
      ok = out->position.has_value();
    } else if (prop == "size") {
      out->size = Pair(value);
      // A size may be zero but not negative, while a position may have either sign.
      ok = out->size.has_value() && out->size->x >= 0 && out->size->y >= 0;
    } else if (prop == "y") {
      ok = value.is_number();
      if (ok) out->y = value.get<float>();
    } else if (prop == "active") {
      ok = value.is_boolean();
      if (ok) out->active = value.get<bool>();
    } else {
      // A misspelt property fails the file instead of being silently ignored.
      return Fail(error, at + ": no such change");
    }
    if (!ok) return Fail(error, at + ": not a valid value");
  }
  return true;
}

// A member that must be an object of texts.
bool TextMap(const json& doc, const char* member, bool required, std::map<std::string, std::string>* out,
             std::string* error) {
  // A missing optional member succeeds and leaves `out` untouched. This test also guards the
  // lookup below, because operator[] on a const json must not be given an absent key.
  if (!doc.contains(member)) return !required || Fail(error, std::string("no \"") + member + "\"");
  const json& m = doc[member];
  if (!m.is_object()) return Fail(error, std::string("\"") + member + "\" is not an object");
  for (const auto& [key, value] : m.items()) {
    if (!value.is_string()) return Fail(error, std::string(member) + "." + key + " is not a text");
    (*out)[key] = value.get<std::string>();
  }
  return true;
}

}  // namespace

const std::vector<LanguageTable::FormRule>& LanguageTable::FormRules() {
  // Built on the first call and kept for the rest of the run, so references to the rules stay
  // valid.
  static const std::vector<FormRule> rules = {
      {"level_counter", {{"n", 1, 1}, {"level_str", 0, 1}}},
      {"CongratulationOnReaching", {{"level", 1, 1}}},
      {"Gain_More", {{"coins", 1, 1}}},
      // {sec2} is the seconds with two digits, for a clock-like "2:05".
      {"timeUnderString", {{"min", 1, 1}, {"sec", 0, 1}, {"sec2", 0, 1}}, {"sec", "sec2"}},
      {"tilesLeftString", {{"n", 1, 1}}},
      {"tileLeftString", {{"n", 1, 1}}},
      {"Welcome", {{"title", 0, 1}}},
  };
  return rules;
}

const std::vector<std::string>& LanguageTable::MilestoneKeys() {
  // Kept as text because they are compared both with the JSON member names and with the level
  // number written out in Milestone.
  static const std::vector<std::string> keys = {"10", "50", "100", "200", "300", "400", "500", "other"};
  return keys;
}

const std::vector<std::string>& LanguageTable::LayoutScreens() {
  // Parse refuses a layout section under any other name, so a new screen or variant must be added
  // here before a file can use it.
  static const std::vector<std::string> screens = {"menu",           "board",           "editor",
                                                   "menu_landscape", "board_landscape", "editor_landscape",
                                                   "menu_portrait",  "board_portrait",  "editor_portrait"};
  return screens;
}

std::optional<LanguageTable> LanguageTable::Parse(std::string_view text, std::string* error) {
  // The last argument turns exceptions off: malformed text gives a discarded value, tested next.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return Fail(error, "not JSON"), std::nullopt;
  if (!doc.is_object()) return Fail(error, "not a JSON object"), std::nullopt;
  LanguageTable t;
  for (const auto& [key, value] : doc.items()) {
    static const char* const known[] = {"language", "name", "texts", "forms", "milestones", "title", "layout"};
    if (std::find(std::begin(known), std::end(known), key) == std::end(known))
      return Fail(error, "unknown member \"" + key + "\""), std::nullopt;
  }
  // Each pair ties a member name to the field of `t` it fills; both texts are required and must
  // not be empty.
  for (auto [member, target] : {std::pair{"language", &t.language_}, std::pair{"name", &t.name_}}) {
    if (!doc.contains(member) || !doc[member].is_string() || doc[member].get_ref<const std::string&>().empty())
      return Fail(error, std::string("no \"") + member + "\" text"), std::nullopt;
    *target = doc[member].get<std::string>();
  }
  if (!TextMap(doc, "texts", true, &t.texts_, error) || !TextMap(doc, "title", false, &t.titles_, error))
    return std::nullopt;

  if (doc.contains("forms")) {
    const json& forms = doc["forms"];
    if (!forms.is_object()) return Fail(error, "\"forms\" is not an object"), std::nullopt;
    for (const auto& [method, value] : forms.items()) {
      const auto& rules = FormRules();
      auto rule = std::find_if(rules.begin(), rules.end(), [&](const FormRule& r) { return method == r.form; });
      if (rule == rules.end()) return Fail(error, "forms." + method + ": no such form"), std::nullopt;
      // The map entry is created before its form is checked. That is harmless, as a failure
      // returns without `t`.
      if (!ParseForm("forms." + method, value, *rule, &t.forms_[method], error)) return std::nullopt;
    }
  }
  if (doc.contains("milestones")) {
    const json& ms = doc["milestones"];
    if (!ms.is_object()) return Fail(error, "\"milestones\" is not an object"), std::nullopt;
    for (const auto& [level, value] : ms.items()) {
      const auto& keys = MilestoneKeys();
      if (std::find(keys.begin(), keys.end(), level) == keys.end())
        return Fail(error, "milestones." + level + ": no such milestone"), std::nullopt;
      // Every milestone shares this rule made on the spot: {title} at most once and no other
      // placeholder. No milestone has to be present, so Milestone can return null.
      if (!ParseForm("milestones." + level, value, {"milestone", {{"title", 0, 1}}}, &t.milestones_[level], error))
        return std::nullopt;
    }
  }
  if (doc.contains("layout")) {
    const json& layout = doc["layout"];
    if (!layout.is_object()) return Fail(error, "\"layout\" is not an object"), std::nullopt;
    for (const auto& [screen, elements] : layout.items()) {
      const auto& screens = LayoutScreens();
      if (std::find(screens.begin(), screens.end(), screen) == screens.end())
        return Fail(error, "layout." + screen + ": no such screen"), std::nullopt;
      if (!elements.is_object()) return Fail(error, "layout." + screen + " is not an object"), std::nullopt;
      auto& changes = t.layout_[screen];
      // The json type keeps an object's members sorted by name, so the changes are stored in order
      // of element name.
      for (const auto& [element, change] : elements.items()) {
        // The change is added first and then filled in place through back().
        changes.emplace_back();
        if (!ParseChange("layout." + screen + "." + element, element, change, &changes.back(), error))
          return std::nullopt;
      }
    }
  }
  return t;
}

namespace {

// Reads events until the top-level "name" text, then stops the parser.
struct NameReader : nlohmann::json_sax<json> {
  // `depth` counts the open objects and arrays, so it is 1 directly inside the document's object.
  // `atName` is set by the key "name" at that level and holds only for the value that follows.
  std::string name;
  int depth = 0;
  bool atName = false;

  bool Value(const std::string* s = nullptr) {
    if (atName && depth == 1 && s) {
      name = *s;
      // Returning false from a handler makes the parser stop, so the rest of the file is not read.
      return false;
    }
    atName = false;
    return true;
  }
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t& s) override { return Value(&s); }
  bool binary(binary_t&) override { return Value(); }
  // Value() runs before the depth grows, to clear `atName`: if "name" holds an object or array, no
  // string inside it is taken for the name.
  bool start_object(std::size_t) override { return Value(), ++depth, true; }
  bool end_object() override { return --depth, true; }
  bool start_array(std::size_t) override { return Value(), ++depth, true; }
  bool end_array() override { return --depth, true; }
  bool key(string_t& k) override {
    // The depth test keeps out a "name" key nested in another section, such as one among the texts
    // at depth 2.
    atName = depth == 1 && k == "name";
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

}  // namespace

std::string LanguageTable::NameIn(std::string_view text) {
  NameReader reader;
  // The result is ignored because it is false both when the name was found and when the text is
  // malformed; `reader.name` tells them apart, being still empty in the second case. A fault after
  // the name goes unnoticed.
  json::sax_parse(text.begin(), text.end(), &reader, nlohmann::detail::input_format_t::json, false);
  return reader.name;
}

std::optional<LanguageTable> LanguageTable::Load(eng::Resources& res, const std::string& language,
                                                 std::string* error) {
  // Parse does not know which language was asked for, so its message is caught here and prefixed
  // with the name.
  std::string why;
  const auto text = res.Text(std::string(kFolder) + "/" + language);
  if (!text) {
    Fail(error, "no file for " + language);
    return std::nullopt;
  }
  auto table = Parse(*text, &why);
  if (!table) {
    Fail(error, language + ": " + why);
    return std::nullopt;
  }
  // The file's own "language" must match the name it was requested by, which catches a file copied
  // for a new language with that member left unchanged.
  if (table->language_ != language) {
    Fail(error, language + ": the file names " + table->language_);
    return std::nullopt;
  }
  return table;
}

const std::string* LanguageTable::Text(const std::string& key) const {
  auto it = texts_.find(key);
  return it == texts_.end() ? nullptr : &it->second;
}

const TextForm* LanguageTable::Form(const std::string& method) const {
  auto it = forms_.find(method);
  return it == forms_.end() ? nullptr : &it->second;
}

const TextForm* LanguageTable::Milestone(int level) const {
  const auto& keys = MilestoneKeys();
  std::string key = std::to_string(level);
  // Level 50 keeps the key "50", while 60 becomes "other". The choice depends on the key list, not
  // on the file: if the file lacks "50", level 50 gives null even when "other" is there.
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) key = "other";
  auto it = milestones_.find(key);
  return it == milestones_.end() ? nullptr : &it->second;
}

const std::string* LanguageTable::Title(const std::string& build) const {
  auto it = titles_.find(build);
  return it == titles_.end() ? nullptr : &it->second;
}

const std::vector<LayoutChange>& LanguageTable::Layout(const std::string& screen) const {
  // A shared empty list lets the method return a reference for a screen without changes. Only the
  // exact name is looked up, so "board" and "board_landscape" take two calls.
  static const std::vector<LayoutChange> none;
  auto it = layout_.find(screen);
  return it == layout_.end() ? none : it->second;
}
