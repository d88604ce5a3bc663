/*
 * Find maps a font slot, style and CJK variant to a font file and remembers the answer, hit or
 * miss. QueryFor names the family to ask for, and Lookup puts one question to fontconfig and
 * rejects a substitute that does not fit. Find calls Lookup up to three times, from the exact
 * family to any font with the script's letters, and stops at the first success.
 */
#include "platform/text/font_catalog.h"

#include <fontconfig/fontconfig.h>

namespace eng::text {

std::optional<CjkVariant> CjkVariantForLanguage(const std::string& language) {
  if (language == "Japanese") return CjkVariant::JP;
  if (language == "Korean") return CjkVariant::KR;
  if (language == "ChineseTraditional") return CjkVariant::TC;
  if (language == "ChineseSimplified") return CjkVariant::SC;
  return std::nullopt;
}

namespace {

struct SlotQuery {
  std::string family;
  const char* lang;  // asked of fontconfig when the family is missing
  char32_t probe;    // a character the fallback must have
};

// The probe counts only when Lookup asks by language. TC and SC probe two forms of the same
// character, so a font with just one of them is not taken for the other.
SlotQuery QueryFor(FontSlot slot, const std::string& latinFamily, CjkVariant cjk) {
  switch (slot) {
    case FontSlot::Latin: {
      std::string family = latinFamily == "sans" || latinFamily.empty() ? "Noto Sans"
                           : latinFamily == "serif"                     ? "Noto Serif"
                           : latinFamily == "mono"                      ? "Noto Sans Mono"
                                                                        : latinFamily;
      return {family, "en", U'A'};
    }
    case FontSlot::Cjk:
      switch (cjk) {
        case CjkVariant::JP: return {"Noto Sans CJK JP", "ja", 0x3042};
        case CjkVariant::KR: return {"Noto Sans CJK KR", "ko", 0xAC00};
        case CjkVariant::TC: return {"Noto Sans CJK TC", "zh-tw", 0x570B};
        case CjkVariant::SC: return {"Noto Sans CJK SC", "zh-cn", 0x56FD};
      }
      break;
    case FontSlot::Thai: return {"Noto Sans Thai", "th", 0x0E01};
    case FontSlot::Arabic: return {"Noto Sans Arabic", "ar", 0x0628};
    case FontSlot::Symbols: return {"Noto Sans Symbols", nullptr, 0x2192};
    case FontSlot::Symbols2: return {"Noto Sans Symbols2", nullptr, 0x2605};
    // By name only: asked by language, fontconfig would offer the colour emoji font.
    case FontSlot::Emoji: return {"Symbola", nullptr, 0x1F642};
  }
  return {"Noto Sans", "en", U'A'};
}

bool FamilyMatches(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  // A font can carry several family names, for example one per language, so each is compared until
  // the list ends.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
  return false;
}

bool HasChar(FcPattern* font, char32_t cp) {
  FcCharSet* chars = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, cp);
}

}  // namespace

// Loads a configuration of its own, so destroying it leaves fontconfig's current one alone. If
// loading fails it is null and Lookup finds nothing.
FontCatalog::FontCatalog() : config_(FcInitLoadConfigAndFonts()) {}

FontCatalog::~FontCatalog() {
  if (config_) FcConfigDestroy(config_);
}

std::optional<FontFile> FontCatalog::Lookup(const std::string& family, const char* lang, char32_t probe, bool bold,
                                            bool italic) const {
  if (!config_) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return std::nullopt;
  // With a language the family is left out of the pattern, so a missing family cannot steer the
  // match.
  if (lang)
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  else
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  // Both substitutions must come before the match: the first applies the configuration's rules,
  // the second fills in what is still unset.
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config_, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  // fontconfig always offers something: take it only if it is the family asked for, or (asked by
  // language) if it has the language's letters.
  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  const bool usable = lang ? HasChar(match, probe) : FamilyMatches(match, family);
  if (usable && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FontFile f;
    // The string belongs to the match, so it is copied before the match is destroyed.
    f.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &f.faceIndex);
    // fontconfig's own synthesis rules mark a face it would embolden or shear (and then call it
    // bold or italic); SDL_ttf must do that work instead.
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcBool embolden = FcFalse;
    FcMatrix* shear = nullptr;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
    const bool sheared = FcPatternGetMatrix(match, FC_MATRIX, 0, &shear) == FcResultMatch && shear->xy != 0;
    // Synthesis needs a bold request and a face that is not truly bold. A regular face (weight 80,
    // below demibold's 180) is marked; a real bold one (200) is not, unless fontconfig would
    // embolden it itself.
    f.synthBold = bold && (weight < FC_WEIGHT_DEMIBOLD || embolden);
    f.synthItalic = italic && (slant == FC_SLANT_ROMAN || sheared);
    found = std::move(f);
  }
  FcPatternDestroy(match);
  return found;
}

const FontFile* FontCatalog::Find(FontSlot slot, const std::string& latinFamily, FontStyle style, CjkVariant cjk) {
  // Only the Latin slot depends on the font key and only the CJK slot on the variant. Blanking
  // them elsewhere lets a serif and a sans text share one Arabic entry.
  const std::string familyKey = slot == FontSlot::Latin ? latinFamily : std::string();
  const int variant = slot == FontSlot::Cjk ? static_cast<int>(cjk) : 0;
  const auto key = std::make_tuple(static_cast<int>(slot), familyKey, static_cast<int>(style), variant);
  auto it = found_.find(key);
  if (it == found_.end()) {
    const SlotQuery q = QueryFor(slot, latinFamily, cjk);
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    const bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    // The family; for an unknown font key Noto Sans; then whatever has the script's letters.
    std::optional<FontFile> file = Lookup(q.family, nullptr, q.probe, bold, italic);
    if (!file && slot == FontSlot::Latin && q.family != "Noto Sans")
      file = Lookup("Noto Sans", nullptr, q.probe, bold, italic);
    // A family "Foo" that is not installed is tried as Foo, then as Noto Sans, then as any English
    // font with an A. Symbol and emoji slots have no language and stop at the family.
    if (!file && q.lang) file = Lookup(q.family, q.lang, q.probe, bold, italic);
    // A miss is stored too, as an empty optional, so fontconfig is not searched again for it.
    // Entries are never erased, so the pointers returned last as long as the catalog.
    it = found_.emplace(key, std::move(file)).first;
  }
  return it->second ? &*it->second : nullptr;
}

}  // namespace eng::text
