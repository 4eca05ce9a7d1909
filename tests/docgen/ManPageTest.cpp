// Manual pages from help pages: sections, paragraphs, lists, tables, the keys, and the characters
// troff would read as its own.
#include <gtest/gtest.h>

#include "tools/docgen/ManPage.h"

using namespace klotzfall::docgen;
using namespace klotzfall::shell;

namespace {

// Small help pages go through manPage, and the troff text that comes out is compared character by
// character. words() supplies what the page itself lacks, such as version, headings and key rows,
// and page() wraps a fragment into a complete help page. bodyOf() then cuts out the part made from
// that fragment. A page that cannot be converted gives a null string and a reason in error.
ManPageWords words()
{
    ManPageWords words;
    words.version = QStringLiteral("1.2");
    words.date = QStringLiteral("2026-01-02");
    words.summary = QStringLiteral("a game");
    words.manual = QStringLiteral("Games");
    // The exclamation mark shows where a heading came from. The keys section titled Controls comes
    // out as KEYS!, so the word given here wins, while the speed section has no entry and uses its
    // own title in capitals.
    for (const char* id : {"name", "synopsis", "description", "keys", "scoring", "files", "author"})
        words.headings.insert(QString::fromUtf8(id), QString::fromUtf8(id).toUpper() + QStringLiteral("!"));
    // A key holds its name, a flag that adds the word arrow, and a prefix such as Ctrl+. The flag
    // after a group's keys adds (hold). Then come the other way to do it, joined with "or", and
    // the action itself.
    words.keyRows = {
        {{{{{QStringLiteral("Left"), true, {}}}, false}, {{{QStringLiteral("Right"), true, {}}}, false}},
         QString(),
         QStringLiteral("Sideways")},
        {{{{{QStringLiteral("Down"), true, QStringLiteral("Ctrl+")}}, true}}, QString(), QStringLiteral("Faster")},
        {{{{{QStringLiteral("P"), false, {}}, {QStringLiteral("Pause"), false, {}}}, false}},
         QStringLiteral("the Pause button"),
         QStringLiteral("Pause \"now\"")},
        {{{{{QStringLiteral("F1"), false, {}}}, false}}, QString(), QStringLiteral(".Help")},
        {{{{}, false}}, QString(), QStringLiteral("Spin")},  // no key by default
    };
    // Index 2 is the row with P and Pause; a row inserted before it would change what the key
    // placeholder prints.
    words.namedKeys.insert(QStringLiteral("Pause"), words.keyRows[2].groups[0].keys);
    words.choiceLists.insert(QStringLiteral("Zoom"), QStringLiteral("1 % or 2\\3 %"));
    return words;
}

// Adds the description, scoring and files sections after the body, so a test only has to bring the
// keys section. The description must come first of these, because bodyOf() stops at its heading.
QByteArray page(const QByteArray& body)
{
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/><title>T</title></head><body>\n<h2>Title</h2>\n" +
           body +
           "\n<h3 id=\"description\">d</h3><p>x</p><h3 id=\"scoring\">s</h3><p>x</p>"
           "<h3 id=\"files\">f</h3><p>x</p></body></html>";
}

// The lines of the page between its synopsis and its first required section after the body.
QString bodyOf(const QString& man)
{
    // 13 is the length of the searched line with its line break, so the cut starts right behind
    // it.
    const qsizetype start = man.indexOf(QLatin1String(".B klotzfall\n")) + 13;
    return man.mid(start, man.indexOf(QLatin1String(".SH DESCRIPTION!")) - start);
}

TEST(ManPageTest, TheHelpPageBecomesSectionsParagraphsListsAndTables)
{
    QString error;
    const QString man = manPage(page(R"(<h3 id="keys">Controls</h3>
<p>First <b>bold <i>both</i> bold</b> plain.</p>
<p>Second
   over two lines.</p>
<table><tr><th>Rows</th><th>Points</th></tr><tr><td>1</td><td>10</td></tr></table>
<h3 id="speed">Speed and more</h3>
<ul><li><b>Size</b>: big.</li><li>.dot first</li></ul>
<p><a href="x">link</a> text</p>)"),
                                words(), &error);
    ASSERT_FALSE(man.isNull()) << error.toStdString();
    EXPECT_TRUE(
        man.startsWith(QStringLiteral(".TH KLOTZFALL 6 \"2026-01-02\" \"Klotzfall 1.2\" \"Games\"\n"
                                      ".nh\n.SH NAME!\nklotzfall \\- a game\n.SH SYNOPSIS!\n.B klotzfall\n")))
        << man.toStdString();
    // Closing the inner italic returns to bold (\fB), not to roman, because the outer element is
    // still open. The first paragraph after a heading needs no .PP. The \& before .dot keeps troff
    // from reading a line that starts with a dot as a request. Line breaks inside a paragraph
    // shrink to one space, and a link keeps only its text.
    EXPECT_EQ(bodyOf(man).toStdString(),
              ".SH KEYS!\n"
              "First \\fBbold \\fIboth\\fB bold\\fR plain.\n"
              ".PP\nSecond over two lines.\n"
              ".TP\n\\fIRows\\fR\n\\fIPoints\\fR\n.TP\n1\n10\n"
              ".SH SPEED AND MORE\n"
              ".IP \\(bu 2\n\\fBSize\\fR: big.\n.IP \\(bu 2\n\\&.dot first\n"
              ".PP\nlink text\n");
    EXPECT_TRUE(man.endsWith(QStringLiteral(".SH AUTHOR!\nOrvane Games.\n"))) << man.toStdString();
}

// The program's options follow the synopsis, in bold with troff's minus signs.
TEST(ManPageTest, TheOptionsFollowTheSynopsis)
{
    ManPageWords with = words();
    // words() leaves these two out, as only this test has options. The first becomes the bracketed
    // word in the synopsis, the second the heading of the section.
    for (const char* id : {"option", "options"})
        with.headings.insert(QString::fromUtf8(id), QString::fromUtf8(id).toUpper() + QStringLiteral("!"));
    // The hyphens of an option turn into \- while those in running text stay as they are, and the
    // backslash in the description must come out as \e.
    with.options = {{QStringLiteral("-h, --help"), QStringLiteral("Help, \\then end.")}};
    QString error;
    const QString man = manPage(page("<h3 id=\"keys\">k</h3><p>x</p>"), with, &error);
    ASSERT_FALSE(man.isNull()) << error.toStdString();
    EXPECT_TRUE(
        man.contains(QStringLiteral(".SH SYNOPSIS!\n.B klotzfall\n[\\fIOPTION!\\fR]\n.SH OPTIONS!\n"
                                    ".TP\n.B \"\\-h, \\-\\-help\"\nHelp, \\ethen end.\n.SH KEYS!\n")))
        << man.toStdString();
}

TEST(ManPageTest, TheKeysAreBoldAndTheWordsBetweenThemRoman)
{
    QString error;
    const QString man =
        manPage(page("<h3 id=\"keys\">K</h3><table><!--keys--></table><p>Press <b>now <!--key:Pause--></b>.</p>"
                     "<p>Sizes: <!--choices:Zoom-->.</p>"),
                words(), &error);
    ASSERT_FALSE(man.isNull()) << error.toStdString();
    // .BR sets its arguments in bold and roman by turns, so keys stand at the odd places and words
    // at the even ones. A row without keys starts with an empty argument to push its note to a
    // roman place. A single key with nothing after it needs only .B. Inside the bold paragraph
    // text the font returns to bold after each key, so the "or" there is bold too.
    EXPECT_EQ(bodyOf(man).toStdString(),
              ".SH KEYS!\n"
              ".TP\n.BR \"Left\" \" arrow, \" \"Right\" \" arrow\"\nSideways\n"
              ".TP\n.BR \"Ctrl+Down\" \" arrow (hold)\"\nFaster\n"
              ".TP\n.BR \"P\" \" or \" \"Pause\" \", or the Pause button\"\nPause \"now\"\n"
              ".TP\n.B \"F1\"\n\\&.Help\n"
              ".TP\n.BR \"\" \"No key yet (Options > Controls)\"\nSpin\n"
              ".PP\nPress \\fBnow \\fBP\\fB or \\fBPause\\fB\\fR.\n"
              ".PP\nSizes: 1 % or 2\\e3 %.\n");
}

TEST(ManPageTest, CharactersTroffWouldReadAreWrittenByTheirNames)
{
    struct Case {
        QString text;
        QString troff;
    };
    // Both the normal and the narrow no-break space become \~, while accented letters, the curved
    // apostrophe and the plain hyphen pass unchanged.
    const Case cases[] = {
        {QStringLiteral("plain - text"), QStringLiteral("plain - text")},
        {QStringLiteral("a\\b"), QStringLiteral("a\\eb")},
        {QStringLiteral("Größe l’écran"), QStringLiteral("Größe l’écran")},
        {QStringLiteral("score\u00a0: ok\u202f!"), QStringLiteral("score\\~: ok\\~!")},
    };
    for (const Case& c : cases) EXPECT_EQ(troffText(c.text), c.troff) << c.text.toStdString();
}

TEST(ManPageTest, AHelpPageThePageCannotShowIsRefusedWithItsReason)
{
    struct Case {
        QByteArray page;
        const char* reason;
    };
    // The unclosed paragraph and &nbsp;, which XML does not define by itself, fail as XML; for
    // them only the word "line" is looked for, so the test does not hang on the parser's wording.
    // The last page has a section, but under another id than keys.
    const Case cases[] = {
        {page("<h3 id=\"keys\">K</h3><p>a <div>b</div></p>"), "<div> has no form on a manual page"},
        {page("<h3 id=\"keys\">K</h3><p>Press <!--key:Jump--></p>"), "<!--key:Jump--> names no binding"},
        {page("<h3 id=\"keys\">K</h3><p>At <!--choices:Speed--></p>"), "<!--choices:Speed--> names no choice group"},
        {page("<h3 id=\"keys\">K</h3><p>open"), "line"},
        {page("<h3 id=\"keys\">K</h3><p>&nbsp;</p>"), "line"},
        {page("<h3 id=\"controls\">K</h3>"), "the help page has no section <h3 id=\"keys\">"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_TRUE(manPage(c.page, words(), &error).isNull()) << c.page.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << c.reason << ": " << error.toStdString();
    }
}

}  // namespace
