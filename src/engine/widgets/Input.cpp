/*
 * Edits one line of UTF-8 text held in `content`, with the caret and anchor as byte offsets into
 * it and the input method's unfinished text kept apart in `composing`. Keys, text and pointer
 * events change that state, then `refresh` writes the text or the hint to the label. When the
 * label renders, `decorate` adds the selection, underline and caret. Both get their picture from
 * `shown`, which merges content, composition and password masking into one string with matching
 * offsets. Edits by the user go on to `notifyChange`, while `setValueSilently` stops at `refresh`.
 */
#include "engine/widgets/Input.h"

#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/services/Services.h"
#include "engine/types/Type.h"
#include "engine/values/Utf8.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Handlers.h"
#include "engine/widgets/Label.h"

#include <cmath>

namespace orvex {
namespace {

// The bullet takes three bytes in UTF-8, so `shown` gets a masked offset by multiplying a count of
// code points by `mask.size()`: two code points give offset 6.
constexpr std::string_view mask = "\u2022";

/// The byte offset of code point `index`, or the end.
std::size_t byteOf(std::string_view text, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < index && at < text.size(); ++i)
        (void)nextCodePoint(text, at);
    return at;
}

/// The code point that ends at `at`, and where it starts.
char32_t codePointBefore(std::string_view text, std::size_t& at) {
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, four bytes at most: for a
    // two-byte letter ending at 2 it passes 1 and stops at 0. `at` must be above 0, which the
    // callers here check first.
    std::size_t start = at;
    while (start > 0 && (static_cast<unsigned char>(text[--start]) & 0xC0) == 0x80 && at - start < 4) {
    }
    std::size_t read = start;
    const char32_t point = nextCodePoint(text, read);
    at = start;
    return point;
}

/// The next place a caret may stand: past one letter and the marks on it.
std::size_t nextStop(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return text.size();
    (void)nextCodePoint(text, at);
    // `look` reads ahead and `at` follows only past a mark. With "e", a two-byte mark and "x",
    // starting from 0, `at` goes to 1, then 3, and stays there when "x" is read.
    for (std::size_t look = at; look < text.size(); at = look)
        if (!isCombiningMark(nextCodePoint(text, look)))
            break;
    return at;
}

std::size_t previousStop(std::string_view text, std::size_t at) {
    // `codePointBefore` moves `at` before the test, so the loop ends with `at` at the start of the
    // letter that carries the marks.
    while (at > 0)
        if (!isCombiningMark(codePointBefore(text, at)))
            break;
    return at;
}

/// Text as a one-line field takes it: no control characters (line breaks and tabs included), composed form.
std::string cleaned(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t point = nextCodePoint(text, at);
        if (point >= 0x20 && point != 0x7F && !(point >= 0x80 && point < 0xA0) && point != 0x2028 && point != 0x2029)
            appendUtf8(kept, point);
    }
    // Composing comes last, so a letter and a mark that a dropped character kept apart are joined
    // too.
    return composed(kept);
}

/// As much of the start of `text` as takes at most `room` UTF-16 units, whole code points only.
std::string_view fitting(std::string_view text, std::size_t room) {
    std::size_t used = 0, at = 0;
    while (at < text.size()) {
        std::size_t next = at;
        // Code points from 0x10000 up take a surrogate pair in UTF-16. With room for 2, "a"
        // followed by an emoji is cut after "a", as the pair would need 3.
        const std::size_t units = nextCodePoint(text, next) >= 0x10000 ? 2 : 1;
        if (used + units > room)
            break;
        used += units;
        at = next;
    }
    return text.substr(0, at);
}

} // namespace

/// What the label shows, with the caret, selection and composition as byte offsets into it.
struct Input::Shown {
    // The offsets fit this text as it stands, masked or not. Equal composing offsets mean there is
    // nothing to underline.
    std::string text;
    std::size_t caret = 0, selectionStart = 0, selectionEnd = 0, composingStart = 0, composingEnd = 0;
};

