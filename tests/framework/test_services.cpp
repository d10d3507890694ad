/*
 * Tests small framework services one at a time: a replaceable clock for Date, seeding of Rnd, and
 * looking up native functions by name and library with a configurable search path. It also covers
 * bounds checks on MemoryBlock single-precision access, 64-bit left shifts, FileType registration
 * tied to the object's lifetime, and a recorder that stands in for MsgBox.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <dlfcn.h>
#include <memory>
#include <vector>

#include "framework/Bitwise.h"
#include "framework/Date.h"
#include "framework/FileType.h"
#include "framework/MemoryBlock.h"
#include "framework/MsgBox.h"
#include "framework/Random.h"
#include "framework/System.h"

TEST(Date, ComesFromTheClockSourceUntilItIsRemoved)
{
    // While a source is set, a new Date takes its fields from it; an empty function restores the
    // system clock, so now must be later than 1999.
    Date::SetClockSource([] { return Date::Fields{1999, 12, 31, 23, 59, 58}; });
    const Date fixed;
    Date::SetClockSource({});
    const Date now;
    EXPECT_EQ(fixed.Year(), 1999);
    EXPECT_EQ(fixed.Month(), 12);
    EXPECT_EQ(fixed.Day(), 31);
    EXPECT_EQ(fixed.Hour(), 23);
    EXPECT_EQ(fixed.Minute(), 59);
    EXPECT_EQ(fixed.Second(), 58);
    EXPECT_GT(now.Year(), 1999);
    EXPECT_GE(now.Month(), 1);
    EXPECT_LE(now.Month(), 12);
}

TEST(Rnd, RepeatsAfterTheSameSeedAndStaysBelowOne)
{
    auto draw = [] {
        std::vector<double> values(10000);
        for (double& value : values)
            value = Rnd();
        return values;
    };
    // The same seed must give the same 10000 values and another seed a different sequence; over
    // that many draws the extremes should fall within 0.01 of both ends of [0, 1).
    SeedRnd(2024);
    const std::vector<double> first = draw();
    SeedRnd(2024);
    EXPECT_EQ(draw(), first);
    SeedRnd(2025);
    EXPECT_NE(draw(), first);
    double low = 1, high = 0;
    for (double value : first) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_GE(low, 0.0);
    EXPECT_LT(low, 0.01);
    EXPECT_LT(high, 1.0);
    EXPECT_GT(high, 0.99);
}

TEST(System, FunctionsAreFoundByNameAndLibrary)
{
    // Missing functions, missing libraries and an empty name all report unavailable rather than
    // throwing; libraries are named without prefix or suffix, as m for the maths library.
    struct Case {
        const char* name;
        const char* library;
        bool available;
    } cases[] = {
        {"cos", "m", true},
        {"NoSuchFunction", "m", false},
        {"x", "NoSuchLib", false},
        {"HIWindowSetContentBorderThickness", "Carbon", false},
        {"", "m", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.library);
        EXPECT_EQ(System::IsFunctionAvailable(c.name, c.library), c.available);
    }
    // cos(0) is exactly 1; an unresolvable name or library throws FunctionNotFoundException
    // instead of yielding something callable.
    EXPECT_EQ(DeclaredFunction<double(double)>("cos", "m")(0.0), 1.0);
    EXPECT_THROW(DeclaredFunction<void()>("NoSuchFunction", "m")(), FunctionNotFoundException);
    EXPECT_THROW(DeclaredFunction<void()>("x", "NoSuchLib")(), FunctionNotFoundException);
}

TEST(System, SearchPathFoldersComeBeforeTheSystem)
{
    // A copy of the maths library under names of our own, found only through the search path.
    Dl_info info{};
    // dladdr on the address of cos gives the path of the shared object that provides it.
    ASSERT_NE(dladdr(dlsym(RTLD_DEFAULT, "cos"), &info), 0);
    QTemporaryDir dir;
    const QString libm = QFile::decodeName(info.dli_fname);
    ASSERT_TRUE(QFile::copy(libm, dir.filePath(QStringLiteral("libhoravelmaths.so"))));
    // One copy follows the lib<name>.so pattern and the other has a bare name, so both forms of
    // lookup in the search folders are exercised.
    ASSERT_TRUE(QFile::copy(libm, dir.filePath(QStringLiteral("plainmaths"))));

    EXPECT_FALSE(System::IsFunctionAvailable("cos", "horavelmaths"));
    // Folders are separated by colons, and a missing first folder must be skipped rather than end
    // the search.
    System::SetLibrarySearchPath("/nonexistent:" + dir.path().toStdString());
    EXPECT_TRUE(System::IsFunctionAvailable("cos", "horavelmaths"));
    EXPECT_TRUE(System::IsFunctionAvailable("cos", "plainmaths"));
    // An empty path removes the folders again, so the bare copy can no longer be found.
    System::SetLibrarySearchPath("");
    EXPECT_FALSE(System::IsFunctionAvailable("cos", "plainmaths"));
}

TEST(MemoryBlock, SinglesInsideTheBlockOnly)
{
    MemoryBlock block(8);
    struct Case {
        const char* name;
        std::size_t offset;
        bool inside;
    } cases[] = {
        {"first", 0, true},
        {"last whole single", 4, true},
        {"one byte over", 5, false},
        {"past the end", 8, false},
        {"huge", static_cast<std::size_t>(-1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inside) {
            block.SetSingleValue(c.offset, 75.5f);
            EXPECT_EQ(block.SingleValue(c.offset), 75.5f);
        } else {
            EXPECT_THROW(block.SetSingleValue(c.offset, 1.0f), RuntimeException);
            EXPECT_THROW(block.SingleValue(c.offset), RuntimeException);
        }
    }
}

TEST(Bitwise, ShiftLeftIn64Bits)
{
    struct Case {
        std::uint64_t value;
        int bits;
        std::uint64_t expected;
    } cases[] = {
        {3, 0, 3},
        {3, 4, 48},
        {1, 63, std::uint64_t(1) << 63},
        {3, 63, std::uint64_t(1) << 63},
        {1, 64, 0},
        {1, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " << " + std::to_string(c.bits));
        EXPECT_EQ(Bitwise::ShiftLeft(c.value, c.bits), c.expected);
    }
}

TEST(FileType, IsRegisteredOnceAndWithdrawnWhenItGoes)
{
    // Counts how often this exact object appears in the registry, so a duplicate entry would show
    // as 2.
    auto count = [](const FileType* type) {
        const auto types = RegisteredFileTypes();
        return std::count(types.begin(), types.end(), type);
    };
    auto type = std::make_unique<FileType>();
    type->Name = "Horavel Preferences";
    EXPECT_FALSE(type->IsRegistered());
    type->Register();
    // Registering a second time must not add another entry.
    type->Register();
    EXPECT_TRUE(type->IsRegistered());
    EXPECT_EQ(count(type.get()), 1);
    const FileType* gone = type.get();
    // Destroying the FileType withdraws it; gone is only compared as a pointer afterwards and
    // never dereferenced.
    type.reset();
    EXPECT_EQ(count(gone), 0);
}

TEST(MsgBox, ARecorderTakesThePlaceOfTheBox)
{
    std::vector<std::string> shown;
    // While a recorder is set, MsgBox hands it the text instead of showing a box; an empty
    // function removes it.
    SetMsgBoxRecorder([&](const std::string& text) { shown.push_back(text); });
    MsgBox("Well done!");
    SetMsgBoxRecorder({});
    EXPECT_EQ(shown, std::vector<std::string>{"Well done!"});
}
