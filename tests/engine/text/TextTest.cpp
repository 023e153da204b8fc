/*
 * Checks text from markup to layout: parsing tags and damaged UTF-8, breaking lines, shrinking to
 * fit, measuring, finding links and colouring single characters. Most layout tests go through
 * Arrange, which parses at size 40 and needs no node. Tests of the Text component build a canvas
 * with MakeText and read results straight after a change, without running a frame. Widths are
 * compared with measured ones, so no glyph sizes are written down.
 */
#include "engine/canvas/Text.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/text/Font.h"
#include "engine/text/FormatText.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace tide {
namespace {

class TextTest : public EngineTest {
protected:
    static Text& MakeText(std::string_view content, Vec2 size = {600, 200}) {
        SceneNode& canvas = SceneNode::Create("Canvas");
        canvas.AddComponent<Canvas>();
        auto& text = canvas.AddChild("Text").AddComponent<Text>();
        text.GetRectTransform().SetSize(size);
        text.SetText(content);
        return text;
    }

    static TextLayout Arrange(std::string_view content, Vec2 box, const TextSetting& setting = {}) {
        return TextLayout::Arrange(RichText::Parse(content, 40), *Font::GetDefault(), setting, box);
    }

    // The box is far larger than any content here, so no line wraps and the width is that of the
    // text alone.
    static float WidthOf(std::string_view content) { return Arrange(content, {9999, 9999}).size.x; }
};

TEST_F(TextTest, ShowsBrokenTagsAndBadBytesWithoutLosingTheRest) {
    // Known tags vanish even when left open or closed without an opening; a tag with an unusable
    // value or an unknown name is shown as typed. Each undecodable byte becomes one U+FFFD, so the
    // cut-off pair E2 82 gives two. A letter following a hex escape must not be a hex digit, or
    // the compiler would read it as part of the escape.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<size=40>a<color=#FF0000>b", "ab"},
        {"a</size></color></link>b", "ab"},
        {"1 < 2 <size=9>> 0", "1 < 2 > 0"},
        {"<size=big>a<size=-3><size=nan>", "<size=big>a<size=-3><size=nan>"},
        {"<color=#12>a<wave><>", "<color=#12>a<wave><>"},
        {"a<size=40", "a<size=40"},
        {"a<br>b\r\n", "a\nb\n"},
        {"¡Añade 5 €! 🌊", "¡Añade 5 €! 🌊"},
        {"a\xFFz", "a\uFFFDz"},
        {"\xC3<u>z\xE2\x82", "\uFFFDz\uFFFD\uFFFD"},
        {"\xC0\xAF \xED\xA0\x80", "\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [source, shown] : cases) {
        const Text& text = MakeText(source);
        EXPECT_EQ(text.GetPlainText(), shown);
        EXPECT_GT(text.GetPreferredWidth(), 0) << source;
    }
}

TEST_F(TextTest, ClosingATagReturnsToTheOneAroundIt) {
    const auto characters =
        RichText::Parse("<size=60>a<color=#FF000080><size=50%>b</size>c</size></color>d", 40).characters;
    ASSERT_EQ(characters.size(), 4u);
    // A percentage refers to the base size: 50% of 40 is 20, not half of the surrounding 60.
    EXPECT_EQ(characters[1].size, 20);
    EXPECT_EQ(characters[2].size, 60);
    // The last two hex digits are the alpha: 80 is 128 of 255. After the closing tag the character
    // has no colour of its own, which differs from having a default one.
    EXPECT_EQ(characters[2].color, Color::Hex(0xFF0000, 128.0f / 255));
    EXPECT_EQ(characters[3].size, 40);
    EXPECT_FALSE(characters[3].color);
}

TEST_F(TextTest, InlineSpritesTakeRoomAndAMissingOneIsReportedOnce) {
    Sprite::Register("TestCoin", R"(<svg viewBox="0 0 10 10"/>)");
    Assets::Author<InlineSprites>("InlineSprites", [](InlineSprites& set) { set.names = {"TestCoin"}; });
    EXPECT_GT(WidthOf("a<sprite=0>"), WidthOf("a") + 40);
    EXPECT_EQ(WidthOf("a<sprite=\"TestCoin\">"), WidthOf("a<sprite=0>"));

    // A missing sprite takes no room, and asking for it twice must not fill the log with the same
    // error.
    EXPECT_EQ(WidthOf("a<sprite=Lost><sprite=Lost>"), WidthOf("a"));
    EXPECT_EQ(Log::GetErrorCount(), 1);
    ExpectError("Lost");
}

TEST_F(TextTest, WrapsBetweenWordsAndCutsOnlyAWordThatIsTooLong) {
    const TextLayout words = Arrange("salt   water rope", {WidthOf("salt   water") + 1, 500});
    EXPECT_EQ(words.lineCount, 2);
    EXPECT_TRUE(words.fits);
    // Character 13 is the r of "rope". It starts at 0 because the space where the line breaks
    // stays behind, and that space is not counted in the width either.
    EXPECT_EQ(words.characters[13].pen.x, 0);
    EXPECT_FLOAT_EQ(words.size.x, WidthOf("salt   water"));

    const TextLayout cut = Arrange("driftwood", {WidthOf("drift") + 1, 500});
    EXPECT_GE(cut.lineCount, 2);
    // Cutting a word counts as not fitting, even where there is height to spare.
    EXPECT_FALSE(cut.fits);
    // With no width at all each line still takes one character, so the layout always moves on and
    // ends. Without wrapping, only the two line breaks count, and the empty line between them is
    // kept.
    EXPECT_EQ(Arrange("raft", {0, 0}).lineCount, 4);
    EXPECT_EQ(Arrange("a\n\nb c", {1, 500}, {.wraps = false}).lineCount, 3);
}

TEST_F(TextTest, ShrinksNoFurtherThanNeededOrAllowed) {
    const float width = WidthOf("driftwood");
    EXPECT_EQ(Arrange("driftwood", {width, 500}, {.minScale = 0.5f}).scale, 1);

    // At 0.72 of the width the scale may land slightly below 0.72, but must stay close to it. At
    // 0.3 it would have to pass the minimum, so it stops at 0.5 and reports that the text does not
    // fit.
    const TextLayout shrunk = Arrange("driftwood", {width * 0.72f, 500}, {.minScale = 0.5f});
    EXPECT_NEAR(shrunk.scale, 0.7f, 0.01f);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_TRUE(shrunk.fits);

    const TextLayout tooLong = Arrange("driftwood", {width * 0.3f, 500}, {.minScale = 0.5f});
    EXPECT_EQ(tooLong.scale, 0.5f);
    EXPECT_FALSE(tooLong.fits);
}

TEST_F(TextTest, PreferredSizeFollowsEveryChangeAtOnce) {
    Text& text = MakeText("salt water");
    const Vec2 oneLine(text.GetPreferredWidth(), text.GetPreferredHeight());
    text.GetRectTransform().SetSize(oneLine);
    EXPECT_FALSE(text.IsOverflowing());

    // Five units too narrow, the text wraps into two lines. The preferred height doubles while the
    // box is still one line high, hence the overflow.
    text.GetRectTransform().SetSize(oneLine - Vec2(5, 0));
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 2 * oneLine.y);
    EXPECT_TRUE(text.IsOverflowing());