void Input::describe(Type<Input>& type) {
    // Setting the `value` property notifies nobody, whereas the `setValue` action runs the change
    // handlers when the text differs.
    type.field("label", &Input::label)
        .required()
        .property("value", &Input::value, &Input::setValueSilently)
        .property("hint", &Input::hint, &Input::setHint)
        .field("hintColor", &Input::hintColor)
        .field("caretColor", &Input::caretColor)
        .field("selectionColor", &Input::selectionColor)
        .field("password", &Input::password)
        .field("characterLimit", &Input::characterLimit)
        .field("preferenceKey", &Input::preferenceKey)
        .field("change", &Input::change)
        .field("submit", &Input::submit)
        .action("setValue", &Input::setValue)
        .action("focus", &Input::focus);
}
ORVEX_TYPE(Input, Component);

void Input::awake() {
    if (!label)
        return;
    textColor = label->color();
    // The player's text is shown as it is, never read as markup.
    label->restyle([](TextStyle& style) { style.markup = false; });
    // A callback already on the label is kept and runs first. The checks on `self` and `label`
    // mean that a label which outlives this input, or which it no longer points to, gets no
    // decoration.
    auto before = std::move(label->onRender);
    label->onRender = [self = Ref<Input>(this), before = std::move(before)](Widget& widget, DrawContext& context) {
        if (before)
            before(widget, context);
        if (Input* input = self.get(); input && input->label.get() == &widget)
            input->decorate(context);
    };
    // A stored text replaces the one from the scene, cleaned and cut like any other, without
    // running the change handlers.
    if (!preferenceKey.empty() && services().preferences && services().preferences->hasKey(preferenceKey))
        setValueSilently(services().preferences->getString(preferenceKey));
    refresh();
}

void Input::onDisable() {
    if (focusedNow)
        inputSystem().setFocus(nullptr);
    focusedNow = false;
    composing.clear();
    refresh();
}

void Input::focus() {
    if (activeAndEnabled())
        inputSystem().setFocus(this);
}

void Input::setHint(std::string hint) {
    hintText = std::move(hint);
    refresh();
}

void Input::setValueSilently(std::string text) {
    // Cleaning goes before cutting because composing can shorten the text: with a limit of 1, "e"
    // and a combining acute become one unit and fit whole.
    text = cleaned(text);
    if (characterLimit > 0)
        text = std::string(fitting(text, std::size_t(characterLimit)));
    content = std::move(text);
    // The old offsets could lie past the new text or inside one of its characters, so both go to
    // its end and no selection remains.
    caretAt = anchor = content.size();
    refresh();
}

void Input::setValue(std::string text) {
    // The comparison comes after cleaning and cutting: setting "ab" with a line break over "ab"
    // notifies nobody.
    const std::string before = content;
    setValueSilently(std::move(text));
    if (content != before)
        notifyChange();
}

void Input::notifyChange() {
    // A handler may set the value again. The text then changes but no second round starts, which
    // keeps the two from calling each other without end.
    if (notifying)
        return;
    // A handler may destroy this input, so after `runHandlers` the members are touched only while
    // `self` still holds. `changed` gets the content as the handlers left it, not the copy they
    // were given.
    const Ref<Input> self(this);
    notifying = true;
    const std::string now = content;
    runHandlers(change, node(), now);
    if (self) {
        changed(content);
        notifying = false;
    }
}

void Input::replaceSelection(std::string_view text) {
    const std::size_t from = selectionStart(), to = selectionEnd();
    const std::string head = content.substr(0, from), tail = content.substr(to);
    std::string added = cleaned(text);
    // Only a bounded start of a long paste can matter; the exact cut comes below.
    if (characterLimit > 0)
        added = std::string(fitting(added, 2 * std::size_t(characterLimit) + 16));
    // Composing the joint lets a mark typed on its own join the letter before it, taking no room of its own.
    std::string joined = composed(head + added);
    // Code points go from the end of the added text until the whole fits, and the tail is kept.
    // With a limit of 5, "xyz" put between "ab" and "cd" shrinks to "x", which gives "abxcd" with
    // the caret at 3.
    while (characterLimit > 0 && joined.size() > head.size() &&
           utf16Length(joined) + utf16Length(tail) > std::size_t(characterLimit)) {
        std::size_t end = joined.size();
        (void)codePointBefore(joined, end);
        joined.resize(end);
    }
    content = joined + tail;
    caretAt = anchor = joined.size();
}

