// The error report: its text, the application title and the message of a failed step.
#include "error_report.h"

#include "errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The last byte alone decides: '/' (0x2F) is just above '.' (0x2E) and gains a stop, while ','
// (0x2C) and the closing quote (0x27) are below it and gain none. The Cyrillic row ends in byte
// 0xB1, so it passes only if bytes compare as unsigned.
TEST(ErrorReportText, AddsAFullStopAfterCharactersThatSortAfterIt) {
    const struct {
        const char* Name;
        std::string Message;
        std::string Shown;
    } cases[] = {
        {"letter", "'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"digit", "не больше 10", "не больше 10."},
        {"empty stays empty", "", ""},
        {"full stop is not doubled", "Done.", "Done."},
        {"characters before the full stop", "What!", "What!"},
        {"comma sorts before", "a,", "a,"},
        {"slash sorts after", "a/", "a/."},
        {"quote sorts before", "'x'", "'x'"},
        {"Cyrillic last letter", "ромб", "ромб."},
    };
    for (const auto& c : cases) {
        // The trace names the row in a failure, and EXPECT_EQ lets the remaining rows run.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ErrorReportText(c.Message), c.Shown);
    }
}

// The folder has to go before the dot is looked for: "/a.b/c.d.e" gives "c.d.e", then "c". In the
// last row \303 opens a two-byte UTF-8 sequence that 'C' cannot continue, so the byte stays and
// 'C' is still lowered.
TEST(ApplicationTitle, IsTheFileNameUpToTheFirstDotWithEveryLaterCharacterLowerCase) {
    const struct {
        const char* Name;
        std::string Path;
        std::string Title;
    } cases[] = {
        {"plain program", "/usr/bin/sumtable", "sumtable"},
        {"no folder", "rowsort", "rowsort"},
        {"first letter keeps its case", "/opt/QuadCheck", "Quadcheck"},
        {"all capitals", "./PROJECT1.EXE", "Project1"},
        {"everything from the first dot", "/a.b/c.d.e", "c"},
        {"dot in a folder only", "/home/u.v/prog", "prog"},
        {"Cyrillic capitals", "/usr/bin/ТАБЛИЦА.Exe", "Таблица"},
        {"Latin-1 accents, the first kept", "ÉTÉ.bin", "Été"},
        {"lower-case first letter stays", "éTÉ", "été"},
        {"bytes that are not UTF-8 kept", "AB\377\303CD", "Ab\377\303cd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ApplicationTitle(c.Path), c.Title);
    }
}

} // namespace

TEST(FailureOf, IsTheMessageOfWhatTheStepRaisedOrNothing) {
    // No failure is nullopt, which stays distinct from an error whose message is empty.
    EXPECT_EQ(FailureOf([] {}), std::nullopt);
    EXPECT_EQ(FailureOf([] { throw TConvertError("'x' is not a valid integer value"); }),
              "'x' is not a valid integer value");
    EXPECT_EQ(FailureOf([] { throw std::runtime_error("bad"); }), "bad");
    // A thrown int carries no text, so a fixed message stands in.
    EXPECT_EQ(FailureOf([] { throw 7; }), "Unknown error");
}
