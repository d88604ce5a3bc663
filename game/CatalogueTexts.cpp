/*
 * Answers text requests from two tables, the chosen language first and English behind it, and
 * writes texts and layout changes into a screen's elements. Load fills the tables; before it,
 * lookups give an empty text, or the build's own name for a title. Returned references and
 * pointers lead into the tables, so those from the chosen language must not be kept across another
 * Load.
 */
#include "game/CatalogueTexts.h"

#include "game/GameServices.h"
#include "game/Language.h"
#include "platform/core/rect_transform.h"
#include "platform/res/resources.h"
#include "platform/text/text_system.h"

namespace {
// Missing texts are returned as a reference to this, so it has to outlive the call.
const std::string kNone;
}

void CatalogueTexts::Load(eng::Engine& e, const std::string& language) {
  // Dropped first, so that a switch to English or a failed load leaves nothing of the previous
  // language. The English table stays and is not read again once loaded.
  own_.reset();
  if (auto* res = e.service<eng::Resources>()) {
    if (!english_) english_ = LanguageTable::Load(*res, "English");
    if (IsTranslatedLanguage(language)) own_ = LanguageTable::Load(*res, language);
  }
  if (auto* texts = e.service<eng::TextSystem>()) texts->SetDefaultLanguage(own_ ? language : std::string());
}

const std::string& CatalogueTexts::Text(const std::string& key) const {
  if (own_)
    if (const std::string* s = own_->Text(key)) return *s;
  return English(key);
}

const std::string& CatalogueTexts::English(const std::string& key) const {
  const std::string* s = english_ ? english_->Text(key) : nullptr;
  return s ? *s : kNone;
}

const std::string& CatalogueTexts::English(eng::Engine& e, const std::string& key) {
  if (!english_) Load(e, "English");
  return English(key);
}

const std::string* CatalogueTexts::TextOfEnglish(const std::string& english, const std::string& prefix) const {
  if (!english_) return nullptr;
  // Keys are sorted, so the matches stand together: with a1, b1, b2, c1 and prefix b, the scan
  // starts at b1 and stops at c1.
  for (auto it = english_->texts().lower_bound(prefix); it != english_->texts().end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    // Goes through Text, so a line without a translation comes back in English, not as null.
    if (it->second == english) return &Text(it->first);
  }
  return nullptr;
}

std::string CatalogueTexts::Form(const std::string& method, const std::map<std::string, std::string>& values) const {
  // The fallback is decided for each form: a translation lacking just this one still supplies its
  // others.
  const TextForm* f = own_ ? own_->Form(method) : nullptr;
  if (!f && english_) f = english_->Form(method);
  return f ? f->Fill(values) : std::string();
}

std::string CatalogueTexts::Milestone(int level, const std::string& title) const {
  const TextForm* f = own_ ? own_->Milestone(level) : nullptr;
  if (!f && english_) f = english_->Milestone(level);
  return f ? f->Fill({{"title", title}}) : std::string();
}

std::string CatalogueTexts::Title(const std::string& build) const {
  if (const std::string* s = own_ ? own_->Title(build) : nullptr) return *s;
  return EnglishTitle(build);
}

std::string CatalogueTexts::EnglishTitle(const std::string& build) const {
  const std::string* s = english_ ? english_->Title(build) : nullptr;
  return s ? *s : build;
}

const std::vector<LayoutChange>& CatalogueTexts::Layout(const std::string& screen) const {
  static const std::vector<LayoutChange> none;
  // A loaded translation answers alone; English changes are not mixed in.
  if (own_) return own_->Layout(screen);
  return english_ ? english_->Layout(screen) : none;
}

void AssignFields(const TextFields& fields, const std::function<const std::string&(const std::string&)>& text) {
  for (const auto& [key, field] : fields) *field = text(key);
}

void NameElementsByKey(const std::map<std::string, eng::Text*>& elements) {
  for (const auto& [key, t] : elements)
    if (t) t->gameObject()->name = key;
}

std::vector<eng::Text*> WriteElementTexts(const LanguageTable& t, const std::map<std::string, eng::Text*>& elements) {
  std::vector<eng::Text*> written;
  for (const auto& [key, element] : elements) {
    const std::string* s = t.Text(key);
    // An element without a text in this table keeps what it shows and is left out of the result.
    if (!s || !element) continue;
    element->text = *s;
    written.push_back(element);
  }
  return written;
}

void ApplyLayout(const std::vector<LayoutChange>& changes,
                 const std::function<eng::GameObject*(const std::string&)>& find) {
  for (const LayoutChange& c : changes) {
    eng::GameObject* o = find(c.element);
    if (!o) continue;
    if (auto* t = o->GetComponent<eng::Text>()) {
      // Each value is optional, and an unset one leaves the element as it is.
      if (c.fontSize) t->fontSize = *c.fontSize;
      if (c.lineSpacing) t->lineSpacing = *c.lineSpacing;
      if (c.fontStyle) t->fontStyle = *c.fontStyle;
    }
    if (auto* r = o->rectTransform()) {
      if (c.position) r->anchoredPosition = *c.position;
      // Comes after position so that it can replace just the height: position 10, 20 with y 35
      // ends at 10, 35.
      if (c.y) r->anchoredPosition.y = *c.y;
      if (c.size) r->sizeDelta = *c.size;
    }
    if (c.active) o->SetActive(*c.active);
  }
}

void ApplyScreenLayout(eng::Engine& e, const CatalogueTexts& texts, const std::string& screen,
                       const std::function<eng::GameObject*(const std::string&)>& find) {
  ApplyLayout(texts.Layout(screen), find);
  // Applied second, so where both set the same value the build's own layout wins.
  ApplyLayout(texts.Layout(screen + (Build(e).portrait ? "_portrait" : "_landscape")), find);
}

eng::GameObject* ElementObject(const std::map<std::string, eng::Text*>& elements, const std::string& key) {
  auto it = elements.find(key);
  return it != elements.end() && it->second ? it->second->gameObject() : nullptr;
}

std::string ShapeRightToLeft(const std::string& text) { return eng::ShapeArabic(text, true, true); }