void Input::insert(std::string_view text) {
    const std::string before = content;
    replaceSelection(text);
    refresh();
    // Text that the limit refuses, or that replaces a selection with the same letters, raises no
    // change.
    if (content != before)
        notifyChange();
}

void Input::moveCaret(std::size_t to, bool extend) {
    // Leaving `anchor` behind is what makes or extends a selection; the two being equal means
    // none.
    caretAt = std::min(to, content.size());
    if (!extend)
        anchor = caretAt;
    refresh();
}

void Input::save() const {
    // With `password` set nothing is written, even if there is a key. Saving happens on submit and
    // on losing focus, not at each edit.
    if (preferenceKey.empty() || password || !services().preferences)
        return;
    services().preferences->setString(preferenceKey, content);
}

// --- Keys and text ---

bool Input::onKey(Key key, bool shift) {
    // While composing, editing keys belong to the input method.
    if (!composing.empty() && key != Key::Submit && key != Key::Back && key != Key::Tab)
        return true;
    const bool selected = anchor != caretAt;
    // An empty range returns early, so Delete at the end of the text neither redraws nor notifies.
    const auto erase = [&](std::size_t from, std::size_t to) {
        if (from == to)
            return;
        content.erase(from, to - from);
        caretAt = anchor = from;
        refresh();
        notifyChange();
    };
    switch (key) {
    case Key::Left:
        // With a selection and no shift, the arrows drop it at its edge instead of taking a step:
        // for a selection from 2 to 5, Left goes to 2 and Right to 5.
        moveCaret(selected && !shift ? selectionStart() : previousStop(content, caretAt), shift);
        return true;
    case Key::Right: moveCaret(selected && !shift ? selectionEnd() : nextStop(content, caretAt), shift); return true;
    case Key::Home: moveCaret(0, shift); return true;
    case Key::End: moveCaret(content.size(), shift); return true;
    case Key::SelectAll:
        // The anchor is set first because `moveCaret` leaves it alone when extending.
        anchor = 0;
        moveCaret(content.size(), true);
        return true;
    case Key::Backspace:
        if (selected) {
            erase(selectionStart(), selectionEnd());
        } else if (caretAt > 0) {
            // One code point: with a mark typed on its own, the mark goes first.
            std::size_t from = caretAt;
            (void)codePointBefore(content, from);
            erase(from, caretAt);
        }
        return true;
    case Key::Delete:
        // Without a selection this takes the next letter together with its marks, where Backspace
        // takes a single code point.
        if (selected)
            erase(selectionStart(), selectionEnd());
        else
            erase(caretAt, nextStop(content, caretAt));
        return true;
    case Key::Copy:
    case Key::Cut:
        // A password field copies and cuts nothing, yet the key still counts as handled. Without a
        // clipboard Cut erases nothing, so the text is not lost.
        if (selected && !password && services().clipboard) {
            services().clipboard->setText(content.substr(selectionStart(), selectionEnd() - selectionStart()));
            if (key == Key::Cut)
                erase(selectionStart(), selectionEnd());
        }
        return true;
    case Key::Paste:
        if (services().clipboard)
            insert(services().clipboard->text());
        return true;
    case Key::Submit: {
        // Saving comes first, so a submit handler that reads the preference finds the new text.
        // The copy in `now` lets `submitted` tell what was submitted even if a handler has cleared
        // the field.
        save();
        const Ref<Input> self(this);
        const std::string now = content;
        runHandlers(submit, node(), now);
        if (self)
            submitted(now);
        return false;
    }
    case Key::Back:
    case Key::Tab:
    case Key::Up:
    case Key::Down: return false;
    }
    return false;
}

void Input::onText(const std::string& text) {
    // The composition must be gone before `insert` refreshes the label, or it would show beside
    // the text that replaces it.
    composing.clear();
    insert(text);
}

void Input::onComposition(const std::string& text, int cursor) {
    composing = cleaned(text);
    // The cursor counts code points, not bytes, and is held within the cleaned composition, which
    // may be shorter than what came in. `content` is untouched, so no change is raised yet.
    composingCursor = std::clamp(cursor, 0, int(codePoints(composing).size()));
    refresh();
}

