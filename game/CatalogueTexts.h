#pragma once
// What a screen's text catalogue holds of the shipped language files, and the steps the three
// catalogues share when they apply a language: writing texts into elements, the layout changes,
// and Arabic shaping.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/LanguageTable.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets.h"

class CatalogueTexts {
 public:
  // Reads the English file and, when `language` is one of the translated ones, that language's
  // (a file that does not load leaves the screen in English). Tells the text system the language,
  // so that Han characters take its forms.
  void Load(eng::Engine& e, const std::string& language);

  // The translated language's table; null for English and for names outside the 22.
  const LanguageTable* own() const { return own_ ? &*own_ : nullptr; }
  // The language's text of a key, else the English one, else "".
  const std::string& Text(const std::string& key) const;
  // The English text of a key, "" when there is none.
  const std::string& English(const std::string& key) const;
  // The same, reading the English file first when nothing is loaded yet (a scene lays its texts
  // out before its catalogue's load step).
  const std::string& English(eng::Engine& e, const std::string& key);
  // The language's text of the first key that starts with `prefix` and whose English text is
  // `english` (lines the game keeps in English until they are shown); null when no key is.
  const std::string* TextOfEnglish(const std::string& english, const std::string& prefix) const;
  // A form filled in: the language's, else the English one; "" when neither file has it.
  std::string Form(const std::string& method, const std::map<std::string, std::string>& values) const;
  // The milestone message of a level with the title put in where the language has a place for it.
  std::string Milestone(int level, const std::string& title) const;
  // The title of a build: the language's rendering, else English's, else the build's name.
  std::string Title(const std::string& build) const;
  std::string EnglishTitle(const std::string& build) const;
  // A screen's layout changes: the language's, or English's when no translation is loaded.
  const std::vector<LayoutChange>& Layout(const std::string& screen) const;

 private:
  std::optional<LanguageTable> english_, own_;
};

// Fields of a catalogue by key, for assigning them all from one table.
using TextFields = std::vector<std::pair<const char*, std::string*>>;
void AssignFields(const TextFields& fields, const std::function<const std::string&(const std::string&)>& text);

// Names every element after its key, so that a text is found by the key it is translated under,
// in any language (a button's label is then its key, the button keeps its own name).
void NameElementsByKey(const std::map<std::string, eng::Text*>& elements);
// Writes the table's text into every element it has one for; returns the elements written.
std::vector<eng::Text*> WriteElementTexts(const LanguageTable& t, const std::map<std::string, eng::Text*>& elements);
// Applies a screen's changes to the objects `find` gives by name (absent ones are skipped).
void ApplyLayout(const std::vector<LayoutChange>& changes,
                 const std::function<eng::GameObject*(const std::string&)>& find);
// A screen's changes and then those of the build it runs in ("menu_landscape", "menu_portrait").
void ApplyScreenLayout(eng::Engine& e, const CatalogueTexts& texts, const std::string& screen,
                       const std::function<eng::GameObject*(const std::string&)>& find);
// An element of the map by key as an object, for ApplyLayout; null when absent.
eng::GameObject* ElementObject(const std::map<std::string, eng::Text*>& elements, const std::string& key);

// Arabic for display: letters joined, reversed for the left-to-right renderer, diacritics kept,
// digits in Arabic-Indic form.
std::string ShapeRightToLeft(const std::string& text);
inline bool IsRightToLeft(const std::string& language) { return language == "Arabic"; }
