#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

// The build voices media/recordings.tsv; these tests check that its words say what the program
// relies on: spoken time k speaks the time the clock shows when the quiz plays it.
namespace {

using Lines = std::map<std::string, std::string>; // file name -> words

Lines ReadRecordingsSource()
{
    std::ifstream in(std::string(HORAVEL_SOURCE_DIR) + "/media/recordings.tsv");
    Lines lines;
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (!line.empty() && line[0] != '#' && tab != std::string::npos)
            lines[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return lines;
}

std::string FileOfMember(int k)
{
    return k == 1 ? "soundfile001.mov" : "soundfile" + std::to_string(k) + ".mov";
}

// Member k plays for row k mod 144 of the half-day table, in the afternoon half from k = 144 on.
// Hour 1 lists 1:05 to 1:55 first and 1:00 last; every later hour starts with its full hour.
struct ClockTime {
    int hour24; // as the quiz shows it, 1 to 24
    int minute;
};

ClockTime TimeOfMember(int k)
{
    const int row = k % 144;
    const int afternoon = k >= 144 ? 12 : 0;
    if (row < 11)
        return {1 + afternoon, 5 * (row + 1)};
    if (row == 11)
        return {1 + afternoon, 0};
    return {row / 12 + 1 + afternoon, 5 * (row % 12)};
}

std::string HourWord(int hour12)
{
    static const char* const words[] = {"twelve", "one", "two",   "three", "four",   "five",
                                        "six",    "seven", "eight", "nine", "ten",  "eleven"};
    return words[hour12 % 12];
}

// The words of a time as a child learns them, with the part of the day the 12-hour clock shows:
// hours 12 and 24 are both shown as 12 PM.
std::string SpokenTime(ClockTime time)
{
    const int hour12 = (time.hour24 - 1) % 12 + 1;
    const bool pm = time.hour24 >= 12;
    if (hour12 == 12 && time.minute == 0)
        return "twelve o'clock, midday";
    const char* const part = !pm ? "in the morning" : (hour12 == 12 || hour12 < 6) ? "in the afternoon" : "in the evening";

    static const char* const past[] = {"", "five past", "ten past", "quarter past", "twenty past", "twenty-five past", "half past"};
    static const char* const to[] = {"", "twenty-five to", "twenty to", "quarter to", "ten to", "five to"};
    std::string clock;
    if (time.minute == 0)
        clock = HourWord(hour12) + " o'clock";
    else if (time.minute <= 30)
        clock = std::string(past[time.minute / 5]) + " " + HourWord(hour12);
    else
        clock = std::string(to[time.minute / 5 - 6]) + " " + HourWord(hour12 + 1);
    return clock + ", " + part;
}

std::string Sentence(const std::string& time)
{
    return "The time is now, exactly " + time + ".";
}

TEST(RecordingsSource, EverySpokenTimeSaysTheTimeOfItsMember)
{
    const Lines lines = ReadRecordingsSource();
    for (int k = 0; k < 288; ++k) {
        SCOPED_TRACE("member " + std::to_string(k));
        const auto line = lines.find(FileOfMember(k));
        ASSERT_NE(line, lines.end()) << FileOfMember(k) << " has no line";
        EXPECT_EQ(line->second, Sentence(SpokenTime(TimeOfMember(k))));
    }
}

// The rule above, pinned at the turns of the day and of the hour-1 rows.
TEST(RecordingsSource, TimesAtTheTurnsOfTheDaySayTheirPartOfTheDay)
{
    const struct {
        int k;
        const char* time;
    } cases[] = {
        {0, "five past one, in the morning"},    {1, "ten past one, in the morning"},
        {11, "one o'clock, in the morning"},     {12, "two o'clock, in the morning"},
        {131, "five to twelve, in the morning"}, {132, "twelve o'clock, midday"},
        {133, "five past twelve, in the afternoon"}, {143, "five to one, in the afternoon"},
        {155, "one o'clock, in the afternoon"},  {203, "five to six, in the afternoon"},
        {204, "six o'clock, in the evening"},    {275, "five to twelve, in the evening"},
        {276, "twelve o'clock, midday"},         {287, "five to one, in the afternoon"},
    };
    const Lines lines = ReadRecordingsSource();
    for (const auto& c : cases) {
        SCOPED_TRACE("member " + std::to_string(c.k));
        EXPECT_EQ(SpokenTime(TimeOfMember(c.k)), c.time);
        EXPECT_EQ(lines.count(FileOfMember(c.k)) ? lines.at(FileOfMember(c.k)) : "", Sentence(c.time));
    }
}

TEST(RecordingsSource, EveryQuestionPromptAndTheIntroductionHasItsLine)
{
    const Lines expected = {
        {"WhatTimeDoesTheClockShow.mov", "What time does the clock show?"},
        {"WhatTimeIsIt.mov", "What time is it?"},
        {"DoYouKnowWhatTime.mov", "Do you know what time it is?"},
        {"HaveAGoAtTellingTheTime.mov", "Have a go at telling the time."},
        {"TellingTheTimeIsFun.mov", "Telling the time is fun! What time is it?"},
        {"TryToTellTheTime.mov", "Try to tell the time."},
        {"PressTheNewWordButton.mov", "Press the New Time button."},
        {"pressthespeakthetimebutton.mov", "Press the Speak The Time button."},
        {"learnTime.mov", "Hello! Let's learn to tell the time. Press Tell The Time to start the quiz."},
    };
    const Lines lines = ReadRecordingsSource();
    for (const auto& [name, words] : expected) {
        const auto line = lines.find(name);
        ASSERT_NE(line, lines.end()) << name << " has no line";
        EXPECT_EQ(line->second, words) << name;
    }
}

} // namespace
