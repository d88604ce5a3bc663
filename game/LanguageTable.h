#pragma once
// One language's texts as shipped: data/languages/<Name>.json, a JSON document that translators'
// tools open as key-value text. It holds
//   "language"   the language's name as the game stores it ("French"),
//   "name"       the language's name in itself, for the chooser ("Français"),
//   "texts"      every text of the three screens by catalogue key,
//   "forms"      the texts built around a number or a name, with {placeholders},
//   "milestones" the messages sent at levels 10, 50, 100, 200, 300, 400, 500 and "other",
//   "title"      the game's title by build ("Tesselane", "Dunmere"), where the language renders it,
//   "layout"     per screen ("menu", "board", "editor"), the size, spacing, style, position and
//                visibility changes its texts need, by element; "menu_landscape", "menu_portrait"
//                and the like change more in that build only, after the screen's own. The menu's
//                changes also reach the labels of the lists it builds, by the key of the text they
//                show ("edit", "publish").
// A file that breaks these rules does not load at all, so a screen never shows half a language.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/widgets.h"

namespace eng {
class Resources;
}

// A text with placeholders, split into its parts: "Level {n}" is the text "Level " and the value n.
struct TextForm {
  struct Part {
    bool value = false;  // a placeholder: `text` is its name
    std::string text;
  };
  std::vector<Part> parts;

  // Splits "prefix {name} suffix"; false (and *error) on a lone brace or an empty name.
  static bool Parse(std::string_view text, TextForm* out, std::string* error);
  // How many times the placeholder appears.
  int Count(const std::string& name) const;
  // The text with each placeholder replaced by its value (an unknown one by nothing).
  std::string Fill(const std::map<std::string, std::string>& values) const;
};

// What a language changes on one element of a screen; unset members stay as they are.
struct LayoutChange {
  std::string element;
  std::optional<int> fontSize;
  std::optional<float> lineSpacing;
  std::optional<eng::FontStyle> fontStyle;
  std::optional<eng::Vec2> position;  // anchored position
  std::optional<float> y;             // the anchored position's vertical part only
  std::optional<eng::Vec2> size;      // the rectangle's size
  std::optional<bool> active;
};

class LanguageTable {
 public:
  // The folder of the language files among the shipped data.
  static constexpr const char* kFolder = "languages";
  // The forms and the placeholders each may hold: {name, least, most}; when `oneOf` is given,
  // exactly one of those names appears.
  struct FormRule {
    const char* form;
    std::vector<std::tuple<const char*, int, int>> placeholders;
    std::vector<const char*> oneOf = {};
  };
  static const std::vector<FormRule>& FormRules();
  static const std::vector<std::string>& MilestoneKeys();  // "10" … "500", "other"
  static const std::vector<std::string>& LayoutScreens();  // "menu", …, "menu_landscape", …, "menu_portrait", …

  // A file's JSON text; nullopt (and *error, naming what is wrong) when it breaks the rules above.
  static std::optional<LanguageTable> Parse(std::string_view json, std::string* error);
  // Only the "name" of a file's JSON text (read without the rest); "" when it has none.
  static std::string NameIn(std::string_view json);
  // The shipped file of a language; nullopt when there is none or it does not parse.
  static std::optional<LanguageTable> Load(eng::Resources& res, const std::string& language,
                                           std::string* error = nullptr);

  const std::string& language() const { return language_; }
  const std::string& name() const { return name_; }
  const std::map<std::string, std::string>& texts() const { return texts_; }
  // A text by key; null when the file has none.
  const std::string* Text(const std::string& key) const;
  // A form by method name; null when the file has none.
  const TextForm* Form(const std::string& method) const;
  // The milestone message of a level ("other" for a level that has none of its own); null when
  // the file lacks it.
  const TextForm* Milestone(int level) const;
  const std::map<std::string, TextForm>& milestones() const { return milestones_; }
  const std::map<std::string, TextForm>& forms() const { return forms_; }
  // The title of a build in this language; null where the language keeps the build's own.
  const std::string* Title(const std::string& build) const;
  const std::map<std::string, std::string>& titles() const { return titles_; }
  // The changes of one screen, in the file's order.
  const std::vector<LayoutChange>& Layout(const std::string& screen) const;

 private:
  std::string language_, name_;
  std::map<std::string, std::string> texts_;
  std::map<std::string, TextForm> forms_, milestones_;
  std::map<std::string, std::string> titles_;
  std::map<std::string, std::vector<LayoutChange>> layout_;
};
