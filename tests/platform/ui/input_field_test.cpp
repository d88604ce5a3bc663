// Text fields: UTF-8 editing at the caret, the character limit, focus by taps, typing and submit.
#include "ui_test_support.h"

namespace eng::test {
namespace {

enum class Op { Type, Backspace, Delete, Left, Right, Home, End };
// typed is read for Op::Type only; its default lets the other steps be written as just {Op::Left}.
struct Step {
  Op op;
  std::string typed = {};
};
// Carets are byte offsets into the UTF-8 text, not letter counts: at the end of héllo the caret is
// 6. A limit of 0 means no limit.
struct EditCase {
  const char* what;
  std::string text;
  size_t caret;
  int limit;
  bool multiLine;
  std::vector<Step> steps;
  std::string expectText;
  size_t expectCaret;
};

void Apply(InputField& f, const Step& s) {
  switch (s.op) {
    case Op::Type: InsertTyped(f, s.typed); break;
    case Op::Backspace: EraseBeforeCaret(f); break;
    case Op::Delete: EraseAfterCaret(f); break;
    case Op::Left: MoveCaret(f, CaretMove::Left); break;
    case Op::Right: MoveCaret(f, CaretMove::Right); break;
    case Op::Home: MoveCaret(f, CaretMove::Home); break;
    case Op::End: MoveCaret(f, CaretMove::End); break;
  }
}

TEST(TextEditing, WorksOnCodePoints) {
  const Step bs{Op::Backspace}, del{Op::Delete}, left{Op::Left}, right{Op::Right};
  // Some literals are split because a hex escape runs on through any hex digits after it, so a b
  // or c written directly behind one would be read as part of it. Four lefts from 6 in héllo go 5,
  // 4, 3, 1, the last over both bytes of é. With a limit of 5, the four letters of héll leave room
  // for one more: 日 goes in, 本 is dropped, and the caret ends at 5 + 3 = 8.
  const EditCase cases[] = {
      {"typing at the end", "", 0, 0, false, {{Op::Type, "h\xC3\xA9llo"}}, "h\xC3\xA9llo", 6},
      {"backspace over a 2-byte letter", "h\xC3\xA9llo", 3, 0, false, {bs}, "hllo", 1},
      {"backspace over a 3-byte letter", "\xE6\x97\xA5\xE6\x9C\xAC", 6, 0, false, {bs}, "\xE6\x97\xA5", 3},
      {"backspace at the start", "ab", 0, 0, false, {bs}, "ab", 0},
      {"delete before a 3-byte letter", "\xE6\x97\xA5\xE6\x9C\xAC", 0, 0, false, {del}, "\xE6\x9C\xAC", 0},
      {"delete at the end", "ab", 2, 0, false, {del}, "ab", 2},
      {"left steps over whole letters", "h\xC3\xA9llo", 6, 0, false, {left, left, left, left}, "h\xC3\xA9llo", 1},
      {"right steps over whole letters", "h\xC3\xA9llo", 1, 0, false, {right}, "h\xC3\xA9llo", 3},
      {"home, type, end, type", "\xE6\x97\xA5", 3, 0, false, {{Op::Home}, {Op::Type, "a"}, {Op::End}, {Op::Type, "b"}},
       "a\xE6\x97\xA5" "b", 5},
      {"insert in the middle", "hllo", 1, 0, false, {{Op::Type, "\xC3\xA9"}}, "h\xC3\xA9llo", 3},
      {"a caret inside a letter goes back to its start", "h\xC3\xA9llo", 2, 0, false, {{Op::Type, "x"}},
       "hx\xC3\xA9llo", 2},
      {"the limit counts letters, not bytes", "h\xC3\xA9ll", 5, 5, false, {{Op::Type, "\xE6\x97\xA5\xE6\x9C\xAC"}},
       "h\xC3\xA9ll\xE6\x97\xA5", 8},
      {"nothing fits in a full field", "h\xC3\xA9llo", 6, 5, false, {{Op::Type, "x"}}, "h\xC3\xA9llo", 6},
      {"malformed bytes are dropped", "", 0, 0, false, {{Op::Type, "a\xFF" "b\xC3" "c\xE6\x97"}}, "abc", 3},
      {"overlong and surrogate forms are dropped", "", 0, 0, false, {{Op::Type, "\xC0\xAF" "x\xED\xA0\x80"}}, "x", 1},
      {"a line break is dropped on one line", "", 0, 0, false, {{Op::Type, "a\nb\tc"}}, "abc", 3},
      {"a line break is kept in a multi-line field", "", 0, 0, true, {{Op::Type, "a\nb"}}, "a\nb", 3},
      {"a four-byte emoji is one letter", "", 0, 2, false, {{Op::Type, "\xF0\x9F\x98\x80xy"}}, "\xF0\x9F\x98\x80x", 5},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    InputField f;
    f.text = c.text;
    f.caret = c.caret;
    f.characterLimit = c.limit;
    f.multiLine = c.multiLine;
    for (const Step& s : c.steps) Apply(f, s);
    EXPECT_EQ(f.text, c.expectText);
    EXPECT_EQ(f.caret, c.expectCaret);
  }
}

// Counts the starts and stops the UI asks for, so a repeated request shows up in a test; lastArea
// keeps only the latest area.
class RecordingKeyboard : public KeyboardControl {
 public:
  void StartTextInput(Rect area) override {
    ++starts;
    lastArea = area;
  }
  void StopTextInput() override { ++stops; }
  int starts = 0, stops = 0;
  Rect lastArea;
};

// Builds one field with its text and placeholder labels and records what its callbacks report. Fed
// input takes effect in the next frame, which is why Type and Press each run one after feeding.
class FieldTest : public UiFixture {
 protected:
  void SetUp() override {
    engine.Provide<KeyboardControl>(&keyboard);
    canvas = MakeCanvas();
    GameObject* box = Box(canvas, "InputMsg", {0, -200}, {200, 30});
    field = box->AddComponent<InputField>();
    field->textComponent = Label(box, "Text", "", {0, 0}, {190, 30});
    field->placeholder = Label(box, "Placeholder", "Write here", {0, 0}, {190, 30});
    field->onSubmit = [this](const std::string& s) { submitted.push_back(s); };
    field->onValueChanged = [this](const std::string&) { ++changes; };
    Frame();
  }
  void Type(const std::string& s) {
    engine.input().FeedText(s);
    Frame();
  }
  void Press(Key k) {
    engine.input().FeedKey(k);
    Frame();
  }