void Input::onFocus(bool focused) {
    focusedNow = focused;
    if (focused) {
        caretAt = anchor = content.size();
    } else {
        composing.clear();
        // Losing focus drops the selection and any unfinished composition, so only text already in
        // `content` is saved.
        anchor = caretAt;
        save();
    }
    refresh();
}

// --- The pointer ---

void Input::onPress(bool down, const PointerEvent& event) {
    // While composing, the label shows more than `content`, and an offset found from its layout
    // would not fit the text.
    if (down && focusedNow && composing.empty())
        moveCaret(offsetAt(event.position), false);
}

void Input::onDragStart(const PointerEvent& event) {
    // The selection is anchored where the pointer went down, not where the drag was noticed;
    // `onDrag` then extends it from there.
    if (focusedNow && composing.empty())
        moveCaret(offsetAt(event.pressedAt), false);
}

void Input::onDrag(const PointerEvent& event) {
    if (focusedNow && composing.empty())
        moveCaret(offsetAt(event.position), true);
}

std::size_t Input::offsetAt(Vec2 canvasPoint) const {
    if (!label)
        return caretAt;
    const Matrix& world = label->node().worldMatrix();
    // A label scaled to nothing has no inverse matrix, so the caret stays where it was.
    if (std::abs(glm::determinant(world)) < 1e-12f)
        return caretAt;
    const auto local = canvasToLocal(glm::inverse(world), canvasPoint);
    if (!local)
        return caretAt;
    const TextLayout& layout = label->layout();
    const Rect box = label->localRect();
    // The layout measures from the top left corner of the box with y up, so points inside the box
    // have a y of zero or less.
    const Vec2 at{local->x - box.min.x, local->y - box.max.y};
    // The nearest line, then the first character whose middle lies right of the point.
    int line = 0;
    float best = INFINITY;
    for (std::size_t i = 0; i < layout.lines().size(); ++i) {
        const auto& l = layout.lines()[i];
        // The distance is zero inside a line: for one reaching from 0 down to -20, a y of -10
        // gives 0 and a y of -25 gives 5.
        const float distance = at.y > l.top ? at.y - l.top : at.y < l.bottom ? l.bottom - at.y : 0;
        if (distance < best) {
            best = distance;
            line = int(i);
        }
    }
    std::size_t offset = layout.text().size();
    for (const auto& place : layout.places()) {
        if (place.line < line)
            continue;
        // In a character from 10 to 20, x = 14 puts the caret before it and x = 16 moves on to the
        // next. Reaching a later line means the point lies right of the whole nearest line; if no
        // character matches, the end of the text stands.
        if (place.line > line || at.x < (place.left + place.right) / 2) {
            offset = place.source;
            break;
        }
    }
    // The label shows the text itself, or one mask per code point: either way the count of code points before
    // the offset finds the place in the text.
    return byteOf(content, codePoints(std::string_view(layout.text()).substr(0, offset)).size());
}

// --- Showing ---

Input::Shown Input::shown() const {
    Shown out;
    const std::size_t from = selectionStart(), to = selectionEnd();
    if (!composing.empty()) {
        // The composition stands in for the selection without changing `content`: "abcd" with 1 to
        // 3 selected and "xy" composing at cursor 1 shows "axyd", underlined from 1 to 3, with the
        // caret at 2.
        out.text = content.substr(0, from) + composing + content.substr(to);
        out.composingStart = from;
        out.composingEnd = from + composing.size();
        out.caret = from + byteOf(composing, std::size_t(composingCursor));
        out.selectionStart = out.selectionEnd = out.caret;
    } else {
        out.text = content;
        out.caret = caretAt;
        out.selectionStart = from;
        out.selectionEnd = to;
    }
    if (password) {
        // This counts code points in the unmasked text, so the offsets have to be turned before
        // `out.text` is replaced below.
        const auto masked = [&](std::size_t offset) {
            return codePoints(std::string_view(out.text).substr(0, offset)).size() * mask.size();
        };
        out.caret = masked(out.caret);
        out.selectionStart = masked(out.selectionStart);
        out.selectionEnd = masked(out.selectionEnd);
        out.composingStart = masked(out.composingStart);
        out.composingEnd = masked(out.composingEnd);
        std::string hidden;
        for (std::size_t i = codePoints(out.text).size(); i > 0; --i)
            hidden += mask;
        out.text = std::move(hidden);
    }
    return out;
}

