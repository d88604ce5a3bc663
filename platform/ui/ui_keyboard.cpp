// The focused text field: focus, typing and editing keys, and what its texts show.
#include <cmath>
#include <vector>

#include "platform/core/utf8.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8_edit.h"

namespace eng {

void UiSystem::Focus(InputField* field) {
  if (field == focused_) return;
  Unfocus();
  if (!field || !field->gameObject()) return;
  focused_ = field;
  focusedObject_ = field->gameObject();
  field->focused = true;
  field->caret = field->text.size();
  blinkStart_ = engine_.time().frameTime();
  if (auto* keyboard = engine_.service<KeyboardControl>()) {
    // While touches are routed the tree is this frame's (and elements of it are in use); a focus
    // asked for by the game at any other time needs a fresh one.
    if (!routing_) BuildTree();
    Rect area;
    if (const UiElement* e = tree_.Find(focusedObject_)) area = UiTree::BoundsOf(UiTree::QuadOf(e->toPainter, e->local));
    keyboard->StartTextInput(area);
  }
}

void UiSystem::Unfocus() {
  if (!focused_) return;
  // A composition left open goes with the keyboard; the input method starts afresh next time.
  engine_.input().FeedComposition("");
  focused_->focused = false;
  focused_ = nullptr;
  focusedObject_ = nullptr;
  if (auto* keyboard = engine_.service<KeyboardControl>()) keyboard->StopTextInput();
}

bool UiSystem::caretVisible() const {
  double t = engine_.time().frameTime() - blinkStart_;
  return std::fmod(std::max(0.0, t), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
}

void UiSystem::FeedFocusedField() {
  if (!focused_) return;
  // The game may hide the field or take the focus away itself.
  if (!focused_->focused || !IsShown(focusedObject_)) {
    Unfocus();
    return;
  }
  InputField& f = *focused_;
  const Input& in = engine_.input();
  f.caret = utf8::Snap(f.text, f.caret);
  size_t caretBefore = f.caret;
  bool changed = false;
  if (!in.typedText().empty()) changed |= InsertTyped(f, in.typedText());
  // While the input method composes, the editing keys are its own.
  if (in.composition().empty()) {
    if (in.keyDown(Key::Backspace)) changed |= EraseBeforeCaret(f);
    if (in.keyDown(Key::Delete)) changed |= EraseAfterCaret(f);
    if (in.keyDown(Key::Left)) MoveCaret(f, CaretMove::Left);
    if (in.keyDown(Key::Right)) MoveCaret(f, CaretMove::Right);
    if (in.keyDown(Key::Home)) MoveCaret(f, CaretMove::Home);
    if (in.keyDown(Key::End)) MoveCaret(f, CaretMove::End);
    if (in.keyDown(Key::Enter)) {
      if (f.multiLine) changed |= InsertTyped(f, "\n");
      else if (f.onSubmit) fieldCalls_.push_back([call = f.onSubmit, text = f.text] { call(text); });
    }
  }
  if (changed || f.caret != caretBefore) blinkStart_ = engine_.time().frameTime();  // the caret shows while typing
  if (changed && f.onValueChanged) fieldCalls_.push_back([call = f.onValueChanged, text = f.text] { call(text); });
  if (changed) SyncField(f);
}

void UiSystem::SyncField(InputField& f) {
  f.caret = utf8::Snap(f.text, f.caret);
  if (Text* t = TextOf(f)) t->text = f.text;
  if (Text* p = PlaceholderOf(f)) p->enabled = f.text.empty();
}

void UiSystem::SyncFields() {
  for (const UiElement& e : tree_.elements()) {
    if (!e.field) continue;
    InputField& f = *e.field;
    SyncField(f);
    Text* t = TextOf(f);
    if (!t) continue;
    // The focused field shows the input method's composition at its caret, not yet part of its text.
    const std::string& composing = engine_.input().composition();
    size_t caret = utf8::Snap(f.text, f.caret);  // the game may have changed the text meanwhile
    if (&f == focused_ && !composing.empty()) {
      t->text = f.text.substr(0, caret) + composing + f.text.substr(caret);
      caret += composing.size();
      if (Text* p = PlaceholderOf(f)) p->enabled = false;
    }
    ShowAroundCaret(f, *t, caret);
  }
}

void UiSystem::ShowAroundCaret(InputField& f, Text& t, size_t caret) {
  f.shownFrom = 0;
  auto* r = t.gameObject()->rectTransform();
  if (f.multiLine || t.wrap || !r || t.preferredWidth() <= r->rect().width) return;
  // Too wide for its box: the part that fits and ends at the caret, or at the text's end when the
  // caret's part reaches it.
  const std::string whole = t.text;
  const float room = r->rect().width;
  auto fits = [&](size_t from, size_t to) {
    t.text = whole.substr(from, to - from);
    return t.preferredWidth() <= room;
  };
  // The earliest character start that still fits before the caret (widths only grow with length).
  std::vector<size_t> starts;
  for (size_t i = 0; i < caret; i = utf8::Next(whole, i)) starts.push_back(i);
  starts.push_back(caret);
  size_t lo = 0, hi = starts.size() - 1;
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (fits(starts[mid], caret)) hi = mid;
    else lo = mid + 1;
  }
  const size_t from = starts[lo];
  // Then as much after the caret as still fits.
  std::vector<size_t> ends{caret};
  for (size_t i = caret; i < whole.size();) ends.push_back(i = utf8::Next(whole, i));
  lo = 0, hi = ends.size() - 1;
  while (lo < hi) {
    size_t mid = (lo + hi + 1) / 2;
    if (fits(from, ends[mid])) lo = mid;
    else hi = mid - 1;
  }
  const size_t end = ends[lo];
  t.text = whole.substr(from, end - from);
  f.shownFrom = from;
}

size_t UiSystem::ShownCaret() const {
  if (!focused_) return 0;
  const size_t caret = utf8::Snap(focused_->text, focused_->caret) + engine_.input().composition().size();
  return caret >= focused_->shownFrom ? caret - focused_->shownFrom : 0;
}

}  // namespace eng