  RecordingKeyboard keyboard;
  GameObject* canvas = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> submitted;
  int changes = 0;
};

TEST_F(FieldTest, TapFocusesTypingEditsAndATapElsewhereUnfocuses) {
  Type("ignored");  // nothing has the keyboard yet
  EXPECT_EQ(field->text, "");
  Tap(At(field->gameObject()));
  EXPECT_TRUE(field->focused);
  EXPECT_EQ(ui.focusedField(), field);
  EXPECT_EQ(keyboard.starts, 1);
  // The area handed to the input method is the field's, in pixels from the top-left corner.
  EXPECT_NEAR(keyboard.lastArea.width, 200 * 1.28f, 0.01f);
  // The field's centre is 200 units below the screen's, at 320 + 256 = 576 pixels, and its top
  // edge is half its 30 units higher, at 556.8.
  EXPECT_NEAR(keyboard.lastArea.y, 320 + 200 * 1.28f - 15 * 1.28f, 0.01f);

  Type("h\xC3\xA9llo");
  EXPECT_EQ(field->text, "h\xC3\xA9llo");
  EXPECT_EQ(field->textComponent->text, "h\xC3\xA9llo");  // what is shown follows
  EXPECT_FALSE(field->placeholder->enabled);
  // Three steps take the caret from 6 to 3, just behind é, and the backspace then removes both its
  // bytes.
  Press(Key::Left);
  Press(Key::Left);
  Press(Key::Left);
  Press(Key::Backspace);
  EXPECT_EQ(field->text, "hllo");
  Press(Key::End);
  Type(" \xE6\x97\xA5\xE6\x9C\xAC");
  Press(Key::Backspace);
  EXPECT_EQ(field->text, "hllo \xE6\x97\xA5");
  // Two typed pieces and two backspaces. Moving the caret is no change, and a piece counts once
  // however many letters it has.
  EXPECT_EQ(changes, 4);

  Tap({10, 10});  // over nothing of the UI
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(keyboard.stops, 1);
  Type("x");
  EXPECT_EQ(field->text, "hllo \xE6\x97\xA5");
}

TEST_F(FieldTest, EnterSubmitsOnOneLineAndBreaksTheLineInMultiLine) {
  Tap(At(field->gameObject()));
  Type("hi");
  Press(Key::Enter);
  ASSERT_EQ(submitted.size(), 1u);
  EXPECT_EQ(submitted[0], "hi");
  // Submitting neither empties the field nor takes its focus: the next Enter and text go in
  // without another tap.
  EXPECT_EQ(field->text, "hi");
  field->multiLine = true;
  Press(Key::Enter);
  Type("there");
  EXPECT_EQ(field->text, "hi\nthere");
  EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(FieldTest, PlaceholderShowsWhileTheTextIsEmpty) {
  EXPECT_TRUE(field->placeholder->enabled);
  field->text = "set by the game";
  // A text set from code reaches the labels with the next frame.
  Frame();
  EXPECT_EQ(field->textComponent->text, "set by the game");
  EXPECT_FALSE(field->placeholder->enabled);
  field->text.clear();  // the chat empties the field after sending
  Frame();
  EXPECT_TRUE(field->placeholder->enabled);
  EXPECT_EQ(field->textComponent->text, "");
}

TEST_F(FieldTest, HidingOrDestroyingTheFieldTakesTheKeyboardAway) {
  Tap(At(field->gameObject()));
  field->gameObject()->SetActive(false);
  // By the end of this frame the UI has let go of the hidden field, so the letter goes nowhere.
  Type("x");
  EXPECT_EQ(field->text, "");
  EXPECT_EQ(ui.focusedField(), nullptr);
  EXPECT_EQ(keyboard.stops, 1);
  field->gameObject()->SetActive(true);
  Tap(At(field->gameObject()));
  // From here on field may point to a destroyed component, so the checks ask only the UI and the
  // keyboard.
  engine.Destroy(field->gameObject());
  Frame();
  EXPECT_EQ(ui.focusedField(), nullptr);
  Type("x");  // nothing left to type into, and nothing breaks
  EXPECT_EQ(keyboard.stops, 2);
}

TEST_F(FieldTest, TapOnAButtonUnfocusesTheFieldAndTheButtonStillReadsIt) {
  std::string sent;
  Button* send = MakeButton(canvas, "send", {120, -200}, {40, 30}, nullptr);
  // Reads the text, then empties it, as a chat's send button would. The tap that unfocuses the
  // field must leave its text alone until this has run.
  send->AddListener([&] {
    sent = field->text;
    field->text.clear();
  });
  Tap(At(field->gameObject()));
  Type("hello");
  Tap(At(send->gameObject()));
  EXPECT_EQ(sent, "hello");
  EXPECT_FALSE(field->focused);
  EXPECT_EQ(field->textComponent->text, "");
}

TEST_F(FieldTest, AnInputMethodsCompositionShowsAtTheCaretUntilItIsTyped) {
  Tap(At(field->gameObject()));
  Type("ab");
  Press(Key::Left);
  // Spelling out 你好: shown between a and b, not yet the field's text; the keys are the input method's.
  engine.input().FeedComposition("nihao");
  Frame();
  EXPECT_EQ(field->text, "ab");
  EXPECT_EQ(field->textComponent->text, "anihaob");
  // While a composition is open neither key reaches the field: nothing is erased and nothing is
  // submitted.
  Press(Key::Backspace);
  Press(Key::Enter);
  EXPECT_EQ(field->text, "ab");
  EXPECT_TRUE(submitted.empty());
  // Chosen: the characters arrive as typed text and the composition closes.
  engine.input().FeedComposition("");
  Type("\xE4\xBD\xA0\xE5\xA5\xBD");
  EXPECT_EQ(field->text, "a\xE4\xBD\xA0\xE5\xA5\xBD" "b");
  EXPECT_EQ(field->textComponent->text, field->text);
  // One change for ab and one for 你好; the composition and the keys pressed during it count for
  // none.
  EXPECT_EQ(changes, 2);

  // A composition left open goes when the field loses the keyboard; the field shows its own text.
  engine.input().FeedComposition("ma");
  Frame();
  Tap({10, 10});
  Frame();
  EXPECT_EQ(engine.input().composition(), "");
  EXPECT_EQ(field->textComponent->text, field->text);
}

TEST_F(FieldTest, AOneLineTextWiderThanItsFieldShowsThePartAroundTheCaret) {
  field->textComponent->wrap = false;
  Tap(At(field->gameObject()));
  const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMN";  // 50 letters, about 420 units
  Type(text);
  // A reference, so after a later frame it reads what the label shows then; the check after Home
  // relies on that.
  const std::string& shown = field->textComponent->text;
  // The end, where the typing goes on, as much of it as the 190-unit box takes.
  ASSERT_LT(shown.size(), text.size());
  EXPECT_GT(shown.size(), 10u);
  // The ASSERT_LT above also guards this line: if shown were longer than text, the unsigned
  // subtraction would wrap and substr would throw.
  EXPECT_EQ(text.substr(text.size() - shown.size()), shown);
  EXPECT_LE(field->textComponent->preferredWidth(), 190);
  // The number of bytes left out in front, one per letter in this text. At about 420 / 50 = 8.4
  // units a letter some 22 fit in 190, so the shown part starts near 28.
  EXPECT_EQ(field->shownFrom, text.size() - shown.size());
  Press(Key::Home);
  EXPECT_EQ(text.substr(0, shown.size()), shown);  // the start, with the caret
  EXPECT_EQ(field->shownFrom, 0u);
  EXPECT_EQ(field->text, text);  // only what is shown is cut
  field->text = "short";
  Frame();
  EXPECT_EQ(field->textComponent->text, "short");
  EXPECT_EQ(field->shownFrom, 0u);
}

}  // namespace
}  // namespace eng::test