void Input::refresh() {
    // This is needed even when the label's text stays the same, since the caret and selection are
    // drawn by `decorate` and may have moved alone.
    canvas().invalidate();
    // Before `awake` the label still has its own colour, which is taken for the text's; a hint set from the scene
    // must not overwrite it first.
    if (!label || !awoken())
        return;
    if (!focusedNow && content.empty() && composing.empty()) {
        label->setText(hintText);
        label->setColor(hintColor);
    } else {
        label->setText(shown().text);
        label->setColor(textColor);
    }
}

void Input::decorate(DrawContext& context) {
    if (!focusedNow || !label)
        return;
    const TextLayout& layout = label->layout();
    const Shown view = shown();
    const Rect box = label->localRect();
    const float alpha = context.tint.a;
    // Offsets into the label's own (composed) text.
    const auto toLayout = [&](std::size_t offset) { return composed(view.text.substr(0, offset)).size(); };
    // An index without a line gets a made-up one sized from the font, so the caret can be drawn in
    // an empty field: a font size of 20 gives a height of 24.
    const auto lineOf = [&](int index) -> TextLayout::Line {
        if (index >= 0 && std::size_t(index) < layout.lines().size())
            return layout.lines()[std::size_t(index)];
        const float height = label->fontSize() * 1.2f;
        return {0, -height, 0, 0, -label->fontSize()};
    };
    const auto addBox = [&](Rect area, Color color) {
        const Vec2 corners[4] = {area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}};
        Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            // Areas come in layout coordinates, measured from the top left corner of the label's
            // box, and are moved into its local space before going to the canvas.
            const Vec2 local{box.min.x + corners[i].x, box.max.y + corners[i].y};
            vertices[i] = {Vec2(context.toCanvas * glm::vec4(local, 0, 1)), {}, color};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        // The label's alpha goes in as the tint, so the boxes fade with it and keep their own
        // colours.
        context.list.add(context.key, nullptr, vertices, indices, Color{1, 1, 1, alpha}, context.clip);
    };
    // Each character's box between two offsets, as boxes per line.
    const auto span = [&](std::size_t from, std::size_t to, bool underline, Color color) {
        const std::size_t a = toLayout(from), b = toLayout(to);
        int line = -1;
        Rect run{};
        for (const auto& place : layout.places()) {
            // The range is half open: a character that starts at `b` is outside it.
            if (place.source < a || place.source >= b)
                continue;
            const auto l = lineOf(place.line);
            // A new line closes the box of the line before, and the last box is added after the
            // loop. A selection over two lines thus gives two boxes.
            if (place.line != line) {
                if (line >= 0)
                    addBox(run, color);
                line = place.line;
                run = {{place.left, l.bottom}, {place.right, underline ? l.bottom + 2 : l.top}};
            }
            run.max.x = place.right;
        }
        if (line >= 0)
            addBox(run, color);
    };

    if (view.selectionEnd > view.selectionStart)
        span(view.selectionStart, view.selectionEnd, false, selectionColor);
    if (view.composingEnd > view.composingStart)
        span(view.composingStart, view.composingEnd, true, caretColor);

    // The caret stands left of the character at its offset, or right of the last one.
    const std::size_t at = toLayout(view.caret);
    float x = 0;
    int line = 0;
    const auto& places = layout.places();
    const auto next = std::ranges::find_if(places, [&](const auto& place) { return place.source >= at; });
    // In "ab" a caret at 1 stands at the left edge of "b", and at 2 at the right edge of "b".
    // Where a line wraps, the next character is on the following line, so the caret shows at that
    // line's start.
    if (next != places.end()) {
        x = next->left;
        line = next->line;
    } else if (!places.empty()) {
        x = places.back().right;
        line = places.back().line;
    } else {
        x = lineOf(0).left;
    }
    const auto l = lineOf(line);
    // The caret is two units wide, centred on `x`.
    addBox({{x - 1, l.bottom}, {x + 1, l.top}}, caretColor);
}

} // namespace orvex