    text.SetFontSize(2 * text.GetFontSize());
    // The preferred width ignores the box, which is still too narrow for one line.
    EXPECT_FLOAT_EQ(text.GetPreferredWidth(), 2 * oneLine.x);
    text.SetFont(Font::Get(Font::REGULAR));
    EXPECT_LT(text.GetPreferredWidth(), 2 * oneLine.x);
}

TEST_F(TextTest, TheInkBoxHoldsTheCharactersAndNotTheRoomAroundThem) {
    Text& text = MakeText("Gull Rock", {600, 200});
    text.SetFontSize(40);
    const Rect box = text.GetRectTransform().GetRect();
    const Rect ink = text.GetInkRect();
    // The font size is set to 40 above to match the size WidthOf parses with.
    EXPECT_NEAR(ink.size.x, WidthOf("Gull Rock"), 1);
    EXPECT_LT(ink.size.y, 60);
    EXPECT_NEAR(ink.GetCenter().x, box.GetCenter().x, 1) << "centred, as the text is";
    EXPECT_EQ(ink.Intersection(box), ink);

    text.SetText("Gull Rock\nand more");
    EXPECT_GT(text.GetInkRect().size.y, 2 * ink.size.y - 1) << "two lines";
    text.SetText("");
    EXPECT_TRUE(text.GetInkRect().IsEmpty());
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    // The text is centred, so the middle falls into the spaces between the two words, and 40 to
    // either side hits a link. The second link is never closed and runs to the end.
    const Text& text = MakeText(R"(<link="https://a.example/?x=1">terms</link>     <link=b>terms)");
    const Vec2 middle = text.GetRectTransform().GetScreenRect().GetCenter();
    EXPECT_EQ(text.FindLinkAt(middle - Vec2(40, 0)), "https://a.example/?x=1");
    EXPECT_EQ(text.FindLinkAt(middle + Vec2(40, 0)), "b");
    EXPECT_EQ(text.FindLinkAt(middle), "");
    EXPECT_EQ(text.FindLinkAt(middle + Vec2(40, 40)), "");
}

TEST_F(TextTest, CharactersOfAClearTextCanBeRevealedOneByOne) {
    Text& text = MakeText("a<color=#FF0000>bc");
    text.SetColor(Color::Clear());
    text.SetCharacterColor(0, Color::Black());
    text.SetCharacterColor(1, Color::Black());
    EXPECT_EQ(text.GetCharacterColor(0), Color::Black());
    // The tag's colour wins over the one set for the character, which contributes only its alpha.
    // Character 2 has the same red tag but takes the clear text's alpha and stays invisible.
    EXPECT_EQ(text.GetCharacterColor(1), Color::Hex(0xFF0000));
    EXPECT_EQ(text.GetCharacterColor(2).a, 0);

    text.SetText("another");
    // New text drops the colours set for single characters, since their indices no longer mean the
    // same letters.
    EXPECT_EQ(text.GetCharacterColor(0), Color::Clear());
}

TEST(FormatTextTest, FillsPlacesAndLeavesFaultyOnesAsWritten) {
    // An inserted value is not scanned again, so an argument that looks like a placeholder appears
    // as it is.
    EXPECT_EQ(FormatText("{1} x{0}, {1}", 2.5f, std::string("{0}")), "{0} x2.5, {0}");
    // The sign does not count towards the digits: D3 turns -7 into -007. Optional places are left
    // out along with their point, so 5 stays 5.
    EXPECT_EQ(FormatText("{0:00}:{1:D3} {2:F1} {2:0.###} {0:0.#}", 5, -7, 1.26), "05:-007 1.3 1.26 5");
    // Only one argument is given, so {1} refers to nothing and stays as written, like the other
    // malformed places.
    EXPECT_EQ(FormatText("{{0}} {1} {x} {} {0:?} {0", 1), "{0} {1} {x} {} {0:?} {0");
}

} // namespace
} // namespace tide
