/*
 * Checks the lesson tables the program builds. These are the HalfDayRow rule mapping a row number
 * to an hour and minute, and the hour and minute texts and spoken-time recordings that Window1
 * holds after Open. The question list is checked too. The last test copies the resources without
 * one recording file and checks that only that table entry comes out empty.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "support/ProgramFixture.h"
#include "clock/Window1.h"
#include "lesson/HalfDayTable.h"
#include "media/Assets.h"
#include "media/MovieAsset.h"

using LessonTablesTest = ProgramFixture;

TEST(HalfDayTable, RowRule)
{
    struct Case {
        int row, hour, minute;
    } cases[] = {{0, 1, 5}, {10, 1, 55}, {11, 1, 0}, {12, 2, 0}, {37, 4, 5}, {143, 12, 55}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(HalfDayRow(c.row).hour, c.hour);
        EXPECT_EQ(HalfDayRow(c.row).minute, c.minute);
    }
}

TEST_F(LessonTablesTest, TablesAfterOpen)
{
    auto window = Window1();
    struct Case {
        int row;
        const char* hour;
        const char* minute;
    } rows[] = {{0, "1", "5"}, {10, "1", "55"}, {11, "1", "0"}, {12, "2", "0"}, {37, "4", "5"}, {143, "12", "55"},
                {144, "", ""}};
    for (const auto& c : rows) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(window->HoursMinutes[c.row][0], c.hour);
        EXPECT_EQ(window->HoursMinutes[c.row][1], c.minute);
    }
    // 289 entries: 0 to 287 hold recordings and 288 is left empty.
    ASSERT_EQ(window->TimeMovie.size(), 289u);
    EXPECT_EQ(window->TimeMovie[11], soundfile11());
    EXPECT_EQ(window->TimeMovie[155], soundfile155());
    EXPECT_EQ(window->TimeMovie[1], soundfile1());
    EXPECT_TRUE(window->TimeMovie[288].IsNil());
    for (int k = 0; k <= 287; ++k)
        EXPECT_FALSE(window->TimeMovie[k].IsNil()) << k;
    const Ref<Movie> questions[] = {WhatTimeDoesTheClockShow(), WhatTimeIsIt(), DoYouKnowWhatTime(),
                                    HaveAGoAtTellingTheTime(), TellingTheTimeIsFun(), TryToTellTheTime()};
    ASSERT_EQ(window->QuestionArray.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(window->QuestionArray[i], questions[i]) << i;
    EXPECT_EQ(window->QuestionArray[4], window->QuestionPlayer->Movie()) << "one shared object";
}

TEST_F(LessonTablesTest, MissingSpokenTimeEmptiesOnlyItsEntry)
{
    std::vector<std::string> files;
    for (MovieAsset* asset : MovieAssets())
        files.push_back(asset->File());
    // Removes one name, so the copy lacks soundfile37.mov and only entry 37 should be nil.
    files.erase(std::find(files.begin(), files.end(), "soundfile37.mov"));
    MakeResourcesCopy(files);

    auto window = Window1();
    EXPECT_TRUE(window->TimeMovie[37].IsNil());
    for (int k = 0; k <= 287; ++k) {
        if (k != 37) {
            EXPECT_FALSE(window->TimeMovie[k].IsNil()) << k;
        }
    }
    EXPECT_FALSE(window->QuestionArray[5].IsNil());
}
